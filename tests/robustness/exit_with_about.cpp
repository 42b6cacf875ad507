// Leaving the main window while the About dialog is open, then using the
// dialog: the run goes on without the main window and ends cleanly. The
// sanitizer build turns any use of the deleted window into a failure.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/module1.h"
#include "tests/robustness/play_support.h"
#include "tests/window/doubles.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/form1.h"
#include "ui/forms/messageboxes.h"

namespace quorvane::testing {
namespace {

struct ExitWay {
    const char* name;
    std::function<void(Form1*)> leave;
};

// Guards against an About dialog whose links or closing reach into the
// deleted main window, and against a run that does not end once the About
// dialog closes after it.
TEST(ExitWithAbout, LinksStillWorkAndTheRunEndsCleanly)
{
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    const ExitWay ways[] = {
        {"cmdNav(1)", [](Form1* f) { QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("cmdNav(1)")), Qt::LeftButton); }},
        {"mnuexit", [](Form1* f) { f->findChild<QAction*>(QStringLiteral("mnuexit"))->trigger(); }},
        {"close box", [](Form1* f) { f->close(); }},
    };
    for (const ExitWay& way : ways) {
        SCOPED_TRACE(way.name);
        // The program's own objects, as main() makes them.
        SeededRandom random(7);
        Module1 module;
        RecordingUrlOpener opener;
        Links links(opener);
        QtMessageBoxes boxes;
        AppDialogs dialogs(module, links);

        QPointer<Form1> form = new Form1(random, module, links, boxes, dialogs, ".");
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
        // Some play first, so that the window has state to lose.
        module.blnNoHint = kTrue;
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("optName(3)")), Qt::LeftButton, {}, QPoint(6, 6));
        form->findChild<QAction*>(QStringLiteral("mnusoft"))->trigger();

        QPointer<QWidget> about;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmAbout") && w->isVisible())
                about = w;
        ASSERT_TRUE(about);

        bool formGone = false;
        bool linksOpened = false;
        QTimer::singleShot(0, [&] {
            way.leave(form.data());
            QTimer::singleShot(0, [&] {
                formGone = form.isNull();
                ASSERT_TRUE(about);
                QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("lblHomePage")), Qt::LeftButton, {}, QPoint(3, 3));
                QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("lblCoBrand")), Qt::LeftButton, {}, QPoint(3, 3));
                linksOpened = opener.opened.size() == 2 && opener.opened[0] == addressOf(&Links::OpenHomePage) &&
                              opener.opened[1] == addressOf(&Links::OpenCoBrandPage);
                QTest::keyClick(about.data(), Qt::Key_Escape);
            });
        });
        // Only a hung run reaches this; it fails the test rather than blocking it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        guard.start(60000);

        EXPECT_EQ(QApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(formGone);
        EXPECT_TRUE(linksOpened);
        EXPECT_TRUE(about.isNull()) << "the About dialog outlived its closing";
        EXPECT_EQ(liveDialogs(), 0);
    }
}

}  // namespace
}  // namespace quorvane::testing
