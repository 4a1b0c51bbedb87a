/*
 * Implements four line-edit controls for masked text, currency amounts, whole numbers and dates.
 * The masked and date fields keep their text in a MaskModel: keys and input-method text go through
 * MaskEditing, which edits the model, redraws the line edit from it and then calls the `edited`
 * callback. The two number fields let QLineEdit do the editing, under a validator that refuses
 * hopeless input, and take a typed number only while it lies in range. Contents set by the program
 * reach the same change notifications by separate paths, which fire only when something really
 * changed. A flag in each field marks the editing state; it begins with the first focus-in,
 * survives menus and window switches, and ends in leave().
 */
#include "EntryFields.h"

#include "platform/core/VbError.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>
#include <limits>

namespace tw::ui {

// A length of 3 gives ">CCC".
QString upperMask(int length) { return QStringLiteral(">") + QString(length, QLatin1Char('C')); }

namespace {
// The focus leaves for a message box, a menu or another window, or comes
// back from one: the field stays in its editing state meanwhile.
bool isPassingFocusChange(const QFocusEvent* e) {
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

// Selects what has been typed into a masked field from its end back to its
// start, the cursor at the start: a field narrower than its prompt
// characters keeps showing its beginning, where the typing that replaces the
// selection goes. The prompt characters after the last typed one stay
// unselected, so that the field shows its focus colour around them.
void selectTyped(QLineEdit& field, const MaskModel& model) {
    const int end = model.typedEnd();
    if (end > 0) field.setSelection(end, -end);
    else field.setCursorPosition(0);
}

// Runs `left` when the focus settles on another control of the field's
// window. A handler that moves the focus while a message box has it sends the
// field no focus-out of its own: the field learns it was left this way.
void whenFocusSettlesElsewhere(QWidget* field, std::function<void()> left) {
    // The field is the context object, so the connection ends with it. A null `now` (no control of
    // the program has the focus) and a control in another window are passed over. `left` runs on
    // every other focus change in the window, even when this field never had the focus or its own
    // focus-out already ran it, so it must be harmless to repeat.
    QObject::connect(qApp, &QApplication::focusChanged, field, [field, left = std::move(left)](QWidget*, QWidget* now) {
        if (now && now != field && now->window() == field->window()) left();
    });
}
}  // namespace

namespace detail {

// ---- MaskEditing ----

void MaskEditing::show(int pos) {
    // A negative position keeps the cursor where it is. It has to be read before setText, which
    // moves the cursor to the end.
    if (pos < 0) pos = edit_->cursorPosition();
    const QString t = model.displayText();
    // setText emits textChanged but not textEdited, so drawing the model does not come back
    // through resync().
    if (edit_->text() != t) edit_->setText(t);
    edit_->setCursorPosition(std::clamp(pos, 0, int(t.size())));
}

// Runs one edit as a transaction: it works on a copy of the model, and the copy replaces the model
// only when `edit` returns a new cursor position. A selection is removed from the copy first, so a
// refused character leaves both the selected text and the selection as they were. The model and
// the display are up to date before `edited` is called, because its handlers may read the field.
bool MaskEditing::apply(const std::function<std::optional<int>(MaskModel&, int)>& edit) {
    MaskModel m = model;
    int cursor = edit_->cursorPosition();
    if (edit_->hasSelectedText()) {
        const int from = edit_->selectionStart();
        cursor = m.removeRange(from, from + int(edit_->selectedText().size())).value_or(from);
    }
    const std::optional<int> next = edit(m, cursor);
    if (!next) return false;
    // A cursor move alone is a success but no change, so it does not report an edit.
    const bool changed = !(m == model);
    model = std::move(m);
    show(*next);
    if (changed && edited) edited();
    return true;
}

bool MaskEditing::typeText(const QString& s) {
    // Each character goes in where the last accepted one left the cursor, and refused ones are
    // skipped: if the mask refuses the "a" of "1a2", the 1 and the 2 are still typed. Only when no
    // character is accepted is the result empty, and then apply() drops the whole edit, the
    // removal of the selection included.
    return apply([&](MaskModel& m, int cursor) -> std::optional<int> {
        std::optional<int> last;
        for (QChar ch : s)
            if (auto next = m.typeChar(cursor, ch, overwrite_)) last = cursor = *next;
        return last;
    });
}

void MaskEditing::commitText(const QString& s) {
    if (!s.isEmpty()) typeText(s);
}

// Takes in an edit that QLineEdit made by itself and reported through textEdited. The model reads
// the shown text back and the display is redrawn from it, so whatever the mask does not accept
// disappears.
void MaskEditing::resync(const QString& shown) {
    if (shown == model.displayText()) return;
    const MaskModel before = model;
    // With a password character the display does not hold the real text, so reading it back would
    // overwrite the contents; the old text is simply shown again.
    if (model.passwordChar().isNull()) model.setText(shown);
    show(edit_->cursorPosition());
    if (!(before == model) && edited) edited();
}

// Sorts a key into three outcomes: Handled was dealt with here, Navigation is for QLineEdit
// because it leaves the text alone, and PassOn is for the parent widget. The standard shortcuts
// are tested before the switch, since a platform may bind them to keys that the switch also names,
// such as Shift+Delete for Cut or Shift+Insert for Paste.
MaskEditing::Key MaskEditing::key(QKeyEvent* e) {
    const int k = e->key();
    if (isEnterKey(k) || k == Qt::Key_Escape || k == Qt::Key_Tab || k == Qt::Key_Backtab) return Key::PassOn;
    const bool hidden = !model.passwordChar().isNull();
    // Copying from a hidden field is swallowed. Cutting from one, below, removes the selection but
    // leaves the clipboard untouched.
    if (e->matches(QKeySequence::Copy)) return hidden ? Key::Handled : Key::Navigation;
    if (e->matches(QKeySequence::Cut)) {
        if (edit_->hasSelectedText()) {
            if (!hidden) QGuiApplication::clipboard()->setText(edit_->selectedText());
            // An edit that only returns the cursor deletes the selection, because apply() has
            // already removed it from the copy. Backspace and Delete use the same trick.
            apply([](MaskModel&, int cursor) { return std::optional<int>(cursor); });
        }
        return Key::Handled;
    }
    if (e->matches(QKeySequence::Paste)) {
        typeText(QGuiApplication::clipboard()->text());
        return Key::Handled;
    }
    if (e->matches(QKeySequence::SelectAll)) return Key::Navigation;
    // QLineEdit's own history would bring back text that the model no longer holds, so both keys
    // are swallowed.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) return Key::Handled;

    switch (k) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (edit_->hasSelectedText())
            apply([](MaskModel&, int cursor) { return std::optional<int>(cursor); });
        else if (k == Qt::Key_Backspace)
            apply([](MaskModel& m, int cursor) { return m.backspace(cursor); });
        else
            apply([](MaskModel& m, int cursor) { return m.deleteChar(cursor); });
        return Key::Handled;
    case Qt::Key_Insert:
        if (e->modifiers() == Qt::NoModifier) {
            overwrite_ = !overwrite_;
            return Key::Handled;
        }
        return Key::PassOn;
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
        return Key::Navigation;
    default:
        break;
    }
    // Control combinations are commands, not characters (AltGr can arrive as
    // Control+Alt and does type one).
    const auto mods = e->modifiers();
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier)) return Key::PassOn;
    const QString t = e->text();
    if (!t.isEmpty() && t[0].isPrint()) {
        typeText(t);
        return Key::Handled;
    }
    return Key::PassOn;
}

