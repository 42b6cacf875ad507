// Baseline: an empty Qt Widgets window of the game window's size and flags,
// as tests/bench/bench_bare_window.cpp is on the desktop.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("Quorvane v1.0"));
    window.setFixedSize(501, 370 + 20);
    // In a browser show() fills the canvas with a top-level window; the game
    // keeps its designed size (ui/platform/platform_web.cpp), and so does this.
    window.showNormal();
    return app.exec();
}
