// The chance statistics as the score labels' tool tip in the real window.
#include <QHelpEvent>
#include <QToolTip>

#include "engine/stats.h"
#include "tests/window/qstring_printer.h"
#include "tests/window/window_fixture.h"

namespace quorvane::testing {
namespace {

class ChanceTipTest : public WindowTest {
protected:
    // Plays tries with the selection left on choice 0; hit i says whether
    // try i picks it.
    void play(const std::vector<bool>& hits, int choices)
    {
        for (bool hit : hits) {
            random.push(ScriptedRandom::forPick(hit ? 0 : choices - 1, choices));
            click(child<QPushButton>(QStringLiteral("cmdAns")));
        }
    }
    static std::vector<bool> series(int hits, int tries)
    {
        std::vector<bool> v(static_cast<std::size_t>(tries), false);
        for (int i = 0; i < hits; ++i)
            v[static_cast<std::size_t>(i * tries / hits)] = true;
        return v;
    }
    QString tip(const char* label) const { return child<QLabel>(QLatin1String(label))->toolTip(); }
};

// Guards against tips that show before a series has tries, count the wrong
// series, or disagree between the two labels.
TEST_F(ChanceTipTest, FollowsTheSeriesOnBothLabels)
{
    EXPECT_EQ(tip("lblScore"), QString());
    EXPECT_EQ(tip("lblInfo"), QString());

    // Advanced: 5 hits in 24 is the least score below 0.05.
    play(series(5, 24), 12);
    ASSERT_EQ(text("lblInfo"), QStringLiteral("5 correct out of 24 tries"));
    const QString expected = QStringLiteral(
        "Chance alone: 1 in 12 (8.3 %). Scoring 5 or more out of 24 by guessing: "
        "p = 0.045 (critical ratio 2.22).");
    EXPECT_EQ(tip("lblScore"), expected);
    EXPECT_EQ(tip("lblInfo"), expected);

    // A new series at Beginner clears it, and the next tries count afresh
    // at the new chance rate.
    random.push(0.0f);
    clickOption(option("optSkill", 0));
    ASSERT_EQ(form->game().intTries(), 0);
    EXPECT_EQ(tip("lblScore"), QString());
    EXPECT_EQ(tip("lblInfo"), QString());
    clickOption(option("optName", 0));
    play(series(11, 24), 4);
    EXPECT_EQ(tip("lblInfo"),
              QStringLiteral("Chance alone: 1 in 4 (25 %). Scoring 11 or more out of 24 by guessing: "
                             "p = 0.021 (critical ratio 2.36)."));
}

// Guards against a tip that lags one try behind the labels, or that leaves
// out the warning for a short series.
TEST_F(ChanceTipTest, IsUpToDateWhileTheOutcomeIsShown)
{
    QString whileOpen;
    boxes.onShow = [&] { whileOpen = tip("lblScore"); };
    play({true}, 12);
    EXPECT_EQ(whileOpen, QStringLiteral("Chance alone: 1 in 12 (8.3 %). Scoring 1 or more out of 1 by "
                                        "guessing: p = 0.083 (critical ratio 3.32). Fewer than 10 tries "
                                        "are too few to tell skill from luck."));
    play({false}, 12);
    EXPECT_EQ(whileOpen, QString::fromStdString(chanceToolTip(1, 2, 12)));
}

// Guards against a tip that is set but never shown: the label's help event
// must bring it up as the tool tip window.
TEST_F(ChanceTipTest, ShowsAsTheToolTip)
{
    play(series(3, 12), 12);
    auto* score = child<QLabel>(QStringLiteral("lblScore"));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), score->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(score, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(chanceToolTip(3, 12, 12)));
    QToolTip::hideText();
}

// Guards against a tip that ignores the user's decimal separator, which the
// score label itself uses.
TEST(ChanceTipSeparator, UsesTheUsersSeparator)
{
    ScriptedRandom random;
    Module1 module;
    RecordingUrlOpener opener;
    Links links{opener};
    RecordingMessageBoxes boxes;
    CountingDialogs dialogs;
    Form1 form(random, module, links, boxes, dialogs, ",");
    auto* cmdAns = form.findChild<QPushButton*>(QStringLiteral("cmdAns"));
    for (int i = 0; i < 24; ++i) {
        random.push(ScriptedRandom::forPick(i % 5 == 0 ? 0 : 11, 12));
        cmdAns->click();
    }
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lblScore"))->toolTip(),
              QStringLiteral("Chance alone: 1 in 12 (8,3 %). Scoring 5 or more out of 24 by guessing: "
                             "p = 0,045 (critical ratio 2,22)."));
}

}  // namespace
}  // namespace quorvane::testing