// ---- Numbers ----

std::optional<Currency> parseNumberText(const QString& text, int decimals) {
    // Every part of the pattern is optional, so the states passed through while typing ("", "-",
    // "-$", ".") match and later count as zero. The minus must come before the dollar sign, and
    // commas may stand anywhere among the whole digits.
    static const QRegularExpression shape(QStringLiteral("^\\s*-?\\$?[0-9,]*(\\.[0-9]*)?\\s*$"));
    if (!shape.match(text).hasMatch()) return std::nullopt;
    QString t = text.trimmed();
    t.remove(QLatin1Char(',')).remove(QLatin1Char('$'));
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    // With no decimals allowed even a bare point is refused; otherwise the digits after it are
    // counted. "-$1,234.5" becomes "-1234.5" here: the point is at 5, one decimal follows, and the
    // whole part has 5 - 1 = 4 digits.
    if (point >= 0 && (decimals == 0 || t.size() - point - 1 > decimals)) return std::nullopt;
    const qsizetype whole = (point >= 0 ? point : t.size()) - (t.startsWith(QLatin1Char('-')) ? 1 : 0);
    if (whole > 13) return std::nullopt;  // far beyond any limit, and safe from overflow
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String(".") || t == QLatin1String("-."))
        return Currency();
    Currency c;
    if (!Currency::tryParse(t, c)) return std::nullopt;
    return c;
}

