#pragma once
// The data source of a screen: a record navigator bar (first, previous, next,
// last, with a caption) over a record set of a database file, with the
// controls bound to its current row. Every data source of the process on one
// file shares that file's connection, so the screens never block each other.
#include "Bindable.h"
#include "Control.h"
#include "platform/db/Database.h"

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace tw::ui {

class DataControl : public QWidget, public Control {
    Q_OBJECT
public:
    DataControl(QWidget* parent, const QString& name);
    ~DataControl() override;

    QString DatabaseName() const { return databaseName_; }
    void setDatabaseName(const QString& path) { databaseName_ = path; }
    // A table name or SQL text; "?" placeholders take RecordSourceParams.
    QString RecordSource() const { return recordSource_; }
    void setRecordSource(const QString& source, const std::vector<Value>& params = {}) {
        recordSource_ = source;
        params_ = params;
    }
    // Opens the record source anew, positioned on its first row, and shows
    // the row in the bound controls.
    void Refresh();
    // The open record set; error 91-like 3420 when the source was never opened.
    db::Recordset& Recordset();
    bool hasRecordset() const { return rs_ != nullptr; }
    // Closes the record set (the screen's unload does this).
    void closeRecordset();

    QString Caption() const { return caption_->text(); }
    void setCaption(const QString& c) { caption_->setText(c); }
    // Disabled, the navigator buttons do nothing.
    void setEnabled(bool on);

    // Shows the current row in every bound control again.
    void showCurrentRow();

    // Runs after the current row changed (navigator, moves, finds).
    std::function<void()> Reposition;

    void addBound(Bindable* b);
    void removeBound(Bindable* b);
    // Every control that shows rows of this source (bound fields, grids).
    void addRowView(std::function<void()> onChanged);

private:
    void navigate(int which);
    void collectBoundValues();

    QString databaseName_;
    QString recordSource_;
    std::vector<Value> params_;
    std::unique_ptr<db::Recordset> rs_;
    std::vector<Bindable*> bound_;
    std::vector<std::function<void()>> rowViews_;
    QToolButton* first_;
    QToolButton* prev_;
    QToolButton* next_;
    QToolButton* last_;
    QLabel* caption_;
};

}  // namespace tw::ui
