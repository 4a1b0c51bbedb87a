#include "W2DollarsScreen.h"
#include "filing/StateTable.h"

#include "W2DollarsRules.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QAbstractItemView>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tw::w2 {

using shell::Handler;
using shell::RecordState;
namespace mb = ui::mb;

namespace {
QString textOf(db::Recordset& rs, const QString& column) { return rs.value(column).toString(); }
}  // namespace

QRect placeW2DollarsScreen(const QRect& screen, const QRect& available, const QMargins& frame) {
    // The full width of the screen and 0.9 of its height, from a tenth of the
    // height down, kept inside the part of the screen windows may use with
    // the window frame included.
    const QRect area = available.isValid() ? available.intersected(screen) : screen;
    const int top = std::max(area.top(), screen.top() + int(0.1 * screen.height()));
    const int height = std::min(int(0.9 * screen.height()), area.bottom() + 1 - top);
    const QRect outer(area.left(), top, area.width(), height);
    return outer.marginsRemoved(frame);
}

frmW2DollarsDE::frmW2DollarsDE() : shell::RecordScreen(screens::frmW2DollarsDE, shell::W2ColorFile) {
    setCaption(QStringLiteral("W2 Dollars"));

    datW2Dollars.setRecordSource(QStringLiteral("W2DOLLARS"));

    for (ui::TextBox* t : {&txtEmployerName, &txtEmployerTaxID, &txtEmployeeName, &txtEmployeeSSN}) {
        t->setLocked(true);
        t->setFocusPolicy(Qt::NoFocus);
    }
    txtEmployeeNo.hide();
    txtEmployerNo.hide();

    // Amount fields: their limits and tool tips.
    using namespace dollars;
    struct AmountSpec {
        ui::CurrencyEdit* field;
        Currency limit;
        const char* toolTip;
    };
    const AmountSpec amounts[] = {
        {&amtFedWages, AmountLimit, "Enter the amount of Federal Wages in this box."},
        {&amtFITWH, AmountLimit, "Enter the amount of Federal Income Tax withheld for this employee."},
        {&amtSSWages, SSWagesLimit, "Enter the amount of Social Security Wages for this employee."},
        {&amtSSTax, SSTaxLimit, "Enter the amount of Social Security Tax withheld for this employee."},
        {&amtMedicareWages, AmountLimit, "Enter the amount of Medicare wages for this employee."},
        {&amtMedTaxWH, MedicareTaxLimit, "Enter the amount of Medicare Tax withheld."},
        {&amtSSTips, SSTipsLimit, "Enter the amount of Social Security Tips for this employee, if applicable."},
        {&amtAllocatedTips, AmountLimit, "Enter the amount of allocated tips for this employee, if applicable."},
        {&amtAdvEIC, AdvEICLimit, "Box 9 - Advance EIC is no longer used this year."},
        {&amtDependentCare, AmountLimit, "Enter the amount of Dependent Care benefits if applicable."},
        {&amtNonQualPlans, AmountLimit, "Enter the amount of NonQualified Plans, if applicable."},
        {&amtBox13Amt1, AmountLimit, "Enter the amount for the description shown in box 12A."},
        {&amtBox13Amt2, AmountLimit, "Enter the amount for the description shown in box 12B"},
        {&amtBox13Amt3, AmountLimit, "Enter the amount for the description entered in box 12C."},
        {&amtBox13Amt4, AmountLimit, nullptr},
        {&amtBox14Amt1, Box14AmountLimit, "Enter the amount for the description shown in box 14A."},
        {&amtBox14Amt2, Box14AmountLimit, "Enter the amount for the description shown in box 14B"},
        {&amtBox14Amt3, Box14AmountLimit, "Enter the dollar amount for Box 14C, if applicable. "},
        {&amtBox14Amt4, Box14AmountLimit, "Enter the amount for Box 14d, if applicable."},
        {&amtBox17A, AmountLimit, "Enter the amount of State wages for the state shown in box 15A"},
        {&amtBox18A, AmountLimit, "Enter the amount of State income tax withheld for the state shown in box 15A."},
        {&amtBox20A, AmountLimit, "Enter the amount of local wages for the locality shown."},
        {&amtBox21A, AmountLimit, "Enter the amount of local income tax withheld for the locality shown."},
        {&amtBox17B, AmountLimit, "Enter the amount of State wages for the state shown in box 15B."},
        {&amtBox18B, AmountLimit, "Enter the amount of State income tax withheld for the state shown in box 15B."},
        {&amtBox20B, AmountLimit, "Enter the amount of local wages for the locality shown."},
        {&amtBox21B, AmountLimit, "Enter the amount of local income tax withheld for the locality shown."},
    };
    for (const AmountSpec& a : amounts) {
        a.field->setMinValue(Currency());
        a.field->setMaxValue(a.limit);
        if (a.toolTip) a.field->setToolTipText(QString::fromUtf8(a.toolTip));
    }
    amtAdvEIC.hide();
    amtAdvEIC.setEnabled(false);

    // Masked text fields: letters turn to capitals, any character or a blank.
    struct MaskSpec {
        ui::MaskedEdit* field;
        int length;
        const char* toolTip;
    };
    const MaskSpec masks[] = {
        {&mskBox14Desc1, 14, "Enter a brief description of Box 14a amount"},
        {&mskBox14Desc2, 14, "Enter a brief description of amount in Box 14b"},
        {&mskBox14Desc3, 14, "Enter a description for Box 14C, if applicable."},
        {&mskBox14Desc4, 14, "Enter Box 14d description, if applicable."},
        {&mskStateCode1, 2, "Enter the 2 character state code. Example:  CT"},
        {&mskStateID1, 17, "Enter the Employer's state id number"},
        {&mskLocality1, 8, "Enter the locality's name or code"},
        {&mskStateCode2, 2, "Enter the 2 character state code for the second state."},
        {&mskStateID2, 17, "Enter the Employer's State Tax ID for the state shown in box 15B."},
        {&mskLocality2, 8, "Enter the locality's name or code"},
    };
    for (const MaskSpec& m : masks) {
        m.field->setMask(ui::upperMask(m.length));
        m.field->setToolTipText(QString::fromUtf8(m.toolTip));
    }

    Check1.setToolTipText(QStringLiteral("Check if Box 11 is Sec. 457 plan"));

    // Box 12 code lists: the stored code is the chosen line's first two characters.
    struct CodeListSpec {
        ui::ComboBox* field;
        const QStringList* lines;
        const char* toolTip;
    };
    const CodeListSpec lists[] = {
        {&CSComboBox1, &box12Codes(), "Select one of the codes from the pull down list"},
        {&CSComboBox2, &box12CodesSecondWording(), "Select one of the codes from the pull down list, if applicable"},
        {&CSComboBox4, &box12Codes(), "Select one of the codes from the pull down list, if applicable."},
        {&CSComboBox3, &box12Codes(), "Select one of the codes from the pull down list"},
    };
    for (const CodeListSpec& l : lists) {
        for (const QString& line : *l.lines) l.field->AddItem(line);
        l.field->setCodeLength(2);
        l.field->setCurrentIndex(-1);
        l.field->setToolTipText(QString::fromUtf8(l.toolTip));
        // The field shows the start of a line; its list shows whole lines.
        l.field->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        l.field->setMinimumContentsLength(20);
        int widest = 0;
        for (const QString& line : *l.lines) widest = std::max(widest, l.field->fontMetrics().horizontalAdvance(line));
        l.field->view()->setMinimumWidth(widest + 40);
    }

    cmdPrint.setEnabled(false);
    cmdSaveRecord.setEnabled(false);

    const std::vector<ui::Control*> chain = {
        &amtFedWages,  &amtFITWH,      &amtMedicareWages, &amtSSWages,     &amtSSTax,         &amtMedTaxWH,
        &amtSSTips,    &amtAllocatedTips, &amtDependentCare, &amtNonQualPlans, &Check1,        &CSComboBox1,
        &amtBox13Amt1, &CSComboBox2,   &amtBox13Amt2,     &CSComboBox4,    &amtBox13Amt3,     &CSComboBox3,
        &amtBox13Amt4, &mskBox14Desc1, &amtBox14Amt1,     &mskBox14Desc2,  &amtBox14Amt2,     &mskBox14Desc3,
        &amtBox14Amt3, &mskBox14Desc4, &amtBox14Amt4,     &mskStateCode1,  &mskStateID1,      &amtBox17A,
        &amtBox18A,    &mskLocality1,  &amtBox20A,        &amtBox21A,      &mskStateCode2,    &mskStateID2,
        &amtBox17B,    &amtBox18B,     &mskLocality2,     &amtBox20B,      &amtBox21B};
    // Every field of the chain takes the highlight (the last box 12 and box
    // 14 fields as well, so that all of them look alike).
    std::vector<ui::Control*> highlighted;
    for (ui::Control* c : chain)
        if (c != &Check1) highlighted.push_back(c);

    wire({
        .navigator = &datW2Dollars,
        .navigatorCaption = QStringLiteral("W2 Dollars"),
        .navigatorToolTip = QStringLiteral("|< = First record, < = Previous record, > = Next record, >| = Last Record"),
        .reposition =
            [this] {
                tips_.reset();
                settleState();
            },
        .add = &cmdAddNew,
        .save = &cmdSaveRecord,
        .close = &cmdClose,
        .commands = {
            {&cmdAddNew, QStringLiteral("Click to Add a new W2 Dollar record for this employee"),
             handler(&frmW2DollarsDE::cmdAddNew_Click)},
            {&cmdEditRecord, QStringLiteral("Click to edit this employee's W2 Dollars"),
             handler(&frmW2DollarsDE::cmdEditRecord_Click)},
            {&cmdDeleteRecord, QStringLiteral("Click to delete this employee's W2 Dollars record"),
             handler(&frmW2DollarsDE::cmdDeleteRecord_Click)},
            {&cmdSaveRecord, QStringLiteral("Click to Save the current record "), handler(&frmW2DollarsDE::cmdSaveRecord_Click)},
            {&cmdClose, QStringLiteral("Click Close to return to the Employee's screen"),
             handler(&frmW2DollarsDE::cmdClose_Click)},
            // The print screen comes with the W-2 printing; until it is part
            // of the program its launcher stays disabled.
            {&cmdPrint, QStringLiteral("Click to Print Form W-2 for this Employee only. "),
             handler(&frmW2DollarsDE::cmdPrint_Click), screens::frmPrintW2},
        },
        .firstField = &amtFedWages,
        .chain = chain,
        .highlighted = highlighted,
        .highlightedChecks = {&Check1},
        .deleteQuestions = {QStringLiteral("Are you sure that you want to delete this record?")},
    });

    // The chain's fields take no typing outside the edit state (the record
    // screen's typing gate).
    QWidget* previous = nullptr;
    for (ui::Control* c : fieldChain()) {
        if (previous) QWidget::setTabOrder(previous, c->widget());
        previous = c->widget();
    }
    for (QWidget* b : std::initializer_list<QWidget*>{&cmdSaveRecord, &cmdAddNew, &cmdEditRecord, &cmdDeleteRecord,
                                                      &cmdPrint, &cmdClose}) {
        QWidget::setTabOrder(previous, b);
        previous = b;
    }

    // Box 3 written by anything but the tips rule is a new starting point
    // for the tips.
    amtSSWages.Change = [this] {
        if (!writingBox3_) tips_.reset();
    };

    layOut();
}

