#pragma once
// The contents of a masked entry field, kept apart from any widget so that the
// editing rules can be exercised on their own.
//
// A mask is a row of positions. Placeholder characters stand for one typed
// character each:
//   #  a digit (required)            9  a digit or a blank (optional)
//   C  any character or a blank      &  any character (required)
//   A  a letter or digit (required)  a  a letter, digit or blank (optional)
//   ?  a letter (required)
// ">" turns the letters of the placeholders after it into capitals and "<"
// into small letters; neither takes a position. "\" makes the next mask
// character a literal. Every other character is a literal: it is shown, never
// typed over and never stored.
//
// Three renderings of the contents:
//   text()           what the field shows: literals, typed characters, and the
//                    prompt character in every unfilled position;
//   textWithBlanks() the same with blanks in the unfilled positions;
//   clipText()       the stored value: the typed characters only, without
//                    literals; an unfilled position inside the value reads as a
//                    blank (so readers can cut the value by position), the
//                    unfilled positions after the last typed character are left
//                    out. A blank typed into a "C" position is a character like
//                    any other and is kept.
//
// With an empty mask the field is a plain text field whose length is limited
// by the maximum length (0 = no limit); the three renderings are then the text.
//
// Editing works like a text box inside each group of placeholders (the run of
// placeholders between two literals, so the parts of a phone number or a date
// stay apart): typing at a filled position pushes the following characters of
// the group one place to the right, up to its next unfilled position (when
// they fit where they land; otherwise, or when the group is full, the typed
// character replaces the one there); deleting pulls the following characters
// of the group back the same way. Typing beyond the end of what is filled
// starts at the end of the contents. The cursor skips literals, and typing a
// literal character next to the cursor just steps over that literal. The
// prompt character can be typed like any other (an e-mail address may hold
// "_"); it is then part of the value, although the field shows it the same as
// an unfilled position.
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace tw::ui {

class MaskModel {
public:
    MaskModel() = default;
    explicit MaskModel(const QString& mask) { setMask(mask); }

    // Sets the mask and empties the field.
    void setMask(const QString& mask);
    const QString& mask() const { return mask_; }
    bool hasMask() const { return !slots_.empty(); }

    // Length limit of a field without a mask (0 = none); with a mask the mask
    // alone decides what fits.
    void setMaxLength(int n);
    int maxLength() const { return maxLength_; }

    void setPromptChar(QChar c) { prompt_ = c; }
    // A null character turns the password display off.
    void setPasswordChar(QChar c) { password_ = c; }
    QChar passwordChar() const { return password_; }

    // Number of positions the field shows (for a plain field: its text length).
    int length() const;

    // ---- Contents ----
    void clear();
    // Fills the placeholder positions in order with the characters of a stored
    // value; a character that does not fit its position leaves that position
    // unfilled. Extra characters are dropped.
    void setStoredValue(const QString& value);
    // Takes either the shown form (literals in their places, prompts for
    // unfilled positions) or a stored value: a character equal to the literal
    // at the current position is taken as that literal, other characters skip
    // the literals and fill the next placeholder. Here the prompt character
    // always stands for an unfilled position; a value that may hold it is
    // restored with setStoredValue.
    void setText(const QString& text);

    QString text() const;
    QString textWithBlanks() const;
    QString clipText() const;
    // text(), with the password character in place of each typed character.
    QString displayText() const;

    bool isEmpty() const;     // nothing typed
    bool isComplete() const;  // every required placeholder filled
    // The position just after the last typed character: 0 when nothing is
    // typed (a field without a mask: the length of its text).
    int typedEnd() const;

    // ---- Editing; positions are those of text() (0 .. length()) ----
    // Each returns the new cursor position, or nothing when the edit is
    // rejected (the contents are then unchanged).
    std::optional<int> typeChar(int pos, QChar ch, bool overwrite = false);
    std::optional<int> backspace(int pos);
    std::optional<int> deleteChar(int pos);
    // Removes what lies in [from, to) (a selection); the cursor goes to `from`.
    std::optional<int> removeRange(int from, int to);

    // The cursor position after `pos` once literals are skipped.
    int skipLiterals(int pos) const;

    friend bool operator==(const MaskModel&, const MaskModel&) = default;

private:
    enum class Case : char { Keep, Upper, Lower };
    struct Slot {
        bool literal = false;
        QChar ch;       // the literal, or the placeholder character
        Case letterCase = Case::Keep;
        std::optional<QChar> value;
        friend bool operator==(const Slot&, const Slot&) = default;
    };

    bool fits(const Slot& s, QChar ch) const;
    static bool required(const Slot& s);
    static QChar convert(const Slot& s, QChar ch);
    std::vector<int> placeholders() const;
    // Index (into placeholders()) of the first placeholder at or after pos.
    int placeholderIndexAtOrAfter(const std::vector<int>& ph, int pos) const;
    // Position just after the last filled placeholder (literals skipped).
    int contentEnd() const;
    // Removes the placeholders [first, last) (indices into ph), pulling the
    // later characters of each group back when they fit; otherwise only
    // clears them.
    void removePlaceholders(const std::vector<int>& ph, int first, int last);
    // The end (exclusive, index into ph) of the group holding ph[i].
    static int groupEnd(const std::vector<int>& ph, int i);

    QString mask_;
    std::vector<Slot> slots_;
    QString plain_;  // contents of a field without a mask
    int maxLength_ = 0;
    QChar prompt_ = QLatin1Char('_');
    QChar password_;
};

}  // namespace tw::ui
