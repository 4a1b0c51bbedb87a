#pragma once
// The plain controls of the screens: command buttons, labels, text boxes,
// check boxes, option buttons, frames, list and combo boxes, and the grid
// that shows a data source's rows. Each
// is its Qt widget plus the shared Control behaviour; the bindable ones show
// and store a column of a data source's current row.
#include "Bindable.h"
#include "Control.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace tw::ui {

class DataControl;

class CommandButton : public QPushButton, public Control {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    // The default button is pressed by Enter anywhere on its screen.
    void setDefault(bool on) { QPushButton::setDefault(on); setAutoDefault(on); }
    // Runs the button's Click as if the user clicked it (when enabled).
    void Press() { if (isEnabled()) click(); }

protected:
    // Enter on a button that has the focus presses it, as Space does.
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// Enter (main or keypad) on a push button that has the focus presses it, as
// Space does; true when `e` was that key. Every button of the program's
// screens, print buttons included, handles its keys through this.
bool pressOnEnter(QPushButton& button, QKeyEvent* e);

// The focus frame of buttons, check boxes and option buttons: a dotted line
// in the window text colour (white on a dark screen colour) around `r`,
// drawn whenever the control has the focus, however the focus came there.
// `ground` is what the frame is drawn on (invalid: the widget's own face, or
// what it stands on).
void paintFocusFrame(QWidget& w, const QRect& r, const QColor& ground = QColor());
// The focus frame of a push button, inside its edge, when it has the focus.
void paintButtonFocusFrame(QWidget& button);

class Label : public QLabel, public Control, public Bindable {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    Value boundValue() const override { return Value(text()); }

protected:
    void setBoundValue(const Value& v) override { setText(v.toString()); }
    void mousePressEvent(QMouseEvent* e) override;
};

class TextBox : public QLineEdit, public Control, public Bindable {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name);
    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    void setMaxLength(int n) { QLineEdit::setMaxLength(n > 0 ? n : 32767); }
    void setLocked(bool on) { setReadOnly(on); }
    Value boundValue() const override { return Value(text()); }

protected:
    void setBoundValue(const Value& v) override { QLineEdit::setText(v.toString()); }
};

class CheckBox : public QCheckBox, public Control, public Bindable {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption = QString());
    // 0 unticked, 1 ticked, 2 greyed. Setting it fires Click when it changes.
    int Value() const;
    void setValue(int v);
    QString Caption() const { return text(); }
    // Bound to a Yes/No column: ticked stores True.
    tw::Value boundValue() const override { return tw::Value(isChecked()); }

protected:
    void setBoundValue(const tw::Value& v) override;
    void applyColors() override;
    void screenFocusChanged() override { applyColors(); }
    void paintEvent(QPaintEvent* e) override;
};

class OptionButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption = QString());
    bool Value() const { return isChecked(); }
    // Selecting it clears the other options of its container and fires Click.
    void setValue(bool on);
    QString Caption() const { return text(); }

protected:
    bool event(QEvent* e) override;
    void applyColors() override;
    void screenFocusChanged() override { applyColors(); }
    void paintEvent(QPaintEvent* e) override;

private:
    void joinGroup();
};

class Frame : public QGroupBox, public Control {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }

protected:
    // The back colour is the frame's own background and caption's ground
    // only: the fields, lists and the boxes of the check boxes and option
    // buttons inside keep their own faces.
    void applyColors() override;
};

// Sets the background of a screen or frame in `palette` and the colour its
// disabled texts take there: a grey that still reads on it.
void setBackground(QPalette& palette, const QColor& background);

class ListBox : public QListWidget, public Control {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name);
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i);
};

// A pick list. With a code length, the stored value is the first characters
// of the chosen item ("1; EIN" stores "1"), and a stored value chooses the item
// that begins with it. With a row source, the items are a column of another
// data source's rows.
class ComboBox : public QComboBox, public Control, public Bindable {
    Q_OBJECT
public:
    enum class Style { DropDownCombo, DropDownList };
    ComboBox(QWidget* parent, const QString& name, Style style = Style::DropDownList);
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index) { removeItem(index); }
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int i) { setCurrentIndex(i); }
    QString Text() const { return currentText(); }
    void setCodeLength(int n) { codeLength_ = n; }
    // The characters that pick each item when typed (either case), item by
    // item: {"1E", "2S"} lets "1" or "E" pick the first item and "2" or "S"
    // the second, whatever was typed just before. Any other key does what it
    // does in every list (a character searches the items' beginnings). For a
    // list that cannot be typed into; an editable one keeps its editor's keys.
    void setItemKeys(const QStringList& keys) { itemKeys_ = keys; }
    // Fills the list from `source`'s rows: listField shown, boundColumn stored.
    void setRowSource(DataControl& source, const QString& listField, const QString& boundColumn = QString());
    void refillFromRowSource();
    tw::Value boundValue() const override;

protected:
    void setBoundValue(const tw::Value& v) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int codeLength_ = 0;
    QStringList itemKeys_;
    DataControl* rowSource_ = nullptr;
    QString listField_, boundColumn_;
    QStringList boundValues_;
};

// Shows the focus on a pick list as the record screens show it: its face in
// the focus colour while it has the focus, its own colours again after. For the
// lists whose screens set no focus highlight of their own (the filing
// screens, the printer setup).
void highlightFaceWithFocus(QComboBox& list);

// The rows of a data source as a table; clicking a row makes it the current
// row of the data source.
class DataGrid : public QTableView, public Control {
    Q_OBJECT
public:
    DataGrid(QWidget* parent, const QString& name);
    void bind(DataControl& source);
    // Shows the data source's rows again (after it was refreshed).
    void reload();
    int Rows() const;

private:
    class Model;
    Model* model_ = nullptr;
    DataControl* source_ = nullptr;
    int generation_ = -1;
};

}  // namespace tw::ui
