/*
 * Behaviour tests of the game board, run through a harness h that each test parameter builds and
 * that stands in for the window. A test pushes scripted random draws before the step that consumes
 * them, drives the board with user selections, checks and direct engine calls, and then compares
 * captions, selections, enabled choices, menu marks, the picture, the label texts and the recorded
 * messages and hints. The helpers below gather the board's per-choice state into vectors, so each
 * expectation is a single comparison. The same tests run against every harness the parameter
 * supplies.
 */
#include "tests/shared/board_behaviour_tests.h"

#include <array>

namespace quorvane::testing {

namespace {

// Expected captions in choice order 0 to 11; the Numbers captions carry no padding.
const std::vector<std::string> kTarot = {"Chariot", "Death", "Devil", "Emperor", "Empress", "Fool",
                                         "Hanged Man", "Hermit", "Hierophant", "High Priestess",
                                         "Judgement", "Justice"};
const std::vector<std::string> kSunSigns = {"Aquarius", "Aries", "Cancer", "Capricorn",
                                            "Gemini", "Leo", "Libra", "Pisces",
                                            "Sagittarius", "Scorpio", "Taurus", "Virgo"};
const std::vector<std::string> kNumbers = {"1", "2", "3", "4", "5", "6",
                                           "7", "8", "9", "10", "11", "12"};

// Half-open: range(0, 4) gives {0, 1, 2, 3}, and from ≥ to gives an empty vector.
std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i < to; ++i)
        v.push_back(i);
    return v;
}

constexpr auto Name = OptionGroup::optName;
constexpr auto Skill = OptionGroup::optSkill;
constexpr auto Scen = OptionGroup::optScenario;

}  // namespace

void BoardBehaviour::start(std::initializer_list<float> startDraws)
{
    // Pushed before start, so the start-up consumes these draws in the order given.
    h->random().push(startDraws);
    h->start();
}

std::vector<std::string> BoardBehaviour::choiceCaptions() const
{
    std::vector<std::string> v;
    for (int i = 0; i < kItemCount; ++i)
        v.push_back(h->choiceCaption(i));
    return v;
}

std::vector<int> BoardBehaviour::selectedChoices() const
{
    std::vector<int> v;
    for (int i = 0; i < kItemCount; ++i)
        if (h->selected(Name, i))
            v.push_back(i);
    return v;
}

std::vector<int> BoardBehaviour::enabledChoices() const
{
    std::vector<int> v;
    for (int i = 0; i < kItemCount; ++i)
        if (h->choiceEnabled(i))
            v.push_back(i);
    return v;
}

std::vector<MenuMark> BoardBehaviour::checkedMarks() const
{
    std::vector<MenuMark> v;
    for (auto m : {MenuMark::mnuTarot, MenuMark::mnuSunsigns, MenuMark::mnuNumbers,
                   MenuMark::mnuSkill0, MenuMark::mnuSkill1, MenuMark::mnuSkill2})
        if (h->menuChecked(m))
            v.push_back(m);
    return v;
}

void BoardBehaviour::tryPick(int selection, int pick)
{
    // An already selected choice is not selected again, so repeated tries on one choice add no
    // user selection.
    if (!h->selected(Name, selection))
        h->userSelect(Name, selection);
    // The pick is scripted against the current number of choices, so it must lie below intChoices.
    h->random().push(ScriptedRandom::forPick(pick, h->game().intChoices()));
    h->userCheck();
}

