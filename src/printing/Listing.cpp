/*
 * Prints a listing of database rows as blocks stacked on pages, following a design that supplies
 * texts, positions and messages. printListing() picks the sort order, runs the query and passes
 * the recordset to a Run, which walks the rows, starts a page whenever the slot is back at 0, and
 * ends with a total or closing block before the job goes to the printer. The Run keeps the current
 * field number and the width, alignment and font size in force, which drawing updates and error
 * reporting or later items read. Failures are shown to the user and come back as false.
 */
#include "Listing.h"

#include "EngineJob.h"
#include "FormLayout.h"
#include "PrintPrompts.h"
#include "PrintRun.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "platform/print/DMWin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"

#include <optional>

namespace tw::printing {

namespace mb = ui::mb;

QString ListingRow::text(const QString& column) const { return rows_.value(column).toString(); }

Value ListingRow::value(const QString& column) const { return rows_.value(column); }

// Counts ten characters to the inch on a page 8.5 inches wide: 25 characters take 2.5 inches and
// start at 3.0. A text longer than 85 characters gives a negative position.
double centredX(const QString& text) { return (8.5 - double(text.size()) / 10.0) / 2.0; }

namespace {

const QString NoCurrentRecordText = QStringLiteral("There is no current record.");
constexpr double ListingFontSize = 12;

// One run of a design, its counters and its job.
class Run {
public:
    // The design is held by reference and must outlive the run. Its block height becomes the
    // sheet's pitch, so slot offsets are multiplied out instead of read from the four-entry table:
    // a height of 1.5 puts slot 2 at 3.0. The pager is built from the sheet, which therefore has
    // to stay declared before it.
    Run(print::DMWin& engine, db::Recordset& rows, const ListingDesign& d, const QString& orderLine)
        : engine_(engine), job_(engine), rows_(rows), row_(rows), d_(d),
          sheet_{d.blocksPerPage, {0, 0, 0, 0}, d.blockHeight}, pager_(sheet_) {
        page_.orderLine = orderLine;
        // Taken once per run, so the pages carry the same date even when printing passes midnight.
        page_.today = QDate::currentDate();
    }

    // Returns true only after closingPart() has finished the job. The inner handler deals with
    // NoCurrentRecord from the row loop alone; other errors are rethrown to the outer handlers,
    // which also cover the job setup and the closing part.
    bool execute() {
        // The hourglass and the progress window while the rows print.
        std::optional<ui::HourglassScope> hourglass;
        std::optional<ui::RunProgress> progress;
        // Takes the progress window and hourglass down before a message box opens. Resetting an
        // empty optional does nothing, so this may run twice or before either was created.
        const auto ended = [&] {
            progress.reset();
            hourglass.reset();
        };
        try {
            hourglass.emplace();
            progress.emplace(printingTitle());
            job_.begin(d_.jobTitle);
            try {
                const qint64 total = rows_.RecordCount();
                qint64 done = 0;
                rows_.MoveFirst();
                while (!rows_.Eof()) {
                    printRow();
                    // Counts rows read, including those the design skips, so it can differ from
                    // the printed total in count_.
                    progress->counted(++done, total, recordsUnit());
                    rows_.MoveNext();
                }
            } catch (const VbError& e) {
                if (e.number() != err::NoCurrentRecord) throw;
                // The end-of-records trap.
                if (rows_.RecordCount() == 0) {
                    ended();
                    ui::MsgBox(NoCurrentRecordText, mb::OKOnly);
                    return false;
                }
                // There are records, so the error counts as running off the end: the cursor goes
                // to the last row, and the design decides whether to stop here or go on to the
                // closing part.
                rows_.MoveLast();
                if (d_.endOfRecords == EndOfRecords::End) {
                    ended();
                    if (!d_.endOfRecordsMessage.isEmpty()) ui::MsgBox(d_.endOfRecordsMessage, mb::OKOnly);
                    return false;
                }
                if (!d_.endOfRecordsMessage.isEmpty()) ui::MsgBox(d_.endOfRecordsMessage, mb::OKOnly);
            }
            closingPart();
            return true;
        } catch (const VbError& e) {
            ended();
            // Output errors and refused values have their own messages; the rest go to the
            // design's handler with the field number reached and the current row.
            if (print::isOutputError(e)) showOutputError(e);
            else if (e.number() == err::StoredValueRefused) showRefusedRecord(e);
            else d_.printError(e, fieldNo_, row_);
        } catch (const std::exception& e) {
            ended();
            // Wrapped as a VbError because the design's handler takes that type.
            d_.printError(VbError(err::ReservedError, QString::fromLocal8Bit(e.what())), fieldNo_, row_);
        }
        return false;
    }

private:
    // Header items go straight to the engine and not through EngineJob::item(), so this class
    // records width, alignment and size itself. Those records must match what was sent, or
    // blockItem() would skip a change that is needed.
    void startPage(const ListingHeader& header, int number) {
        page_.number = number;
        job_.startPage(pageName(page_.number), listing::templateFile(), {}, ListingFontSize, QStringLiteral("Courier New"), 5);
        engine_.ItemAlignment(0);
        engine_.ItemWidth(header.itemWidth);
        width_ = header.itemWidth;
        alignment_ = 0;
        fontSize_ = ListingFontSize;
        for (const HeaderItem& h : header.items) {
            const Value text = h.text ? h.text(page_) : Value(QStringLiteral(" "));
            // The header text is evaluated per page, so centring follows its actual length there.
            item(h.x == Centred ? centredX(text.toDisplayString()) : h.x, h.y, text);
        }
    }