frmW2DollarsDE::~frmW2DollarsDE() = default;

namespace {

using S = frmW2DollarsDE;

consteval const W2Box& boxOfKind(std::string_view name, BoxKind kind) {
    const W2Box& b = w2Box(name);
    if (b.kind != kind || !*b.screenField) throw "the box is of another kind, or on no screen field";
    return b;
}
consteval W2BoxField amountField(std::string_view box, ui::CurrencyEdit S::*f) {
    return {.box = &boxOfKind(box, BoxKind::Amount), .amount = f};
}
consteval W2BoxField codeList(std::string_view box, ui::ComboBox S::*f) {
    const W2Box& b = boxOfKind(box, BoxKind::Text);
    if (b.printedAs != PrintedAs::Code) throw "a code list keeps a box 12 code";
    return {.box = &b, .codeList = f};
}
consteval W2BoxField textField(std::string_view box, ui::MaskedEdit S::*f) {
    const W2Box& b = boxOfKind(box, BoxKind::Text);
    if (b.printedAs == PrintedAs::Code) throw "a box 12 code is chosen from a code list";
    return {.box = &b, .text = f};
}
consteval W2BoxField flagField(std::string_view box, ui::CheckBox S::*f) {
    return {.box = &boxOfKind(box, BoxKind::Flag), .flag = f};
}
consteval W2BoxField keyField(std::string_view box, ui::TextBox S::*f) {
    return {.box = &boxOfKind(box, BoxKind::Key), .key = f};
}

constexpr W2BoxField kBoxFields[] = {
    keyField("employer", &S::txtEmployerNo),
    keyField("employee", &S::txtEmployeeNo),
    flagField("11 sec. 457", &S::Check1),
    amountField("1", &S::amtFedWages),
    amountField("2", &S::amtFITWH),
    amountField("3", &S::amtSSWages),
    amountField("4", &S::amtSSTax),
    amountField("5", &S::amtMedicareWages),
    amountField("6", &S::amtMedTaxWH),
    amountField("7", &S::amtSSTips),
    amountField("8", &S::amtAllocatedTips),
    amountField("9", &S::amtAdvEIC),
    amountField("10", &S::amtDependentCare),
    amountField("11", &S::amtNonQualPlans),
    codeList("12a code", &S::CSComboBox1),
    amountField("12a", &S::amtBox13Amt1),
    codeList("12b code", &S::CSComboBox2),
    amountField("12b", &S::amtBox13Amt2),
    codeList("12c code", &S::CSComboBox4),
    amountField("12c", &S::amtBox13Amt3),
    codeList("12d code", &S::CSComboBox3),
    amountField("12d", &S::amtBox13Amt4),
    textField("14a text", &S::mskBox14Desc1),
    amountField("14a", &S::amtBox14Amt1),
    textField("14b text", &S::mskBox14Desc2),
    amountField("14b", &S::amtBox14Amt2),
    textField("14c text", &S::mskBox14Desc3),
    amountField("14c", &S::amtBox14Amt3),
    textField("14d text", &S::mskBox14Desc4),
    amountField("14d", &S::amtBox14Amt4),
    textField("15a state", &S::mskStateCode1),
    textField("15a id", &S::mskStateID1),
    amountField("16a", &S::amtBox17A),
    amountField("17a", &S::amtBox18A),
    amountField("18a", &S::amtBox20A),
    amountField("19a", &S::amtBox21A),
    textField("20a", &S::mskLocality1),
    textField("15b state", &S::mskStateCode2),
    textField("15b id", &S::mskStateID2),
    amountField("16b", &S::amtBox17B),
    amountField("17b", &S::amtBox18B),
    amountField("18b", &S::amtBox20B),
    amountField("19b", &S::amtBox21B),
    textField("20b", &S::mskLocality2),
};

// Every box that names a screen field is bound once.
consteval bool everyScreenBoxBoundOnce() {
    for (const W2Box& b : w2Boxes()) {
        int bound = 0;
        for (const W2BoxField& f : kBoxFields) bound += f.box == &b;
        if (bound != (*b.screenField ? 1 : 0)) return false;
    }
    return true;
}
static_assert(everyScreenBoxBoundOnce(), "each box with a screen field is bound to one field of the screen");

}  // namespace

