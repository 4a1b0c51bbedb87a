#pragma once
// An amount screen of one form type with a new row being added for the payee
// with an account number, and that row entered along the Enter chain the way
// the user does it.
#include "f1099/entry/AmountScreenFixture.h"
#include "f1099/entry/forms/FieldEntry.h"

#include <QRegularExpression>
#include <utility>
#include <vector>

namespace tw::f1099::entrytest {

// {control, text typed} along a chain, or {column, text stored} of a row.
using TextPairs = std::vector<std::pair<const char*, const char*>>;

template <const AmountScreenConfig& (*Config)()>
class AddingTest : public AmountScreenTest {
protected:
    // The screen opened for the payee, Add pressed.
    AmountScreen& adding() { return AmountScreenTest::adding(Config()); }

    // A new row again, with the rows of earlier cases gone.
    AmountScreen& addingAfresh() {
        payDb()->Execute("DELETE FROM Dollars");
        return adding();
    }

    // Save stopped with the focus on `focus`: the row is still being added
    // and none is stored. The screen is then left with the row pending.
    void expectSaveStoppedAt(AmountScreen& s, const char* focus) {
        EXPECT_TRUE(focusIsOn(s, focus));
        EXPECT_TRUE(s.cmdSaveRecord.isEnabled()) << "still adding";
        EXPECT_EQ(rowsOf(EmptyPayee, Config().code)->RecordCount(), 0);
        s.Unload();
        settle();
    }

    // Enters each control of `road` in turn, each holding the focus when its
    // turn comes: an empty text leaves what the field holds, a text with
    // small letters is typed from the keyboard so that the mask makes
    // capitals of it, any other is put in. The chain ends on the corrected
    // box, which Enter leaves (Space first checks it when `corrected`).
    static void enterAlongTheChain(AmountScreen& s, const TextPairs& road, bool corrected = false) {
        static const QRegularExpression small(QStringLiteral("[a-z]"));
        for (const auto& [control, text] : road) {
            SCOPED_TRACE(control);
            ASSERT_TRUE(focusIsOn(s, control));
            if (QString::fromLatin1(text).contains(small)) {
                type(s, control, QString::fromLatin1(text));
                enterIn(s, control);
            } else {
                enterIn(s, control, *text ? text : nullptr);
            }
        }
        ASSERT_TRUE(s.Check1.hasScreenFocus());
        if (corrected) QTest::keyClick(&s.Check1, Qt::Key_Space);
        QTest::keyClick(&s.Check1, Qt::Key_Return);
    }

    // Each column of `row` holds its text in the current row of `rs`.
    static void expectColumns(db::Recordset& rs, const TextPairs& row) {
        for (const auto& [column, value] : row) EXPECT_EQ(rs.value(column).toString(), value) << column;
    }
};

}  // namespace tw::f1099::entrytest
