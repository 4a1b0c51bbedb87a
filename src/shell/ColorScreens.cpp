/*
 * Runs a colour choice from loading the stored setting to saving a new one, for two screens that
 * differ only in the Design passed to the shared base. Loading reads the setting file and paints
 * the screen; Select puts the dialog's result in chosenColor_ and repaints; Save writes
 * chosenColor_ to the file. Nothing reaches the file before Save is confirmed. Save and Close both
 * unload the screen and then bring back the side's utility menu.
 */
#include "ColorScreens.h"
#include "ScreenColor.h"
#include "platform/core/VbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Screen.h"
#include "shell/ScreenNames.h"

#include <algorithm>
#include <exception>

namespace tw::shell {

namespace {

const QString SaveTitle = QStringLiteral("Change Background Color");
constexpr int ButtonHeightTw = 495;

QFont sansSerif(double points, bool bold = false) { return ui::screenFont(QStringLiteral("MS Sans Serif"), points, bold); }

// Places a control with its left and top edges and its size at fractions of
// the screen; buttons take the usual button height instead.
void place(ui::Control& c, double left, double top, double width, double height) {
    // The products are cut to whole units: 0.33 of a width of 15360 is 5068.8 and becomes 5068.
    const int w = ui::Screen::Width(), h = ui::Screen::Height();
    c.Move(int(left * w), int(top * h), int(width * w), int(height * h));
}
void placeButton(ui::CommandButton& b, double left, double top, double width) {
    const int w = ui::Screen::Width(), h = ui::Screen::Height();
    b.Move(int(left * w), int(top * h), int(width * w), ButtonHeightTw);
}

}  // namespace

// The base class is built before design_, so design.name is read before the move empties the
// parameter. The body must use design_, not design.
ColorScreen::ColorScreen(Design design) : ui::Form(design.name), design_(std::move(design)) {
    setCaption(design_.caption);
    setBackColor(ui::color::SysButtonFace);

    Label1.setFont(sansSerif(12));
    Label1.setBackColor(design_.label1Back);

    Label2.setCaption(design_.label2Text);
    Label2.setFont(sansSerif(design_.label2Font.points, design_.label2Font.bold));
    Label2.setWordWrap(true);
    Label2.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2.setBackColor(ui::color::SysButtonFace);
    // Hidden until Form_Load or Select decides whether the instructions show.
    Label2.hide();

    Label3.setCaption(design_.label3Text);
    Label3.setFont(sansSerif(design_.label3Font.points, design_.label3Font.bold));
    Label3.setWordWrap(true);
    Label3.setMargin(4);
    Label3.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3.setBackColor(design_.label3Back);

    for (ui::Label* l : {&Label1, &Label2, &Label3}) l->setTextInteractionFlags(Qt::NoTextInteraction);

    Command1.setCaption(design_.command1Caption);
    Command1.setToolTipText(design_.command1Tip);
    cmdSave.setToolTipText(design_.saveTip);
    cmdClose.setToolTipText(design_.closeTip);
    if (design_.command1IsDefault) Command1.setDefault(true);
    // The two calls chain: the second starts where the first ends, giving Select, Save, Close.
    setTabOrder(&Command1, &cmdSave);
    setTabOrder(&cmdSave, &cmdClose);

    Command1.Click = [this] { Command1_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// Works from the size of the screen, not of the form, so it can run before the form is maximized.
// Each label gets its width first, because the height of wrapped text depends on it.
void ColorScreen::placeControls() {
    place(Label1, 0.33, 0.25, 0.60, 0.06);
    if (design_.instructionsStay) {
        // Across the top, above the sample text, as tall as their text.
        place(Label2, 0.05, 0.04, 0.90, 0.20);
        // Replaces the height of 0.20 just set; only the width from that call is kept.
        Label2.resize(Label2.width(), Label2.heightForWidth(Label2.width()));
    } else {
        // This area runs from 0.10 to 0.43 of the height and so covers the sample text at 0.25 to
        // 0.31. That is why Label1 is hidden while these instructions show. The prompt starts
        // below it, at 0.45.
        place(Label2, 0.50, 0.10, 0.45, 0.33);
    }
    place(Label3, 0.40, 0.45, 0.55, 0.16);
    // The prompt has its own back colour on the 1099 screen: as tall as its
    // wrapped text, not more.
    Label3.resize(Label3.width(), Label3.heightForWidth(Label3.width()));
    placeButton(cmdClose, 0.75, 0.70, 0.18);
    placeButton(cmdSave, 0.55, 0.70, 0.18);
    // Select must end before Save begins at 0.55: a left edge of 0.175 ends at 0.475, and one of
    // 0.2 ends at 0.50.
    placeButton(Command1, design_.command1Left, 0.70, 0.30);
}

void ColorScreen::Form_Load() {
    // Each load forgets the former choice, so Save refuses until a colour is chosen again.
    chosenColor_ = 0;
    // Set before the file is read, so the early return below leaves the dialog a colour to start
    // from.
    screensColor_ = ui::color::DesignColor;
    placeControls();
    setWindowState(WindowState::Maximized);

    ui::VbColor setting;
    try {
        setting = readScreenColor(design_.colorFile);
    } catch (const VbError&) {
        // No setting (or one that cannot be read): the design colours stay,
        // without a message.
        Label1.show();
        Label3.show();
        Label2.setVisible(design_.instructionsStay);
        return;
    }
    screensColor_ = setting;
    // Only the labels listed for loading take the setting; one left out keeps the back colour from
    // the constructor.
    paint(setting, design_.paintedAtLoad);
    Label1.show();
    Label3.show();
    Label2.setVisible(design_.instructionsStay);
    if (design_.buttonsToFaceAtLoad) {
        // Save's back colour is not touched here, though it is shown with the other two.
        Command1.setBackColor(ui::color::SysButtonFace);
        cmdClose.setBackColor(ui::color::SysButtonFace);
        for (ui::CommandButton* b : {&Command1, &cmdSave, &cmdClose}) b->show();
    }
}

// The labels come as pointers to members, so a Design can name them before any screen object
// exists; they are resolved here against this screen.
void ColorScreen::paint(ui::VbColor c, const std::vector<LabelMember>& labels) {
    setBackColor(c);
    for (LabelMember m : labels) (this->*m).setBackColor(c);
}

// Gives the dialog the area to open beside, in global coordinates. The label can be taller than
// its text, so the smaller height counts: a label 300 high with 180 of text yields 180.
QRect ColorScreen::instructionsOnScreen() const {
    return QRect(Label2.mapToGlobal(QPoint(0, 0)),
                 QSize(Label2.width(), std::min(Label2.height(), Label2.heightForWidth(Label2.width()))));
}

void ColorScreen::Command1_Click() {
    // The instructions are in view while the dialog is open, which opens
    // beside them; the sample text shows again with the chosen colour.
    const bool promptWasVisible = Label3.Visible();
    Label1.hide();
    // Must come before the dialog call, whose last argument is measured from this label where it
    // stands.
    Label2.show();
    if (design_.promptHidesWhileChoosing) Label3.hide();

    // The dialog works on a copy, so neither cancelling nor an exception can change chosenColor_.
    ui::VbColor chosen = chosenColor_;
    try {
        if (ui::dialogs().chooseColorBeside(chartStartColor(), chosen, instructionsOnScreen())) chosenColor_ = chosen;
    } catch (const std::exception&) {
        // The dialog itself failed: nothing was chosen and nothing repaints;
        // the screen looks as it did before Select.
        Label1.show();
        Label2.setVisible(design_.instructionsStay);
        Label3.setVisible(promptWasVisible);
        ui::MsgBox(QStringLiteral("You canceled the color dialog box."));
        return;
    }

    // A cancelled dialog repaints with the colour chosen before (black when
    // nothing was chosen yet on this screen).
    paint(chosenColor_, design_.paintedAfterChoice);
    Label1.show();
    Label2.setVisible(design_.instructionsStay);
    // Matches the hiding above; where the prompt stayed in view, its visibility is left alone.
    if (design_.promptHidesWhileChoosing) Label3.show();
}

void ColorScreen::cmdSave_Click() {
    // Zero stands both for black and for no choice yet, so black can't be saved. This also stops
    // Save after a first dialog was cancelled and the screen was painted black.
    if (chosenColor_ == 0) {
        ui::MsgBox(QStringLiteral("Either you did not specify a new background color, or the background color selected is "
                                  "Black. Please try selecting another color."),
                   ui::mb::OKOnly, QStringLiteral("Change Background Color."));
        return;
    }
    // Any answer but Yes keeps the screen open with chosenColor_ intact, so Save can be pressed
    // again without a new choice.
    if (ui::MsgBox(QStringLiteral("Are you happy with your new color selection?"), ui::mb::YesNo, SaveTitle) != ui::mb::Yes) {
        ui::MsgBox(QStringLiteral("Click on Select new background color and select another color."), ui::mb::OKOnly, SaveTitle);
        return;
    }
    // Only the write is guarded. When it fails, the return below skips Unload and the choice is
    // kept for another try.
    try {
        writeScreenColor(design_.colorFile, chosenColor_);
    } catch (const VbError& e) {
        // The former setting is still whole (the file is replaced only by a
        // complete write); the screen stays open so the user can try again
        // or close.
        ui::MsgBox(QStringLiteral("The new background color could not be saved.\n\nError %1: %2 (%3)\n\n"
                                  "The former color setting is unchanged.")
                       .arg(e.number())
                       .arg(e.description(), e.source().isEmpty() ? design_.colorFile : e.source()),
                   ui::mb::OKOnly | ui::mb::Exclamation, SaveTitle);
        return;
    }
    // The menu's name is read from design_ after this call, so unloading must leave the object
    // alive.
    Unload();
    showUtilityMenu();
}

// Drops an unsaved choice without asking.
void ColorScreen::cmdClose_Click() {
    Unload();
    showUtilityMenu();
}

void ColorScreen::showUtilityMenu() {
    // When no form is found under that name, nothing is shown and no error is raised.
    if (ui::Form* f = ui::Forms::getByName(design_.utilityMenu)) f->Show();
}

// ---- The two screens ----

frmColorW2::frmColorW2()
    : ColorScreen({
          screens::frmColorW2,
          QStringLiteral("Tarnwell W-2 Color Change Utility"),
          W2ColorFile,
          screens::frmW2UtilityMenu,
          QStringLiteral("Select a new background color from the color chart. It is recommended that you select one of "
                         "the Basic Colors. After you have selected a new color, click on OK to close the color chart. If "
                         "you like the new color and can read the sample text, click on Save new color; Close leaves "
                         "the screens in their former color."),
          {12, false},
          QStringLiteral("Click on Select a new color, Save new color, or Close."),
          {13.5, false},
          ui::color::SysButtonFace,
          ui::color::SysButtonFace,
          QStringLiteral("Select a &new background color"),
          QStringLiteral("Click to change the Tarnwell W-2 screen' background color."),
          QString(),
          QStringLiteral("Click to close the Tarnwell W-2 Color Change Utility."),
          false,
          0.175,
          {&ColorScreen::Label1, &ColorScreen::Label2},
          {&ColorScreen::Label1, &ColorScreen::Label2},
          false,
          false,
          true,
      }) {}

// The values fill Design by position, so a field added or moved there must be matched in both
// constructors. Here the sample text and the instructions are painted at load, but the sample text
// and the prompt after a choice, since the instructions are hidden again by then.
frmCommon::frmCommon()
    : ColorScreen({
          screens::frmCommon,
          QStringLiteral("Tarnwell Color Change Utility"),
          ColorFile1099,
          screens::frm1099UtilityMenu,
          QStringLiteral("Select a new background color from the color chart. It is recommended that you select one of "
                         "the Basic colors. After you have selected a new color, click on OK to close the color chart. "
                         "Then click on Save new color.  When you are finished, click on the Close button."),
          {9.75, false},
          QStringLiteral("Click on Select a new color, Save new color,  or  click on Close to exit the Change Color "
                         "Utility."),
          {13.5, true},
          ui::color::SysMenu,
          ui::color::SysHighlightText,
          QStringLiteral("Select &new background color"),
          QStringLiteral("Click to change the screen's background color for this application."),
          QStringLiteral("Click to save the new background color."),
          QStringLiteral("Click to close the Change Color Utility and return to the utility menu."),
          true,
          0.2,
          {&ColorScreen::Label1, &ColorScreen::Label2},
          {&ColorScreen::Label1, &ColorScreen::Label3},
          true,
          true,
          false,
      }) {}

}  // namespace tw::shell