QString formatAmount(Currency c) {
    // The raw value counts ten-thousandths, so dividing by 100 gives cents. The sign is kept apart
    // from the digits because -0.50 is -50 cents, whose whole part is 0 and would lose its minus.
    // For -1234567.5 the digits "1234567" get commas at 4 and then at 1, giving "-$1,234,567.50".
    const std::int64_t cents = c.roundedToCentsHalfEven().raw() / 100;
    const std::uint64_t a = cents < 0 ? std::uint64_t(-cents) : std::uint64_t(cents);
    QString digits = QString::number(a / 100);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return QStringLiteral("%1$%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString(), digits)
        .arg(int(a % 100), 2, 10, QLatin1Char('0'));
}

namespace {
// Plain editing text with two decimals: "1234.56", "0.00", "-5.00".
QString plainAmount(Currency c) {
    const std::int64_t cents = c.roundedToCentsHalfEven().raw() / 100;
    const std::uint64_t a = cents < 0 ? std::uint64_t(-cents) : std::uint64_t(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(int(a % 100), 2, 10, QLatin1Char('0'));
}

// Refuses the edits that no further typing can bring back into the range;
// lets the others through.
class NumberValidator : public QValidator {
public:
    // The range is held by pointer to the owning field's member, so a limit changed later applies
    // to the next keystroke without a new validator.
    NumberValidator(const NumberRange* range, QObject* parent) : QValidator(parent), range_(range) {}
    State validate(QString& input, int&) const override {
        const std::optional<Currency> v = parseNumberText(input, range_->decimals);
        if (!v) return Invalid;
        const Currency zero;
        // A minus is refused as soon as it is typed when the range holds no negative number; "-"
        // alone parses as zero and would otherwise get through.
        if (input.contains(QLatin1Char('-')) && range_->min >= zero) return Invalid;
        // More digits only move a number away from zero.
        if (*v > zero && *v > range_->max) return Invalid;
        if (*v < zero && *v < range_->min) return Invalid;
        // With a range of 10 to 500, "5" is Intermediate because it can still become 50, while
        // "600" was refused above. Intermediate text may stand in the field, but typed() does not
        // take it as the value.
        return (*v < range_->min || *v > range_->max) ? Intermediate : Acceptable;
    }

private:
    const NumberRange* range_;
};
}  // namespace

}  // namespace detail

// ---------------------------------------------------------------------------
// MaskedEdit

MaskedEdit::MaskedEdit(QWidget* parent, const QString& name)
    : QLineEdit(parent), Control(this, name), editing_(this) {
    // Runs for edits by the user only; contents set by the program are reported by contentsSet().
    editing_.edited = [this] {
        contentsChanged();
        fireChange();
    };
    // Edits outside the key handling would bypass the mask.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { editing_.resync(t); });
    whenFocusSettlesElsewhere(this, [this] { leave(); });
}

// Shared end of the setters. `before` must be the Text() read before the model was touched, since
// the comparison with it decides whether the change is reported. The cursor goes behind the
// contents.
void MaskedEdit::contentsSet(const QString& before) {
    editing_.show(int(editing_.model.length()));
    if (Text() != before) {
        contentsChanged();
        fireChange();
    }
}

void MaskedEdit::setMask(const QString& mask) {
    const QString before = Text();
    editing_.model.setMask(mask);
    contentsSet(before);
}

void MaskedEdit::setMaxLength(int n) {
    const QString before = Text();
    editing_.model.setMaxLength(n);
    contentsSet(before);
}

void MaskedEdit::setPromptChar(const QString& c) {
    if (c.isEmpty()) return;
    const QString before = Text();
    editing_.model.setPromptChar(c[0]);
    contentsSet(before);
}

QString MaskedEdit::PasswordChar() const {
    const QChar c = editing_.model.passwordChar();
    return c.isNull() ? QString() : QString(c);
}

void MaskedEdit::setPasswordChar(const QString& c) {
    // An empty string gives the null character, which turns hiding off. Only the display changes,
    // so no change event fires.
    editing_.model.setPasswordChar(c.isEmpty() ? QChar() : c[0]);
    editing_.show();
}

void MaskedEdit::setText(const QString& text) {
    const QString before = Text();
    editing_.model.setText(text);
    contentsSet(before);
}

void MaskedEdit::setBoundValue(const tw::Value& v) {
    const QString before = Text();
    if (v.isNull()) editing_.model.clear();
    else editing_.model.setStoredValue(v.toString());
    contentsSet(before);
}

void MaskedEdit::keyPressEvent(QKeyEvent* e) {
    switch (editing_.key(e)) {
    case detail::MaskEditing::Key::Handled: e->accept(); break;
    case detail::MaskEditing::Key::Navigation: QLineEdit::keyPressEvent(e); break;
    // An ignored key event travels on to the parent widget, which is how Enter and Escape reach
    // the window.
    case detail::MaskEditing::Key::PassOn: e->ignore(); break;
    }
}

void MaskedEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Only committed text is used. QLineEdit's handler is left out because it would insert into
    // the shown text behind the model's back; text still being composed is not displayed.
    editing_.commitText(e->commitString());
    e->accept();
}