    void item(double x, double y, const Value& text) {
        engine_.ItemLeft(x);
        engine_.ItemTop(y);
        // Null and empty text become one blank; a numeric 0 is not text and passes unchanged.
        const bool empty = text.isNull() || (text.isText() && text.toString().isEmpty());
        engine_.ItemText(empty ? Value(QStringLiteral(" ")) : text);
        engine_.AddItem(true);
    }

    // A block item with the row's width and alignment (when it has them) and
    // the field's font size.
    void blockItem(const BlockItem& b, double down, const BlockField& f) {
        // A width of 0 or less means the item keeps both the width and the alignment in force,
        // whatever alignment it names.
        if (b.width > 0 && b.width != width_) {
            engine_.ItemWidth(b.width);
            width_ = b.width;
        }
        if (b.width > 0 && b.alignment != alignment_) {
            engine_.ItemAlignment(b.alignment);
            alignment_ = b.alignment;
        }
        const double size = f.fontSize > 0 ? f.fontSize : ListingFontSize;
        if (size != fontSize_) {
            // Goes through the job so that the font name and settings given at page start are sent
            // again with the new size.
            job_.changeFont(size);
            fontSize_ = size;
        }
        item(b.x, b.y + down, f.text);
    }

    // One block at the current slot: the items between blocks where the slot
    // is not the page's first, then the block's fields.
    void drawBlock(const ListingBlock* texts) {
        const double down = sheet_.slotOffset(pager_.slot());
        // On slot 0 the header stands above the block, so the items between blocks are left out.
        if (pager_.slot() > 0)
            for (const BlockItem& b : d_.betweenBlocks) blockItem(b, down, {b.text ? b.text(row_) : Value()});
        // The counter is a member so that execute() can report the field being drawn when an error
        // is thrown. It runs from 1, hence the subtraction when indexing.
        for (fieldNo_ = 1; fieldNo_ <= int(d_.block.size()); ++fieldNo_) {
            const BlockItem& b = d_.block[size_t(fieldNo_ - 1)];
            // Ready-made texts are matched to the design's fields by position. A shorter list
            // leaves default fields for the rest, and texts beyond the design's fields are not
            // drawn.
            if (texts)
                blockItem(b, down, size_t(fieldNo_) <= texts->size() ? (*texts)[size_t(fieldNo_ - 1)] : BlockField{});
            else
                blockItem(b, down, {b.text ? b.text(row_) : Value()});
        }
    }

    // A row can yield no block, one or several. If blocksOfRow returns three, they take three
    // slots, may cross a page, and add 3 to the count.
    void printRow() {
        if (d_.listsRow && !d_.listsRow(row_)) return;
        if (!d_.blocksOfRow) {
            printBlock(nullptr);
            return;
        }
        for (const ListingBlock& b : d_.blocksOfRow(row_)) printBlock(&b);
    }

    void printBlock(const ListingBlock* texts) {
        // Has to precede drawing, and advance() has to follow it, since both the page test and the
        // block's offset read the current slot. With two blocks per page, the fifth block opens
        // page 3 and leaves slot 1 free.
        if (pager_.startsPage()) startPage(d_.header, pager_.page());
        drawBlock(texts);
        ++count_;
        pager_.advance();
    }

