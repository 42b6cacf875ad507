// Tries played through the real buttons, in every scenario.
#include "tests/window/window_fixture.h"

namespace quorvane::testing {
namespace {

struct TryCase {
    const char* name;
    int scenario;
    int selection;
    int pick;
    const char* text;
    MessageIcon icon;
    const char* score;
    const char* info;
};

class TryTest : public WindowTest, public ::testing::WithParamInterface<TryCase> {};

// Guards against a reveal in the wrong place (picture list, picture number,
// Label1), score labels written after the box instead of before, and a box
// with the wrong text, icon or title.
TEST_P(TryTest, RevealsScoresAndReports)
{
    const TryCase& c = GetParam();
    if (c.scenario != 0) {
        random.push({0.0f});
        clickOption(option("optScenario", c.scenario));
        ASSERT_TRUE(option("optScenario", c.scenario)->isChecked());
    }
    clickOption(option("optName", c.selection));
    ASSERT_TRUE(option("optName", c.selection)->isChecked());

    random.push({ScriptedRandom::forPick(c.pick, 12)});
    // The board already shows the outcome while the box is open.
    QString scoreWhileOpen, infoWhileOpen;
    boxes.onShow = [&] {
        scoreWhileOpen = text("lblScore");
        infoWhileOpen = text("lblInfo");
    };
    auto* cmdAns = child<QPushButton>(QStringLiteral("cmdAns"));
    click(cmdAns);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(boxes.shown[0].icon, c.icon);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Quorvane"));
    EXPECT_EQ(boxes.shown[0].parent, form.get());
    EXPECT_EQ(scoreWhileOpen, QLatin1String(c.score));
    EXPECT_EQ(infoWhileOpen, QLatin1String(c.info));

    auto* label1 = child<QLabel>(QStringLiteral("Label1"));
    if (c.scenario == 2) {
        EXPECT_TRUE(label1->isVisible());
        EXPECT_EQ(label1->text(), QStringLiteral("%1").arg(c.pick + 1, 2, 10, QLatin1Char('0')));
        EXPECT_FALSE(pictureShown());
    } else {
        EXPECT_FALSE(label1->isVisible());
        EXPECT_EQ(shownPictureKey(), picture(c.scenario, c.pick + 1).cacheKey());
    }
    EXPECT_EQ(form->game().intTries(), 1);
    EXPECT_TRUE(option("optName", c.selection)->isChecked()) << "a try never changes the selection";
}

INSTANTIATE_TEST_SUITE_P(
    EachScenario, TryTest,
    ::testing::Values(
        TryCase{"TarotCorrect", 0, 5, 5, "Correct !", MessageIcon::Information, "100 %", "1 correct out of 1 tries"},
        TryCase{"TarotWrong", 0, 11, 0, "Wrong !\r\nQuorvane's choice is Chariot\r\nYour Choice was Justice",
                MessageIcon::Exclamation, "0 %", "0 correct out of 1 tries"},
        TryCase{"SunSignsCorrect", 1, 3, 3, "Correct !", MessageIcon::Information, "100 %",
                "1 correct out of 1 tries"},
        TryCase{"SunSignsWrong", 1, 11, 0, "Wrong !\r\nQuorvane's choice is Aquarius\r\nYour Choice was Virgo",
                MessageIcon::Exclamation, "0 %", "0 correct out of 1 tries"},
        TryCase{"NumbersCorrect", 2, 8, 8, "Correct !", MessageIcon::Information, "100 %",
                "1 correct out of 1 tries"},
        TryCase{"NumbersWrong", 2, 11, 6, "Wrong !\r\nQuorvane's choice is 7\r\nYour Choice was 12",
                MessageIcon::Exclamation, "0 %", "0 correct out of 1 tries"}),
    [](const ::testing::TestParamInfo<TryCase>& info) { return std::string(info.param.name); });

// Guards against a refused try that still counts, clears the picture or
// rewrites the labels, and against a refusal box with a title of its own.
TEST_F(WindowTest, TryWithoutSelectionIsRefusedAndChangesNothing)
{
    random.push({0.0f});
    clickOption(option("optSkill", 1));  // a new series leaves no choice selected
    for (int i = 0; i < 12; ++i)
        ASSERT_FALSE(option("optName", i)->isChecked());
    const qint64 teaser = shownPictureKey();
    const int drawsBefore = random.draws();

    click(child<QPushButton>(QStringLiteral("cmdAns")));

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Please select an option"));
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes.shown[0].title, QString()) << "the box carries the application title";
    EXPECT_EQ(form->game().intTries(), 0);
    EXPECT_EQ(text("lblScore"), QString());
    EXPECT_EQ(text("lblInfo"), QStringLiteral("Guess the correct item !"));
    EXPECT_EQ(shownPictureKey(), teaser);
    EXPECT_EQ(random.draws(), drawsBefore);
}

// Guards against reveal state leaking between tries: the number label must
// hide again for a picture scenario, and the picture must go for Numbers.
TEST_F(WindowTest, RevealAreaFollowsTheScenario)
{
    random.push({ScriptedRandom::forPick(4, 12)});
    clickOption(option("optScenario", 2));
    auto* label1 = child<QLabel>(QStringLiteral("Label1"));
    EXPECT_TRUE(label1->isVisible());
    EXPECT_EQ(label1->text(), QStringLiteral("04"));
    EXPECT_FALSE(pictureShown());

    random.push({ScriptedRandom::forPick(9, 12)});
    clickOption(option("optScenario", 1));
    EXPECT_FALSE(label1->isVisible());
    EXPECT_EQ(shownPictureKey(), picture(1, 10).cacheKey());
}

}  // namespace
}  // namespace quorvane::testing