void MaskedEdit::focusInEvent(QFocusEvent* e) {
    const bool begins = !entered_;
    entered_ = true;
    // QLineEdit selects everything when entered by Tab, so its handler has to run before
    // selectTyped() sets the narrower selection. After a mouse click the cursor stays where the
    // user clicked.
    QLineEdit::focusInEvent(e);
    if (begins && e->reason() != Qt::MouseFocusReason) selectTyped(*this, editing_.model);
}

void MaskedEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!isPassingFocusChange(e)) leave();
}

void MaskedEdit::leave() {
    entered_ = false;
    // A field that is left shows its beginning again.
    if (!hasFocus()) setCursorPosition(0);
}

// ---------------------------------------------------------------------------
// CurrencyEdit

CurrencyEdit::CurrencyEdit(QWidget* parent, const QString& name) : QLineEdit(parent), Control(this, name) {
    range_.min = Currency::parse(QStringLiteral("-99999999999.99"));
    range_.max = Currency::parse(QStringLiteral("99999999999.99"));
    range_.decimals = 2;
    validator_ = new detail::NumberValidator(&range_, this);
    setValidator(validator_);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, &CurrencyEdit::typed);
    whenFocusSettlesElsewhere(this, [this] { leave(); });
    refresh();
}

// The limits govern typing from now on; a value already held is not checked again, and setValue()
// does not check them either.
void CurrencyEdit::setMinValue(Currency v) { range_.min = v; }
void CurrencyEdit::setMaxValue(Currency v) { range_.max = v; }

void CurrencyEdit::refresh() {
    // The call must name QLineEdit: this class's own setText() ends in setValue(), which calls
    // refresh() again without end.
    QLineEdit::setText(editing_ ? detail::plainAmount(value_) : detail::formatAmount(value_));
}

// Takes a value from typing and leaves the text alone; a refresh here would turn "5." into "5.00"
// under the user's cursor.
void CurrencyEdit::take(Currency v) {
    if (v == value_) return;
    value_ = v;
    contentsChanged();
    fireChange();
}

void CurrencyEdit::typed(const QString& text) {
    const std::optional<Currency> v = detail::parseNumberText(text, range_.decimals);
    // With a minimum of 10, typing "50" passes through "5", which is not taken: the old value
    // stands until the second digit arrives.
    if (v && *v >= range_.min && *v <= range_.max) take(*v);
}