std::span<const W2BoxField> w2BoxFields() { return kBoxFields; }

namespace {

// The one control of the screen `f` names, as `Base`.
template <class Base, class Screen>
Base& fieldOf(const W2BoxField& f, Screen& s) {
    if (f.amount) return s.*f.amount;
    if (f.codeList) return s.*f.codeList;
    if (f.text) return s.*f.text;
    if (f.flag) return s.*f.flag;
    return s.*f.key;
}

}  // namespace

ui::Bindable& W2BoxField::bindable(frmW2DollarsDE& s) const { return fieldOf<ui::Bindable>(*this, s); }

const ui::Control& W2BoxField::control(const frmW2DollarsDE& s) const { return fieldOf<const ui::Control>(*this, s); }

void frmW2DollarsDE::shownW2(W2AmountRow& w2) const {
    for (const W2BoxField& f : kBoxFields) {
        const W2Box& b = *f.box;
        if (b.part == BoxPart::Box14) continue;
        if (f.amount) b.amount(w2) = (this->*f.amount).Value();
        else if (f.flag) b.flag(w2) = (this->*f.flag).Value() == 1;
        // A code list as its text; a masked field as it shows, unfilled
        // positions as blanks.
        else if (f.codeList) b.text(w2) = (this->*f.codeList).Text();
        else if (f.text) b.text(w2) = vb::RTrim((this->*f.text).TextWithBlanks());
    }
}

