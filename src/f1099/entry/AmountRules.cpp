/*
 * Small building blocks that amount screens attach to their fields by name. The EnterRule makers
 * return closures that fieldKeyPress calls on Enter: true lets the key go on, false clears it. The
 * other helpers hook focus events, set tab behaviour or test values, and a name that matches no
 * control is skipped.
 */
#include "f1099/entry/AmountRules.h"

#include "f1099/entry/AmountScreen.h"
#include "platform/ui/Colors.h"

namespace tw::f1099 {

void keepFocusOnInvalidDate(AmountScreen& s, const QString& name) {
    auto* date = s.fieldAs<ui::DateEdit>(name);
    if (!date) return;
    date->InvalidData = [&s, date, name](int code) {
        // The second test also holds the focus for other codes, as long as the control still has
        // no valid date.
        if (code == ui::DateEdit::InvalidEntry || !date->IsValid()) s.focusField(name);
    };
}

EnterRule enterMovesTo(const QString& target) {
    return [target](AmountScreen& s, ui::Control&) {
        s.focusField(target);
        // The focus has already moved, so the key is cleared to keep it from acting further.
        return false;
    };
}

EnterRule markOrBlankGate() {
    return [](AmountScreen& s, ui::Control& c) {
        const QString text = s.fieldValue(c.name()).toString();
        if (text == QLatin1String("X") || text == QLatin1String(" ")) return true;
        if (text.isEmpty()) {
            s.setFieldText(c.name(), QStringLiteral(" "));
            return true;
        }
        // Unlike markGate, which blanks a wrong entry, this leaves one such as "Y" in place to be
        // corrected.
        return false;
    };
}

void noTabStops(AmountScreen& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (ui::Control* c = s.field(QString::fromLatin1(n))) c->widget()->setFocusPolicy(Qt::ClickFocus);
}

void tabOrder(AmountScreen& s, std::initializer_list<const char*> before, std::initializer_list<const char*> after) {
    std::vector<QWidget*> order;
    auto add = [&](const QString& n) {
        ui::Control* c = s.field(n);
        // Command buttons are not among the screen's fields, so they are found here.
        if (!c) c = s.control(n);
        if (c) order.push_back(c->widget());
    };
    for (const char* n : before) add(QString::fromLatin1(n));
    for (const QString& n : s.chain()) add(n);
    for (const char* n : after) add(QString::fromLatin1(n));
    // Links neighbours in sequence: a, b, c gives (a, b), then (b, c).
    for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
    if (!order.empty()) order.front()->setFocus();
}

void colourAsCheckBox(AmountScreen& s, const QString& name) {
    ui::Control* c = s.field(name);
    if (!c) return;
    c->setBackColor(s.screenColor());
    c->GotFocus = [c] { c->showFocusColor(); };
    // The colour is read at each focus loss, so one applied later by Form_Load is used.
    c->LostFocus = [&s, c] { c->setBackColor(s.screenColor()); };
}

QString valueOf(AmountScreen& s, const char* control) {
    return s.fieldValue(QString::fromLatin1(control)).toString();
}

bool oneOf(const QString& v, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed)
        if (v == QLatin1String(a)) return true;
    return false;
}

bool isIdentifiableEventCode(const QString& code) {
    static const QStringList codes = {"A", "B", "C", "D", "E", "F", "G", "H"};
    // Matches whole strings and case: "a", "AB" and empty text fail.
    return codes.contains(code);
}

}  // namespace tw::f1099
