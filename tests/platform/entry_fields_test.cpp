#include "platform/core/VbError.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/MaskModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using tw::Currency;
using tw::ui::MaskModel;

namespace {

const QString k15 = QString(15, QLatin1Char('C'));

MaskModel typed(const QString& mask, const QString& keys, int maxLength = 0) {
    MaskModel m(mask);
    m.setMaxLength(maxLength);
    int cursor = 0;
    for (QChar c : keys)
        if (auto next = m.typeChar(cursor, c)) cursor = *next;
    return m;
}

// ---- The mask model ----

TEST(MaskModel, TypingShowsLiteralsAndPromptsAndStoresTheTypedCharacters) {
    struct Case { QString mask, keys, text, clip; };
    const Case cases[] = {
        {">CCCC", "ab1z", "AB1Z", "AB1Z"},
        {">CCCC", "ab", "AB__", "AB"},
        {">CCCC", "a b", "A B_", "A B"},                   // a typed blank is a character
        {"<CC", "AB", "ab", "ab"},
        {"##-#######", "123456789", "12-3456789", "123456789"},
        {"##-#######", "12-345", "12-345____", "12345"},   // typing the literal steps over it
        {"###-##-####", "123456789", "123-45-6789", "123456789"},
        {">CC/" + k15, "ct1234567", "CT/1234567________", "CT1234567"},
        {">CC/" + k15, "ct/1234567", "CT/1234567________", "CT1234567"},
        {"(999)999-9999", "8005551212", "(800)555-1212", "8005551212"},
        {"(###) ###-####", "(555) 123-4567", "(555) 123-4567", "5551234567"},
        {"####/##/##", "20220315", "2022/03/15", "20220315"},
        {"\\##", "5", "#5", "5"},                          // an escaped placeholder is a literal
        // Characters that do not fit their position are refused.
        {"##-#######", "1a2", "12-_______", "12"},
        {"?#", "1a2", "a2", "a2"},
        {"AA", "-b", "b_", "b"},
        {"&&", "-b", "-b", "-b"},
        {"CCCC", "a_b", "a_b_", "a_b"},                    // the prompt character is data when typed
        {">CC", "abc", "AB", "AB"},                        // a full field takes nothing more
        // Without a mask: a plain text limited by the maximum length.
        {"", "abcdefg", "abcde", "abcde"},
    };
    for (const Case& c : cases) {
        const MaskModel m = typed(c.mask, c.keys, c.mask.isEmpty() ? 5 : 0);
        EXPECT_EQ(m.text(), c.text) << c.mask.toStdString() << " / " << c.keys.toStdString();
        EXPECT_EQ(m.clipText(), c.clip) << c.mask.toStdString() << " / " << c.keys.toStdString();
    }
}

TEST(MaskModel, StoredValueFillsThePlaceholdersInOrder) {
    struct Case { QString mask, stored, text, clip; };
    const Case cases[] = {
        {"(###) ###-####", "5551234567", "(555) 123-4567", "5551234567"},
        {"##-#######", "12345", "12-345____", "12345"},
        {">CC/" + k15, "CT1234567", "CT/1234567________", "CT1234567"},
        {">CCCC", "ab", "AB__", "AB"},
        {">CCCCCC", "      ", "      ", "      "},
        // A character that does not fit leaves its position unfilled; inside
        // the value it reads back as a blank so later positions keep their place.
        {"###-##-####", "12a456789", "12_-45-6789", "12 456789"},
        {"##", "123", "12", "12"},
        {"CCCC", "a_b", "a_b_", "a_b"},
    };
    for (const Case& c : cases) {
        MaskModel m(c.mask);
        m.setStoredValue(c.stored);
        EXPECT_EQ(m.text(), c.text) << c.mask.toStdString();
        EXPECT_EQ(m.clipText(), c.clip) << c.mask.toStdString();
    }
}

TEST(MaskModel, SetTextTakesTheShownFormOrTheBareCharacters) {
    MaskModel m("(###) ###-####");
    m.setText("(555) 123-4567");
    EXPECT_EQ(m.clipText(), "5551234567");
    m.setText("(555) 1__-____");
    EXPECT_EQ(m.text(), "(555) 1__-____");
    EXPECT_EQ(m.textWithBlanks(), "(555) 1  -    ");
    EXPECT_EQ(m.clipText(), "5551");
    m.setText("5551234567");
    EXPECT_EQ(m.text(), "(555) 123-4567");

    MaskModel name(">CCCC");
    name.setText("ab__");  // in the shown form a prompt is an unfilled position
    EXPECT_EQ(name.clipText(), "AB");
    m.clear();
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(m.text(), "(___) ___-____");
    EXPECT_EQ(m.clipText(), "");
}

TEST(MaskModel, BackspaceSkipsLiteralsAndKeepsTheGroupsApart) {
    MaskModel m = typed("##-#######", "12");
    EXPECT_EQ(m.skipLiterals(2), 3);
    // The cursor stands after the literal; backspace removes the digit before it.
    auto c = m.backspace(3);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, 1);
    EXPECT_EQ(m.text(), "1_-_______");

