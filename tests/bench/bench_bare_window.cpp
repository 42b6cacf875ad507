// Baseline: an empty Qt Widgets window of the game window's size and flags.
#include <QApplication>
#include <QWidget>

#include "tests/bench/first_paint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("Quorvane v1.0"));
    window.setFixedSize(501, 370 + 20);
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