// A start-up that forgets a step, selects in another order or lets its own
// selections show the hint leaves a board the user should never see.
TEST_P(BoardBehaviour, StartUpShowsAdvancedTarotWithChariotSelected)
{
    // Draws in order: picture 5 for the skill teaser, number 7 for the number teaser, then picture
    // 9 for the Tarot teaser, which is the one left showing.
    start({ScriptedRandom::forPicture(5), ScriptedRandom::forNumber(7), ScriptedRandom::forPicture(9)});

    EXPECT_EQ(h->random().seedings(), 1);
    // Skill teaser, its number teaser (no scenario selected yet), Tarot teaser.
    EXPECT_EQ(h->random().draws(), 3);
    EXPECT_EQ(h->picture(), (PictureRef{Scenario::Tarot, 9}));
    EXPECT_FALSE(h->label1Visible());
    // Label1 keeps the number teaser's caption even while it is hidden.
    EXPECT_EQ(h->caption(TextLabel::Label1), "07");

    EXPECT_EQ(choiceCaptions(), kTarot);
    EXPECT_EQ(enabledChoices(), range(0, 12));
    EXPECT_EQ(selectedChoices(), std::vector<int>{0});
    EXPECT_TRUE(h->selected(Skill, 2));
    EXPECT_FALSE(h->selected(Skill, 0));
    EXPECT_TRUE(h->selected(Scen, 0));
    EXPECT_EQ(checkedMarks(), (std::vector<MenuMark>{MenuMark::mnuTarot, MenuMark::mnuSkill2}));

    EXPECT_EQ(h->game().blnReady(), kTrue);
    EXPECT_EQ(h->game().intChoices(), 12);
    EXPECT_EQ(h->game().intTries(), 0);
    EXPECT_EQ(h->game().intCorrect(), 0);
    EXPECT_EQ(h->caption(TextLabel::lblScore), "");
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "Guess the correct item !");
    EXPECT_EQ(h->hintsShown(), 0);
    EXPECT_TRUE(h->messages().empty());
}

// ResetScore must start a new series and select choice 0 without the hint,
// and leave the rest of the board alone.
TEST_P(BoardBehaviour, ResetScoreSelectsChoiceZeroWithoutHint)
{
    start();
    h->userSelect(Skill, 1);
    // At skill 1, choice 5 against pick 2 makes one missed try.
    tryPick(5, 2);
    ASSERT_EQ(h->game().intTries(), 1);
    h->userSelect(Scen, 2);  // Numbers, nothing selected
    // Pick 3 of 8 is revealed as "04", one more than the index and padded to two digits.
    h->random().push(ScriptedRandom::forPick(3, 8));
    h->userSelect(Name, 7);
    h->userCheck();
    ASSERT_EQ(h->caption(TextLabel::Label1), "04");
    // Cleared, so that the enabled-state record checked below holds only what ResetScore did.
    h->clearRecords();

    h->game().ResetScore();

    EXPECT_EQ(selectedChoices(), std::vector<int>{0});
    EXPECT_EQ(h->hintsShown(), 0);
    EXPECT_EQ(h->game().blnReady(), kTrue);
    EXPECT_EQ(h->game().intTries(), 0);
    EXPECT_EQ(h->game().intCorrect(), 0);
    EXPECT_EQ(h->caption(TextLabel::lblScore), "");
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "Guess the correct item !");
    // ResetScore takes the picture away.
    EXPECT_FALSE(h->picture().has_value());
    // Not its business: Label1, captions, enabled states, marks, intChoices.
    EXPECT_TRUE(h->label1Visible());
    EXPECT_EQ(h->caption(TextLabel::Label1), "04");
    EXPECT_EQ(choiceCaptions(), kNumbers);
    EXPECT_EQ(enabledChoices(), range(0, 8));
    EXPECT_EQ(checkedMarks(), (std::vector<MenuMark>{MenuMark::mnuNumbers, MenuMark::mnuSkill1}));
    EXPECT_EQ(h->game().intChoices(), 8);
    EXPECT_TRUE(h->enabledChanges().empty());

    // Already selected choice 0: still no hint, and the user's next pick shows one.
    h->game().ResetScore();
    EXPECT_EQ(h->hintsShown(), 0);
    h->userSelect(Name, 3);
    EXPECT_EQ(h->hintsShown(), 1);
}

