#pragma once
// The entry fields of the data screens: a masked text field, an amount field,
// a date field, a whole-number field and a short fixed-pattern field. Each is
// a line edit, a control (focus events, key codes, back colour) and a bindable
// control of a data source.
//
// Events: Change fires whenever the contents change, also when the program or
// the data source sets them; KeyPress sees every key first, Enter (13)
// included, and the fields never consume Enter themselves, so it reaches the
// screen as well.
#include "Bindable.h"
#include "Control.h"
#include "MaskModel.h"
#include "platform/core/Currency.h"
#include "platform/core/Value.h"

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QValidator;

namespace tw::ui {

namespace detail {
// Edits a line edit through a MaskModel: typed characters, Backspace and
// Delete, cut and paste, input-method text. The line edit always shows the
// model's display text.
class MaskEditing {
public:
    explicit MaskEditing(QLineEdit* edit) : edit_(edit) {}

    MaskModel model;
    // Called after the user changed the contents.
    std::function<void()> edited;

    enum class Key {
        Handled,     // edited, or refused; nothing more to do
        Navigation,  // cursor movement or selection: the line edit's own handling
        PassOn,      // not the field's key (Enter, Escape, ...): ignore it
    };
    Key key(class QKeyEvent* e);
    void commitText(const QString& s);
    // Shows the model, cursor at pos (or where it was).
    void show(int pos = -1);
    // Takes text the line edit got past the key handling (a middle-button
    // paste, for example) back into the model.
    void resync(const QString& shown);
    // Removes the selection (when there is one) and applies an edit at the
    // cursor, on a copy of the model that is kept only when the edit is
    // accepted; `edited` runs when the contents changed.
    bool apply(const std::function<std::optional<int>(MaskModel&, int cursor)>& edit);

private:
    bool typeText(const QString& s);
    QLineEdit* edit_;
    bool overwrite_ = false;  // the Insert key switches between inserting and typing over
};

// The limits of an amount or whole-number field and the decimals it takes.
struct NumberRange {
    Currency min, max;
    int decimals = 2;
};
// Reads the edit text: "", "-" and "." read as 0; nothing when it is no number
// or has more decimals than allowed.
std::optional<Currency> parseNumberText(const QString& text, int decimals);
// "$1,234.56", "-$5.00".
QString formatAmount(Currency c);
}  // namespace detail

// ---------------------------------------------------------------------------
// Masked entry field (see MaskModel for the mask characters). Text() is what
// the field shows, literals and prompt characters included; ClipText() is the
// typed characters alone and is the value bound to the data source column.
// A field without a mask is a plain text field limited by MaxLength.
// The mask of a field that takes up to `length` characters of any kind and
// shows letters as capitals (">" then `length` times "C").
QString upperMask(int length);

class MaskedEdit : public QLineEdit, public Control, public Bindable {
    Q_OBJECT
public:
    MaskedEdit(QWidget* parent, const QString& name);

    QString Mask() const { return editing_.model.mask(); }
    void setMask(const QString& mask);  // empties the field
    void setMaxLength(int n);
    void setPromptChar(const QString& c);  // first character; "" keeps the current one
    QString PasswordChar() const;
    void setPasswordChar(const QString& c);  // "" shows the typed characters

    QString Text() const { return editing_.model.text(); }
    // Takes the shown form ("(555) 123-4567") or the bare characters
    // ("5551234567"); characters that do not fit their position are dropped.
    void setText(const QString& text);
    QString ClipText() const { return editing_.model.clipText(); }
    // Text() with blanks in place of the prompt characters.
    QString TextWithBlanks() const { return editing_.model.textWithBlanks(); }
    bool isEmpty() const { return editing_.model.isEmpty(); }
    const MaskModel& model() const { return editing_.model; }

    tw::Value boundValue() const override { return tw::Value(ClipText()); }

protected:
    void setBoundValue(const tw::Value& v) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    // Entered from the keyboard or by the program, the field selects what
    // has been typed into it so that typing replaces it.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void contentsSet(const QString& before);
    void leave();
    detail::MaskEditing editing_;
    bool entered_ = false;  // kept while a message box has the focus
};

// ---------------------------------------------------------------------------
// Amount field: always holds an amount with two decimals. Without the focus it
// shows "$1,234.56" ("$0.00" when zero); with the focus it shows the plain
// number ("1234.56") for editing. A message box that takes the focus for a
// while leaves the field in its editing state; when the focus then settles on
// another control the field is left all the same (as every entry field is).
//
// Range: a key that would make the number leave [MinValue, MaxValue] in a way
// further typing cannot mend (above a maximum, below a negative minimum) is
// refused; "-" can only be typed when MinValue is negative. What is typed
// otherwise outside the range (below a positive minimum) is not taken: the
// field keeps the amount it had, and shows it again when the focus leaves.
// Value() follows the typing, so a key handler that reads it on Enter sees
// what has been typed. Amounts set by the program are taken as they are, even
// outside the range: the range is a rule for typing. Until set, the range is
// -99,999,999,999.99 to 99,999,999,999.99.
class CurrencyEdit : public QLineEdit, public Control, public Bindable {
    Q_OBJECT
public:
    CurrencyEdit(QWidget* parent, const QString& name);