void CurrencyEdit::setValue(Currency v) {
    v = v.roundedToCentsHalfEven();
    const bool changed = v != value_;
    value_ = v;
    // Refreshes even when the value is the same, because the text may hold an amount that was
    // typed but not taken.
    refresh();
    if (changed) {
        contentsChanged();
        fireChange();
    }
}

void CurrencyEdit::setText(const QString& text) {
    Currency c;
    // Blank text means zero; other text that does not parse raises a type mismatch carrying the
    // field's name.
    if (text.trimmed().isEmpty()) c = Currency();
    else if (!Currency::tryParse(text, c)) VbError::raise(err::TypeMismatch, name());
    setValue(c);
}

void CurrencyEdit::setBoundValue(const tw::Value& v) { setValue(v.isNull() ? Currency() : v.toCurrency()); }

void CurrencyEdit::keyPressEvent(QKeyEvent* e) {
    if (isEnterKey(e->key())) {
        // Enter goes to the parent widget instead of being used up by the line edit.
        e->ignore();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CurrencyEdit::focusInEvent(QFocusEvent* e) {
    const bool begins = !editing_;
    if (begins) {
        // The flag comes first because refresh() reads it to choose the plain form, and the text
        // is replaced before selectAll() because setText would drop the selection.
        editing_ = true;
        refresh();
    }
    QLineEdit::focusInEvent(e);
    if (begins && e->reason() != Qt::MouseFocusReason) selectAll();
}

void CurrencyEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!isPassingFocusChange(e)) leave();
}

void CurrencyEdit::leave() {
    // A second call for the same departure, from focusChanged after the focus-out, stops here.
    if (!editing_) return;
    editing_ = false;
    refresh();  // an amount that was not taken gives way to the field's value
}

// ---------------------------------------------------------------------------
// LongEdit

LongEdit::LongEdit(QWidget* parent, const QString& name) : QLineEdit(parent), Control(this, name) {
    // The default limits are those of a 32-bit integer, though the value itself is held in 64
    // bits.
    range_.min = Currency::fromLong(std::numeric_limits<qint32>::min());
    range_.max = Currency::fromLong(std::numeric_limits<qint32>::max());
    range_.decimals = 0;
    validator_ = new detail::NumberValidator(&range_, this);
    setValidator(validator_);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, &LongEdit::typed);
    whenFocusSettlesElsewhere(this, [this] { leave(); });
    refresh();
}

void LongEdit::setMinValue(qint64 v) { range_.min = Currency::fromLong(v); }
void LongEdit::setMaxValue(qint64 v) { range_.max = Currency::fromLong(v); }

void LongEdit::refresh() { QLineEdit::setText(QString::number(value_)); }

void LongEdit::take(qint64 v) {
    if (v == value_) return;
    value_ = v;
    contentsChanged();
    fireChange();
}

void LongEdit::typed(const QString& text) {
    const std::optional<Currency> v = detail::parseNumberText(text, 0);
    // The division is exact, since the parser was told to refuse any decimal point.
    if (v && *v >= range_.min && *v <= range_.max) take(v->raw() / Currency::Scale);
}

void LongEdit::setValue(qint64 v) {
    const bool changed = v != value_;
    value_ = v;
    refresh();
    if (changed) {
        contentsChanged();
        fireChange();
    }
}

void LongEdit::setBoundValue(const tw::Value& v) { setValue(v.isNull() ? 0 : v.toLong()); }

void LongEdit::keyPressEvent(QKeyEvent* e) {
    if (isEnterKey(e->key())) {
        e->ignore();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void LongEdit::focusInEvent(QFocusEvent* e) {
    const bool begins = !editing_;
    // No refresh is needed on entry, unlike in CurrencyEdit: the number looks the same whether or
    // not it is being edited.
    editing_ = true;
    QLineEdit::focusInEvent(e);
    if (begins && e->reason() != Qt::MouseFocusReason) selectAll();
}

void LongEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!isPassingFocusChange(e)) leave();
}

void LongEdit::leave() {
    if (!editing_) return;
    editing_ = false;
    // Replaces text that was not taken by the value. An emptied field parses as zero, so if the
    // range allows 0 it now shows "0".
    refresh();
}

// ---------------------------------------------------------------------------
// DateEdit

