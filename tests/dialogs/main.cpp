// Widget tests need one application object for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "ui/platform/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A stray quit would end the nested loops of later modal tests.
    QApplication::setQuitOnLastWindowClosed(false);
    quorvane::fonts::install(QLocale().decimalPoint());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
