#include "Counters.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <QThread>
#include <limits>
#include <memory>
#include <random>

namespace tw::shell {

namespace {

// One yield to the event loop with a pause of about a millisecond, so that a
// counter held for a moment by another user is waited for in real time.
std::function<void()>& yieldFn() {
    static std::function<void()> f = [] {
        ui::DoEvents();
        QThread::msleep(1);
    };
    return f;
}

// The program's pseudo-random sequence: not reseeded at start.
std::minstd_rand& rng() {
    static std::minstd_rand r(1);
    return r;
}

// Only a lock another user holds is worth another try; an I/O error or a
// full disk (3000) is reported with its cause.
bool isLockError(int n) { return n == err::RecordLocked || n == err::TableLocked; }

}  // namespace

void setCounterYield(std::function<void()> yieldOnce) {
    yieldFn() = yieldOnce ? std::move(yieldOnce) : [] {
        ui::DoEvents();
        QThread::msleep(1);
    };
}

std::int32_t glrGetNextCounter(const QString& counterTable) {
    int retries = 0;
    int step = 2;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<db::Recordset> rs;
    qint64 v = 0;
    for (;;) {
        try {
            switch (step) {
            case 2:
                database = db::DBEngine::OpenDatabase(Paths::inProgramFolder(CounterDatabase));
                step = 3;
                [[fallthrough]];
            case 3:
                rs = database->OpenRecordset(counterTable);
                step = 4;
                [[fallthrough]];
            case 4:
                rs->MoveFirst();
                rs->Edit();
                step = 5;
                [[fallthrough]];
            case 5:
                v = rs->value(QStringLiteral("NextCounter")).toLong();
                step = 6;
                [[fallthrough]];
            case 6:
                if (v >= std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min())
                    VbError::raise(err::Overflow, counterTable);
                rs->setValue(QStringLiteral("NextCounter"), Value(v + 1));
                step = 7;
                [[fallthrough]];
            case 7:
                rs->Update();
                rs->Close();
                return std::int32_t(v);
            }
        } catch (const VbError& e) {
            if (isLockError(e.number())) {
                if (++retries <= 5) {
                    ui::DoEvents();
                    db::DBEngine::Idle(1);
                    std::uniform_real_distribution<double> frac(0.0, 1.0);
                    const int n = (int(20 * frac(rng())) + 5) * retries * retries;
                    for (int k = 0; k < n; ++k) yieldFn()();
                    // A failed Edit runs again. A failed store has released
                    // the row, so the number is read again under a new lock:
                    // another user may have drawn it meanwhile.
                    if (step > 4) {
                        if (rs) rs->CancelUpdate();
                        step = 4;
                    }
                    continue;
                }
                if (rs) rs->CancelUpdate();
                return -1;
            }
            if (rs) rs->CancelUpdate();
            ui::MsgBox(QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description()), ui::mb::OKOnly,
                       QStringLiteral("glrGetNextCounter"));
            return -1;
        }
    }
}

bool glrAssignID(ui::Form& form, const QString& counterTable, const QString& controlName) {
    try {
        ui::Control* target = form.control(controlName);
        if (!target) throw VbError(err::ObjectRequired, VbError::describe(err::ObjectRequired), controlName);
        const std::int32_t key = glrGetNextCounter(counterTable);
        if (key == -1) {
            ui::MsgBox(QStringLiteral("Can't Add Record; Counter Not Available"), ui::mb::OKOnly,
                       QStringLiteral("Error Saving Record"));
            return false;
        }
        auto* box = dynamic_cast<ui::TextBox*>(target);
        if (!box) throw VbError(err::TypeMismatch, VbError::describe(err::TypeMismatch), controlName);
        box->setText(QString::number(key));
        return true;
    } catch (const VbError& e) {
        ui::MsgBox(QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description()), ui::mb::OKOnly,
                   QStringLiteral("glrAssignID"));
        return false;
    }
}

}  // namespace tw::shell