    Currency MinValue() const { return range_.min; }
    void setMinValue(Currency v);
    Currency MaxValue() const { return range_.max; }
    void setMaxValue(Currency v);

    Currency Value() const { return value_; }
    double valueAsDouble() const { return value_.toDouble(); }
    // Rounds to cents (half to even).
    void setValue(Currency v);
    // Plain decimal text ("147000", "6.22"); "" is 0; anything else raises
    // error 13.
    void setText(const QString& text);
    QString Text() const { return text(); }

    tw::Value boundValue() const override { return tw::Value(value_); }

protected:
    void setBoundValue(const tw::Value& v) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void typed(const QString& text);
    void refresh();
    void take(Currency v);
    void leave();
    detail::NumberRange range_;
    QValidator* validator_;
    Currency value_;
    bool editing_ = false;
};

// ---------------------------------------------------------------------------
// Whole-number field: plain digits, within the range setMinValue and
// setMaxValue give, by the same rules as the amount field (until set, the
// range of a 32-bit number); empty reads as 0.
class LongEdit : public QLineEdit, public Control, public Bindable {
    Q_OBJECT
public:
    LongEdit(QWidget* parent, const QString& name);

    void setMinValue(qint64 v);
    void setMaxValue(qint64 v);

    qint64 Value() const { return value_; }
    void setValue(qint64 v);
    QString Text() const { return text(); }

    tw::Value boundValue() const override { return tw::Value(value_); }

protected:
    void setBoundValue(const tw::Value& v) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void typed(const QString& text);
    void refresh();
    void take(qint64 v);
    void leave();
    detail::NumberRange range_;
    QValidator* validator_;
    qint64 value_ = 0;
    bool editing_ = false;
};

// ---------------------------------------------------------------------------
// Date field. The user types the digits of the date in the field's format
// ("mm/dd/yyyy" or "yyyy/mm/dd"; the separators are skipped over).
//
// IsValid() says whether the field holds an acceptable entry: a real date
// within [DateMin, DateMax], or nothing when AllowNull. When the focus leaves
// the field with any other entry (incomplete, no such date, out of range,
// empty without AllowNull), InvalidData is raised with code 2 once the focus
// has settled, so the screen can put the focus back; the entry stays shown.
// Value() is the last acceptable date typed or set (a null QDate for none);
// the bound value is that date, or Null.
//
// DateDefault: a field that may not be empty and is entered while empty
// starts with that date, as if the user had typed it.
class DateEdit : public QLineEdit, public Control, public Bindable {
    Q_OBJECT
public:
    static constexpr int InvalidEntry = 2;

    DateEdit(QWidget* parent, const QString& name);

    void setDateMin(const QString& yyyymmdd);
    void setDateMax(const QString& yyyymmdd);
    void setDateDefault(const QString& yyyymmdd);
    // Made of "yyyy", "mm" and "dd" and separators; empties the field.
    void setUserDefinedFormat(const QString& format);
    void setAllowNull(bool on) { allowNull_ = on; }

    bool IsValid() const;
    QDate Value() const { return value_; }
    // A null date empties the field; a date outside the limits is taken but
    // leaves IsValid() false.
    void setValue(const QDate& d);
    QString Text() const { return text(); }
    // The date in the field's format, or its digits alone.
    void setText(const QString& text);

    // Raised with InvalidEntry when the focus leaves an unacceptable entry.
    std::function<void(int code)> InvalidData;

    tw::Value boundValue() const override;

protected:
    void setBoundValue(const tw::Value& v) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Segment { char kind; int pos, len; };  // kind 'y', 'm' or 'd'
    QDate typedDate() const;  // the date the field shows, or a null date
    bool acceptable(const QDate& d) const;
    QString formatted(const QDate& d) const;
    void edited();
    void refresh();
    void take(const QDate& d);
    void leave();

    detail::MaskEditing editing_;
    QString format_;
    std::vector<Segment> segments_;
    QDate min_, max_, default_;
    QDate value_;
    bool allowNull_ = false;
    bool focused_ = false;  // kept while a message box has the focus
};

}  // namespace tw::ui
