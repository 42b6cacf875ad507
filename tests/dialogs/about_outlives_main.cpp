// Guards against an About box that dies with the main window (Qt lets tool
// windows end with the last main window) or that keeps the program running
// once it is closed as well. Runs the real event loop, so it is its own
// program: exit code 0 when the run ended exactly when the About box closed.
#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <cstdio>

#include "engine/module1.h"
#include "links/links.h"
#include "recording_opener.h"
#include "ui/forms/dialogs.h"
#include "ui/platform/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quorvane::fonts::install(QLocale().decimalPoint());
    quorvane::Module1 module;
    RecordingOpener opener;
    quorvane::Links links(opener);
    quorvane::AppDialogs dialogs(module, links);

    QWidget form1;
    form1.setObjectName(QStringLiteral("Form1"));
    form1.show();
    dialogs.showAbout();

    QSignalSpy lastClosed(&app, &QGuiApplication::lastWindowClosed);
    bool aboutOutlivedMain = false;
    QTimer::singleShot(0, [&] {
        form1.close();
        QTimer::singleShot(0, [&] {
            QWidget* about = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("frmAbout") && w->isVisible())
                    about = w;
            aboutOutlivedMain = about && lastClosed.isEmpty();
            if (!about) {
                QCoreApplication::exit(2);
                return;
            }
            about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
    });
    const int rc = app.exec();
    const bool ok = rc == 0 && aboutOutlivedMain && lastClosed.count() == 1;
    std::printf("%s\n", ok ? "1 passed, 0 failed" : "0 passed, 1 failed");
    return ok ? 0 : 1;
}
