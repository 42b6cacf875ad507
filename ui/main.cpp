// Composition root: makes the application, the engine's collaborators and the
// main window, and wires them together.
#include <QApplication>
#include <QLocale>
#include <QScreen>

#include "engine/module1.h"
#include "engine/random.h"
#include "links/links.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/form1.h"
#include "ui/forms/messageboxes.h"
#include "ui/platform/application.h"
#include "ui/platform/nodisplay.h"
#include "ui/platform/placement.h"
#include "ui/platform/platform.h"
#include "ui/platform/sharpartwork.h"

int main(int argc, char* argv[])
{
    // The program reads no options of its own; the toolkit's work, and its
    // -style replaces the classic style.
    const QString style = quorvane::styleFromCommandLine(argc, argv);
    // Before the application makes its first resource look-up.
    quorvane::withholdSharpArtwork();
    quorvane::platform::beforeApplication();
    quorvane::NoDisplayGuard noDisplay;
    QApplication app(argc, argv);
    noDisplay.release();
    quorvane::setUpApplication(style);

    quorvane::Module1 module1;
    quorvane::MtRandom random;
    quorvane::DesktopUrlOpener opener;
    quorvane::Links links(opener);
    quorvane::QtMessageBoxes messageBoxes;
    quorvane::AppDialogs dialogs(module1, links);

    // Closing the window deletes it; an open About dialog keeps the run going
    // until it is closed too.
    auto* form1 = new quorvane::Form1(random, module1, links, messageBoxes, dialogs,
                                      QLocale().decimalPoint().toStdString());
    form1->setAttribute(Qt::WA_DeleteOnClose);
    form1->adjustSize();
    // The position given is that of the frame's top-left corner; the frame
    // itself is only known once the window is shown.
    form1->move(quorvane::startPosition(form1->screen()->availableGeometry(), form1->frameGeometry().size()));
    form1->show();
    return app.exec();
}
