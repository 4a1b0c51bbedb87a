#include "f1099/entry/forms/Form5498.h"

#include <gtest/gtest.h>

using namespace tw::f1099;

namespace {

TEST(CategoryCode, OneOrTwoLettersAToH) {
    for (const char* ok : {"A", "A ", "AH", "HH", "ab", "H", "GC"})
        EXPECT_TRUE(isCategoryCode(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"I", "AI", " A", "  ", "", "A B", "ABC", "1"})
        EXPECT_FALSE(isCategoryCode(QString::fromLatin1(bad))) << bad;
}

}  // namespace