void frmW2DollarsDE::layOut() {
    // The boxes scroll on a screen too small for them, so that the window
    // itself always fits on the screen; the navigator and the commands stay
    // in view below them.
    auto* root = new QVBoxLayout;
    root->setSpacing(10);
    const int amountWidth = 110;
    for (ui::Control* c : fieldChain())
        if (auto* a = dynamic_cast<ui::CurrencyEdit*>(c)) a->setMinimumWidth(amountWidth);

    // Header: the current employer and employee.
    auto* header = new QGridLayout;
    header->setHorizontalSpacing(8);
    header->addWidget(&Label1, 0, 0);
    header->addWidget(&txtEmployerName, 0, 1);
    header->addWidget(&Label2, 0, 2);
    header->addWidget(&txtEmployerTaxID, 0, 3);
    header->addWidget(&Label3, 1, 0);
    header->addWidget(&txtEmployeeName, 1, 1);
    header->addWidget(&Label4, 1, 2);
    header->addWidget(&txtEmployeeSSN, 1, 3);
    header->setColumnStretch(4, 1);
    header->setColumnMinimumWidth(2, 110);
    for (ui::TextBox* t : {&txtEmployerName, &txtEmployeeName}) t->setFixedWidth(360);
    for (ui::TextBox* t : {&txtEmployerTaxID, &txtEmployeeSSN}) t->setFixedWidth(130);
    Label2.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    root->addLayout(header);

    // Boxes 1 to 11: four label and field pairs to a row.
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    boxes->setVerticalSpacing(6);
    const std::pair<ui::Label*, QWidget*> rows[3][4] = {
        {{&Label5, &amtFedWages}, {&Label6, &amtFITWH}, {&Label7, &amtSSWages}, {&Label8, &amtSSTax}},
        {{&Label9, &amtMedicareWages}, {&Label10, &amtMedTaxWH}, {&Label11, &amtSSTips}, {&Label12, &amtAllocatedTips}},
        {{&Label13, nullptr}, {&Label14, &amtDependentCare}, {&Label15, &amtNonQualPlans}, {nullptr, &Check1}},
    };
    for (int r = 0; r < 3; ++r)
        for (int p = 0; p < 4; ++p) {
            if (rows[r][p].first) boxes->addWidget(rows[r][p].first, r, 2 * p);
            if (rows[r][p].second) boxes->addWidget(rows[r][p].second, r, 2 * p + 1);
        }
    for (int p = 0; p < 4; ++p) boxes->setColumnStretch(2 * p + 1, 1);
    root->addLayout(boxes);

    // Box 12 on the left beside box 14 on the right.
    auto* codes = new QGridLayout;
    codes->setHorizontalSpacing(8);
    codes->setVerticalSpacing(6);
    codes->addWidget(&Label16, 0, 0, 1, 3);
    codes->addWidget(&Label21, 0, 4, 1, 3);
    const std::tuple<ui::Label*, QWidget*, QWidget*> box12[4] = {{&Label17, &CSComboBox1, &amtBox13Amt1},
                                                                 {&Label18, &CSComboBox2, &amtBox13Amt2},
                                                                 {&Label19, &CSComboBox4, &amtBox13Amt3},
                                                                 {&Label20, &CSComboBox3, &amtBox13Amt4}};
    const std::tuple<ui::Label*, QWidget*, QWidget*> box14[4] = {{&Label22, &mskBox14Desc1, &amtBox14Amt1},
                                                                 {&Label23, &mskBox14Desc2, &amtBox14Amt2},
                                                                 {&Label24, &mskBox14Desc3, &amtBox14Amt3},
                                                                 {&Label25, &mskBox14Desc4, &amtBox14Amt4}};
    for (int r = 0; r < 4; ++r) {
        auto [l12, c12, a12] = box12[r];
        auto [l14, d14, a14] = box14[r];
        codes->addWidget(l12, r + 1, 0, Qt::AlignRight);
        codes->addWidget(c12, r + 1, 1);
        codes->addWidget(a12, r + 1, 2);
        codes->addWidget(l14, r + 1, 4, Qt::AlignRight);
        codes->addWidget(d14, r + 1, 5);
        codes->addWidget(a14, r + 1, 6);
    }
    // The code lists and descriptions are as wide as their captions have
    // room before "Amount", so that the amounts stand under that word.
    const QFontMetrics fm(Label16.font());
    const int lineLabel = fm.horizontalAdvance(QStringLiteral("  a)")) + 6;
    const auto widthBeforeAmount = [&](const ui::Label& caption) {
        const QString t = caption.Caption();
        return fm.horizontalAdvance(t.left(t.indexOf(QStringLiteral("Amount")))) - lineLabel - 2 * 8;
    };
    for (int r = 0; r < 4; ++r) {
        for (ui::Label* l : {std::get<0>(box12[r]), std::get<0>(box14[r])}) {
            l->setFixedWidth(lineLabel);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        std::get<2>(box12[r])->setMaximumWidth(180);
        std::get<2>(box14[r])->setMaximumWidth(180);
        std::get<1>(box12[r])->setFixedWidth(std::max(200, widthBeforeAmount(Label16)));
        std::get<1>(box14[r])->setFixedWidth(std::max(140, widthBeforeAmount(Label21)));
    }
    codes->setColumnMinimumWidth(3, 30);
    codes->setColumnStretch(3, 1);
    codes->setColumnStretch(7, 1);
    root->addLayout(codes);

    // State lines A and B: boxes 15 to 20 under their captions.
    auto* states = new QGridLayout;
    states->setHorizontalSpacing(8);
    states->setVerticalSpacing(6);
    states->addWidget(&Label26, 0, 1, 1, 2);
    states->addWidget(&Label28, 0, 3);
    states->addWidget(&Label29, 0, 4);
    states->addWidget(&Label30, 0, 5);
    states->addWidget(&Label31, 0, 6);
    states->addWidget(&Label32, 0, 7);
    const std::array<QWidget*, 8> lineA = {&Label27, &mskStateCode1, &mskStateID1, &amtBox17A,
                                           &amtBox18A, &mskLocality1,  &amtBox20A,  &amtBox21A};
    const std::array<QWidget*, 8> lineB = {&Label33, &mskStateCode2, &mskStateID2, &amtBox17B,
                                           &amtBox18B, &mskLocality2,  &amtBox20B,  &amtBox21B};
    for (int c = 0; c < 8; ++c) {
        states->addWidget(lineA[size_t(c)], 1, c, c == 0 ? Qt::AlignRight : Qt::Alignment());
        states->addWidget(lineB[size_t(c)], 2, c, c == 0 ? Qt::AlignRight : Qt::Alignment());
    }
    mskStateCode1.setFixedWidth(44);
    mskStateCode2.setFixedWidth(44);
    for (int c : {2, 3, 4, 5, 6, 7}) states->setColumnStretch(c, c == 2 ? 2 : 1);
    root->addLayout(states);

    root->addStretch(1);

    // The navigator, then the record-command bar.
    auto* outer = new QVBoxLayout;
    outer->setSpacing(8);
    datW2Dollars.setMinimumHeight(26);
    auto* nav = new QHBoxLayout;
    nav->addWidget(&datW2Dollars);
    outer->addLayout(nav);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(12);
    bar->addStretch(1);
    for (ui::CommandButton* b : {&cmdAddNew, &cmdEditRecord, &cmdDeleteRecord, &cmdPrint, &cmdSaveRecord, &cmdClose}) {
        b->setMinimumSize(96, 30);
        bar->addWidget(b);
    }
    bar->addStretch(1);
    outer->addLayout(bar);
    setPage(root, outer, QMargins(12, 10, 12, 8), 8);
}

void frmW2DollarsDE::placeOnScreen() {
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect full = s ? s->geometry()
                         : QRect(0, 0, ui::Screen::twipsToPixelsX(ui::Screen::Width()),
                                 ui::Screen::twipsToPixelsY(ui::Screen::Height()));
    const QRect available = s ? ui::availableArea(*s) : full;
    // The frame is known once the window has been shown.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    setGeometry(placeW2DollarsScreen(full, available, frame));
}

void frmW2DollarsDE::showEvent(QShowEvent* e) {
    shell::RecordScreen::showEvent(e);
    // Once the window system has given the window its frame, fit the frame
    // on the screen as well.
    if (!placed_ && !e->spontaneous()) {
        placed_ = true;
        if (frameGeometry() != geometry()) placeOnScreen();
    }
}

void frmW2DollarsDE::Form_Load() {
    // 1. Size: the screen's width and 0.9 of its height.
    Move(Left(), Top(), ui::Screen::Width(), int(0.9 * ui::Screen::Height()));
    // 2. The W-2 side's colour: the screen, Label1 to Label33, then Check1.
    applyColor({&Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,
                &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18,
                &Label19, &Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &Label26, &Label27,
                &Label28, &Label29, &Label30, &Label31, &Label32, &Label33, &Check1});
    // 3. The data source on the W-2 database, every entry field bound to it.
    datW2Dollars.setDatabaseName(Paths::inProgramFolder(QStringLiteral("Zevudu.mdb")));
    for (const W2BoxField& f : kBoxFields) f.bindable(*this).bind(datW2Dollars, QString::fromLatin1(f.box->column));

    // 4. From here on a failing step is reported and the loading goes on.
    // The screen opens on the current employee's W-2s (Zoom opens them again
    // the same way), never on the whole table.
    std::optional<qint64> employee;
    try {
        employee = shell::rowsOf<CurrentEmployee>().value(QLatin1String(w2Column("employee"))).toLong();
    } catch (const VbError&) {
        // Without a current employee there is nothing to show; the header
        // below reports it.
    }
    if (employee) {
        try {
            datW2Dollars.setRecordSource(
                QStringLiteral("SELECT * FROM [W2Dollars] WHERE %1 = ?").arg(QLatin1String(w2Column("employee"))),
                {Value(*employee)});
            datW2Dollars.Refresh();
        } catch (const VbError& e) {
            report(Handler::Load, e);
        }
    }
    settleState();

    // 5. Placed so that the whole window lies on the screen.
    try {
        placeOnScreen();
    } catch (const VbError& e) {
        report(Handler::Load, e);
    }
    // 6. The header from the current employer and employee.
    fillHeader();
    // 7. Save starts disabled.
    cmdSaveRecord.setEnabled(false);
}

void frmW2DollarsDE::fillHeader() {
    using namespace dollars;
    try {
        db::Recordset& er = shell::rowsOf<CurrentEmployer>();
        txtEmployerName.setText(textOf(er, QStringLiteral("EmployerName1")));
        const QString idType = textOf(er, QStringLiteral("IDType"));
        txtEmployerTaxID.setText(employerTaxIdText(idType, textOf(er, QStringLiteral("Pyr_Taxid"))));
    } catch (const VbError& e) {
        report(Handler::Load, e);
    }
    try {
        db::Recordset& ee = shell::rowsOf<CurrentEmployee>();
        const QString first = textOf(ee, QStringLiteral("FirstName"));
        const QString middle = textOf(ee, QStringLiteral("MiddleName"));
        const QString last = textOf(ee, QStringLiteral("LastName"));
        const QString suffix = textOf(ee, QStringLiteral("Suffix"));
        txtEmployeeName.setText(employeeNameText(first, middle, last, suffix));
        txtEmployeeSSN.setText(ssnText(textOf(ee, QStringLiteral("SSN"))));
    } catch (const VbError& e) {
        report(Handler::Load, e);
    }
}

// ---- State ----

bool frmW2DollarsDE::adding() const { return state() == RecordState::Edit && !editingFlag(); }
bool frmW2DollarsDE::typingAllowed() const { return state() == RecordState::Edit; }

void frmW2DollarsDE::setEntryFieldsEnabled(bool on) {
    for (ui::Control* c : fieldChain()) c->widget()->setEnabled(on);
    amtAdvEIC.setEnabled(false);
}

void frmW2DollarsDE::settleState() {
    if (state() == RecordState::Edit) return;
    // Edit shows the row again when another user changed it: the Edit
    // handler sets the state once the edit has begun.
    if (datW2Dollars.hasRecordset() && records().editMode() == db::EditMode::Edit) return;
    const bool rows = datW2Dollars.hasRecordset() && records().editMode() == db::EditMode::None &&
                      records().RecordCount() > 0;
    if (!rows) {
        // No W-2 for this employee: only Add and Close.
        setState(RecordState::Empty);
        setEntryFieldsEnabled(false);
    } else {
        setState(RecordState::Browse);
        setEntryFieldsEnabled(true);
    }
}

// ---- Commands ----

void frmW2DollarsDE::cmdAddNew_Click() {
    // The new W-2 takes its keys and state lines from the current employee.
    QHash<QString, QString> values;
    try {
        db::Recordset& ee = shell::rowsOf<CurrentEmployee>();
        for (const W2Box& b : w2Boxes())
            if (b.fromEmployee) values.insert(QString::fromLatin1(b.column), textOf(ee, QString::fromLatin1(b.column)));
    } catch (const VbError& e) {
        report(Handler::Add, e);
        return;
    }
    newRow_ = std::move(values);
    lastError_ = 0;
    if (!addRecord()) settleState();
}

void frmW2DollarsDE::newRowDefaults() {
    setEntryFieldsEnabled(true);
    txtEmployeeNo.setText(fromEmployee(w2Box("employee")));
    txtEmployerNo.setText(fromEmployee(w2Box("employer")));
    // State lines: line A's state code is two blanks when the employee has
    // none; the other values only when the employee has them.
    const QString stateA = fromEmployee(w2Box("15a state"));
    mskStateCode1.setText(stateA.isEmpty() ? QStringLiteral("  ") : stateA);
    const std::pair<ui::MaskedEdit*, const W2Box*> copied[] = {
        {&mskStateCode2, &w2Box("15b state")}, {&mskStateID1, &w2Box("15a id")}, {&mskStateID2, &w2Box("15b id")},
        {&mskLocality1, &w2Box("20a")},        {&mskLocality2, &w2Box("20b")}};
    for (const auto& [field, box] : copied)
        if (const QString v = fromEmployee(*box); !v.isEmpty()) field->setText(v);
    // Box 14 descriptions that some states require, by line A's state.
    const auto box14 = dollars::box14Defaults(mskStateCode1.ClipText());
    ui::MaskedEdit* descriptions[3] = {&mskBox14Desc1, &mskBox14Desc2, &mskBox14Desc3};
    for (int i = 0; i < 3; ++i)
        if (!box14[size_t(i)].isEmpty()) descriptions[i]->setText(box14[size_t(i)]);
    tips_.reset();
}

void frmW2DollarsDE::cmdEditRecord_Click() {
    lastError_ = 0;
    if (editRecord()) {
        tips_.reset();
        return;
    }
    if (lastError_ == err::NoCurrentRecord) {
        cmdSaveRecord.setEnabled(false);
        cmdEditRecord.setEnabled(false);
        cmdDeleteRecord.setEnabled(false);
        focusOn(cmdClose);
    }
}

void frmW2DollarsDE::cmdSaveRecord_Click() {
    lastError_ = 0;
    const bool newRow = !editingFlag();
    const SaveResult result = saveRecord();
    if (result == SaveResult::Failed) {
        if (lastError_ == err::ActionCancelled) {
            // The pending row was discarded; the screen stays open.
            settleState();
            focusOn(cmdClose);
        }
        // Any other failure keeps the pending row in the edit state.
        return;
    }
    if (result != SaveResult::Stored && result != SaveResult::Cancelled) return;
    focusOn(cmdClose);
    // Back to the employee screen: Save is the only way out of the edit state.
    if (result == SaveResult::Stored && newRow) {
        showScreen(screens::frmEmployeesDE);
        Unload();
    } else {
        Unload();
        showScreen(screens::frmEmployeesDE);
    }
}

void frmW2DollarsDE::cmdDeleteRecord_Click() {
    if (confirmDelete()) deleteRecord();
}

void frmW2DollarsDE::noRecordLeft() {
    // No W-2 left for this employee: only Add and Close, and no field.
    settleState();
    focusOn(cmdClose);
}

void frmW2DollarsDE::cmdPrint_Click() {
    // The print screen reads the current W-2; without one there is nothing to print.
    if (!ui::Forms::hasFactory(screens::frmPrintW2) || !datW2Dollars.hasRecordset() || records().AbsolutePosition() < 0) return;
    showScreen(screens::frmPrintW2);
}

void frmW2DollarsDE::Form_Unload(int&) {
    // The per-employee print screen prints what this screen shows: it closes with it.
    if (ui::Form* print = ui::Forms::findByName(screens::frmPrintW2)) print->Unload();
}

void frmW2DollarsDE::cmdClose_Click() {
    // Show the employee screen, then unload. The unloading itself shows no
    // screen: when the employee or employer screen unloads this one, its
    // parent stays as that screen left it.
    showScreen(screens::frmEmployeesDE);
    Unload();
}

// ---- Messages ----

void frmW2DollarsDE::reportError(Handler h, const VbError& e) {
    lastError_ = e.number();
    const QString number = vb::Str(e.number());  // with its leading blank
    switch (h) {
    case Handler::Add:
        if (e.number() == err::ActionCancelled) showAddCancelled(e.number());
        // Any other failure ends Add where it stood.
        return;
    case Handler::Edit:
        if (e.number() == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There is no W-2 Dollar record for this Employee. Please Add Record before trying "
                                      "to edit it."),
                       mb::OKOnly, QStringLiteral("Edit Record"));
        else if (e.number() == err::RecordLocked)
            ui::MsgBox(QStringLiteral("This record is currently being used by someone else and is not currently available."),
                       mb::OKOnly, QStringLiteral("Edit Record Error"));
        else
            ui::MsgBox(QStringLiteral("error # ") + number + e.description(), mb::OKOnly, QStringLiteral("Unexpected Error"));
        return;
    case Handler::Save:
        if (e.number() == err::ActionCancelled)
            ui::MsgBox(QStringLiteral("Unable to save this record. Add or edit process being cancelled."), mb::OKOnly,
                       QStringLiteral("Save Record Error"));
        else
            // The row was not stored: say so, and keep it pending for another try.
            ui::MsgBox(QStringLiteral("Error # ") + number + ' ' + e.description(), mb::OKOnly,
                       QStringLiteral("Save Record Error"));
        return;
    case Handler::Delete:
        if (e.number() == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There are no more records for this employee. Click on Add Record or Close."),
                       mb::OKOnly, QStringLiteral("Delete Record"));
        else if (err::refusedForAnotherWindow(e.number()))
            // What another window did, in words: the number alone says nothing.
            ui::MsgBox(QStringLiteral("Message # ") + number + ' ' + e.description());
        else
            ui::MsgBox(QStringLiteral("Message # ") + number);
        return;
    default:
        ui::MsgBox(QStringLiteral("Error # ") + number + ' ' + e.description());
        return;
    }
}

