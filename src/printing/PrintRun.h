#pragma once
// The frame every print routine shares: the hourglass and the progress
// window (what it prints, records done of the total) while it runs, the case
// number that the print error message shows (the field or box total
// being handled), the print error message on any error, and the walk over a
// parent record set and each parent's child rows with its filters, which
// ends where the end-of-records trap leaves the parents: on their last row.
//
// A routine that stops on an error never reaches its job's finish(), so
// nothing of it prints.
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Screen.h"
#include "printing/PrintPrompts.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace tw::printing {

// The record set of a screen's data source standing on a row; VbError 3021
// (no current record) naming `where` when the screen is not loaded (null) or
// its set stands on no row.
const db::Recordset& currentRow(ui::DataControl* data, const QString& where);

// Both data sources back on their first rows (one without rows is not moved).
void moveToFirstRows(ui::DataControl& a, ui::DataControl& b);

// The title of a print run's progress window, and what its count counts.
QString printingTitle();
const QString& recordsUnit();

// Runs a print routine's body under the hourglass, with its progress. The
// body receives the case number to keep current; an error it raises goes to
// `onError` first (which returns true when it has dealt with it) and
// otherwise shows the print error message, worded as `wording`, with the
// case reached. An error of the output (a printer that did not take the job,
// a PDF file not written) says what happened and where by itself
// (showOutputError). The progress window has closed by then.
template <class Body, class OnError>
void runPrint(PrintErrorWording wording, int firstCase, Body&& body, OnError&& onError) {
    ui::HourglassScope hourglass;
    int caseNo = firstCase;
    try {
        ui::RunProgress progress(printingTitle());
        body(caseNo);
    } catch (const VbError& e) {
        if (print::isOutputError(e)) showOutputError(e);
        else if (!onError(e)) showPrintError(e, caseNo, wording);
    }
}
template <class Body>
void runPrint(PrintErrorWording wording, int firstCase, Body&& body) {
    runPrint(wording, firstCase, std::forward<Body>(body), [](const VbError&) { return false; });
}

// The walk over the parents (in their set's order) and each one's children
// (in the child set's order), matched on the whole-number column `key` of
// both sets. `passes(parents)` filters a parent that has children, once;
// `each(parents, children)` receives every child row of a parent that
// passes, with both sets standing on their rows (a child filter returns
// early there). The children are grouped by key in one pass first, so that a
// large set is not searched once per parent. A child row whose key no parent
// holds would be counted by whoever counts the child set and printed by no
// one: before any row is walked, `orphan(children)` receives the first such
// row (the set standing on it), and must stop the run. The run's progress
// counts the child rows walked (those of a parent filtered out at once) of
// all.
template <class Passes, class Each, class Orphan>
void walkChildren(db::Recordset& parents, db::Recordset& children, const QString& key, Passes passes, Each each,
                  Orphan orphan) {
    QHash<qint64, std::vector<db::Recordset::BookmarkType>> rowsOf;
    if (children.RecordCount() > 0)
        for (children.MoveFirst(); !children.Eof(); children.MoveNext())
            rowsOf[children.value(key).toLong()].push_back(children.Bookmark());
    if (!rowsOf.isEmpty()) {
        QSet<qint64> parentKeys;
        if (parents.RecordCount() > 0)
            for (parents.MoveFirst(); !parents.Eof(); parents.MoveNext()) {
                const qint64 k = parents.value(key).toLong();
                if (rowsOf.contains(k)) parentKeys.insert(k);
            }
        if (parentKeys.size() < rowsOf.size())
            // The first child row, in the set's order, that no parent holds.
            for (children.MoveFirst(); !children.Eof(); children.MoveNext())
                if (!parentKeys.contains(children.value(key).toLong())) {
                    orphan(children);
                    break;
                }
    }
    if (parents.RecordCount() == 0) return;
    ui::Progress& progress = ui::progress();
    const qint64 total = children.RecordCount();
    qint64 walked = 0;
    for (parents.MoveFirst(); !parents.Eof(); parents.MoveNext()) {
        const auto found = rowsOf.constFind(parents.value(key).toLong());
        if (found == rowsOf.constEnd()) continue;
        if (!passes(parents)) {
            walked += found->size();
            progress.counted(walked, total, recordsUnit());
            continue;
        }
        for (db::Recordset::BookmarkType b : *found) {
            children.setBookmark(b);
            each(parents, children);
            progress.counted(++walked, total, recordsUnit());
        }
    }
    // The end of the records leaves the parents on their last row.
    parents.MoveLast();
}

}  // namespace tw::printing
