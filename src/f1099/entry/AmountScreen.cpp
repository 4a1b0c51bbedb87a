#include "AmountScreen.h"

#include "BoxMap.h"
#include "f1099/records/CurrentRecords.h"
#include "f1099/records/PayeeRules.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldLines.h"
#include "platform/ui/Screen.h"
#include "platform/core/TaxYear.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace tw::f1099 {

using shell::Handler;
namespace mb = ui::mb;

namespace {

const QString NoTinTypeText = QStringLiteral(
    "You need to Edit the Payee record  and select the Tax Id Type from the pull down selection box. Do this before "
    "adding a dollar record for this Payee. Click on Close on the Dollar screen.");

// The number as the signed number-to-text conversion writes it: a blank in
// place of the plus sign.
QString signedNumber(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

const BoxSlot* slotOf(const QString& code, const QString& column) {
    for (const BoxSlot& s : slotsOf(code))
        if (column.compare(QLatin1String(s.column), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

// The mask a text field of the slot's kind takes.
QString maskFor(const BoxSlot* s) {
    const auto cs = [](int n) { return QString(n, QLatin1Char('C')); };
    if (!s) return QLatin1Char('>') + cs(20);  // the account number
    switch (s->kind) {
    case SlotKind::Code: return QStringLiteral(">C");
    case SlotKind::Text: return QLatin1Char('>') + cs(s->width);
    case SlotKind::StateAndNumber: return QStringLiteral(">CC/") + cs(s->width);
    case SlotKind::TwoLineText: return QLatin1Char('>') + cs(20) + QLatin1Char('/') + cs(19);
    case SlotKind::DateDigits: return QStringLiteral("####/##/##");
    case SlotKind::Year: return QStringLiteral("####");
    case SlotKind::Digits: return QString(s->width, QLatin1Char('#'));
    default: return {};
    }
}

// The width of a field in characters, by its kind (an amount field is as
// wide as the widest amount it takes, widestAmount).
int charsFor(const BoxSlot* s, const QString& mask) {
    if (s && s->kind == SlotKind::WholeNumber) return 6;
    if (s && s->kind == SlotKind::Date) return 11;
    return std::max(3, int(mask.size()) + 1);
}

// The width of the widest amount of an amount field's range as the field
// shows it ("$9,999,999,999.99").
int widestAmount(const ui::CurrencyEdit& e) {
    const QFontMetrics fm(e.font());
    int widest = 0;
    for (const Currency c : {e.MinValue(), e.MaxValue()})
        widest = std::max(widest, fm.horizontalAdvance(ui::detail::formatAmount(c)));
    return widest;
}

}  // namespace

// ---- Gates ----

EnterRule choiceGate(QStringList allowed) {
    return [allowed](AmountScreen& s, ui::Control& c) {
        const QString text = s.fieldValue(c.name()).toString();
        for (const QString& a : allowed)
            if (text == a) return true;
        return false;
    };
}

EnterRule markGate() {
    return [](AmountScreen& s, ui::Control& c) {
        if (s.fieldValue(c.name()).toString() != QLatin1String("X")) s.setFieldText(c.name(), QStringLiteral(" "));
        return true;
    };
}

// ---- The screen ----

AmountScreen::AmountScreen(const AmountScreenConfig& config)
    : shell::RecordScreen(config.formName, shell::ColorFile1099), config_(config) {
    setCaption(config_.caption);
    datDollars.setRecordSource(QStringLiteral("Dollars"));

    lblPayer.setCaption(config_.payerLabel);
    lblPayerTaxId.setCaption(config_.payerTaxIdLabel);
    lblPayerNo.setCaption(config_.payerNoLabel);
    lblPayee.setCaption(config_.payeeLabel);
    lblPayeeTaxId.setCaption(config_.payeeTaxIdLabel);
    lblPayeeNo.setCaption(config_.payeeNoLabel);
    for (ui::TextBox* t : {&txtPayerName, &txtPayerTaxId, &txtPayerNo, &txtPayeeNameLine1, &txtPayeeTaxIdNo,
                           &txtPayeeNo, &txtFormNo})
        t->setEnabled(false);
    txtPayerNo.bind(datDollars, QStringLiteral("PayerNo"));
    txtPayeeNo.bind(datDollars, QStringLiteral("PayeeNo"));
    txtFormNo.bind(datDollars, QStringLiteral("FormNo"));
    txtFormNo.hide();
    lblFormNo.hide();

    Check1.setText(config_.checkCaption);
    Check1.setToolTipText(config_.checkToolTip);
    // The box stands to the right of its caption.
    Check1.setLayoutDirection(Qt::RightToLeft);
    Check1.bind(datDollars, QStringLiteral("Cor_RetInd"));

    cmdPrint1099.setCaption(config_.printCaption);

    buildFields();

    // The chain: as configured, or the fields that can take the focus in
    // screen order, then the corrected-return box. The tab order follows it,
    // so it is known before the layout sets that order.
    chainNames_ = config_.chain;
    if (chainNames_.empty()) {
        for (const AmountField& f : config_.fields)
            if (!f.hidden && !f.disabled) chainNames_.push_back(f.control);
        chainNames_.push_back(QStringLiteral("Check1"));
    }
    layOut();

    std::vector<ui::Control*> chain, highlighted, checks;
    for (const QString& n : chainNames_)
        if (ui::Control* c = field(n)) chain.push_back(c);
    for (ui::Control* c : chain) (c == &Check1 && !config_.checkLeavesWindowColor ? checks : highlighted).push_back(c);

    // The handlers set the commands as their state says; the shared states
    // switch only Save and the navigator.
    wire({
        .navigator = &datDollars,
        .navigatorCaption = config_.navigatorCaption,
        .navigatorToolTip = config_.navigatorToolTip,
        .reposition = handler(&AmountScreen::datDollars_Reposition),
        .add = &cmdAddRecord,
        .save = &cmdSaveRecord,
        .close = &cmdClose,
        .commands = {
            {&cmdAddRecord, config_.addToolTip, handler(&AmountScreen::cmdAddRecord_Click)},
            {&cmdDeleteRecord, config_.deleteToolTip, handler(&AmountScreen::cmdDeleteRecord_Click)},
            {&cmdEditRecord, config_.editToolTip, handler(&AmountScreen::cmdEditRecord_Click)},
            {&cmdPrint1099, config_.printToolTip, handler(&AmountScreen::cmdPrint1099_Click)},
            {&cmdSaveRecord, config_.saveToolTip, handler(&AmountScreen::cmdSaveRecord_Click)},
            {&cmdClose, config_.closeToolTip, handler(&AmountScreen::cmdClose_Click)},
        },
        .statesSetCommands = false,
        .chain = chain,
        .highlighted = highlighted,
        .highlightedChecks = checks,
        .deleteQuestions = {QStringLiteral("Are you sure that you want to delete this record?")},
    });

    // The print form comes with the print screens; until it is part of the
    // program its launcher stays disabled.
    if (!printFormAvailable()) cmdPrint1099.setEnabled(false);

    if (config_.afterBuild) config_.afterBuild(*this);
}

bool AmountScreen::printFormAvailable() const {
    return !config_.printForm.isEmpty() && ui::Forms::isAvailable(config_.printForm);
}

void AmountScreen::buildFields() {
    fieldsArea_ = new QWidget(this);
    fieldsArea_->setObjectName(QStringLiteral("fieldsArea"));
    for (const AmountField& f : config_.fields) {
        const BoxSlot* slot = slotOf(config_.code, f.column);
        const SlotKind kind = slot ? slot->kind : SlotKind::Text;
        ui::Control* c = nullptr;
        QWidget* w = nullptr;
        switch (kind) {
        case SlotKind::Amount: {
            auto* e = new ui::CurrencyEdit(fieldsArea_, f.control);
            e->setMinValue(Currency::fromCents(slot->minimum));
            e->setMaxValue(Currency::fromCents(slot->maximum));
            e->bind(datDollars, f.column);
            c = e;
            w = e;
            break;
        }
        case SlotKind::WholeNumber: {
            auto* e = new ui::LongEdit(fieldsArea_, f.control);
            e->setMinValue(slot->minimum);
            e->setMaxValue(slot->maximum);
            e->bind(datDollars, f.column);
            c = e;
            w = e;
            break;
        }
        case SlotKind::Date: {
            auto* e = new ui::DateEdit(fieldsArea_, f.control);
            e->setUserDefinedFormat(QString::fromLatin1(slot->dateFormat).toLower());
            e->setDateMin(f.dateMin.isEmpty() ? taxYearFirstDay() : f.dateMin);
            e->setDateMax(f.dateMax.isEmpty() ? taxYearLastDay() : f.dateMax);
            e->setAllowNull(true);
            e->bind(datDollars, f.column);
            c = e;
            w = e;
            break;
        }
        case SlotKind::Flag: {
            auto* e = new ui::CheckBox(fieldsArea_, f.control, f.label);
            e->setLayoutDirection(Qt::RightToLeft);
            e->bind(datDollars, f.column);
            c = e;
            w = e;
            break;
        }
        default: {
            auto* e = new ui::MaskedEdit(fieldsArea_, f.control);
            const QString mask = f.mask.isEmpty() ? maskFor(slot) : f.mask;
            e->setMask(mask);
            e->setPromptChar(QStringLiteral("_"));
            e->bind(datDollars, f.column);
            c = e;
            w = e;
            break;
        }
        }
        c->setToolTipText(f.toolTip);
        if (f.hidden) w->hide();
        if (f.disabled) w->setEnabled(false);
        if (!f.label.isEmpty() && kind != SlotKind::Flag) {
            auto* l = new ui::Label(fieldsArea_, QStringLiteral("lbl") + f.control,
                                    f.label2.isEmpty() ? f.label : f.label + QLatin1Char('\n') + f.label2);
            l->setBuddy(w);
            if (f.hidden) l->hide();
            labels_[f.control] = l;
        }
        fields_.push_back(c);
        byName_[f.control] = c;
        if (f.onEnter) gates_[f.control] = f.onEnter;
    }
    byName_[QStringLiteral("Check1")] = &Check1;
}

ui::Control* AmountScreen::field(const QString& name) const {
    for (const auto& [n, c] : byName_)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

ui::Label* AmountScreen::labelOf(const QString& name) const {
    auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

Value AmountScreen::fieldValue(const QString& name) const {
    if (auto* b = dynamic_cast<ui::Bindable*>(field(name))) return b->boundValue();
    return {};
}

void AmountScreen::setFieldText(const QString& name, const QString& text) {
    ui::Control* c = field(name);
    if (auto* m = dynamic_cast<ui::MaskedEdit*>(c)) m->setText(text);
    else if (auto* a = dynamic_cast<ui::CurrencyEdit*>(c)) a->setText(text);
    else if (auto* d = dynamic_cast<ui::DateEdit*>(c)) d->setText(text);
    else if (auto* l = dynamic_cast<ui::LongEdit*>(c)) l->setValue(text.toLongLong());
    else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) k->setValue(text.toInt());
}

void AmountScreen::layOut() {
    // The boxes under the header; on a screen too small for them they
    // scroll, the header and the command bar staying in view.
    auto* page = new QVBoxLayout;
    page->setSpacing(10);

    // The header: the payer line, then the payee line.
    auto* header = new QGridLayout;
    header->setHorizontalSpacing(8);
    const int nameWidth = fieldWidth(txtPayerName, 30), tinWidth = fieldWidth(txtPayerTaxId, 12),
              noWidth = fieldWidth(txtPayerNo, 7);
    txtPayerName.setMinimumWidth(nameWidth);
    txtPayeeNameLine1.setMinimumWidth(nameWidth);
    txtPayerTaxId.setFixedWidth(tinWidth);
    txtPayeeTaxIdNo.setFixedWidth(tinWidth);
    txtPayerNo.setFixedWidth(noWidth);
    txtPayeeNo.setFixedWidth(noWidth);
    QWidget* headerCells[2][6] = {{&lblPayer, &txtPayerName, &lblPayerTaxId, &txtPayerTaxId, &lblPayerNo, &txtPayerNo},
                                  {&lblPayee, &txtPayeeNameLine1, &lblPayeeTaxId, &txtPayeeTaxIdNo, &lblPayeeNo,
                                   &txtPayeeNo}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) header->addWidget(headerCells[r][c], r, c);
    header->setColumnStretch(1, 1);
    header->addWidget(&lblFormNo, 2, 0);
    header->addWidget(&txtFormNo, 2, 1);

    // The fields, line by line, each label before its field and the pairs
    // in columns shared by the lines; where the window has no room for a
    // line, its pairs go on under it (FieldLines), so that no box or caption
    // lies past the window's right edge. A field without a caption is a
    // further part of the box before it in the table: on the same line it
    // stands right after that box's field, alone on a line of its own under
    // it.
    auto* lines = new ui::FieldLines(8, 16, 8);
    lines->setContentsMargins(0, 8, 0, 8);
    fieldsArea_->setLayout(lines);
    std::map<int, std::vector<const AmountField*>> byRow;
    for (const AmountField& f : config_.fields)
        if (!f.hidden) byRow[f.row].push_back(&f);
    std::map<const AmountField*, std::vector<const AmountField*>> beside, under;
    const AmountField* before = nullptr;
    for (const AmountField& f : config_.fields) {
        if (f.hidden) continue;
        if (before && f.label.isEmpty() && before->row == f.row) {
            beside[before].push_back(&f);
            std::erase(byRow[f.row], &f);
        } else if (before && f.label.isEmpty() && before->row < f.row && byRow[f.row].size() == 1) {
            under[before].push_back(&f);
            byRow.erase(f.row);
        }
        before = &f;
    }
    const int lastRow = byRow.empty() ? 0 : byRow.rbegin()->first;
    const int checkRow = config_.checkRow > 0 ? config_.checkRow : lastRow + 1;
    byRow[checkRow];
    Check1.setParent(fieldsArea_);
    // The amount fields are as wide as the widest amount any of them takes,
    // with room for the frame and one more character.
    int amountWidth = 0;
    for (ui::Control* c : fields_)
        if (auto* amount = dynamic_cast<ui::CurrencyEdit*>(c))
            amountWidth = std::max(amountWidth, fieldWidth(*amount, 1) + widestAmount(*amount));
    auto sized = [&](const AmountField& f) {
        QWidget* w = field(f.control)->widget();
        const BoxSlot* slot = slotOf(config_.code, f.column);
        const QString mask = f.mask.isEmpty() ? maskFor(slot) : f.mask;
        if (qobject_cast<ui::CurrencyEdit*>(w)) w->setFixedWidth(amountWidth);
        else if (!qobject_cast<QCheckBox*>(w)) w->setFixedWidth(fieldWidth(*w, charsFor(slot, mask)));
        return w;
    };
    for (const auto& [row, fields] : byRow) {
        lines->newLine();
        for (const AmountField* f : fields) {
            lines->addPair(labelOf(f->control), sized(*f));
            for (const AmountField* b : beside[f]) lines->addBeside(sized(*b));
            for (const AmountField* u : under[f]) lines->addUnder(sized(*u));
        }
        if (row == checkRow) lines->addWhole(&Check1);
    }
    page->addWidget(fieldsArea_, 1);

    // The navigator and the record-command bar.
    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);
    const int buttonHeight = ui::Screen::twipsToPixelsY(420);
    datDollars.setMinimumHeight(buttonHeight);
    datDollars.setMinimumWidth(fieldWidth(datDollars, 18));
    bar->addWidget(&datDollars, 2);
    for (ui::CommandButton* b : {&cmdAddRecord, &cmdDeleteRecord, &cmdEditRecord, &cmdPrint1099, &cmdSaveRecord, &cmdClose}) {
        b->setMinimumHeight(buttonHeight);
        bar->addWidget(b, 1);
    }
    setPage(page, bar, QMargins(12, 10, 12, 10), 10, header);

    std::vector<QWidget*> order;
    for (const QString& n : chainNames_)
        if (ui::Control* c = field(n)) order.push_back(c->widget());
    for (QWidget* w : {static_cast<QWidget*>(&cmdSaveRecord), static_cast<QWidget*>(&cmdClose),
                       static_cast<QWidget*>(&cmdAddRecord), static_cast<QWidget*>(&cmdDeleteRecord),
                       static_cast<QWidget*>(&cmdEditRecord), static_cast<QWidget*>(&cmdPrint1099)})
        order.push_back(w);
    for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
    // The window opens with the focus on its first tab stop.
    if (!order.empty()) order.front()->setFocus();
}

// ---- Load ----

void AmountScreen::Form_Load() {
    // The full width of the display and nine tenths of its height.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = ui::availableArea(*s);
        resize(g.width(), int(0.9 * g.height()));
    }
    setMovable(config_.movable);
    if (config_.maximized) setWindowState(WindowState::Maximized);

    std::vector<ui::Control*> painted{&Check1, &lblPayer, &lblPayerTaxId, &lblPayerNo, &lblPayee, &lblPayeeTaxId,
                                      &lblPayeeNo, &lblFormNo};
    for (const auto& [n, l] : labels_) painted.push_back(l);
    // A colour setting that cannot be read leaves the design colours.
    std::optional<VbError> colorError;
    if (shell::applyScreenColor(*this, shell::ColorFile1099, {}, &colorError)) {
        FormBackColor = shell::readScreenColorText(shell::ColorFile1099);
        for (ui::Control* c : painted) c->setBackColor(screenColor());
    } else {
        FormBackColor.clear();
    }

    try {
        datDollars.setDatabaseName(Paths::inProgramFolder(QStringLiteral("db1099.mdb")));
        datDollars.Refresh();
        fillHeader();
        if (config_.afterLoad) config_.afterLoad(*this);
    } catch (const VbError& e) {
        // Any other error ends the load at the failing step.
        report(Handler::Load, e);
    }
}

void AmountScreen::fillHeader() {
    // A column without a value is told once and counts as an empty text.
    auto text = [](db::Recordset& rs, const char* column) {
        const Value v = rs.value(QString::fromLatin1(column));
        if (v.isNull()) ui::MsgBox(NoTinTypeText, mb::OKOnly);
        return v.toString();
    };
    db::Recordset& payer = shell::rowsOf<CurrentPayer>();
    const QString payerNo = text(payer, "PayerNo");
    const QString payerName = text(payer, "PayerName1");
    const QString payerType = text(payer, "Pyr_IDType");
    const QString payerTin = text(payer, "Pyr_Taxid");

    db::Recordset& payee = shell::rowsOf<CurrentPayee>();
    const QString payeeName = text(payee, "PayeeName1");
    QString payeeTin = payee.value(QStringLiteral("PayeeTaxId")).toString();
    if (payeeTin.isEmpty()) payeeTin = QString(9, QLatin1Char(' '));
    txtPayeeNameLine1.setText(payeeName);
    const QString payeeType = text(payee, "TaxIdType");
    const QString payeeNo = text(payee, "PayeeNo");

    // Display only: the record source is not narrowed yet, and a shown row
    // takes nothing from these boxes until a pending row is stored.
    txtPayeeTaxIdNo.setText(payeeHeaderTaxId(payeeType, payeeTin));
    txtPayeeNo.setText(payeeNo);
    txtPayerName.setText(payerName);
    txtPayerNo.setText(payerNo);
    txtPayerTaxId.setText(payeeHeaderTaxId(payerType, payerTin));
    txtPayerNo.setDataChanged(false);
    txtPayeeNo.setDataChanged(false);
    headerPayerNo_ = payerNo;
    headerPayeeNo_ = payeeNo;
}

void AmountScreen::datDollars_Reposition() {
    // Without a current row the bound number boxes still show whose records
    // these are.
    if (!datDollars.hasRecordset()) return;
    db::Recordset& rs = records();
    if (rs.editMode() == db::EditMode::None && rs.AbsolutePosition() < 0) {
        txtPayerNo.setText(headerPayerNo_);
        txtPayeeNo.setText(headerPayeeNo_);
        txtPayerNo.setDataChanged(false);
        txtPayeeNo.setDataChanged(false);
    }
}

// ---- Commands ----

void AmountScreen::browseCommands() {
    datDollars.setEnabled(true);
    for (ui::CommandButton* b : {&cmdAddRecord, &cmdEditRecord, &cmdDeleteRecord, &cmdPrint1099, &cmdClose})
        b->setEnabled(true);
    cmdSaveRecord.setEnabled(false);
    if (!printFormAvailable()) cmdPrint1099.setEnabled(false);
}

QString AmountScreen::stateField() const {
    if (!config_.stateControl.isEmpty()) return config_.stateControl;
    for (const AmountField& f : config_.fields)
        if (const BoxSlot* slot = slotOf(config_.code, f.column); slot && slot->copiesPayerStateId) return f.control;
    return {};
}

bool AmountScreen::focusField(const QString& name) {
    ui::Control* c = field(name);
    if (!c) c = control(name);
    if (!c) return false;
    try {
        c->SetFocus();
        return true;
    } catch (const VbError&) {
        // A control that cannot take the focus leaves it where it is.
        return false;
    }
}

void AmountScreen::focusOn(QWidget* w) {
    if (!w) return;
    if (ui::Control* c = ui::Control::of(w)) {
        try {
            c->SetFocus();
        } catch (const VbError&) {
            // A control that cannot take the focus leaves it where it is.
        }
    }
}

void AmountScreen::cmdAddRecord_Click() {
    db::Recordset* rs = nullptr;
    try {
        // A payee account number without any value is copied as an empty
        // text, like an empty one.
        db::Recordset& payer = shell::rowsOf<CurrentPayer>();
        db::Recordset& payee = shell::rowsOf<CurrentPayee>();
        const QString payerNo = payer.value(QStringLiteral("PayerNo")).toString();
        const QString payeeNo = payee.value(QStringLiteral("PayeeNo")).toString();
        const QString account = payee.value(QStringLiteral("PayeeAcctNo")).toString();

        if (config_.addEnableList.empty()) {
            for (size_t i = 0; i < fields_.size(); ++i)
                if (!config_.fields[i].disabled) fields_[i]->widget()->setEnabled(true);
            Check1.setEnabled(true);
        } else {
            for (const QString& n : config_.addEnableList)
                if (ui::Control* c = field(n)) c->widget()->setEnabled(true);
        }

        rs = &records();
        rs->AddNew();
        editing_ = false;
        txtPayerNo.setText(payerNo);
        txtPayeeNo.setText(payeeNo);
        txtFormNo.setText(config_.code);
        for (ui::Bindable* b : {static_cast<ui::Bindable*>(&txtPayerNo), static_cast<ui::Bindable*>(&txtPayeeNo),
                                static_cast<ui::Bindable*>(&txtFormNo)})
            b->setDataChanged(true);
        if (!config_.accountControl.isEmpty()) setFieldText(config_.accountControl, account);
        if (const QString state = stateField(); !state.isEmpty()) {
            const QString stateId = payer.value(QStringLiteral("StateID")).toString();
            if (!stateId.trimmed().isEmpty()) setFieldText(state, stateId);
        }
        // What the box map gives a new row, then the screen's own defaults.
        for (const AmountField& f : config_.fields) {
            const BoxSlot* slot = slotOf(config_.code, f.column);
            if (!slot || !slot->addValue) continue;
            setFieldText(f.control, QString::fromLatin1(slot->addValue));
            if (auto* b = dynamic_cast<ui::Bindable*>(field(f.control))) b->setDataChanged(true);
        }
        for (const auto& [control, value] : config_.addDefaults) {
            setFieldText(control, value);
            if (auto* b = dynamic_cast<ui::Bindable*>(field(control))) b->setDataChanged(true);
        }
        if (config_.addClearsCheck) {
            Check1.setValue(0);
            Check1.setDataChanged(true);
        }
        if (config_.afterAdd) config_.afterAdd(*this);

        for (ui::CommandButton* b : {&cmdAddRecord, &cmdDeleteRecord, &cmdEditRecord, &cmdPrint1099, &cmdClose})
            b->setEnabled(false);
        datDollars.setEnabled(false);
        cmdSaveRecord.setEnabled(true);
        setState(shell::RecordState::Edit);
        focusOn(field(config_.firstField) ? field(config_.firstField)->widget() : nullptr);
    } catch (const VbError& e) {
        if (e.number() == err::ActionCancelled) {
            showAddCancelled(e.number());
            if (rs && rs->editMode() != db::EditMode::None) rs->CancelUpdate();
            browseCommands();
        }
        // Any other error ends Add at the failing step without a message.
    }
}

void AmountScreen::cmdEditRecord_Click() {
    try {
        records().Edit();
        editing_ = true;
        for (ui::CommandButton* b : {&cmdAddRecord, &cmdDeleteRecord, &cmdEditRecord, &cmdPrint1099})
            b->setEnabled(false);
        if (config_.editDisablesClose) cmdClose.setEnabled(false);
        datDollars.setEnabled(false);
        cmdSaveRecord.setEnabled(true);
        setState(shell::RecordState::Edit);
        const QString& first = config_.editFirstField.isEmpty() ? config_.firstField : config_.editFirstField;
        focusOn(field(first) ? field(first)->widget() : nullptr);
    } catch (const VbError& e) {
        if (e.number() == err::NoCurrentRecord) {
            ui::MsgBox(QStringLiteral("There is no dollar record. Please Add Record before trying to edit it."),
                       mb::OKOnly, QStringLiteral("Edit Record"));
            cmdAddRecord.setEnabled(true);
            for (ui::CommandButton* b : {&cmdSaveRecord, &cmdEditRecord, &cmdDeleteRecord}) b->setEnabled(false);
            focusOn(&cmdClose);
        } else if (e.number() == err::RecordLocked) {
            ui::MsgBox(QStringLiteral("This record is being used by someone else and is not currently available."),
                       mb::OKOnly, QStringLiteral("Edit Record Error"));
        } else if (e.number() == err::RecordDeleted && datDollars.hasRecordset()) {
            // Another user deleted the record since it was shown: the screen
            // moves on to the records left, then says so.
            const VbError told = leaveDeletedRecord(e);
            ui::MsgBox(QStringLiteral("error # ") + signedNumber(told.number()) + QLatin1Char(' ') + told.description(),
                       mb::OKOnly);
            if (records().RecordCount() == 0) noRecordLeft();
        } else {
            ui::MsgBox(QStringLiteral("error # ") + signedNumber(e.number()) + QLatin1Char(' ') + e.description(),
                       mb::OKOnly);
        }
    }
}

void AmountScreen::saveFailed(db::Recordset& rs) {
    auto discard = [&] {
        if (rs.editMode() != db::EditMode::None) rs.CancelUpdate();
    };
    if (config_.discardBeforeSaveFailedMessage) discard();
    ui::MsgBox(config_.saveFailedText, mb::OKOnly, QStringLiteral("Save Record Error"));
    if (!config_.discardBeforeSaveFailedMessage) discard();
    datDollars.showCurrentRow();
    browseCommands();
    setState(rs.RecordCount() > 0 ? shell::RecordState::Browse : shell::RecordState::Empty);
    focusOn(&cmdClose);
}

void AmountScreen::cmdSaveRecord_Click() {
    db::Recordset& rs = records();
    try {
        // The screen's checks come first: a row they refuse stays pending in
        // the edit state, and the question is asked once they pass.
        if (config_.saveChecks && !config_.saveChecks(*this)) return;
        const int answer =
            ui::MsgBox(QStringLiteral("Save this Record?"), mb::OKCancel | mb::DefaultButton1, QStringLiteral("Save Record"));
        if (answer == mb::OK) {
            rs.Update();
        } else {
            rs.CancelUpdate();
        }
        browseCommands();
        setState(shell::RecordState::Browse);
        focusOn(&cmdClose);
        returnToPayeeScreen();
    } catch (const VbError& e) {
        if (e.number() == err::ActionCancelled) {
            saveFailed(rs);
        } else if (e.number() == err::RecordLocked) {
            // The data source finds a row held by another user when it
            // stores it; the change stays pending so Save can be tried again.
            ui::MsgBox(QStringLiteral("This record is being used by someone else and is not currently available."),
                       mb::OKOnly, QStringLiteral("Edit Record Error"));
        } else if (err::refusedForAnotherWindow(e.number())) {
            // Another window deleted or changed the record, or put another
            // database in the file's place: nothing was stored, and the user
            // is told why and how to drop the change. The change stays
            // pending.
            ui::MsgBox(QStringLiteral("Error # ") + QString::number(e.number()) + QLatin1Char(' ') +
                           refusedSaveError(e).description(),
                       mb::OKOnly, QStringLiteral("Save Record Error"));
        }
        // Any other error keeps the pending row in the edit state.
    }
}

void AmountScreen::cmdDeleteRecord_Click() {
    if (confirmDelete()) deleteRecord();
}

void AmountScreen::recordDeleted() {
    // The record commands as they stand for a current row; the navigator
    // stays as it was.
    for (ui::CommandButton* b : {&cmdAddRecord, &cmdEditRecord, &cmdDeleteRecord, &cmdPrint1099, &cmdClose})
        b->setEnabled(true);
    if (!printFormAvailable()) cmdPrint1099.setEnabled(false);
    cmdSaveRecord.setEnabled(false);
    focusOn(&cmdClose);
}

void AmountScreen::noRecordLeft() {
    datDollars.setEnabled(false);
    cmdAddRecord.setEnabled(true);
    for (ui::CommandButton* b : {&cmdEditRecord, &cmdDeleteRecord, &cmdPrint1099, &cmdSaveRecord})
        b->setEnabled(false);
    cmdClose.setEnabled(true);
    setState(shell::RecordState::Empty);
    focusOn(&cmdClose);
}

void AmountScreen::zoomedWithRecords(bool focusClose) {
    cmdSaveRecord.setEnabled(false);
    if (focusClose) focusOn(&cmdClose);
}

void AmountScreen::zoomedWithoutRecords(const std::vector<const char*>& fields) {
    // Only Add and Close until a record is added.
    datDollars.setEnabled(false);
    cmdAddRecord.setEnabled(true);
    for (ui::CommandButton* b : {&cmdEditRecord, &cmdDeleteRecord, &cmdPrint1099, &cmdSaveRecord}) b->setEnabled(false);
    cmdClose.setEnabled(true);
    // The focus goes to Add before the fields are disabled: a disabled field
    // that had it would pass it on along the tab order, field by field, and
    // the page would scroll after it, opening at its far side with the
    // labels at its left cut off.
    focusOn(&cmdAddRecord);
    for (const char* f : fields)
        if (ui::Control* c = field(QString::fromLatin1(f))) c->widget()->setEnabled(false);
    Check1.setEnabled(false);
}

void AmountScreen::returnToPayeeScreen() {
    showScreen(screens::frm1099PayeesDE);
    Unload();
}

void AmountScreen::cmdClose_Click() { returnToPayeeScreen(); }

void AmountScreen::cmdPrint1099_Click() {
    if (!printFormAvailable()) return;
    if (ui::Form* f = ui::Forms::getByName(config_.printForm)) f->Show();
}

void AmountScreen::Form_Unload(int&) {
    // A pending Edit left by Close or the close box is dropped.
    if (datDollars.hasRecordset() && records().editMode() != db::EditMode::None) records().CancelUpdate();
    // The per-payee print form prints from this screen's record: it goes with it.
    if (ui::Form* print = config_.printForm.isEmpty() ? nullptr : ui::Forms::findByName(config_.printForm)) print->Unload();
}

// ---- Field-entry chain ----

void AmountScreen::fieldKeyPress(ui::Control& c, int& keyAscii) {
    if (keyAscii != 13) return;
    auto it = gates_.find(c.name());
    if (it != gates_.end() && !it->second(*this, c)) keyAscii = 0;
}

void AmountScreen::enterInLastWithSaveDisabled() {
    switch (config_.checkEnter) {
    case CheckEnter::Stay: break;
    case CheckEnter::MessageClose:
        ui::MsgBox(QStringLiteral("Error 5 - Please click on Add to add a new record or click on Edit to edit an "
                                  "existing record."),
                   mb::OKOnly, QStringLiteral("Add/Edit Record Error"));
        focusOn(&cmdClose);
        break;
    case CheckEnter::ToClose: focusOn(&cmdClose); break;
    }
}

void AmountScreen::reportError(Handler h, const VbError& e) {
    // The frame's other handlers word their own messages; the rest pass
    // silently.
    if (h != Handler::Delete) return;
    if (e.number() == err::NoCurrentRecord)
        ui::MsgBox(QStringLiteral("There are no more records for this Payee. Click on Add Record or Close."), mb::OKOnly,
                   QStringLiteral("Delete Record"));
    else if (err::refusedForAnotherWindow(e.number()))
        // What another window did, in words: the number alone says nothing.
        ui::MsgBox(QStringLiteral("Message # ") + signedNumber(e.number()) + QLatin1Char(' ') + e.description(), mb::OKOnly);
    else
        ui::MsgBox(QStringLiteral("Message # ") + signedNumber(e.number()), mb::OKOnly);
}

}  // namespace tw::f1099