// ---- Field events ----

void frmW2DollarsDE::fieldKeyPress(ui::Control& c, int& keyAscii) {
    if (keyAscii != 13) return;
    using namespace socsec;
    if (&c == &amtFedWages) {
        if (adding()) box1ToBox5();
    } else if (&c == &amtFITWH) {
        showWarning(federalWarning(amtFedWages.Value(), amtFITWH.Value()));
    } else if (&c == &amtMedicareWages) {
        if (adding()) deriveFromBox5(true);
    } else if (&c == &amtSSTax) {
        showWarning(socialSecurityTaxWarning(amtSSTax.Value(), true));
    } else if (&c == &amtSSTips) {
        runTipsRule();
    } else if (&c == &amtBox18A) {
        showWarning(stateWarning('A', amtBox17A.Value(), amtBox18A.Value()));
    } else if (&c == &amtBox18B) {
        showWarning(stateWarning('B', amtBox17B.Value(), amtBox18B.Value()));
    } else if (&c == &amtBox21A) {
        showWarning(localWarning('A', amtBox20A.Value(), amtBox21A.Value()));
    } else if (&c == &amtBox21B) {
        showWarning(localWarning('B', amtBox20B.Value(), amtBox21B.Value()));
    }
}

void frmW2DollarsDE::fieldLostFocus(ui::Control& c) {
    if (&c == &amtFedWages) {
        if (!adding()) return;
        box1ToBox5();
        focusOn(amtFITWH);
    } else if (&c == &amtMedicareWages) {
        if (!adding()) return;
        deriveFromBox5(false);
        focusOn(amtSSWages);
    } else if (&c == &amtSSTax) {
        showWarning(socsec::socialSecurityTaxWarning(amtSSTax.Value(), false));
    } else if (&c == &amtSSTips) {
        runTipsRule();
    }
}

