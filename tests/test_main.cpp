// Test entry: one QApplication for the whole run, headless.
#include "platform/core/FileMode.h"
#include "platform/db/Connection.h"
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The files the tests make are made as the program makes them.
    tw::useFileCreationMask();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwell 1099/W-2"));
    // The screens draw with the faces the program draws them with.
    tw::ui::useScreenFonts();
    // A lock held for good is met after a tenth of a second rather than the
    // two seconds a user waits; tests of the wait itself set their own.
    tw::db::Connection::setLockWait(100);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