// Wrong or padded captions ("01"), or a scenario index read the wrong way.
TEST_P(BoardBehaviour, LoadItemCaptionsWritesTheCatalogueOfTheIndex)
{
    start();
    h->userSelect(Skill, 0);
    h->userSelect(Name, 2);
    const struct {
        Integer index;
        const std::vector<std::string>& captions;
    } cases[] = {{1, kSunSigns}, {0, kTarot}, {2, kNumbers}, {3, kNumbers}, {-1, kNumbers},
                 {32767, kNumbers}, {1, kSunSigns}};
    for (const auto& c : cases) {
        h->game().LoadItemCaptions(c.index);
        EXPECT_EQ(choiceCaptions(), c.captions) << "index " << c.index;
        EXPECT_EQ(selectedChoices(), std::vector<int>{2});
        EXPECT_EQ(enabledChoices(), range(0, 4));
    }
    // The single hint comes from the user's selection of choice 2; the caption reloads add none.
    EXPECT_EQ(h->hintsShown(), 1);
}

// EnableChoices must disable from the top down, then enable from 0 up, and
// touch nothing for 12.
TEST_P(BoardBehaviour, EnableChoicesOrder)
{
    start();
    using Changes = std::vector<std::pair<int, bool>>;
    const struct {
        int skill;
        Changes changes;
    } steps[] = {
        {1, {{11, false}, {10, false}, {9, false}, {8, false}}},
        {0, {{7, false}, {6, false}, {5, false}, {4, false}}},
        {2, {{4, true}, {5, true}, {6, true}, {7, true}, {8, true}, {9, true}, {10, true}, {11, true}}},
        {0, {{11, false}, {10, false}, {9, false}, {8, false}, {7, false}, {6, false}, {5, false}, {4, false}}},
        {1, {{4, true}, {5, true}, {6, true}, {7, true}}},
    };
    for (const auto& s : steps) {
        h->clearRecords();
        h->userSelect(Skill, s.skill);
        EXPECT_EQ(h->enabledChanges(), s.changes) << "skill " << s.skill;
        EXPECT_EQ(enabledChoices(), range(0, h->game().intChoices()));
    }
    h->clearRecords();
    // Called again when the enabled choices already match intChoices, it records no change.
    h->game().EnableChoices();
    EXPECT_TRUE(h->enabledChanges().empty());
}