// ---- Save ----

bool frmW2DollarsDE::checkFields() {
    // A state line's code is a state's Postal Service abbreviation, or
    // blank: the state filings look a W-2 up by it, and every run refuses a
    // W-2 whose state line names no state.
    for (const auto& [field, line] : {std::pair{&mskStateCode1, 'A'}, std::pair{&mskStateCode2, 'B'}}) {
        const QString code = vb::Trim(field->ClipText());
        if (code.isEmpty() || filing::isPostalAbbreviation(code)) continue;
        ui::MsgBox(QStringLiteral("The box 15 state code \"%1\" of line %2 is no state's Postal Service abbreviation. "
                                  "Enter the state's two-letter abbreviation, for example CT, or leave it blank.")
                       .arg(code, QChar(line)),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("State Code Error"));
        focusOn(*field);
        return false;
    }
    // A box 12 amount is filed and printed by its code: an amount beside no
    // code would print on the copies and be filed nowhere.
    const std::pair<ui::ComboBox*, ui::CurrencyEdit*> box12[] = {{&CSComboBox1, &amtBox13Amt1},
                                                                 {&CSComboBox2, &amtBox13Amt2},
                                                                 {&CSComboBox4, &amtBox13Amt3},
                                                                 {&CSComboBox3, &amtBox13Amt4}};
    for (size_t i = 0; i < std::size(box12); ++i) {
        const auto [code, amount] = box12[i];
        if (amount->Value().isZero() || !code->boundValue().toString().trimmed().isEmpty()) continue;
        ui::MsgBox(QStringLiteral("The box 12%1 amount %2 has no code. Select its code from the pull down list, or "
                                  "clear the amount.")
                       .arg(QChar(u'a' + int(i)))
                       .arg(amount->Value().toPlainString()),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("Box 12 Code Error"));
        focusOn(*code);
        return false;
    }
    return true;
}