    // With digits after the literal, the removal does not pull them across it.
    m = typed("##-#######", "123");
    c = m.backspace(3);
    ASSERT_TRUE(c);
    EXPECT_EQ(m.text(), "1_-3______");
    EXPECT_EQ(m.clipText(), "1 3");

    EXPECT_FALSE(typed("##-##", "").backspace(0));
    EXPECT_FALSE(typed("(###)", "").backspace(1));
}

TEST(MaskModel, EditingInsideAGroupPushesAndPulls) {
    MaskModel m = typed(">CCCCC", "acd");
    ASSERT_TRUE(m.typeChar(1, 'b'));
    EXPECT_EQ(m.text(), "ABCD_");
    ASSERT_TRUE(m.deleteChar(0));
    EXPECT_EQ(m.text(), "BCD__");
    ASSERT_TRUE(m.removeRange(1, 3));
    EXPECT_EQ(m.text(), "B____");

    // A full group is typed over.
    m = typed("##-##", "1234");
    ASSERT_TRUE(m.typeChar(0, '9'));
    EXPECT_EQ(m.text(), "92-34");
    // Overwrite mode replaces even when there is room.
    m = typed("###", "12");
    ASSERT_TRUE(m.typeChar(0, '7', true));
    EXPECT_EQ(m.text(), "72_");
    // A push that would put a letter into a digit position types over instead.
    m = typed("?#C", "a1");
    ASSERT_TRUE(m.typeChar(0, 'b'));
    EXPECT_EQ(m.text(), "b1_");
}

TEST(MaskModel, TypingPastTheContentsStartsAtTheirEnd) {
    MaskModel m("##-#######");
    auto c = m.typeChar(8, '5');
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, 1);
    EXPECT_EQ(m.text(), "5_-_______");
}

TEST(MaskModel, PasswordCharacterHidesTheTypedCharactersOnly) {
    MaskModel plain = typed("", "1234");
    plain.setPasswordChar('*');
    EXPECT_EQ(plain.displayText(), "****");
    EXPECT_EQ(plain.text(), "1234");
    EXPECT_EQ(plain.clipText(), "1234");

    MaskModel masked = typed("##-##", "12");
    masked.setPasswordChar('*');
    EXPECT_EQ(masked.displayText(), "**-__");
    EXPECT_EQ(masked.text(), "12-__");
}

TEST(MaskModel, CompletenessCountsRequiredPositionsOnly) {
    EXPECT_FALSE(typed("##-##", "123").isComplete());
    EXPECT_TRUE(typed("##-##", "1234").isComplete());
    EXPECT_TRUE(typed("(999)", "").isComplete());
    EXPECT_TRUE(typed(">CC", "").isComplete());
}

// ---- The widgets ----

// A window that records the key presses its fields pass on.
class KeyWindow : public QWidget {
public:
    std::vector<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent* e) override { passedKeys.push_back(e->key()); }
};

class EntryFieldWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<KeyWindow>();
        window->resize(300, 200);
    }
    // Shows the window and gives `w` the keyboard focus.
    void focus(QWidget* w) {
        if (!window->isVisible()) {
            window->show();
            QApplication::setActiveWindow(window.get());
            QCoreApplication::processEvents();
        }
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    std::unique_ptr<KeyWindow> window;
};

TEST_F(EntryFieldWidgets, MaskedEditTypesThroughTheMask) {
    auto* f = new tw::ui::MaskedEdit(window.get(), "mskPhone");
    f->setMask("(###) ###-####");
    int changes = 0;
    f->Change = [&] { ++changes; };
    EXPECT_EQ(f->Text(), "(___) ___-____");

    QTest::keyClicks(f, "555x1234567");
    EXPECT_EQ(f->Text(), "(555) 123-4567");
    EXPECT_EQ(f->text(), f->Text());
    EXPECT_EQ(f->ClipText(), "5551234567");
    EXPECT_EQ(f->boundValue(), tw::Value(QString("5551234567")));
    EXPECT_EQ(changes, 10);  // the refused "x" changed nothing
    EXPECT_TRUE(f->DataChanged());

    QTest::keyClick(f, Qt::Key_Backspace);
    EXPECT_EQ(f->Text(), "(555) 123-456_");
    // Reached by the keyboard, the field selects what has been typed, up to
    // the prompt characters after it: typing replaces it.
    focus(f);
    EXPECT_EQ(f->selectedText(), "(555) 123-456");
    QTest::keyClicks(f, "8");
    EXPECT_EQ(f->Text(), "(8__) ___-____");
    f->setText("");
    EXPECT_EQ(f->ClipText(), "");
    // An empty field selects nothing (its focus colour shows), the cursor at
    // its start.
    window->setFocus();
    focus(f);
    EXPECT_FALSE(f->hasSelectedText());
    EXPECT_EQ(f->cursorPosition(), 0);
}

TEST_F(EntryFieldWidgets, MaskedEditPasswordFieldShowsPlaceholdersAndKeepsTheValue) {
    auto* f = new tw::ui::MaskedEdit(window.get(), "mskPin");
    f->setMaxLength(8);
    f->setPasswordChar("*");
    QTest::keyClicks(f, "ab12");
    EXPECT_EQ(f->text(), "****");
    EXPECT_EQ(f->Text(), "ab12");
}

TEST_F(EntryFieldWidgets, KeyPressSeesEnterFirstAndTheScreenStillGetsIt) {
    auto* f = new tw::ui::MaskedEdit(window.get(), "mskDepartment");
    f->setMask(">CCCCC");
    std::vector<int> seen;
    f->KeyPress = [&](int& k) {
        seen.push_back(k);
        if (k == 'q') k = 0;     // swallowed
        if (k == '1') k = '2';   // replaced
    };
    QTest::keyClicks(f, "aq1");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(f->ClipText(), "A2");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 13);
    EXPECT_EQ(window->passedKeys, std::vector<int>{Qt::Key_Return});

    auto* amount = new tw::ui::CurrencyEdit(window.get(), "amtBox1");
    seen.clear();
    amount->KeyPress = [&](int& k) { seen.push_back(k); };
    QTest::keyClick(amount, Qt::Key_Enter);
    EXPECT_EQ(seen, std::vector<int>{13});
}

TEST_F(EntryFieldWidgets, BackColorPaintsTheFieldBackground) {
    auto* f = new tw::ui::CurrencyEdit(window.get(), "amtBox1");
    f->setBackColor(tw::ui::color::FocusHighlight);
    EXPECT_EQ(f->palette().color(QPalette::Base), tw::ui::toQColor(tw::ui::color::FocusHighlight));
}