// A try must reveal the pick in the scenario's own way and word the outcome
// exactly, for a hit and a miss in every scenario.
TEST_P(BoardBehaviour, TryRevealsComparesAndReports)
{
    const struct {
        int scenario;
        int selection, pick;
        std::optional<PictureRef> picture;
        std::string label1;  // empty: Label1 hidden
        std::string text;
        MessageIcon icon;
    } cases[] = {
        {0, 11, 0, PictureRef{Scenario::Tarot, 1}, "",
         "Wrong !\r\nQuorvane's choice is Chariot\r\nYour Choice was Justice", MessageIcon::Exclamation},
        {0, 3, 3, PictureRef{Scenario::Tarot, 4}, "", "Correct !", MessageIcon::Information},
        {1, 0, 11, PictureRef{Scenario::SunSigns, 12}, "",
         "Wrong !\r\nQuorvane's choice is Virgo\r\nYour Choice was Aquarius", MessageIcon::Exclamation},
        {1, 6, 6, PictureRef{Scenario::SunSigns, 7}, "", "Correct !", MessageIcon::Information},
        {2, 0, 11, std::nullopt, "12",
         "Wrong !\r\nQuorvane's choice is 12\r\nYour Choice was 1", MessageIcon::Exclamation},
        {2, 8, 8, std::nullopt, "09", "Correct !", MessageIcon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scenario " + std::to_string(c.scenario) + " pick " + std::to_string(c.pick));
        // A fresh harness for each case, so every case starts from the start-up board.
        h = GetParam()();
        start();
        if (c.scenario != 0)
            h->userSelect(Scen, c.scenario);
        const bool hit = c.selection == c.pick;
        tryPick(c.selection, c.pick);

        // The picture number is the pick plus one: pick 0 shows Tarot 1 and pick 11 shows Sun
        // Signs 12. Numbers shows no picture but the padded number, for example "09" for pick 8.
        EXPECT_EQ(h->picture(), c.picture);
        EXPECT_EQ(h->label1Visible(), !c.label1.empty());
        if (!c.label1.empty()) {
            EXPECT_EQ(h->caption(TextLabel::Label1), c.label1);
        }
        ASSERT_EQ(h->messages().size(), 1u);
        // A miss names the program's pick first and the user's choice second, on lines separated
        // by \r\n.
        EXPECT_EQ(h->messages()[0].text, c.text);
        EXPECT_EQ(h->messages()[0].icon, c.icon);
        EXPECT_EQ(h->messages()[0].title, "Quorvane");
        EXPECT_EQ(h->caption(TextLabel::lblScore), hit ? "100 %" : "0 %");
        EXPECT_EQ(h->caption(TextLabel::lblInfo),
                  hit ? "1 correct out of 1 tries" : "0 correct out of 1 tries");
        EXPECT_EQ(h->game().intTries(), 1);
        EXPECT_EQ(h->game().intCorrect(), hit ? 1 : 0);
        // A try changes no selection, caption, enabled state or mark.
        EXPECT_EQ(selectedChoices(), std::vector<int>{c.selection});
        EXPECT_EQ(choiceCaptions(), c.scenario == 0 ? kTarot : c.scenario == 1 ? kSunSigns : kNumbers);
        // All 12 choices stay enabled because the start-up skill level is 2.
        EXPECT_EQ(enabledChoices(), range(0, 12));
        EXPECT_EQ(h->game().blnReady(), kTrue);
    }
}

// The score must count over the series, to fifteen significant digits.
TEST_P(BoardBehaviour, ScoreFollowsTheSeries)
{
    start();
    const struct {
        int selection, pick;
        const char* score;
        const char* info;
    } tries[] = {
        {4, 4, "100 %", "1 correct out of 1 tries"},
        {4, 5, "50 %", "1 correct out of 2 tries"},
        {2, 0, "33.3333333333333 %", "1 correct out of 3 tries"},
        {2, 2, "50 %", "2 correct out of 4 tries"},
        {9, 9, "60 %", "3 correct out of 5 tries"},
        {9, 9, "66.6666666666667 %", "4 correct out of 6 tries"},
        {0, 1, "57.1428571428571 %", "4 correct out of 7 tries"},
    };
    for (const auto& t : tries) {
        tryPick(t.selection, t.pick);
        EXPECT_EQ(h->caption(TextLabel::lblScore), t.score);
        EXPECT_EQ(h->caption(TextLabel::lblInfo), t.info);
    }
}

// Checking with nothing selected must refuse without counting or drawing.
TEST_P(BoardBehaviour, NoSelectionIsRefused)
{
    start();
    // One try first, so the refusal below is also seen to leave the new series untouched.
    tryPick(1, 1);
    h->random().push(ScriptedRandom::forPicture(6));
    // The scenario change consumes picture 6 for its teaser, starts a new series and leaves no
    // choice selected.
    h->userSelect(Scen, 1);
    ASSERT_TRUE(selectedChoices().empty());
    h->clearRecords();
    // A snapshot of the draws; the refused check must consume none.
    const int draws = h->random().draws();

    h->userCheck();

    ASSERT_EQ(h->messages().size(), 1u);
    EXPECT_EQ(h->messages()[0].text, "Please select an option");
    EXPECT_EQ(h->messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(h->messages()[0].title, "Quorvane");
    EXPECT_EQ(h->random().draws(), draws);
    EXPECT_EQ(h->game().intTries(), 0);
    EXPECT_EQ(h->caption(TextLabel::lblScore), "");
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "Guess the correct item !");
    // The teaser from the scenario change stays, because the refusal reveals nothing.
    EXPECT_EQ(h->picture(), (PictureRef{Scenario::SunSigns, 6}));
    EXPECT_TRUE(selectedChoices().empty());
}

// Numbers reveal "01" to "08" at Intermediate but the message quotes the plain
// captions; a pick beyond the enabled choices must never happen.
TEST_P(BoardBehaviour, NumbersAtIntermediate)
{
    start();
    h->userSelect(Skill, 1);
    h->userSelect(Scen, 2);
    // Choice 7 against every pick from 0 to 7: only pick 7 is a hit, and the reveals run from "01"
    // to "08".
    for (int p = 0; p < 8; ++p) {
        tryPick(7, p);
        EXPECT_EQ(h->caption(TextLabel::Label1), "0" + std::to_string(p + 1));
        EXPECT_TRUE(h->label1Visible());
        EXPECT_FALSE(h->picture().has_value());
    }
    // Entry 6 is pick 6, quoted as "7", against choice 7, quoted as "8"; the plain captions are
    // used, not the padded reveal.
    EXPECT_EQ(h->messages()[6].text, "Wrong !\r\nQuorvane's choice is 7\r\nYour Choice was 8");
    EXPECT_EQ(h->messages()[7].text, "Correct !");

    // The highest draw picks choice 7, the last of eight, so this is a second hit: 2 of 9.
    h->random().push(ScriptedRandom::kTop);
    h->userCheck();
    EXPECT_EQ(h->caption(TextLabel::Label1), "08");
    EXPECT_EQ(h->messages().back().text, "Correct !");
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "2 correct out of 9 tries");
}

