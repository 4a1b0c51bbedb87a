// The vendor code setting: the first line of its file in the program folder,
// blank without the file.
#include "filing/VendorCode.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tw;

TEST(VendorCode, IsTheFirstLineOfItsFileInTheProgramFolder) {
    test::TempProgramFolder program;
    EXPECT_EQ(filing::SoftwareVendorCode(), "");
    program.write("softwarevendorcode.txt", " 1234 \r\nnotes\r\n");
    EXPECT_EQ(filing::SoftwareVendorCode(), "1234") << "found whatever the letter case of its name";
}

// Saved by an editor that writes UTF-8 with a byte order mark in front, as
// editors on Windows do: the mark is passed over, as the vendor settings
// file's is, and the code stands as typed.
TEST(VendorCode, IsReadAsTheVendorSettingsAreWithAByteOrderMarkPassedOver) {
    test::TempProgramFolder program;
    program.write("SoftwareVendorCode.txt", "\xEF\xBB\xBF" "1234\r\n");
    EXPECT_EQ(filing::SoftwareVendorCode(), "1234");
    EXPECT_FALSE(filing::vendorCodeProblem());
    program.write("SoftwareVendorCode.txt", "\xEF\xBB\xBF" "12\xC3\x89" "4\r\n");
    ASSERT_TRUE(filing::vendorCodeProblem());
    EXPECT_EQ(filing::vendorCodeProblem()->value, QString::fromUtf8("12\u00c94")) << "read as UTF-8";
    EXPECT_EQ(filing::vendorCodeProblem()->line, 1);
}