    void closingPart() {
        // Slot 0 here means the last page is full or nothing was printed, so the closing part gets
        // a new page with its own header. After five blocks at two per page it shares page 3;
        // after four it opens page 3.
        if (pager_.slot() == 0) startPage(d_.closingHeader, pager_.ownPage());
        if (d_.closingBlock) {
            const ListingBlock texts = d_.closingBlock(count_);
            drawBlock(&texts);
        } else {
            // The total line takes its position from the first block field, so without a closing
            // block the design needs at least one field. With y 2.0, slot 1 and pitch 1.5 it lands
            // at 3.5.
            const BlockItem& first = d_.block.front();
            const double pitch = d_.totalPitch != 0 ? d_.totalPitch : d_.blockHeight;
            item(first.x, first.y + pager_.slot() * pitch, d_.totalText + QString::number(count_) + d_.totalTail);
        }
        // Comes before finish(), so if this move throws, the job is not printed.
        rows_.MoveFirst();
        job_.finish();
    }

    print::DMWin& engine_;
    EngineJob job_;
    db::Recordset& rows_;
    ListingRow row_;
    const ListingDesign& d_;
    ListingPage page_;
    Sheet sheet_;
    Pager pager_;
    // The record count, like every counter of the program, is 32-bit: a
    // listing of any size completes.
    qint32 count_ = 0;
    int fieldNo_ = 0;
    double width_ = 0;
    int alignment_ = 0;
    double fontSize_ = ListingFontSize;
};

}  // namespace

bool runListing(print::DMWin& engine, db::Recordset& rows, const ListingDesign& design, const QString& orderLine) {
    return Run(engine, rows, design, orderLine).execute();
}

bool printListing(print::DMWin& engine, ui::DataControl& data, const ListingRun& run) {
    const ListingOrder* order = nullptr;
    // The first order whose option is set wins; entries without an option are passed over.
    for (const ListingOrder& o : run.orders)
        if (o.option && o.option->Value()) {
            order = &o;
            break;
        }
    if (!order) {
        ui::MsgBox(run.orderMissingText, mb::OKOnly | mb::Critical, run.orderMissingTitle);
        return false;
    }
    try {
        data.setRecordSource(run.select + order->orderBy, run.params ? run.params() : std::vector<Value>{});
        data.Refresh();
        // Runs after the query has been refreshed; a false result cancels the listing with no
        // message from here.
        if (run.beforeJob && !run.beforeJob()) return false;
    } catch (const VbError& e) {
        if (e.number() == err::NoCurrentRecord) {
            // No current row to read from (no current payer): nothing to list.
            ui::MsgBox(NoCurrentRecordText, mb::OKOnly);
            return false;
        }
        if (e.number() == err::StoredValueRefused) {
            showRefusedRecord(e);
            return false;
        }
        // The design's handler needs a row to read, so it is used only when a recordset exists,
        // with field 0 because no field has been drawn yet.
        db::Recordset* rows = data.hasRecordset() ? &data.Recordset() : nullptr;
        if (rows) {
            const ListingRow row(*rows);
            run.design.printError(e, 0, row);
        } else {
            ui::MsgBox(QStringLiteral("Error # ") + QString::number(e.number()) + ' ' + e.description(), mb::OKOnly);
        }
        return false;
    }
    return runListing(engine, data.Recordset(), run.design, order->orderLine);
}

namespace listing {

HeaderText today() {
    return [](const ListingPage& p) { return Value(p.today); };
}
HeaderText orderLine() {
    return [](const ListingPage& p) { return Value(p.orderLine); };
}
// The label is captured by value, since the returned function is called later, when a page header
// is drawn.
HeaderText pageLabel(const QString& label) {
    return [label](const ListingPage& p) { return Value(label + QString::number(p.number)); };
}
HeaderText header(const QString& text) {
    return [text](const ListingPage&) { return Value(text); };
}
BlockText label(const QString& text) {
    return [text](const ListingRow&) { return Value(text); };
}
// Only the column name is fixed here; the text is read from the row passed in when the block is
// drawn.
BlockText rightTrimmed(const QString& column) {
    return [column](const ListingRow& r) { return Value(vb::RTrim(r.text(column))); };
}
BlockText trimmed(const QString& column) {
    return [column](const ListingRow& r) { return Value(vb::Trim(r.text(column))); };
}

QString templateFile() { return Paths::programFolder() + QStringLiteral("\\W2_2UP98.TFL"); }

// Ten digits such as 5551234567 give (555) 123-4567. Shorter input keeps the punctuation, so
// 5551234 gives (555) 123-4 and an empty string gives "() -"; characters after the tenth are
// dropped.
QString phoneForm(const QString& digits) {
    return '(' + digits.mid(0, 3) + QStringLiteral(") ") + digits.mid(3, 3) + '-' + digits.mid(6, 4);
}

}  // namespace listing

}  // namespace tw::printing
