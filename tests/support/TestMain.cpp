// The one main of every GoogleTest binary: a Qt application on the offscreen platform, the key
// store of the Secret Service that scripts/test starts (a service name of the process's own),
// when it runs, and no spreadsheet program to start from an export.
#include "app/KeyStore.h"
#include "app/PasswordHash.h"
#include "support/NoSpreadsheet.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir runtime;
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    UseMinimumPasswordHashCost();
    std::optional<DesktopKeyStore> keys;
    if (std::getenv("VJ_TEST_SECRET_SERVICE")) {
        keys.emplace(QStringLiteral("Vessa Jux tests %1").arg(QCoreApplication::applicationPid()),
                     10000);
        SetKeyStore(&*keys);
    }
    const NoSpreadsheet noSpreadsheet;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    SetKeyStore(nullptr);
    return result;
}
