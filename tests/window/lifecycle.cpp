// The run ends when its last window closes, and not before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/module1.h"
#include "tests/window/doubles.h"
#include "ui/forms/form1.h"

namespace quorvane::testing {
namespace {

// Guards against Exit quitting the program while the modeless About dialog
// is open, and against a run that goes on once both windows are closed.
TEST(Lifecycle, ExitWithAboutOpenKeepsTheRunUntilAboutCloses)
{
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    ScriptedRandom random;
    Module1 module;
    RecordingUrlOpener opener;
    Links links(opener);
    RecordingMessageBoxes boxes;
    AppDialogs dialogs(module, links);

    QPointer<Form1> form = new Form1(random, module, links, boxes, dialogs, ".");
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));

    form->findChild<QAction*>(QStringLiteral("mnusoft"))->trigger();
    QPointer<QWidget> about;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible())
            about = w;
    ASSERT_TRUE(about) << "About Software opened no window";

    bool runningAfterExit = false;
    bool formGoneAfterExit = false;
    bool aboutClosed = false;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdNav(1)")), Qt::LeftButton);
        QTimer::singleShot(0, [&] {
            // The event loop still runs here: the About dialog keeps it going.
            runningAfterExit = true;
            formGoneAfterExit = form.isNull();
            aboutClosed = about->close();
        });
    });
    // Only a hung run reaches this; it fails the test rather than blocking it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
    guard.start(30000);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(runningAfterExit);
    EXPECT_TRUE(formGoneAfterExit);
    EXPECT_TRUE(aboutClosed);
}

}  // namespace
}  // namespace quorvane::testing
