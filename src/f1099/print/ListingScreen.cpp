#include "ListingScreen.h"

#include "platform/print/PrintOutput.h"
#include "platform/ui/Controls.h"
#include "platform/core/VbError.h"

namespace tw::f1099 {

void placeOption(ui::OptionButton& option, int left, int top, int width, int height) {
    option.Move(left, top, width, height);
    option.setBackColor(ui::color::DesignColor);
}

void choosePrinter(ui::Control& next) {
    print::PrintOutput::showPrinterSetup();
    try {
        next.SetFocus();
    } catch (const VbError&) {
        // A control that cannot take the focus leaves it where it is.
    }
}

}  // namespace tw::f1099