namespace {
// Text that is not a date in this form gives an invalid QDate, which the limits treat as no limit
// and the default as no default.
QDate fromYyyymmdd(const QString& s) { return QDate::fromString(s.trimmed(), QStringLiteral("yyyyMMdd")); }
}  // namespace

DateEdit::DateEdit(QWidget* parent, const QString& name)
    : QLineEdit(parent), Control(this, name), editing_(this) {
    editing_.edited = [this] { edited(); };
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { editing_.resync(t); });
    whenFocusSettlesElsewhere(this, [this] { leave(); });
    // Comes last because it builds the mask and the segments and then draws the field.
    setUserDefinedFormat(QStringLiteral("mm/dd/yyyy"));
}

void DateEdit::setDateMin(const QString& yyyymmdd) { min_ = fromYyyymmdd(yyyymmdd); }
void DateEdit::setDateMax(const QString& yyyymmdd) { max_ = fromYyyymmdd(yyyymmdd); }
void DateEdit::setDateDefault(const QString& yyyymmdd) { default_ = fromYyyymmdd(yyyymmdd); }

// Turns the format into a mask and a list of segments, one for each run of y, m or d in either
// case. "mm/dd/yyyy" gives the mask ##\/##\/#### with m at 0 (length 2), d at 3 (length 2) and y
// at 6 (length 4). The positions count shown characters: an escaped separator takes two characters
// in the mask but one on screen. formatted() and typedDate() rely on these positions.
void DateEdit::setUserDefinedFormat(const QString& format) {
    format_ = format;
    segments_.clear();
    QString mask;
    int shown = 0;  // position in the shown text
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        if (c == QLatin1Char('y') || c == QLatin1Char('m') || c == QLatin1Char('d')) {
            int j = i;
            while (j < format.size() && format[j].toLower() == c) ++j;
            segments_.push_back({char(c.unicode()), shown, j - i});
            mask += QString(j - i, QLatin1Char('#'));
            shown += j - i;
            i = j;
        } else {
            mask += QLatin1Char('\\');  // every separator is a literal
            mask += format[i++];
            ++shown;
        }
    }
    editing_.model.setMask(mask);
    // A valid date is written again in the new layout.
    if (value_.isValid()) editing_.model.setText(formatted(value_));
    refresh();
}

QString DateEdit::formatted(const QDate& d) const {
    QString t = editing_.model.textWithBlanks();
    for (const Segment& p : segments_) {
        const int n = p.kind == 'y' ? d.year() : p.kind == 'm' ? d.month() : d.day();
        // Pads to the segment's width and then keeps the rightmost digits: month 7 becomes "07",
        // and year 2024 in a two-digit segment becomes "24".
        QString digits = QStringLiteral("%1").arg(n, p.len, 10, QLatin1Char('0')).right(p.len);
        t.replace(p.pos, p.len, digits);
    }
    return t;
}

// Reads the date back from the model through the segments. An empty or incomplete field gives an
// invalid date, and so does a format that lacks the year, the month or the day.
QDate DateEdit::typedDate() const {
    const MaskModel& m = editing_.model;
    if (m.isEmpty() || !m.isComplete()) return QDate();
    const QString t = m.text();
    int y = -1, mo = -1, d = -1;
    for (const Segment& p : segments_) {
        bool ok = false;
        const int n = t.mid(p.pos, p.len).toInt(&ok);
        if (!ok) return QDate();
        // A year segment of one or two digits counts from 2000, so "24" is 2024 and "99" is 2099.
        if (p.kind == 'y') y = p.len <= 2 ? 2000 + n : n;
        else if (p.kind == 'm') mo = n;
        else d = n;
    }
    if (y < 0 || mo < 0 || d < 0) return QDate();
    return QDate(y, mo, d);  // invalid when there is no such day
}

bool DateEdit::acceptable(const QDate& d) const {
    // Both limits are inclusive.
    return d.isValid() && (!min_.isValid() || d >= min_) && (!max_.isValid() || d <= max_);
}

// Judges what stands in the field now, not the value last taken, so it can be false while value_
// still holds an earlier good date.
bool DateEdit::IsValid() const {
    if (editing_.model.isEmpty()) return allowNull_;
    return acceptable(typedDate());
}