TEST_F(EntryFieldWidgets, CurrencyEditShowsAmountsAndRefusesWhatLeavesTheRange) {
    auto* f = new tw::ui::CurrencyEdit(window.get(), "amtBox3");
    auto* other = new tw::ui::CurrencyEdit(window.get(), "amtBox4");
    f->setMinValue(Currency());
    f->setMaxValue(Currency::fromLong(147000));
    EXPECT_EQ(f->Text(), "$0.00");

    struct Case { const char* value; const char* shown; };
    const Case shown[] = {{"1234567.891", "$1,234,567.89"}, {"6.2", "$6.20"}, {"-5", "-$5.00"},
                          {"999.995", "$1,000.00"}, {"0", "$0.00"}};
    for (const Case& c : shown) {
        f->setValue(Currency::parse(c.value));
        EXPECT_EQ(f->Text(), QString(c.shown)) << c.value;
    }

    f->setValue(Currency());
    focus(f);
    EXPECT_EQ(f->text(), "0.00");
    QTest::keyClicks(f, "150000");  // the last 0 would pass the maximum
    EXPECT_EQ(f->text(), "15000");
    EXPECT_EQ(f->Value(), Currency::fromLong(15000));  // followed while typing
    QTest::keyClicks(f, "-.125");                      // no sign, no third decimal
    EXPECT_EQ(f->text(), "15000.12");
    focus(other);
    EXPECT_EQ(f->Text(), "$15,000.12");
    EXPECT_DOUBLE_EQ(f->valueAsDouble(), 15000.12);
    EXPECT_EQ(f->boundValue(), tw::Value(Currency::parse("15000.12")));

    f->setText("6.22");
    EXPECT_EQ(f->Value(), Currency::parse("6.22"));
    f->setText("");
    EXPECT_EQ(f->Value(), Currency());
    EXPECT_THROW(f->setText("abc"), tw::VbError);
}

TEST_F(EntryFieldWidgets, CurrencyEditKeepsItsAmountWhenTheTypedOneIsNotTaken) {
    auto* f = new tw::ui::CurrencyEdit(window.get(), "amtBox1");
    auto* other = new tw::ui::CurrencyEdit(window.get(), "amtBox2");
    f->setMinValue(Currency::fromLong(100));
    f->setMaxValue(Currency::fromLong(1000));
    f->setValue(Currency::fromLong(300));
    focus(f);
    QTest::keyClicks(f, "50");  // below the minimum: may still become 500
    EXPECT_EQ(f->Value(), Currency::fromLong(300));
    focus(other);
    EXPECT_EQ(f->Text(), "$300.00");

    // A negative minimum lets the sign be typed.
    other->setMinValue(Currency::fromLong(-9000000000LL));
    other->setMaxValue(Currency::fromLong(9000000000LL));
    QTest::keyClicks(other, "-5");
    EXPECT_EQ(other->Value(), Currency::fromLong(-5));
    focus(f);
    EXPECT_EQ(other->Text(), "-$5.00");
}

TEST_F(EntryFieldWidgets, CurrencyEditShowsItsAmountWhenABoxInterruptedLeavingIt) {
    auto* f = new tw::ui::CurrencyEdit(window.get(), "amtBox1");
    auto* next = new tw::ui::CurrencyEdit(window.get(), "amtBox2");
    focus(f);
    QTest::keyClicks(f, "130000");
    // A warning box takes the focus; the handler moves it on meanwhile, so
    // the field sees no focus-out of its own when the box closes.
    QWidget box;
    box.show();
    QApplication::setActiveWindow(&box);
    QCoreApplication::processEvents();
    next->setFocus(Qt::OtherFocusReason);
    box.hide();
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(f->Text(), "$130,000.00");
    EXPECT_EQ(next->Text(), "0.00") << "the field with the focus shows its plain number";
}

TEST_F(EntryFieldWidgets, LongEditHoldsAWholeNumberInItsRange) {
    auto* f = new tw::ui::LongEdit(window.get(), "lngBox9");
    f->setMinValue(0);
    f->setMaxValue(9999);
    EXPECT_EQ(f->Text(), "0");
    focus(f);
    QTest::keyClicks(f, "12.3-45");
    EXPECT_EQ(f->text(), "1234");
    EXPECT_EQ(f->boundValue(), tw::Value(qint64(1234)));
}

