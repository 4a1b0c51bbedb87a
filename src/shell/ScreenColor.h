#pragma once
// The screen colour settings: one colour per side, a decimal number in a
// one-line text file in the current folder ("FormColorW2.txt" for the W-2
// side, "FormColor.txt" for the 1099 side). Screens read their side's file
// when they load; the colour screens write it.
#include "platform/core/VbError.h"
#include "platform/ui/Colors.h"

#include <QString>
#include <initializer_list>
#include <optional>

namespace tw::ui {
class Control;
class Form;
}  // namespace tw::ui

namespace tw::shell {

inline const QString W2ColorFile = QStringLiteral("FormColorW2.txt");
inline const QString ColorFile1099 = QStringLiteral("FormColor.txt");

// Reads a setting: the whole text, its leading number (leading blanks
// skipped) rounded to a whole colour; a system colour, which the file holds
// as a negative number (&H8000000F as -2147483633), is that system colour.
// A missing or unreadable file raises error 53 (or 75), a text without a
// leading number (empty, words, stray bytes) error 13, a number that is no
// colour error 6; these two name the line and what it holds. Every error's
// source is the file's whole path.
ui::VbColor readScreenColor(const QString& fileName);

// The colour a text gives by the reading rule, or the design colour when the
// text does not hold a colour (used by screens that keep the text).
ui::VbColor colorFromSettingText(const QString& text, ui::VbColor fallback = ui::color::DesignColor);

// The setting's raw text, "" when it cannot be read.
QString readScreenColorText(const QString& fileName);

// Paints the screen and the named controls with the side's colour. Returns
// false, leaving every colour as designed, when the setting cannot be read;
// `error` then holds the error.
bool applyScreenColor(ui::Form& form, const QString& fileName, std::initializer_list<ui::Control*> controls,
                      std::optional<VbError>* error = nullptr);

// A setting file's whole content for a colour: a blank, the decimal number
// (signed 32 bits, as the file is read), CR LF.
QByteArray screenColorFileText(ui::VbColor color);

// Writes a colour as the colour screens save it: a blank, the decimal
// number, CR LF. The whole file is replaced; a file that cannot be written
// raises error 75 (its source the file's whole path) and leaves the former
// setting as it was.
void writeScreenColor(const QString& fileName, ui::VbColor color);

}  // namespace tw::shell