// The highest possible draw must still pick the last enabled choice at every
// level, and show picture 12 and number "11" as teasers.
TEST_P(BoardBehaviour, HighestDrawStaysInRange)
{
    start();
    for (int skill : {0, 1, 2}) {
        // The skill teaser consumes the highest draw and shows Tarot 12 whatever the level.
        h->random().push(ScriptedRandom::kTop);
        h->userSelect(Skill, skill);
        EXPECT_EQ(h->picture(), (PictureRef{Scenario::Tarot, 12}));
        const int n = h->game().intChoices();
        h->userSelect(Name, n - 1);
        h->random().push(ScriptedRandom::kTop);
        h->userCheck();
        // The highest pick reveals picture n, so 4, 8 and 12 at the three levels.
        EXPECT_EQ(h->picture(), (PictureRef{Scenario::Tarot, n}));
        EXPECT_EQ(h->messages().back().text, "Correct !");
    }
    h->random().push(ScriptedRandom::kTop);
    h->userSelect(Scen, 2);
    EXPECT_EQ(h->caption(TextLabel::Label1), "11");
    // In Numbers a skill change consumes two draws, and pending() confirms that both were used.
    h->random().push({ScriptedRandom::kTop, ScriptedRandom::kTop});
    h->userSelect(Skill, 1);
    EXPECT_EQ(h->caption(TextLabel::Label1), "11");
    EXPECT_EQ(h->random().pending(), 0u);
}

