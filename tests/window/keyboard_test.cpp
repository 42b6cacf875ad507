// A whole game played with the keyboard alone, through the real hint dialog
// and the real message boxes.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "engine/catalogue.h"
#include "tests/window/qstring_printer.h"
#include "tests/window/window_fixture.h"

namespace quorvane::testing {
namespace {

class KeyboardGameTest : public ActiveWindowTest<AppDialogs> {
protected:
    // A key as the user types it: after what the window system had queued
    // before it, to whatever holds the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QCoreApplication::processEvents();
        send(key, modifiers);
    }
    static void send(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    static QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // A key whose modal window, if it opens one, is closed by Enter on
    // whatever has its focus; what it was is recorded in `answered`, and
    // "(none)" when the key opened nothing. An access key presses its button
    // a moment later, as a click the user can see: wait for that box.
    enum class Opens { AtOnce, Later };
    void pressAndAnswer(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        Opens opens = Opens::AtOnce)
    {
        QCoreApplication::processEvents();
        const auto before = answered.size();
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            watch.stop();
            EXPECT_TRUE(QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }));
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus && focus->window() == modal) << "the box must hold the focus";
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                answered << box->text();
            else
                answered << modal->objectName();
            QTest::keyClick(focus ? focus : modal, Qt::Key_Return);
        });
        watch.start();
        send(key, modifiers);
        if (opens == Opens::Later)
            EXPECT_TRUE(QTest::qWaitFor([&] { return answered.size() > before; }));
        else
            QCoreApplication::processEvents();
        watch.stop();
        if (answered.size() == before)
            answered << QStringLiteral("(none)");
    }
    QRadioButton* option(const char* group, int i) const
    {
        return form->findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(i));
    }

    QStringList answered;
};

// Guards against a game that needs the mouse somewhere: an option group the
// arrows cannot change, a dialog or box that Enter does not close, or a
// focus that is lost after a box closes.
TEST_F(KeyboardGameTest, PlaysAWholeGame)
{
    ASSERT_EQ(focusName(), QStringLiteral("optScenario(0)"));

    // Scenario: Down selects Sun Signs and starts its series.
    random.push(ScriptedRandom::forPicture(3));
    press(Qt::Key_Down);
    EXPECT_TRUE(option("optScenario", 1)->isChecked());
    EXPECT_EQ(focusName(), QStringLiteral("optScenario(1)"));

    // Skill: Tab reaches the group at Advanced; Up twice gives Beginner.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("optSkill(2)"));
    random.push({0.0f, 0.0f});
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_TRUE(option("optSkill", 0)->isChecked());
    EXPECT_EQ(form->game().intChoices(), 4);

    // Choices: the new series selected none, so Tab reaches the first
    // choice and Space selects it, opening the hint, which Enter closes.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("optName(0)"));
    pressAndAnswer(Qt::Key_Space);
    EXPECT_EQ(answered, QStringList{QStringLiteral("frmMsg")});
    EXPECT_TRUE(option("optName", 0)->isChecked());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Down selects the next choice, with the hint each time; at Beginner it
    // stops at the fourth, the last in play.
    answered.clear();
    for (int i = 0; i < 4; ++i) {
        pressAndAnswer(Qt::Key_Down);
    }
    EXPECT_TRUE(option("optName", 3)->isChecked());
    EXPECT_EQ(answered, (QStringList{QStringLiteral("frmMsg"), QStringLiteral("frmMsg"),
                                     QStringLiteral("frmMsg"), QStringLiteral("(none)")}))
        << "Down from the fourth choice must not reach a disabled one";

    // Alt+C checks; Enter closes the outcome. One hit, then one miss.
    answered.clear();
    random.push(ScriptedRandom::forPick(3, 4));
    pressAndAnswer(Qt::Key_C, Qt::AltModifier, Opens::Later);
    random.push(ScriptedRandom::forPick(0, 4));
    pressAndAnswer(Qt::Key_C, Qt::AltModifier, Opens::Later);
    const QString wrong = QStringLiteral("Wrong !\r\nQuorvane's choice is %1\r\nYour Choice was %2")
                              .arg(QString::fromStdString(itemCaption(Scenario::SunSigns, 0)),
                                   QString::fromStdString(itemCaption(Scenario::SunSigns, 3)));
    EXPECT_EQ(answered, (QStringList{QStringLiteral("Correct !"), wrong}));
    EXPECT_EQ(form->game().intTries(), 2);
    EXPECT_EQ(form->game().intCorrect(), 1);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblInfo"))->text(),
              QStringLiteral("1 correct out of 2 tries"));
    // Once the window system has handed the keys back, the focus is where
    // the player left it.
    QCoreApplication::processEvents();
    EXPECT_EQ(focusName(), QStringLiteral("optName(3)"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
