// The program's real start-up path, up to the first paint of Form1.
#include <QApplication>
#include <QLocale>

#include "engine/module1.h"
#include "engine/random.h"
#include "links/links.h"
#include "tests/bench/first_paint.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/form1.h"
#include "ui/forms/messageboxes.h"
#include "ui/platform/application.h"
#include "ui/platform/platform.h"
#include "ui/platform/sharpartwork.h"

int main(int argc, char* argv[])
{
    // Both calls come before the QApplication is made, as in the program's own start-up; moving
    // either after it would time a different path.
    quorvane::platform::beforeApplication();
    quorvane::withholdSharpArtwork();
    QApplication app(argc, argv);
    // This runs only once the application object exists, and before any engine or form object is
    // built.
    quorvane::setUpApplication();

    quorvane::Module1 module1;
    quorvane::MtRandom random;
    quorvane::DesktopUrlOpener opener;
    quorvane::Links links(opener);
    quorvane::QtMessageBoxes messageBoxes;
    quorvane::AppDialogs dialogs(module1, links);

    // The decimal point comes from the default QLocale as a string, as the program passes it.
    quorvane::Form1 form1(random, module1, links, messageBoxes, dialogs,
                          QLocale().decimalPoint().toStdString());
    // The filter goes on before show() so the first paint is not missed; exec() returns right
    // after it.
    QuitAfterFirstPaint quit(&form1);
    form1.show();
    return app.exec();
}
