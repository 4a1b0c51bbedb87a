#pragma once
// What one 1099 amount screen is made of: its identity, captions and tool
// tips, its entry fields (each bound to a Dollars column whose kind and limits
// come from the box map), the values Add puts into a new row, its field-entry
// chain with the gates on it, its checks at Save and the few wordings and
// behaviours that differ between form types. The frame (AmountScreen) does
// everything else the same way for every form type.
#include <QString>
#include <functional>
#include <vector>

namespace tw::ui {
class Control;
}

namespace tw::f1099 {

class AmountScreen;

// What Enter in the corrected-return box does while Save cannot take the
// focus (with Save enabled it always moves to Save).
enum class CheckEnter {
    Stay,          // nothing happens
    MessageClose,  // "Error 5 - ..." (title "Add/Edit Record Error"), then the focus to Close
    ToClose,       // the focus to Close, without a message
};

// A rule run on Enter in a field before the chain moves on: true lets the
// focus move to the next field, false keeps it where it is.
using EnterRule = std::function<bool(AmountScreen&, ui::Control&)>;
// A check at Save: false ends Save with the record still pending.
using SaveCheck = std::function<bool(AmountScreen&)>;
// A step of the screen's own at Load or after Add's defaults.
using ScreenStep = std::function<void(AmountScreen&)>;

// One entry field of the screen (the corrected-return box Check1 is the
// frame's own). The kind, the limits and the default width come from the
// box map slot of `column` for the screen's form type; the account number
// (column PayerAcct) is a text of 20.
struct AmountField {
    QString control;   // the control's name, reached by name from outside
    QString column;    // the Dollars column it is bound to
    QString label;     // the caption of its label; empty: no label
    QString toolTip;
    // The mask of a text field; empty: the mask of the slot's kind (">C" for
    // a code, ">CC/" and the id positions for a state and number, ...).
    QString mask;
    int row = 0;            // the line of the screen it stands on (fields of one line left to right)
    bool hidden = false;    // never shown, never takes the focus
    bool disabled = false;  // disabled at design; Add does not enable it unless listed
    EnterRule onEnter;      // a gate, or nothing
    QString label2;         // a second caption line under the first
    // A date field's range as YYYYMMDD; empty: the tax year, 1 January to
    // 31 December (platform/core/TaxYear.h).
    QString dateMin, dateMax;
};

struct AmountScreenConfig {
    // Its identity, from the registry.
    QString formName;   // "frm1099MiscDE"
    QString formType;   // "1099-MISC"
    QString code;       // Dollars.FormNo
    QString caption;
    bool maximized = true;
    bool movable = false;

    QString navigatorCaption;
    QString navigatorToolTip = QStringLiteral("|< = First record, < = Previous record, > = Next record, >| = Last record");

    // The per-payee print form Print shows (from the registry), and the button.
    QString printForm;
    QString printCaption;

    // Tool tips of the command bar.
    QString addToolTip, deleteToolTip, editToolTip, printToolTip;
    QString saveToolTip = QStringLiteral("Click to Save the current record after adding or editing it.");
    QString closeToolTip = QStringLiteral("Click to close this screen and return to the Payee's data entry screen");

    // The header's labels: payer line, then payee line.
    QString payerLabel = QStringLiteral("Payer:"), payerTaxIdLabel = QStringLiteral("TaxID No:"),
            payerNoLabel = QStringLiteral("Payer No:");
    QString payeeLabel = QStringLiteral("Payee Name:"), payeeTaxIdLabel = QStringLiteral("TaxID No:"),
            payeeNoLabel = QStringLiteral("Payee No:");

    // The entry fields in screen order, the account number field among them.
    std::vector<AmountField> fields;
    QString accountControl;  // the field bound to PayerAcct
    // The field Add fills with the payer's StateID; empty: the field whose box
    // map slot copies it, if any.
    QString stateControl;

    QString checkCaption;
    QString checkToolTip;
    // The row the corrected-return box stands on (beside the account number).
    int checkRow = 0;

    QString firstField;  // the focus after Add and Edit
    QString editFirstField;  // the focus after Edit when it differs from firstField
    // The controls Add enables, in order (Check1 among them); empty: every
    // field not disabled at design, the hidden ones included, and Check1.
    std::vector<QString> addEnableList;
    // Add writes, after the keys, the account number and the state default,
    // the new-row values of the box map (BoxSlot::addValue) into their
    // fields, then these values: control, text.
    std::vector<std::pair<QString, QString>> addDefaults;
    bool addClearsCheck = false;
    ScreenStep afterAdd;   // a screen's own step at the end of Add's defaults
    ScreenStep afterLoad;  // a screen's own step at the end of Load
    // A screen's own settings of its fields at the end of building the
    // screen (what the field table does not say: a date field that may not
    // be empty, a field Tab passes by, ...).
    ScreenStep afterBuild;

    // The field-entry chain, by control name, ending with Check1; empty: the
    // visible, enabled fields in screen order, then Check1.
    std::vector<QString> chain;

    bool editDisablesClose = false;
    CheckEnter checkEnter = CheckEnter::Stay;
    // The corrected-return box returns to the window background when it
    // loses the focus (otherwise to the screen colour).
    bool checkLeavesWindowColor = false;

    // The checks of a save, in their order, before "Save this Record?": a
    // refused row stays pending in the edit state, asked nothing.
    SaveCheck saveChecks;

    QString saveFailedText = QStringLiteral("Unable to save the record. Add or Edit process being cancelled.");
    bool discardBeforeSaveFailedMessage = false;

    // Opened by the payee screen's Zoom: with records, whether the focus goes
    // to Close; without, the message shown (with its title; nullptr: none)
    // before the empty state, and the entry fields disabled in it.
    bool zoomFocusesClose = false;
    const char* zoomEmptyMessage = nullptr;
    const char* zoomEmptyTitle = nullptr;
    std::vector<const char*> zoomEmptyFields;
};

}  // namespace tw::f1099
