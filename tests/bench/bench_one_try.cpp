// One try through the real button, its message box answered by the seam.
// Run under callgrind with collection limited to Game::cmdAns_Click.
#include <QApplication>
#include <QPushButton>

#include "engine/module1.h"
#include "engine/random.h"
#include "links/links.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/form1.h"
#include "ui/forms/messageboxes.h"
#include "ui/platform/application.h"

namespace {
// Counts the message boxes instead of showing them, so the try finishes without waiting on a modal
// box.
class AnsweredBoxes final : public quorvane::MessageBoxes {
public:
    void show(QWidget*, const QString&, quorvane::MessageIcon, const QString&, const QString&) override
    {
        ++shown;
    }
    int shown = 0;
};
// Drops every URL, so nothing outside the program is opened during the run.
class NoOpener final : public quorvane::UrlOpener {
public:
    void openUrl(const QUrl&) override {}
};
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quorvane::setUpApplication();

    quorvane::Module1 module1;
    quorvane::MtRandom random;
    NoOpener opener;
    quorvane::Links links(opener);
    AnsweredBoxes boxes;
    quorvane::AppDialogs dialogs(module1, links);
    // A fixed "." decimal point keeps the run the same under any locale.
    quorvane::Form1 form1(random, module1, links, boxes, dialogs, ".");
    form1.show();
    // Lets the shown window handle its pending events first, so they stay out of the measured
    // click.
    QApplication::processEvents();

    // click() emits the button's signal at once, so the whole try runs inside this call.
    form1.findChild<QPushButton*>(QStringLiteral("cmdAns"))->click();
    // Exit code 0 only when exactly one box went through the seam.
    return boxes.shown == 1 ? 0 : 1;
}
