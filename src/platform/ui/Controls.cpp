#include "Controls.h"
#include "DataControl.h"
#include "platform/core/VbError.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace tw::ui {

// ---- CommandButton ----

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent), Control(this, name) {
    backColor_ = color::SysButtonFace;
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fireClick(); });
}

bool pressOnEnter(QPushButton& button, QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (!isEnterKey(e->key()) || mods != Qt::NoModifier) return false;
    if (button.isEnabled()) button.click();
    return true;
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    if (!pressOnEnter(*this, e)) QPushButton::keyPressEvent(e);
}

namespace {
// Ink that reads on `ground`: black, or white where black would not be seen.
QColor inkOn(const QColor& ground) { return isDark(ground) ? QColor(Qt::white) : toQColor(color::SysWindowText); }
}  // namespace

void paintFocusFrame(QWidget& w, const QRect& r, const QColor& ground) {
    QPainter p(&w);
    // Black, or white on a dark screen, where black would not be seen.
    const QColor on = ground.isValid()          ? ground
                      : w.autoFillBackground() ? w.palette().color(w.backgroundRole())
                                               : colorBehind(w);
    QPen pen(inkOn(on));
    pen.setCosmetic(true);
    pen.setDashPattern({1.0, 1.0});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

namespace {
// Where the style puts a part (`element`) of a check box or option button,
// within the control.
template <class Button> QRect partOf(Button& b, QStyle::SubElement element) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    const QRect r = b.style()->subElementRect(element, &opt, &b);
    return (r.isEmpty() ? b.rect() : r).intersected(b.rect());
}

// The frame of a check box or option button: around its caption, as the
// style places the focus there. The caption stands on the focus colour while
// the control has the focus of its screen; the frame is drawn to be seen
// there.
template <class Button> void paintCaptionFocus(Button& b, QStyle::SubElement element) {
    paintFocusFrame(b, partOf(b, element), b.hasScreenFocus() ? b.focusColorHere() : QColor());
}

// The focus as an entry field shows it: the caption of a check box or
// option button with the focus of its screen stands on the focus colour,
// which stands out from the screen colour; the box keeps the screen colour
// around it, against which it was made to stand out.
template <class Button> void paintFocusFace(Button& b, QStyle::SubElement contents) {
    QPainter(&b).fillRect(partOf(b, contents), b.focusColorHere());
}

// The ink of a caption: on the focus colour one that reads there, else the
// control's own.
QColor focusInkOr(const Control& c, const QColor& own) { return c.hasScreenFocus() ? inkOn(c.focusColorHere()) : own; }

// The colours of a check box or option button: a button fills its
// background with the button role; the back colour is the window role.
// While it has the focus its caption stands on the focus colour (paintEvent),
// in an ink that reads there.
template <class Button> void applyCaptionColors(Button& b, VbColor back, VbColor fore) {
    b.setBackgroundRole(QPalette::Window);
    QPalette p = b.palette();
    p.setColor(QPalette::Window, toQColor(back));
    p.setColor(QPalette::WindowText, focusInkOr(b, toQColor(fore)));
    b.setPalette(p);
    b.setAutoFillBackground(true);
}
}  // namespace

void paintButtonFocusFrame(QWidget& button) {
    if (button.hasFocus()) paintFocusFrame(button, button.rect().adjusted(4, 4, -4, -4));
}

void CommandButton::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    paintButtonFocusFrame(*this);
}

// ---- Label ----

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent), Control(this, name) {
    backColor_ = color::DesignColor;
    foreColor_ = color::SysButtonText;
}

void Label::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    fireClick();
}

// ---- TextBox ----

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent), Control(this, name) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        contentsChanged();
        fireChange();
    });
}

// ---- CheckBox ----

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : QCheckBox(caption, parent), Control(this, name) {
    backColor_ = color::DesignColor;
    foreColor_ = color::SysButtonText;
    QObject::connect(this, &QCheckBox::stateChanged, this, [this] {
        contentsChanged();
        fireClick();
    });
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int v) {
    if (v == 2) {
        setTristate(true);
        setCheckState(Qt::PartiallyChecked);
    } else {
        setCheckState(v ? Qt::Checked : Qt::Unchecked);
    }
}

void CheckBox::setBoundValue(const tw::Value& v) { setValue(v.toBool() ? 1 : 0); }

void CheckBox::applyColors() { applyCaptionColors(*this, backColor_, foreColor_); }

void CheckBox::paintEvent(QPaintEvent* e) {
    if (hasScreenFocus()) paintFocusFace(*this, QStyle::SE_CheckBoxContents);
    QCheckBox::paintEvent(e);
    if (hasFocus()) paintCaptionFocus(*this, QStyle::SE_CheckBoxFocusRect);
}

// ---- OptionButton ----

