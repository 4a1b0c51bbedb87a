#pragma once
// A control bound to a column of a data source's current row. The data source
// shows each row by handing its column value to the control, and when a
// pending add or edit is stored it takes the value back from every bound
// control whose contents changed since the row was shown.
#include "platform/core/Value.h"

#include <QString>

namespace tw::ui {

class DataControl;

class Bindable {
public:
    virtual ~Bindable();

    // Binds the control to `field` of `source`'s current row.
    void bind(DataControl& source, const QString& field);
    void unbind();
    const QString& DataField() const { return field_; }

    // Shows a value from the data source; clears the changed flag.
    void showBoundValue(const Value& v) {
        loading_ = true;
        setBoundValue(v);
        loading_ = false;
        dataChanged_ = false;
    }
    // The value to store in the column.
    virtual Value boundValue() const = 0;

    bool DataChanged() const { return dataChanged_; }
    void setDataChanged(bool on) { dataChanged_ = on; }

protected:
    virtual void setBoundValue(const Value& v) = 0;
    // Controls call this whenever their contents change; a change made while
    // the data source is showing a row does not count.
    void contentsChanged() {
        if (!loading_) dataChanged_ = true;
    }

private:
    DataControl* source_ = nullptr;
    QString field_;
    bool dataChanged_ = false;
    bool loading_ = false;
};

}  // namespace tw::ui
