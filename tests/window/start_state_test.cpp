// The window as the player first sees it, after Form_Load.
#include <QApplication>

#include "tests/window/window_fixture.h"

namespace quorvane::testing {
namespace {

// Guards against a start-up that leaves the captions "name", the initial
// selection (Beginner) or lblScore's initial text on the board, or that shows
// the hint while the engine makes its own selections.
TEST_F(WindowTest, StartsInTarotAtAdvancedWithChariotSelected)
{
    const char* tarot[] = {"Chariot", "Death",   "Devil",     "Emperor",    "Empress",        "Fool",
                           "Hanged Man", "Hermit", "Hierophant", "High Priestess", "Judgement", "Justice"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(option("optName", i)->text(), QLatin1String(tarot[i]));
        EXPECT_TRUE(option("optName", i)->isEnabled());
        EXPECT_EQ(option("optName", i)->isChecked(), i == 0);
    }
    EXPECT_TRUE(option("optScenario", 0)->isChecked());
    EXPECT_FALSE(option("optScenario", 1)->isChecked());
    EXPECT_FALSE(option("optScenario", 2)->isChecked());
    EXPECT_FALSE(option("optSkill", 0)->isChecked());
    EXPECT_FALSE(option("optSkill", 1)->isChecked());
    EXPECT_TRUE(option("optSkill", 2)->isChecked());

    EXPECT_EQ(text("lblScore"), QString());
    EXPECT_EQ(text("lblInfo"), QStringLiteral("Guess the correct item !"));
    EXPECT_FALSE(child<QLabel>(QStringLiteral("Label1"))->isVisible());
    EXPECT_EQ(shownPictureKey(), picture(0, 7).cacheKey());
    EXPECT_EQ(markedEntries(), (std::vector<std::string>{"mnuTarot", "mnuSkill2"}));

    EXPECT_EQ(dialogs.hints, 0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(random.seedings(), 1);
    EXPECT_EQ(form->game().intChoices(), 12);
    EXPECT_EQ(form->game().intTries(), 0);
}

// Guards against picture lists that are missing, misnamed or not owned by
// the window.
TEST_F(WindowTest, OwnsBothPictureListsUnderTheirNames)
{
    for (int list = 0; list < 2; ++list) {
        auto* images = form->findChild<ImageList*>(QStringLiteral("ImageList1(%1)").arg(list));
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(images->parent(), form.get());
        EXPECT_EQ(images->ListImages().Count(), 12);
    }
}

// Guards against a hint dialog that opens for the engine's selections but not
// for the player's, or that is not owned by the main window.
TEST_F(WindowTest, PlayersSelectionOpensTheHintOverTheWindow)
{
    clickOption(option("optName", 4));
    EXPECT_TRUE(option("optName", 4)->isChecked());
    EXPECT_FALSE(option("optName", 0)->isChecked());
    EXPECT_EQ(dialogs.hints, 1);
    EXPECT_EQ(dialogs.lastOwner, form.get());

    // Clicking the selected choice again selects nothing new.
    clickOption(option("optName", 4));
    EXPECT_EQ(dialogs.hints, 1);

    module.blnNoHint = kTrue;
    clickOption(option("optName", 5));
    EXPECT_EQ(dialogs.hints, 1);
}

}  // namespace
}  // namespace quorvane::testing

namespace quorvane::testing {
namespace {

// Guards against a window that opens with the focus on a push button, where
// Space or Enter would run a try or open a page unasked: the focus starts on
// the selected scenario, the first tab stop.
TEST_F(WindowTest, FocusStartsOnTheSelectedScenario)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "optScenario(0)");
}

}  // namespace
}  // namespace quorvane::testing
