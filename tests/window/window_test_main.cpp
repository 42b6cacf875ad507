// GoogleTest over a QApplication, set up by the program's own set-up.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/platform/application.h"
#include "ui/platform/platform.h"

int main(int argc, char** argv)
{
    quorvane::platform::beforeApplication();
    QApplication app(argc, argv);
    quorvane::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
