// The three outcome boxes of a try, read on screen and by a screen reader.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "tests/window/qstring_printer.h"
#include "tests/window/window_fixture.h"
#include "ui/forms/messageboxes.h"

namespace quorvane::testing {
namespace {

// What one open box showed, and what a screen reader was given with it.
struct SeenBox {
    QString text;
    QString description;
    QSize size;
    QRect label;
    QRect icon;
    int buttons = 0;
};

class OutcomeBoxTest : public ActiveWindowTest<CountingDialogs> {
protected:
    // Presses "Check My Ability" and reads the box it opens.
    SeenBox check()
    {
        SeenBox seen;
        QTimer::singleShot(0, [&seen] { seen = readAndClose(); });
        form->findChild<QPushButton*>(QStringLiteral("cmdAns"))->click();
        return seen;
    }

    static SeenBox readAndClose()
    {
        SeenBox seen;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_NE(box, nullptr);
        if (!box)
            return seen;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        seen.text = box->text();
        seen.description = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        seen.size = box->size();
        seen.label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->geometry();
        seen.icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))->geometry();
        seen.buttons = static_cast<int>(box->buttons().size());
        box->done(0);
        return seen;
    }
};

// Guards against a score that a blind player never hears: the score labels
// take no focus, so each outcome box must carry their current texts as its
// accessible description, while its visible text stays as designed.
TEST_F(OutcomeBoxTest, EachBoxCarriesTheScoreForScreenReaders)
{
    // "Chariot" is selected at start.
    random.push(ScriptedRandom::forPick(0, 12));
    const SeenBox correct = check();
    EXPECT_EQ(correct.text, QStringLiteral("Correct !"));
    EXPECT_EQ(correct.description, QStringLiteral("100 %\n1 correct out of 1 tries"));

    random.push(ScriptedRandom::forPick(5, 12));
    const SeenBox wrong = check();
    EXPECT_EQ(wrong.text, QStringLiteral("Wrong !\r\nQuorvane's choice is Fool\r\nYour Choice was Chariot"));
    EXPECT_EQ(wrong.description, QStringLiteral("50 %\n1 correct out of 2 tries"));

    // A new series selects no choice: the refusal reads the empty score.
    random.push(ScriptedRandom::forPicture(1));
    QTest::mouseClick(form->findChild<QRadioButton*>(QStringLiteral("optScenario(1)")), Qt::LeftButton);
    const SeenBox refused = check();
    EXPECT_EQ(refused.text, QStringLiteral("Please select an option"));
    EXPECT_EQ(refused.description, QStringLiteral("Guess the correct item !"));
}

// Guards against a box too narrow for a title bar to show "Quorvane" beside
// its icon and three buttons, and against widening that moves the box's
// text, icon or button: the "Correct !" box keeps the layout of a plain box.
TEST_F(OutcomeBoxTest, TheCorrectBoxIsWideEnoughForItsTitle)
{
    random.push(ScriptedRandom::forPick(0, 12));
    const SeenBox correct = check();
    ASSERT_EQ(correct.text, QStringLiteral("Correct !"));
    EXPECT_GE(correct.size.width(), 160);

    SeenBox plain;
    QTimer::singleShot(0, [&plain] { plain = readAndClose(); });
    QMessageBox(QMessageBox::Information, QStringLiteral("Quorvane"), QStringLiteral("Correct !"),
                QMessageBox::Ok, form.get())
        .exec();
    EXPECT_LT(plain.size.width(), 160) << "the plain box is the narrow one";
    EXPECT_EQ(correct.size.height(), plain.size.height());
    EXPECT_EQ(correct.label.topLeft(), plain.label.topLeft());
    EXPECT_EQ(correct.icon, plain.icon);
    EXPECT_EQ(correct.buttons, 1);
}

}  // namespace
}  // namespace quorvane::testing
