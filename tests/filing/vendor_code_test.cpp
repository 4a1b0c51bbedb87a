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