// A scenario change must rebuild captions, marks and teaser, start a new
// series and keep the skill level's enabled choices.
TEST_P(BoardBehaviour, ScenarioChange)
{
    start();
    h->userSelect(Skill, 0);
    tryPick(2, 2);
    h->clearRecords();

    int draws = h->random().draws();
    // Number 0 is revealed as "00", so the number teaser does not add one.
    h->random().push(ScriptedRandom::forNumber(0));
    h->userSelect(Scen, 2);
    EXPECT_EQ(h->random().draws(), draws + 1);
    EXPECT_EQ(choiceCaptions(), kNumbers);
    EXPECT_TRUE(h->label1Visible());
    EXPECT_EQ(h->caption(TextLabel::Label1), "00");
    EXPECT_FALSE(h->picture().has_value());
    EXPECT_EQ(checkedMarks(), (std::vector<MenuMark>{MenuMark::mnuNumbers, MenuMark::mnuSkill0}));
    EXPECT_TRUE(selectedChoices().empty());
    EXPECT_EQ(h->caption(TextLabel::lblScore), "");
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "Guess the correct item !");
    EXPECT_EQ(h->game().intTries(), 0);
    EXPECT_EQ(h->game().intCorrect(), 0);
    EXPECT_EQ(h->game().blnReady(), kTrue);
    // The skill 0 set of four enabled choices survives every scenario change; the empty record at
    // the end confirms that no enabled state was touched.
    EXPECT_EQ(enabledChoices(), range(0, 4));
    EXPECT_EQ(h->game().intChoices(), 4);

    draws = h->random().draws();
    h->random().push(ScriptedRandom::forPicture(12));
    h->userSelect(Scen, 1);
    EXPECT_EQ(h->random().draws(), draws + 1);
    EXPECT_EQ(choiceCaptions(), kSunSigns);
    EXPECT_FALSE(h->label1Visible());
    // A teaser may show an item whose choice is disabled.
    EXPECT_EQ(h->picture(), (PictureRef{Scenario::SunSigns, 12}));
    EXPECT_EQ(checkedMarks(), (std::vector<MenuMark>{MenuMark::mnuSunsigns, MenuMark::mnuSkill0}));
    EXPECT_EQ(enabledChoices(), range(0, 4));

    h->random().push(ScriptedRandom::forPicture(3));
    h->userSelect(Scen, 0);
    EXPECT_EQ(choiceCaptions(), kTarot);
    EXPECT_EQ(h->picture(), (PictureRef{Scenario::Tarot, 3}));
    EXPECT_EQ(checkedMarks(), (std::vector<MenuMark>{MenuMark::mnuTarot, MenuMark::mnuSkill0}));
    EXPECT_EQ(enabledChoices(), range(0, 4));
    EXPECT_TRUE(h->enabledChanges().empty());
    EXPECT_EQ(h->hintsShown(), 0);
    EXPECT_TRUE(h->messages().empty());
}

// A skill change must draw its picture teaser in every scenario, use a second
// draw for the number in Numbers, and leave captions and Label1 alone.
TEST_P(BoardBehaviour, SkillChange)
{
    start();
    h->random().push(ScriptedRandom::forPicture(2));
    h->userSelect(Scen, 1);
    tryPick(1, 1);
    h->clearRecords();

    int draws = h->random().draws();
    // The skill change consumes one draw, for its picture, even though Sun Signs is showing.
    h->random().push(ScriptedRandom::forPicture(11));
    h->userSelect(Skill, 0);
    EXPECT_EQ(h->random().draws(), draws + 1);
    EXPECT_EQ(h->picture(), (PictureRef{Scenario::SunSigns, 11}));
    EXPECT_FALSE(h->label1Visible());
    EXPECT_EQ(choiceCaptions(), kSunSigns);
    EXPECT_EQ(enabledChoices(), range(0, 4));
    EXPECT_EQ(checkedMarks(), (std::vector<MenuMark>{MenuMark::mnuSunsigns, MenuMark::mnuSkill0}));
    EXPECT_TRUE(selectedChoices().empty());
    EXPECT_EQ(h->game().intTries(), 0);
    EXPECT_EQ(h->caption(TextLabel::lblScore), "");
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "Guess the correct item !");

    // Consumed by the scenario change to Numbers, not by the skill change below.
    h->random().push(ScriptedRandom::forNumber(5));
    h->userSelect(Scen, 2);
    draws = h->random().draws();
    // The first draw (picture 12) is thrown away; the number comes from the second.
    h->random().push({ScriptedRandom::forPicture(12), ScriptedRandom::forNumber(9)});
    h->userSelect(Skill, 2);
    EXPECT_EQ(h->random().draws(), draws + 2);
    EXPECT_EQ(h->caption(TextLabel::Label1), "09");
    EXPECT_TRUE(h->label1Visible());
    EXPECT_FALSE(h->picture().has_value());
    EXPECT_EQ(choiceCaptions(), kNumbers);
    EXPECT_EQ(checkedMarks(), (std::vector<MenuMark>{MenuMark::mnuNumbers, MenuMark::mnuSkill2}));
    EXPECT_EQ(enabledChoices(), range(0, 12));
    EXPECT_EQ(h->game().blnReady(), kTrue);
    EXPECT_EQ(h->hintsShown(), 0);
}