class DateFieldTest : public EntryFieldWidgets {
protected:
    void SetUp() override {
        EntryFieldWidgets::SetUp();
        date = new tw::ui::DateEdit(window.get(), "datTransDate");
        date->setDateMin("20220101");
        date->setDateMax("20221231");
        other = new tw::ui::MaskedEdit(window.get(), "mskOther");
    }
    tw::ui::DateEdit* date;
    tw::ui::MaskedEdit* other;
};

TEST_F(DateFieldTest, ValidityCoversCalendarAndLimits) {
    struct Case { const char* format; const char* keys; bool valid; };
    const Case cases[] = {
        {"mm/dd/yyyy", "12312022", true},  {"mm/dd/yyyy", "01012022", true},
        {"mm/dd/yyyy", "13012022", false}, {"mm/dd/yyyy", "02292022", false},
        {"mm/dd/yyyy", "12312021", false}, {"mm/dd/yyyy", "0101202", false},
        {"yyyy/mm/dd", "20220315", true},  {"yyyy/mm/dd", "20230101", false},
    };
    for (const Case& c : cases) {
        date->setUserDefinedFormat(c.format);
        date->setValue(QDate());
        QTest::keyClicks(date, c.keys);
        EXPECT_EQ(date->IsValid(), c.valid) << c.format << " " << c.keys;
    }
    date->setUserDefinedFormat("yyyy/mm/dd");
    date->setValue(QDate());
    QTest::keyClicks(date, "20220315");
    EXPECT_EQ(date->Text(), "2022/03/15");
    EXPECT_EQ(date->Value(), QDate(2022, 3, 15));
    EXPECT_EQ(date->boundValue(), tw::Value(QDate(2022, 3, 15)));

    // An unacceptable entry does not replace the date the field holds.
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(date, "20230101");
    EXPECT_EQ(date->Text(), "2023/01/01");
    EXPECT_FALSE(date->IsValid());
    EXPECT_EQ(date->Value(), QDate(2022, 3, 15));
}

TEST_F(DateFieldTest, LeavingAnInvalidEntryRaisesCode2) {
    std::vector<int> codes;
    QWidget* focusAtReport = nullptr;
    date->InvalidData = [&](int code) {
        codes.push_back(code);
        focusAtReport = QApplication::focusWidget();
        date->setFocus();
    };
    focus(date);
    QTest::keyClicks(date, "0230");
    focus(other);
    QCoreApplication::processEvents();
    EXPECT_EQ(codes, std::vector<int>{tw::ui::DateEdit::InvalidEntry});
    EXPECT_EQ(focusAtReport, other);  // reported once the focus has moved on
    EXPECT_EQ(QApplication::focusWidget(), date);

    QTest::keyClick(date, Qt::Key_End);
    QTest::keyClicks(date, "2022");  // 02/30/2022: still no such day
    EXPECT_EQ(date->Text(), "02/30/2022");
    focus(other);
    QCoreApplication::processEvents();
    EXPECT_EQ(codes.size(), 2u);

    date->setValue(QDate(2022, 6, 1));
    focus(other);
    QCoreApplication::processEvents();
    EXPECT_EQ(codes.size(), 2u);
}

TEST_F(DateFieldTest, EmptyFieldIsNullOnlyWhenAllowed) {
    date->setAllowNull(true);
    EXPECT_TRUE(date->IsValid());
    EXPECT_TRUE(date->boundValue().isNull());
    EXPECT_EQ(date->Text(), "");

    date->setAllowNull(false);
    EXPECT_FALSE(date->IsValid());
    // Entering it starts at the default date, which is then its value.
    date->setDateDefault("20220101");
    focus(date);
    EXPECT_EQ(date->Text(), "01/01/2022");
    EXPECT_TRUE(date->IsValid());
    EXPECT_EQ(date->boundValue(), tw::Value(QDate(2022, 1, 1)));
    EXPECT_TRUE(date->DataChanged());
}

}  // namespace
