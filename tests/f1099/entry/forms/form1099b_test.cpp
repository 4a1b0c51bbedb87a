#include "f1099/entry/forms/Form1099B.h"

#include <gtest/gtest.h>

using namespace tw::f1099;

namespace {

TEST(DateOrder, WarnsOnlyWhenAcquiredAfterSold) {
    struct Case {
        const char* acquired;
        const char* sold;
        bool warns;
    } cases[] = {
        {"20220601", "20220501", true},
        {"20220502", "20220501", true},
        {"20220501", "20220501", false},
        {"20220430", "20220501", false},
        {"20191231", "20220101", false},
        {"20230101", "20221231", true},
        {"", "20220501", false},        // not typed
        {"202206", "20220501", false},  // partly typed
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateAcquiredAfterSold(QString::fromLatin1(c.acquired),
                                        QDate::fromString(QString::fromLatin1(c.sold), QStringLiteral("yyyyMMdd"))),
                  c.warns)
            << c.acquired << " / " << c.sold;
    EXPECT_FALSE(dateAcquiredAfterSold(QStringLiteral("20220601"), QDate()));
}

}  // namespace
