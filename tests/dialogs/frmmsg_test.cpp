#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include "engine/module1.h"
#include "links/links.h"
#include "modal.h"
#include "recording_opener.h"
#include "ui/controls/icons.h"
#include "ui/forms/dialogs.h"

using namespace quorvane;

namespace {

// An owner window with one button, to see whether clicks reach it.
struct Owner {
    Owner()
    {
        window.setObjectName(QStringLiteral("Form1"));
        window.setGeometry(200, 150, 501, 370);
        probe = new QPushButton(QStringLiteral("probe"), &window);
        probe->setGeometry(10, 10, 80, 24);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    QPushButton* probe;
};

struct FrmMsgTest : ::testing::Test {
    Module1 module;
    RecordingOpener opener;
    Links links{opener};
    AppDialogs dialogs{module, links};
    Owner owner;

    // Shows the hint and runs action inside its modal loop; fails if no
    // frmMsg opened or if it is still open when action returns and
    // expectClosed is set.
    void showHint(std::function<void(QDialog*)> action)
    {
        auto ran = answerModal(QStringLiteral("frmMsg"), std::move(action));
        dialogs.showHint(&owner.window);
        EXPECT_TRUE(*ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

QPushButton* ok(QDialog* d) { return d->findChild<QPushButton*>(QStringLiteral("Command1")); }
QCheckBox* box(QDialog* d) { return d->findChild<QCheckBox*>(QStringLiteral("Check1")); }

// Closes the hint with OK unless a step already closed it.
void closeIfOpen(QDialog* d)
{
    if (d->isVisible())
        ok(d)->click();
}

}  // namespace

// Guards against controls placed, named or captioned other than drawn, and a
// bold label that wraps or clips its text.
TEST_F(FrmMsgTest, ControlsSitWhereDrawn)
{
    showHint([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Concentrate"));
        EXPECT_EQ(d->size(), QSize(359, 66));
        EXPECT_EQ(d->minimumSize(), d->maximumSize());

        ASSERT_TRUE(ok(d));
        EXPECT_EQ(ok(d)->geometry(), QRect(292, 42, 63, 21));
        EXPECT_EQ(ok(d)->text(), QStringLiteral("&OK"));
        EXPECT_FALSE(ok(d)->isDefault());
        EXPECT_FALSE(ok(d)->autoDefault());

        ASSERT_TRUE(box(d));
        EXPECT_EQ(box(d)->geometry(), QRect(10, 44, 177, 15));
        EXPECT_EQ(box(d)->text(), QStringLiteral("Don't display this message again"));
        // The whole caption is visible beside the indicator.
        QStyleOptionButton opt;
        opt.initFrom(box(d));
        opt.text = box(d)->text();
        const QRect text = box(d)->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box(d));
        EXPECT_GE(text.width(), box(d)->fontMetrics().horizontalAdvance(opt.text));

        auto* label = d->findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QStringLiteral("Concentrate hard and make a choice"));
        EXPECT_EQ(label->pos(), QPoint(56, 10));
        EXPECT_TRUE(label->font().bold());
        const QFontMetrics fm(label->font());
        EXPECT_GE(label->width(), fm.horizontalAdvance(label->text()));
        EXPECT_LT(label->height(), 2 * fm.lineSpacing());
        // Still inside the dialog, left of its right edge.
        EXPECT_LE(label->geometry().right(), 358);
        closeIfOpen(d);
    });
}

// Guards against a hint that is not a window of its own (no task-bar button),
// that can be minimised or maximised, that leaves the owner usable, or that
// opens away from its owner.
TEST_F(FrmMsgTest, IsApplicationModalWindowCentredOnOwner)
{
    showHint([this](QDialog* d) {
        EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(d->parentWidget(), nullptr);
        EXPECT_EQ(d->windowType(), Qt::Window);
        EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(d->windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
        ASSERT_TRUE(d->windowHandle());
        EXPECT_EQ(d->windowHandle()->transientParent(), nullptr);
        EXPECT_EQ(d->windowIcon().isNull(), appIcon().isNull());

        const QPoint delta = d->geometry().center() - owner.window.geometry().center();
        EXPECT_LE(delta.manhattanLength(), 2);

        // A click on the owner is refused while the hint is open.
        QSignalSpy probeClicks(owner.probe, &QPushButton::clicked);
        QWindow* w = owner.window.windowHandle();
        QTest::mouseClick(w, Qt::LeftButton, {}, owner.probe->geometry().center());
        EXPECT_EQ(probeClicks.count(), 0);
        EXPECT_TRUE(d->isVisible());
        closeIfOpen(d);
    });
    // Once closed, the owner takes clicks again.
    QSignalSpy probeClicks(owner.probe, &QPushButton::clicked);
    QTest::mouseClick(owner.window.windowHandle(), Qt::LeftButton, {},
                      owner.probe->geometry().center());
    EXPECT_EQ(probeClicks.count(), 1);
}

// Guards against a modal hint that leaves an open About dialog usable.
TEST_F(FrmMsgTest, BlocksAnOpenAboutDialog)
{
    dialogs.showAbout();
    QWidget* about = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmAbout") && w->isVisible())
            about = w;
    ASSERT_TRUE(about);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    auto* aboutOk = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    showHint([&](QDialog* d) {
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, aboutOk->geometry().center());
        EXPECT_TRUE(about->isVisible());
        EXPECT_TRUE(d->isVisible());
        closeIfOpen(d);
    });
    EXPECT_TRUE(about->isVisible());
    about->close();
}

// Guards against a box that keeps an earlier showing's state, or OK losing the
// focus it must hold when the dialog opens.
TEST_F(FrmMsgTest, EveryShowingStartsUntickedWithFocusOnOk)
{
    showHint([](QDialog* d) {
        QTest::mouseClick(box(d), Qt::LeftButton);
        QTest::mouseClick(box(d), Qt::LeftButton);
        ASSERT_FALSE(box(d)->isChecked());
        QTest::mouseClick(box(d), Qt::LeftButton);
        ASSERT_TRUE(box(d)->isChecked());
        ok(d)->click();
    });
    // The flag is not used to preset the box.
    ASSERT_EQ(module.blnNoHint, kTrue);
    showHint([](QDialog* d) {
        EXPECT_FALSE(box(d)->isChecked());
        EXPECT_EQ(d->focusWidget(), ok(d));
        closeIfOpen(d);
    });
}

// Guards against a flag written only on close, or not mirrored at every click
// (-1 ticked, 0 unticked, as 16-bit Booleans).
TEST_F(FrmMsgTest, FlagFollowsTheBoxAtEveryClick)
{
    showHint([this](QDialog* d) {
        QTest::mouseClick(box(d), Qt::LeftButton);
        EXPECT_EQ(module.blnNoHint, -1);
        QTest::mouseClick(box(d), Qt::LeftButton);
        EXPECT_EQ(module.blnNoHint, 0);
        // Space on the focused box is a click as well.
        box(d)->setFocus();
        QTest::keyClick(box(d), Qt::Key_Space);
        EXPECT_TRUE(box(d)->isChecked());
        EXPECT_EQ(module.blnNoHint, -1);
        EXPECT_TRUE(d->isVisible());
        ok(d)->click();
    });
    EXPECT_EQ(module.blnNoHint, kTrue);
}

// Guards against the keys QDialog gives a meaning the hint must not have
// (Escape rejecting, Enter pressing a default button from the box) and
// against the ways to close it not closing it.
TEST_F(FrmMsgTest, KeysAndCloseCommands)
{
    struct Case {
        const char* name;
        std::function<void(QDialog*)> act;
        bool closes;
    };
    const Case cases[] = {
        {"Enter on OK", [](QDialog* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); }, true},
        {"keypad Enter on OK",
         [](QDialog* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier); },
         true},
        {"Space on OK", [](QDialog* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Space); }, true},
        {"Alt+O",
         [](QDialog* d) {
             // An access key presses the button the animated way, a moment later.
             QTest::keyClick(d, Qt::Key_O, Qt::AltModifier);
             (void)QTest::qWaitFor([d] { return !d->isVisible(); });
         },
         true},
        {"mouse on OK", [](QDialog* d) { QTest::mouseClick(ok(d), Qt::LeftButton); }, true},
        {"close button / Alt+F4", [](QDialog* d) { d->close(); }, true},
        {"Escape", [](QDialog* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); }, false},
        {"Tab, then Enter on the box",
         [](QDialog* d) {
             QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
             ASSERT_EQ(d->focusWidget(), box(d));
             QTest::keyClick(d->focusWidget(), Qt::Key_Return);
             EXPECT_FALSE(box(d)->isChecked());
         },
         false},
        {"Tab twice comes back to OK",
         [](QDialog* d) {
             QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
             QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
             EXPECT_EQ(d->focusWidget(), ok(d));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        showHint([&](QDialog* d) {
            c.act(d);
            closed = !d->isVisible();
            closeIfOpen(d);
        });
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(module.blnNoHint, kFalse);
    }
}

// Guards against a dialog that outlives its showing (a leak, or a second
// instance found by name later).
TEST_F(FrmMsgTest, IsGoneOnceClosed)
{
    showHint([](QDialog* d) { ok(d)->click(); });
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmMsg"));
}
