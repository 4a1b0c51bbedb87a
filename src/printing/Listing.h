#pragma once
// The listing runner: the page frame every printed listing and verification
// report shares. One run is one print job over one record set: a page header
// on every page, each row as an equal block of items placed from a position
// table, a fixed number of blocks a page, and a total line after the last
// block, where the next block would stand (or at the top of a page of its
// own when the last page is full).
//
// A listing is a ListingDesign (its texts, header items, block items, block
// height, blocks a page, total text, end-of-records handling and print error
// message) and a ListingRun (its order choices, the query they sort, and what
// it reads before the job). The screen's print click calls printListing.
//
// Rules of the run:
// - The order is the first chosen option; none chosen shows the
//   order-missing message (critical icon) and nothing else happens.
// - From the record source on, every error is caught: error 3021 (no current
//   record) is the end-of-records trap, any other error shows the print error
//   message. After an error nothing of the job is printed, and the default
//   pointer is back before the first message.
// - A column without a value reads as an empty text (ListingRow), and an item
//   with nothing to print draws a single blank.
// - The record count, the page number and the block slot are 32-bit, like
//   every counter of the program: a listing of any length completes.
#include "platform/core/Value.h"
#include "platform/core/VbError.h"

#include <QDate>
#include <QString>
#include <functional>
#include <limits>
#include <vector>

namespace tw::db {
class Recordset;
}
namespace tw::print {
class DMWin;
}
namespace tw::ui {
class DataControl;
class OptionButton;
}  // namespace tw::ui

namespace tw::printing {

// The current row of a listing, read by column name. A column without a
// value reads as an empty text.
class ListingRow {
public:
    explicit ListingRow(db::Recordset& rows) : rows_(rows) {}
    QString text(const QString& column) const;
    Value value(const QString& column) const;
    // The record set standing on the row, for a listing that reads the row
    // through its table's own reader.
    const db::Recordset& records() const { return rows_; }

private:
    db::Recordset& rows_;
};

// What a page header item can print: the page number, the order line and
// the date of the run.
struct ListingPage {
    int number = 0;
    QString orderLine;
    QDate today;
};

// The X of a header item placed by the centring rule: (8.5 - L / 10) / 2
// inches for a text of L characters.
inline constexpr double Centred = std::numeric_limits<double>::lowest();
double centredX(const QString& text);

using HeaderText = std::function<Value(const ListingPage&)>;
using BlockText = std::function<Value(const ListingRow&)>;

struct HeaderItem {
    double x = 0;  // or Centred
    double y = 0;
    HeaderText text;
};

struct ListingHeader {
    double itemWidth = 0;
    std::vector<HeaderItem> items;
};

// One row of the position table: the place of a block item in the block's
// first place on a page, and what it prints (nothing: a single blank). A row
// with a width sets the item width and alignment before its item; one
// without keeps those of the page header.
struct BlockItem {
    double x = 0;
    double y = 0;
    BlockText text;
    double width = 0;
    int alignment = 0;
};

// One field of a block whose texts a listing works out itself: its text and
// the font size it prints in (0: the listing's 12 points).
struct BlockField {
    Value text;
    double fontSize = 0;
};
// The texts of one block, by field number from 1.
using ListingBlock = std::vector<BlockField>;

// What the end-of-records trap does after moving to the last row: go on with
// the closing part, or end the run without printing.
enum class EndOfRecords { Resume, End };

struct ListingDesign {
    QString jobTitle;
    ListingHeader header;         // every page that holds blocks
    ListingHeader closingHeader;  // the page the closing part starts
    std::vector<BlockItem> block; // field numbers 1 to N
    double blockHeight = 0;
    int blocksPerPage = 1;
    QString totalText;            // before the record count
    QString totalTail;            // after it
    // The distance of the total line from the first block's place for each
    // block already on its page; 0: the block height.
    double totalPitch = 0;
    // Whether a row is listed; empty: every row. A row left out takes no
    // block and no count.
    std::function<bool(const ListingRow&)> listsRow;
    // The blocks of a row when a row prints as any number of blocks (none,
    // one, several), each placed from `block`'s rows; empty: one block of the
    // rows' own texts. The record count counts blocks.
    std::function<std::vector<ListingBlock>(const ListingRow&)> blocksOfRow;
    // Items drawn above a block (and the closing block) that does not start
    // its page, placed like the block's items (a rule between blocks).
    std::vector<BlockItem> betweenBlocks;
    // A closing block in place of the total line, given the record count:
    // placed like a block in the next free place, or at the top of a page of
    // its own.
    std::function<ListingBlock(qint32 count)> closingBlock;
    EndOfRecords endOfRecords = EndOfRecords::Resume;
    QString endOfRecordsMessage;  // empty: none
    // Shows the print error message for an error at field number `fieldNo`;
    // `row` is the row in hand (it may have no current row).
    std::function<void(const VbError& e, int fieldNo, const ListingRow& row)> printError;
};

// One order the listing screen offers: its option button, the order line of
// the page header and the ORDER BY clause (with its leading blank).
struct ListingOrder {
    ui::OptionButton* option = nullptr;
    QString orderLine;
    QString orderBy;
};

struct ListingRun {
    std::vector<ListingOrder> orders;
    QString orderMissingText;
    QString orderMissingTitle;
    // The query the orders sort ("SELECT * FROM [Payers]") and its bound
    // parameters, read when the run starts.
    QString select;
    std::function<std::vector<Value>()> params;
    // Reads what the page headers print before the job starts; it may raise
    // (the print error message follows), or return false to end the run
    // quietly, printing nothing (an answer the user cancelled).
    std::function<bool()> beforeJob;
    ListingDesign design;
};

// The print click of a listing screen: the order choice, the record source
// of `data`, then the run on `engine`. True when the job was printed.
bool printListing(print::DMWin& engine, ui::DataControl& data, const ListingRun& run);

// The run of a design over rows already opened, in the chosen order (steps
// from the hourglass to the printed job). True when the job was printed.
bool runListing(print::DMWin& engine, db::Recordset& rows, const ListingDesign& design, const QString& orderLine);

// The texts the listings share.
namespace listing {
// Header texts: today's date (a date value), the order line, a page label
// followed directly by the page number, a fixed text.
HeaderText today();
HeaderText orderLine();
HeaderText pageLabel(const QString& label);
HeaderText header(const QString& text);
// Block texts: a fixed label, a column with its trailing blanks removed, and
// one with the blanks removed at both ends.
BlockText label(const QString& text);
BlockText rightTrimmed(const QString& column);
BlockText trimmed(const QString& column);
// The template every listing page is printed on.
QString templateFile();
// Telephone digits as (AAA) BBB-CCCC, cut by position.
QString phoneForm(const QString& digits);
}  // namespace listing

}  // namespace tw::printing