// ---- Rules ----

void frmW2DollarsDE::setAmount(ui::CurrencyEdit& field, Currency v) { field.setValue(v); }

void frmW2DollarsDE::box1ToBox5() { setAmount(amtMedicareWages, amtFedWages.Value()); }

void frmW2DollarsDE::deriveFromBox5(bool withLocalWages) {
    const socsec::MedicareDerivation d = socsec::deriveFromMedicareWages(amtMedicareWages.Value());
    setAmount(amtSSWages, d.ssWages);
    setAmount(amtSSTax, d.ssTax);
    setAmount(amtMedTaxWH, d.medicareTax);
    // The first state line's wages follow box 1 where that line is in use.
    if (!vb::Trim(mskStateID1.ClipText()).isEmpty()) setAmount(amtBox17A, amtFedWages.Value());
    if (withLocalWages && !vb::Trim(mskLocality1.ClipText()).isEmpty()) setAmount(amtBox20A, amtFedWages.Value());
}

void frmW2DollarsDE::runTipsRule() {
    // A stored W-2 is shown as it is: the rule works only on a pending one.
    if (!typingAllowed()) return;
    const socsec::TipsOutcome out = socsec::applyTips(amtFedWages.Value(), amtMedicareWages.Value(), amtSSWages.Value(),
                                                      amtSSTips.Value(), tips_);
    if (out.box3) {
        writingBox3_ = true;
        setAmount(amtSSWages, *out.box3);
        writingBox3_ = false;
    }
    tips_ = out.memory;
}

