// The backup dialogues on the screen the tests run on (CTest runs these at
// 1280 x 1024 and 1024 x 768): each opens with the focus shown on the
// folder's "..." button, the first step, and the folder field, which takes
// no typing, has the face of a field that takes no input with its folder
// readable.
#include "support/ScreenFit.h"
#include "support/TempFolder.h"
#include "utilities/BackupDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace tw::utilities {
namespace {

// The most frequent colour of `w` as drawn, inside its edge.
QColor faceOf(QWidget& w) {
    const QImage face = w.grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 3; y < face.height() - 3; ++y)
        for (int x = 3; x < face.width() - 3; ++x) ++counts[face.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

TEST(ScreenSizes, TheBackupDialoguesOpenWithTheFocusOnTheFolderButtonAndAFolderFieldThatTakesNoTyping) {
    TW_SKIP_ON_A_SMALL_SCREEN();
    test::TempCurrentFolder cwd;
    for (BackupDialog* dlg : {static_cast<BackupDialog*>(&ui::Forms::get<frmBUW2Dialog>()),
                              static_cast<BackupDialog*>(&ui::Forms::get<frmBUDialog>())}) {
        SCOPED_TRACE(dlg->name().toStdString());
        dlg->Show();
        dlg->activateWindow();
        for (int i = 0; i < 3; ++i) test::settleEvents();
        test::expectFitsTheScreen(*dlg);

        auto* browse = dlg->drvDrive1.findChild<QPushButton*>();
        ASSERT_NE(browse, nullptr);
        EXPECT_EQ(browse->text(), QStringLiteral("..."));
        EXPECT_EQ(QApplication::focusWidget(), browse);
        // The focus is seen: the button looks otherwise once it has lost it.
        const QImage focused = browse->grab().toImage();
        dlg->OKButton.setFocus();
        test::settleEvents();
        EXPECT_NE(browse->grab().toImage(), focused) << "no focus frame on the \"...\" button";

        auto* field = dlg->drvDrive1.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isReadOnly());
        const QPalette usual = QApplication::palette(field);
        const QColor face = faceOf(*field);
        EXPECT_EQ(face, usual.color(QPalette::Disabled, QPalette::Base)) << face.name().toStdString();
        EXPECT_NE(face, usual.color(QPalette::Active, QPalette::Base)) << "drawn as an entry field";
        const double lf = luminance(face), lt = luminance(field->palette().color(QPalette::Active, QPalette::Text));
        EXPECT_GE((std::max(lf, lt) + 0.05) / (std::min(lf, lt) + 0.05), 4.5) << "the folder reads";
        dlg->Unload();
        test::settleEvents();
    }
}

}  // namespace
}  // namespace tw::utilities
