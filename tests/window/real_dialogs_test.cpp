// The main window with the program's real hint dialog.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>

#include "tests/window/window_fixture.h"

namespace quorvane::testing {
namespace {

class RealHintTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    Module1 module;
    RecordingUrlOpener opener;
    Links links{opener};
    RecordingMessageBoxes boxes;
    AppDialogs dialogs{module, links};
};

// Guards against a window that opens the hint modelessly, opens it
// during start-up, or ignores the flag the dialog's check box sets.
TEST_F(RealHintTest, TickingTheBoxStopsTheHintForTheRun)
{
    Form1 form(random, module, links, boxes, dialogs, ".");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* hint = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(hint, nullptr);
        opened = true;
        EXPECT_EQ(hint->objectName(), QStringLiteral("frmMsg"));
        EXPECT_EQ(hint->windowModality(), Qt::ApplicationModal);
        hint->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
        hint->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    auto* choice = form.findChild<QRadioButton*>(QStringLiteral("optName(6)"));
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(choice->isChecked());
    EXPECT_EQ(module.blnNoHint, kTrue);

    // No dialog now: a modal one would block this click and fail the test.
    auto* other = form.findChild<QRadioButton*>(QStringLiteral("optName(2)"));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(6, other->height() / 2));
    EXPECT_TRUE(other->isChecked());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
