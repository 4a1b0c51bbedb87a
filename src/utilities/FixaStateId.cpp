#include "FixaStateId.h"
#include "shell/ScreenNames.h"
#include "StateIdRepair.h"
#include "UtilityScreen.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Screen.h"

#include <optional>

namespace tw::utilities {

FixaStateId::FixaStateId() : ui::Form(screens::FixaStateId) {
    setCaption(QStringLiteral("Fix a State Tax Id Utility"));
    useUtilityFont(*this);
    setBackColor(ui::color::SysButtonFace);
    Label8.setCaption(QStringLiteral("Step 1: Use the Employers data control at the bottom to find the desired Employer."));
    Label9.setCaption(QStringLiteral("Step 2: Click on the Edit Button and then Enter the new, correct State Id number in the "
                                     "box - State Id Number and press  Enter/Return key."));
    Label10.setCaption(QStringLiteral("Step 3: Click on the Change State Id button to make the fix in the Employer, Employee, "
                                      "and W-2 dollar records."));
    Label11.setCaption(QStringLiteral("Step 4: Click on the Close/Exit button to exit the Fix a State Tax Id Utility."));
    for (ui::Label* l : {&Label8, &Label9, &Label10, &Label11}) l->setWordWrap(true);

    Data1.setCaption(QStringLiteral("Employers"));
    const struct {
        ui::Control* c;
        int l, t, w, h;
    } places[] = {
        {&Label1, 120, 360, 1095, 255},   {&Text1, 120, 600, 975, 375},     {&Label2, 1440, 360, 615, 255},
        {&Text2, 1320, 600, 2775, 375},   {&Label3, 3960, 360, 1215, 255},  {&Text3, 4200, 600, 495, 375},
        {&Label4, 5160, 360, 855, 375},   {&Text4, 5040, 600, 1215, 375},   {&Label5, 6360, 360, 1215, 375},
        {&Text5, 6720, 600, 495, 375},    {&Label6, 480, 1500, 1215, 375},  {&mskStateId, 1920, 1440, 1695, 375},
        {&Label8, 600, 2280, 6255, 375},  {&Label9, 600, 2760, 6495, 495},  {&Label10, 600, 3360, 6495, 495},
        {&Label11, 600, 4080, 6855, 375}, {&Data1, 480, 4800, 2295, 600},   {&Command1, 3000, 4800, 1215, 615},
        {&Command2, 4440, 4800, 1575, 600}, {&Command3, 6240, 4800, 1215, 600},
    };
    for (const auto& p : places) {
        p.c->Move(p.l, p.t, p.w, p.h);
        if (auto* l = dynamic_cast<ui::Label*>(p.c); l && !l->wordWrap())
            l->resize(std::max(l->width(), l->fontMetrics().horizontalAdvance(l->text()) + 8), l->height());
    }
    // The employer's boxes stand in a row, each under its label, each column
    // as wide as its label's text or its box, whichever is wider.
    const int gap = ui::Screen::twipsToPixelsX(120);
    int x = Label1.x();
    for (auto [label, box] : {std::pair<ui::Label*, ui::TextBox*>{&Label1, &Text1}, {&Label2, &Text2},
                              {&Label3, &Text3}, {&Label4, &Text4}, {&Label5, &Text5}}) {
        label->setGeometry(x, Label1.y(), label->width(), Label1.height());
        box->move(x, box->y());
        x += std::max(label->width(), box->width()) + gap;
    }
    // The navigator as wide as its caption and buttons; the commands after it.
    const int navigator = std::max(Data1.width(), Data1.sizeHint().width());
    const int shift = navigator - Data1.width();
    Data1.resize(navigator, Data1.height());
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3}) b->move(b->x() + shift, b->y());
    const int right = std::max({x, Command3.x() + Command3.width() + gap, Label11.x() + Label11.width() + gap});
    // The steps take the width of the window, each as high as its lines.
    for (ui::Label* l : {&Label8, &Label9, &Label10, &Label11}) {
        l->resize(std::max(l->width(), right - gap - l->x()), l->height());
        l->resize(l->width(), std::max(l->height(), l->heightForWidth(l->width())));
    }

    Data1.setToolTipText(QStringLiteral("|< = First record, < = Previous record, > = Next record, >| = Last record"));
    Data1.setRecordSource(QStringLiteral("Employers"));
    const std::pair<ui::TextBox*, const char*> shown[] = {
        {&Text1, "EmployerNo"}, {&Text2, "EmployerName1"}, {&Text3, "IdType"}, {&Text4, "Pyr_Taxid"}, {&Text5, "TypePayer"}};
    for (const auto& [box, column] : shown) {
        box->setEnabled(false);
        box->bind(Data1, QString::fromLatin1(column));
    }
    // Any character or a blank in each of 17 places, letters kept as typed.
    mskStateId.setMask(QString(17, QLatin1Char('C')));
    mskStateId.setMaxLength(17);
    mskStateId.setPromptChar(QStringLiteral("_"));
    mskStateId.bind(Data1, QStringLiteral("StateId"));
    mskStateId.GotFocus = [this] { mskStateId.showFocusColor(); };
    mskStateId.LostFocus = [this] { mskStateId.setBackColor(ui::color::SysWindowBackground); };
    mskStateId.KeyPress = [this](int& key) {
        if (key == 13) {
            key = 0;
            Command2.SetFocus();
        }
    };

    Command2.setToolTipText(QStringLiteral("Click to change the State Id to the new State Id number."));
    Command3.setToolTipText(QStringLiteral("Click to close or exit from this utility."));
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Data1.Reposition = [this] {
        if (!editing_) Command1.setEnabled(hasEmployer());
    };

    resize(std::max(ui::Screen::twipsToPixelsX(7800), right), ui::Screen::twipsToPixelsY(5880));
    setFixedBorder(true);
}