// The hint must come only from the user's own selections, and never once the
// user switched it off, whatever the engine selects in between.
TEST_P(BoardBehaviour, HintOnlyOnUserSelections)
{
    start();
    EXPECT_EQ(h->hintsShown(), 0);
    // Each selection is a choice other than the one before (1 to 11, then 0), so all twelve show a
    // hint.
    for (int i = 0; i < kItemCount; ++i)
        h->userSelect(Name, (i + 1) % kItemCount);
    EXPECT_EQ(h->hintsShown(), 12);

    h->clearRecords();
    // Scenario and skill changes and ResetScore select choices through the engine, so none of them
    // may show the hint.
    for (int s : {2, 1, 0})
        h->userSelect(Scen, s);
    for (int k : {0, 1, 2})
        h->userSelect(Skill, k);
    h->game().ResetScore();
    EXPECT_EQ(h->hintsShown(), 0);
    h->userSelect(Scen, 1);
    h->userSelect(Name, 0);
    EXPECT_EQ(h->hintsShown(), 1);

    // Switched off, neither user selections nor level changes in between may show it.
    h->module().blnNoHint = kTrue;
    h->userSelect(Name, 5);
    h->userSelect(Skill, 0);
    h->userSelect(Name, 3);
    h->userSelect(Scen, 2);
    h->userSelect(Name, 1);
    EXPECT_EQ(h->hintsShown(), 1);

    h->module().blnNoHint = kFalse;
    h->userSelect(Name, 2);
    EXPECT_EQ(h->hintsShown(), 2);
}

// The 16-bit counters must never wrap: the try after 32767 is refused and the
// series stays on the board until a change starts a new one.
TEST_P(BoardBehaviour, TriesStopAt32767)
{
    start();
    h->userSelect(Name, 0);  // every draw is 0 once the script is empty: all hits
    // 32767 tries, all hits.
    for (int i = 0; i < 32767; ++i)
        h->userCheck();
    ASSERT_EQ(h->game().intTries(), 32767);
    ASSERT_EQ(h->game().intCorrect(), 32767);
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "32767 correct out of 32767 tries");
    h->clearRecords();
    const int draws = h->random().draws();

    // Try 32768 is refused before any draw, so the counters, the labels and the last picture
    // (Tarot 1, from pick 0) stay as they were.
    h->userCheck();

    ASSERT_EQ(h->messages().size(), 1u);
    EXPECT_EQ(h->messages()[0].text,
              "This series has reached 32767 tries. Change the scenario or the skill level to "
              "start a new series.");
    EXPECT_EQ(h->messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(h->messages()[0].title, "Quorvane");
    EXPECT_EQ(h->game().intTries(), 32767);
    EXPECT_EQ(h->game().intCorrect(), 32767);
    EXPECT_EQ(h->random().draws(), draws);
    EXPECT_EQ(h->caption(TextLabel::lblScore), "100 %");
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "32767 correct out of 32767 tries");
    EXPECT_EQ(h->picture(), (PictureRef{Scenario::Tarot, 1}));
    EXPECT_EQ(selectedChoices(), std::vector<int>{0});

    // The skill change starts a new series, so the next try counts again from 1.
    h->userSelect(Skill, 1);
    tryPick(0, 1);
    EXPECT_EQ(h->game().intTries(), 1);
    EXPECT_EQ(h->caption(TextLabel::lblInfo), "0 correct out of 1 tries");
}

}  // namespace quorvane::testing