namespace {
// The option buttons of one container form one group: selecting one clears
// the others, and Tab stops at the group once, on its selected option (or on
// each option while none is selected yet), the arrow keys moving within it.
// The group holds only the container's own options: those of a frame inside
// it are a group of their own (the toolkit's automatic grouping would take
// them in, and Tab would then pass over the inner frame's options).
QButtonGroup* optionGroupOf(QWidget* container) {
    static const QString kName = QStringLiteral("_twOptionGroup");
    if (auto* g = container->findChild<QButtonGroup*>(kName, Qt::FindDirectChildrenOnly)) return g;
    auto* g = new QButtonGroup(container);
    g->setObjectName(kName);
    return g;
}
}  // namespace

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : QRadioButton(caption, parent), Control(this, name) {
    backColor_ = color::DesignColor;
    foreColor_ = color::SysButtonText;
    joinGroup();
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) fireClick();
    });
}

void OptionButton::joinGroup() {
    if (QButtonGroup* old = group()) old->removeButton(this);
    if (parentWidget()) optionGroupOf(parentWidget())->addButton(this);
}

bool OptionButton::event(QEvent* e) {
    // A layout of another container takes the button into that container's group.
    if (e->type() == QEvent::ParentChange) joinGroup();
    return QRadioButton::event(e);
}

void OptionButton::setValue(bool on) {
    if (on) {
        setChecked(true);
    } else if (isChecked()) {
        // An option is cleared alone only with its group's exclusivity off.
        QButtonGroup* g = group();
        if (g) g->setExclusive(false);
        setChecked(false);
        if (g) g->setExclusive(true);
    }
}

void OptionButton::applyColors() { applyCaptionColors(*this, backColor_, foreColor_); }

void OptionButton::paintEvent(QPaintEvent* e) {
    if (hasScreenFocus()) paintFocusFace(*this, QStyle::SE_RadioButtonContents);
    QRadioButton::paintEvent(e);
    if (hasFocus()) paintCaptionFocus(*this, QStyle::SE_RadioButtonFocusRect);
}

// ---- Frame ----

Frame::Frame(QWidget* parent, const QString& name, const QString& caption) : QGroupBox(caption, parent), Control(this, name) {
    backColor_ = color::DesignColor;
}

void Frame::applyColors() {
    QPalette p = palette();
    setBackground(p, toQColor(backColor_));
    p.setColor(QPalette::WindowText, toQColor(foreColor_));
    setPalette(p);
    setAutoFillBackground(true);
}

void setBackground(QPalette& palette, const QColor& background) {
    palette.setColor(QPalette::Window, background);
    // A light grey on a dark ground, a dark grey on a light one.
    const bool dark = background.lightnessF() < 0.55;
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dark ? QColor(0xe4, 0xe4, 0xe4) : QColor(0x60, 0x60, 0x60));
}

// ---- ListBox ----

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent), Control(this, name) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this] { fireClick(); });
}

void ListBox::AddItem(const QString& text, int index) {
    if (index < 0 || index > count()) addItem(text);
    else insertItem(index, text);
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) VbError::raise(err::InvalidArgument, name());
    delete takeItem(index);
}

QString ListBox::List(int index) const {
    if (index < 0 || index >= count()) return QString();
    return item(index)->text();
}

void ListBox::setListIndex(int i) {
    if (i < -1 || i >= count()) VbError::raise(err::InvalidArgument, name());
    setCurrentRow(i);
    if (i < 0) clearSelection();
}

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent, const QString& name, Style style) : QComboBox(parent), Control(this, name) {
    setEditable(style == Style::DropDownCombo);
    if (lineEdit()) installKeyFilter(lineEdit());
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        contentsChanged();
        fireClick();
    });
    QObject::connect(this, &QComboBox::editTextChanged, this, [this] {
        contentsChanged();
        fireChange();
    });
}

namespace {
// Paints a pick list's face in the focus colour while it has the focus.
class FaceHighlight : public QObject {
public:
    explicit FaceHighlight(QComboBox& list) : QObject(&list), list_(list) {
        list.installEventFilter(this);
        if (list.lineEdit()) list.lineEdit()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && !lit_) {
            lit_ = true;
            rest_ = list_.palette();
            QPalette p = rest_;
            const QColor lit = toQColor(focusColorOn(colorBehind(list_)));
            for (QPalette::ColorRole r : {QPalette::Base, QPalette::Button, QPalette::Window}) p.setColor(r, lit);
            setPalette(p);
        } else if (e->type() == QEvent::FocusOut && lit_ && !list_.hasFocus()) {
            lit_ = false;
            setPalette(rest_);
        }
        return false;
    }

private:
    void setPalette(const QPalette& p) {
        list_.setPalette(p);
        if (list_.lineEdit()) list_.lineEdit()->setPalette(p);
    }
    QComboBox& list_;
    QPalette rest_;
    bool lit_ = false;
};
}  // namespace

void highlightFaceWithFocus(QComboBox& list) { new FaceHighlight(list); }