void FixaStateId::Form_Load() {
    centreOnScreen();
    Data1.setDatabaseName(Paths::inProgramFolder(QStringLiteral("zevudu.mdb")));
    try {
        Data1.Refresh();
    } catch (const VbError& e) {
        reportUnexpected(e);
    }
    browse();
}

bool FixaStateId::hasEmployer() {
    return Data1.hasRecordset() && Data1.Recordset().RecordCount() > 0 && !Data1.Recordset().Eof() &&
           !Data1.Recordset().Bof();
}

void FixaStateId::browse() {
    editing_ = false;
    Data1.setEnabled(true);
    Command1.setEnabled(hasEmployer());
    Command2.setEnabled(false);
    Command3.setEnabled(true);
}

void FixaStateId::Form_CloseBox() {
    // While editing, the employer's change is finished with Change State Id.
    if (!editing_) Command3_Click();
}

void FixaStateId::Command1_Click() {
    if (!hasEmployer()) return;
    // An id without a value reads as empty.
    oldStateId_ = Data1.Recordset().value(QStringLiteral("StateId")).toString();
    ui::MsgBox(QStringLiteral("The old state id is ") + oldStateId_ + QStringLiteral(". Change it to the new State Id number."));
    editing_ = true;
    Data1.setEnabled(false);
    Command1.setEnabled(false);
    Command3.setEnabled(false);
    Command2.setEnabled(true);
    mskStateId.SetFocus();
}

void FixaStateId::Command2_Click() {
    if (!editing_ || !hasEmployer()) return;
    const qint64 employer = Data1.Recordset().value(QStringLiteral("EmployerNo")).toLong();
    const QString newId = mskStateId.boundValue().toString();
    std::optional<StateIdRepair> done;
    try {
        ui::HourglassScope hourglass;
        ui::RunProgress progress(QStringLiteral("State ID repair"));
        progress.doing(QStringLiteral("Changing the state id of the employer's rows"));
        done = repairStateId(Data1.DatabaseName(), employer, oldStateId_, newId);
    } catch (const VbError& e) {
        reportUnexpected(e, QString(), QStringLiteral("No state id was changed."));
    }
    // Show what is stored now, on the same employer.
    try {
        Data1.Refresh();
        Data1.Recordset().FindFirst(QStringLiteral("[EmployerNo] = ?"), {Value(employer)});
        Data1.showCurrentRow();
    } catch (const VbError& e) {
        reportUnexpected(e);
    }
    browse();
    if (done) {
        ui::MsgBox(repairCompletedText(*done));
        Command3.SetFocus();
    }
}

void FixaStateId::Command3_Click() {
    showScreen(screens::frmW2UtilityMenu);
    Unload();
}

}  // namespace tw::utilities