void frmW2DollarsDE::showWarning(const std::optional<socsec::Warning>& w) {
    if (w) ui::MsgBox(w->text, w->style, w->title);
}

void frmW2DollarsDE::zoomedWithRecords() {
    focusOn(cmdClose);
    cmdSaveRecord.setEnabled(false);
}

void frmW2DollarsDE::zoomedWithoutRecords() {
    datW2Dollars.setEnabled(false);
    cmdAddNew.setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{&cmdEditRecord, &cmdDeleteRecord, &cmdPrint, &cmdSaveRecord})
        w->setEnabled(false);
    cmdClose.setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             &amtFedWages, &amtFITWH, &amtSSWages, &amtSSTax, &amtMedicareWages, &amtMedTaxWH, &amtSSTips,
             &amtAllocatedTips, &amtAdvEIC, &amtDependentCare, &amtNonQualPlans, &Check1, &CSComboBox1, &CSComboBox2,
             &CSComboBox4, &CSComboBox3, &amtBox13Amt1, &amtBox13Amt2, &amtBox13Amt3, &amtBox13Amt4, &mskBox14Desc1,
             &mskBox14Desc2, &mskBox14Desc3, &mskBox14Desc4, &amtBox14Amt1, &amtBox14Amt2, &amtBox14Amt3,
             &amtBox14Amt4, &mskStateCode1, &mskStateCode2, &mskStateID1, &mskStateID2, &amtBox17A, &amtBox17B,
             &amtBox18A, &amtBox18B, &mskLocality1, &mskLocality2, &amtBox20A, &amtBox20B, &amtBox21A, &amtBox21B})
        w->setEnabled(false);
    focusOn(cmdAddNew);
}

void registerW2DollarsScreen() {
    ui::Forms::registerFactory(screens::frmW2DollarsDE, [] { return new frmW2DollarsDE(); });
}

}  // namespace tw::w2