void ComboBox::AddItem(const QString& text, int index) {
    if (index < 0 || index > count()) addItem(text);
    else insertItem(index, text);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    const bool typed = !isEditable() && text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace() &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed) {
        for (int i = 0; i < itemKeys_.size() && i < count(); ++i) {
            if (!itemKeys_[i].contains(text.at(0), Qt::CaseInsensitive)) continue;
            setCurrentIndex(i);
            e->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}

void ComboBox::setRowSource(DataControl& source, const QString& listField, const QString& boundColumn) {
    rowSource_ = &source;
    listField_ = listField;
    boundColumn_ = boundColumn.isEmpty() ? listField : boundColumn;
    source.addRowView([this] {
        // Refill when the source was refreshed (its row count differs).
        if (rowSource_->hasRecordset() && rowSource_->Recordset().RecordCount() != count()) refillFromRowSource();
    });
}

void ComboBox::refillFromRowSource() {
    if (!rowSource_ || !rowSource_->hasRecordset()) return;
    auto& rs = rowSource_->Recordset();
    const int li = rs.fieldIndex(listField_), bi = rs.fieldIndex(boundColumn_);
    const QString keep = boundValue().toString();
    blockSignals(true);
    clear();
    boundValues_.clear();
    for (int r = 0; r < rs.RecordCount(); ++r) {
        addItem(li >= 0 ? rs.cellAt(r, li).toString() : QString());
        boundValues_ << (bi >= 0 ? rs.cellAt(r, bi).toString() : QString());
    }
    setCurrentIndex(-1);
    blockSignals(false);
    if (!keep.isEmpty()) setBoundValue(Value(keep));
}

Value ComboBox::boundValue() const {
    const int i = currentIndex();
    if (rowSource_) return Value(i >= 0 && i < boundValues_.size() ? boundValues_[i] : (isEditable() ? currentText() : QString()));
    const QString t = i >= 0 && currentText() == itemText(i) ? itemText(i) : currentText();
    return Value(codeLength_ > 0 ? t.left(codeLength_) : t);
}

void ComboBox::setBoundValue(const Value& v) {
    const QString s = v.toString();
    if (rowSource_) {
        const int i = boundValues_.indexOf(s);
        if (i >= 0 || !isEditable()) setCurrentIndex(i);
        else setEditText(s);
        return;
    }
    if (codeLength_ > 0) {
        for (int i = 0; i < count(); ++i)
            if (!s.isEmpty() && itemText(i).left(codeLength_).compare(s.left(codeLength_), Qt::CaseInsensitive) == 0) {
                setCurrentIndex(i);
                return;
            }
        setCurrentIndex(-1);
        if (isEditable()) setEditText(s);
        return;
    }
    const int i = findText(s, Qt::MatchFixedString);
    setCurrentIndex(i);
    if (i < 0 && isEditable()) setEditText(s);
}

// ---- DataGrid ----

class DataGrid::Model : public QAbstractTableModel {
public:
    explicit Model(DataGrid* g) : g_(g) {}
    int rowCount(const QModelIndex& = {}) const override {
        return g_->source_ && g_->source_->hasRecordset() ? g_->source_->Recordset().RecordCount() : 0;
    }
    int columnCount(const QModelIndex& = {}) const override {
        return g_->source_ && g_->source_->hasRecordset() ? g_->source_->Recordset().fieldCount() : 0;
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !g_->source_ || !g_->source_->hasRecordset()) return {};
        const Value v = g_->source_->Recordset().cellAt(i.row(), i.column());
        if (v.kind() == Value::Kind::Money) return v.toCurrency().roundedToCentsHalfEven().toPlainString();
        if (v.kind() == Value::Kind::Bool) return v.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
        return v.toString();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Vertical) return s + 1;
        return g_->source_ && g_->source_->hasRecordset() ? g_->source_->Recordset().fieldName(s) : QVariant();
    }
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    DataGrid* g_;
};

DataGrid::DataGrid(QWidget* parent, const QString& name) : QTableView(parent), Control(this, name) {
    model_ = new Model(this);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setDefaultSectionSize(120);
    QObject::connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (source_ && source_->hasRecordset()) {
            try {
                source_->Recordset().setBookmark(source_->Recordset().bookmarkOfVisible(i.row()));
            } catch (const VbError&) {
            }
        }
        fireClick();
    });
}

void DataGrid::bind(DataControl& source) {
    source_ = &source;
    source.addRowView([this] {
        if (!source_->hasRecordset()) return;
        auto& rs = source_->Recordset();
        if (rs.generation() != generation_) reload();
        const int r = rs.AbsolutePosition();
        if (r >= 0) selectRow(r);
    });
    reload();
}

void DataGrid::reload() {
    generation_ = source_ && source_->hasRecordset() ? source_->Recordset().generation() : -1;
    model_->reset();
}

int DataGrid::Rows() const { return model_->rowCount(); }

}  // namespace tw::ui
