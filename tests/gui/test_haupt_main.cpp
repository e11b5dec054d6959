// The main window's widget tests: one application object with Qt's German texts loaded, as the
// program has them, on the offscreen platform unless the caller chose another. The user's
// configuration folder is a fresh temporary one, so the game's settings file the windows read
// and write (the difficulty, the dialogs' folders) is the test's own, never the user's. So is
// the data folder: the tests run in processes of their own, side by side, and on one folder
// they would wait for each other's lock on the statistics file, which under the sanitizers'
// slower run can outlast the wait a write allows and end in the message of a failed write.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Schrift.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir konfig, daten;
    if (!konfig.isValid() || !daten.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", konfig.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
    QApplication app(argc, argv);
    auto deutsch = DeutscheTexteLaden(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