// Reports the new value but fires no change event: that event follows the text, and the callers
// fire it themselves.
void DateEdit::take(const QDate& d) {
    if (d == value_) return;
    value_ = d;
    contentsChanged();
}

// Follows each edit by the user. While the date is incomplete or outside the limits, value_ keeps
// the last date taken; emptying the field clears it only where an empty date is allowed. The
// change event fires regardless, because the text did change.
void DateEdit::edited() {
    if (editing_.model.isEmpty()) {
        if (allowNull_) take(QDate());
    } else {
        const QDate d = typedDate();
        if (acceptable(d)) take(d);
    }
    fireChange();
}

void DateEdit::refresh() {
    // An empty field shows its prompt characters only while it is being edited, and is blank
    // otherwise.
    if (!focused_ && editing_.model.isEmpty()) QLineEdit::setText(QString());
    else editing_.show();
}

// Sets the date without checking the limits. The value and the text are compared separately, as
// either can change alone: setting the date already held over a half-typed one changes only the
// text.
void DateEdit::setValue(const QDate& d) {
    const QString before = editing_.model.text();
    if (d.isValid()) editing_.model.setText(formatted(d));
    else editing_.model.clear();
    if (d != value_) {
        value_ = d.isValid() ? d : QDate();
        contentsChanged();
    }
    refresh();
    if (editing_.model.text() != before) fireChange();
}

void DateEdit::setText(const QString& text) {
    const QString before = editing_.model.text();
    editing_.model.setText(text);
    if (editing_.model.isEmpty()) {
        // Unlike emptying by the user, this clears the value even where an empty date is not
        // allowed. Text that is no complete date is shown but leaves the old value in place.
        if (value_.isValid()) take(QDate());
    } else if (const QDate d = typedDate(); d.isValid()) {
        take(d);
    }
    refresh();
    if (editing_.model.text() != before) fireChange();
}

tw::Value DateEdit::boundValue() const { return value_.isValid() ? tw::Value(value_) : tw::Value(); }

void DateEdit::setBoundValue(const tw::Value& v) {
    // Any time of day in the stored value is dropped.
    setValue(v.isNull() ? QDate() : v.toDateTime().date());
}

void DateEdit::keyPressEvent(QKeyEvent* e) {
    switch (editing_.key(e)) {
    case detail::MaskEditing::Key::Handled: e->accept(); break;
    case detail::MaskEditing::Key::Navigation: QLineEdit::keyPressEvent(e); break;
    case detail::MaskEditing::Key::PassOn: e->ignore(); break;
    }
}

void DateEdit::inputMethodEvent(QInputMethodEvent* e) {
    editing_.commitText(e->commitString());
    e->accept();
}

void DateEdit::focusInEvent(QFocusEvent* e) {
    const bool begins = !focused_;
    if (begins) {
        focused_ = true;
        if (editing_.model.isEmpty() && !allowNull_ && default_.isValid()) {
            // Entering an empty field that must hold a date starts it at the default date.
            editing_.model.setText(formatted(default_));
            // The default becomes the field's value at once, so merely entering the field counts
            // as a change.
            take(default_);
            editing_.show(0);
            fireChange();
        } else {
            refresh();
        }
    }
    QLineEdit::focusInEvent(e);
    if (begins && e->reason() != Qt::MouseFocusReason) selectTyped(*this, editing_.model);
}

void DateEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!isPassingFocusChange(e)) leave();
}

void DateEdit::leave() {
    if (!focused_) return;
    focused_ = false;
    // Unlike the number fields, a bad entry stays visible: the model keeps what was typed and only
    // the prompts of an empty field disappear.
    refresh();
    if (!IsValid()) {
        // Reported once the focus has reached its new control, so that the
        // screen's handler can put it back.
        QTimer::singleShot(0, this, [this] {
            // Checked again because the entry may have been corrected before the timer ran. The
            // timer is tied to this field, so nothing runs if the field is destroyed first.
            if (!IsValid() && InvalidData) Control::dispatch([this] { InvalidData(InvalidEntry); });
        });
    }
}

}  // namespace tw::ui
