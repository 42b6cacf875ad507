// GoogleTest over a QApplication, set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "ui/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    quorvane::fonts::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
