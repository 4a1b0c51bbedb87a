#pragma once
// The field layer of every electronic filing file (the W-2 EFW2 and state
// files, the 1099 FIRE file, the state returns): the classic text routine that
// shapes a field (PadField) and FixedRecord, which places
// checked fields at fixed 1-based positions of a record. FixedRecord never
// writes a value that does not fit: it throws FieldError, so that no record can
// come out longer or shorter than its length, and no minus sign lands in a
// zero fill.
#include "platform/core/Currency.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

namespace tw::filing {

// Record lengths without the CR LF that ends each record in its file.
constexpr int Efw2RecordLength = 512;  // SSA EFW2
constexpr int FireRecordLength = 748;  // IRS FIRE: 750 bytes with CR LF

// Trims blanks off both ends and fills to `width` with the first character of
// `fill`: on the right when `justification` is exactly "L", on the left
// otherwise. A text as long as the width or longer comes back trimmed, not cut.
// An empty fill when filling is needed raises runtime error 5.
QString PadField(const QString& text, int width, const QString& justification, const QString& fill);
// PadField(text, width, "L", " ") written into `out`, whose buffer serves
// row after row.
void padInto(QString& out, const QString& text, int width);

// Thrown when a value does not fit its field; the run adds the employer and
// the employee to the message it shows.
struct FieldError : std::runtime_error {
    FieldError(QString record, QString field, QString value, QString reason);

    QString record;  // record id, e.g. "RW"
    QString field;   // field caption, e.g. "Wages, Tips and Other Compensation"
    QString value;   // the value as it was handed in
    QString reason;  // why it was refused
    // Whether the user corrects the value as the field it is (a name, an
    // address, a ZIP code: the stop asks to correct that field) rather than
    // as an amount or a count, which each run words its own way.
    bool namesField = false;

    // "RW record, Box 1 Wages, Tips and Other Compensation: the amount
    // 1000000000.00 is too large for 11 positions."
    QString message() const;
};

// Thrown by a record layout's accessor for a value that its field cannot
// take; the layout turns it into the FieldError of its record and field.
struct ValueRefused {
    QString value;
    QString reason;
};

// One fixed-width record, all blanks to start with. Positions are 1-based.
class FixedRecord {
public:
    FixedRecord(QString recordId, int length);

    // Trimmed, blank-padded on the right, upper case; refused when longer than
    // the width or when it holds a character outside printable ASCII.
    FixedRecord& text(int start, int width, const QString& value, const QString& field);
    // Exactly `width` decimal digits (surrounding blanks ignored); all blanks
    // when the value is empty and blankAllowed.
    FixedRecord& digits(int start, int width, const QString& value, const QString& field,
                        bool blankAllowed = true);
    // Whole cents, zero-filled on the left; refuses negative amounts and
    // amounts with more digits than the width.
    FixedRecord& money(int start, int width, tw::Currency amount, const QString& field);
    // Whole cents as money() writes them; a negative amount takes "-" in the
    // first position and its size zero-filled in the positions after it.
    FixedRecord& signedMoney(int start, int width, tw::Currency amount, const QString& field);
    // Zero-filled whole number; refuses negative numbers and ones too wide.
    FixedRecord& count(int start, int width, qint64 n, const QString& field);
    // A literal written as it stands (the record id, a fixed code).
    FixedRecord& raw(int start, const QString& value);
    // `width` bytes of plain ASCII text, placed as they are.
    FixedRecord& raw(int start, const char* ascii, int width);
    // `width` positions of `c` (blanks, zeros).
    FixedRecord& fill(int start, int width, QChar c);

    // Exactly `length` characters, without a line end.
    QString str() const;
    // The record's bytes (ASCII), as written to its file.
    const QByteArray& bytes() const { return buf_; }
    // All blanks again, to build the next record of the kind in the same place.
    void reset();
    const QString& recordId() const { return id_; }
    int length() const { return int(buf_.size()); }

private:
    void checkInside(int start, int width, const QString& field) const {
        // Written for every field of every record: the test is inline, the
        // refusal (a fault of a layout, never of the data) is not.
        if (start < 1 || width < 0 || start - 1 + width > buf_.size()) notInside(start, width, field);
    }
    [[noreturn]] void notInside(int start, int width, const QString& field) const;
    // The digits of an amount's cents, zero-filled, after `sign` when it is
    // not 0; refused, with the amount as `shown()` gives it, when too wide.
    template <class Shown>
    void placeCents(int start, int width, const char* digits, int n, char sign, const QString& field,
                    const Shown& shown);
    void place(int start, int width, const QString& value, const QString& field);
    [[noreturn]] void refuse(const QString& field, const QString& value, const QString& reason,
                             bool namesField = false) const;

    QString id_;
    QByteArray buf_;  // one byte a position: the files are ASCII
};

// The ASCII digits of `text`, in order; every other character is dropped.
QString digitsOf(const QString& text);
// True when every character of `text` is an ASCII digit (an empty text is).
bool isAllDigits(const QString& text);

// The digits of a US ZIP code: 5, or 9 (ZIP+4) written together or with a
// hyphen after the fifth, surrounding blanks passed over; an empty text for a
// blank one and nothing for anything else.
std::optional<QString> zipCodeDigits(const QString& text);
// The ZIP code of a US address as a file takes it, its 5 or 9 digits (an
// empty one stays empty); refused (ValueRefused) when it is anything else.
QString usZipCode(const QString& text);
// Whether a text is a telephone number: digits, with blanks, hyphens, dots
// and parentheses between them.
bool isPhoneText(const QString& text);
// The digits of a telephone number, the punctuation between them left out,
// as the fields that take a telephone number's digits take it; refused
// (ValueRefused) when it holds any other character.
QString phoneDigits(const QString& text);

// The amount as whole cents text ("1234.5" -> "123450"), halves of a cent
// rounded away from zero as the two-decimal format does.
QString centsDigits(tw::Currency amount);

}  // namespace tw::filing
