// The one main of every GoogleTest binary: a Qt application on the offscreen platform.
#include "app/PasswordHash.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir runtime;
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    UseMinimumPasswordHashCost();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
