#pragma once
// The roles a screen plays for the screens around it. A screen never reads
// another screen's controls: it finds the loaded screen by a role (an
// interface the screen implements, so a test's stand-in may play it too)
// and asks it through the role's methods, which the compiler checks.
//
// - RowSource: the data source whose current row is, for the whole side, the
//   current record of one kind. Each side names its kinds as roles derived
//   from it (the current payer, the current employee ...); a screen plays at
//   most one of them.
// - ZoomTarget: the record screen another's Zoom opens over the children of
//   its current record.
// - ClosedOver: a screen over which another screen opens and that takes the
//   focus back on its own Close when that one closes.
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"

namespace tw::shell {

class RowSource {
public:
    virtual ~RowSource() = default;
    // The data source whose current row the role names.
    virtual ui::DataControl& rowSource() = 0;
};

// The data source of the loaded screen playing role R (derived from
// RowSource), or nullptr when no such screen is loaded.
template <class R> ui::DataControl* rowSourceOf() {
    R* r = ui::Forms::find<R>();
    return r ? &r->rowSource() : nullptr;
}

// The same of the loaded screen named `screen` (a role several screens play,
// one a form type), or nullptr when it is not loaded or plays no role R.
template <class R> ui::DataControl* rowSourceOf(const QString& screen) {
    R* r = ui::Forms::find<R>(screen);
    return r ? &r->rowSource() : nullptr;
}

// Its open record set, or nullptr when no such screen is loaded or its set is
// not open.
template <class R> db::Recordset* openRowsOf() {
    ui::DataControl* d = rowSourceOf<R>();
    return d && d->hasRecordset() ? &d->Recordset() : nullptr;
}

// Its record set: error 424 (object required) when no such screen is loaded,
// 3420 when its set is not open.
template <class R> db::Recordset& rowsOf() {
    ui::DataControl* d = rowSourceOf<R>();
    if (!d) VbError::raise(err::ObjectRequired);
    return d->Recordset();
}

class ZoomTarget {
public:
    virtual ~ZoomTarget() = default;
    // The data source Zoom points at the children of the record above.
    virtual ui::DataControl& zoomRecords() = 0;
    // The state Zoom leaves the screen in when it found children ...
    virtual void zoomedWithRecords() {}
    // ... and when it found none: ready for the first Add.
    virtual void zoomedWithoutRecords() = 0;
};

class ClosedOver {
public:
    virtual ~ClosedOver() = default;
    // The focus on the screen's Close, so that the next Enter does not open
    // the closed screen again; a screen that is not shown keeps its focus.
    void focusClose() {
        try {
            closeCommand().SetFocus();
        } catch (const VbError&) {
        }
    }

protected:
    virtual ui::CommandButton& closeCommand() = 0;
};

}  // namespace tw::shell
