// The stand-in board must behave as the window's option groups do, or the
// engine tests would pass against a board that never exists.
#include <gtest/gtest.h>

#include "tests/engine/test_board.h"
#include "tests/shared/board_behaviour_tests.h"

namespace quorvane::testing {

namespace {

std::unique_ptr<BoardHarness> makeTestBoardHarness()
{
    return std::make_unique<TestBoardHarness>();
}

// Logs each handler; the scenario handler selects a choice, as ResetScore does.
class Recorder final : public BoardHandlers {
public:
    explicit Recorder(TestBoard& b) : board(b) {}
    void optScenario_Click(Integer index) override
    {
        board.log.push_back("optScenario_Click " + std::to_string(index));
        board.setValue(OptionGroup::optName, 3, true);
        board.log.push_back("optScenario_Click done");
    }
    void optSkill_Click(Integer index) override
    {
        board.log.push_back("optSkill_Click " + std::to_string(index));
    }
    void optName_Click(Integer index) override
    {
        board.log.push_back("optName_Click " + std::to_string(index));
    }
    TestBoard& board;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(TestBoard, BoardBehaviour, ::testing::Values(&makeTestBoardHarness));

// A handler run after the selecting statement, or not at all, would hide the
// engine's reliance on nested handlers.
TEST(TestBoard, SelectingRunsTheHandlerNested)
{
    TestBoard board;
    Recorder handlers(board);
    board.setHandlers(&handlers);

    board.setValue(OptionGroup::optScenario, 1, true);

    const std::vector<std::string> expected = {
        "select optScenario 1", "optScenario_Click 1", "select optName 3", "optName_Click 3",
        "handler optName 3 end", "optScenario_Click done", "handler optScenario 1 end"};
    EXPECT_EQ(board.log, expected);
    EXPECT_TRUE(board.value(OptionGroup::optScenario, 1));
    EXPECT_TRUE(board.value(OptionGroup::optName, 3));
}

// Only the one option of the one group may be selected afterwards.
TEST(TestBoard, SelectingDeselectsTheRestOfTheGroupOnly)
{
    TestBoard board;
    EXPECT_TRUE(board.value(OptionGroup::optSkill, 0));  // as created
    board.setValue(OptionGroup::optName, 4, true);
    board.setValue(OptionGroup::optSkill, 2, true);
    board.setValue(OptionGroup::optName, 7, true);
    for (int i = 0; i < kItemCount; ++i)
        EXPECT_EQ(board.value(OptionGroup::optName, static_cast<Integer>(i)), i == 7) << i;
    EXPECT_FALSE(board.value(OptionGroup::optSkill, 0));
    EXPECT_TRUE(board.value(OptionGroup::optSkill, 2));
}

// Deselecting, re-selecting, captions and enabled states must run nothing,
// and disabling must not deselect.
TEST(TestBoard, OtherChangesRunNothing)
{
    TestBoard board;
    Recorder handlers(board);
    board.setHandlers(&handlers);
    board.setValue(OptionGroup::optName, 9, true);
    board.log.clear();

    board.setValue(OptionGroup::optName, 9, true);
    board.setChoiceEnabled(9, false);
    EXPECT_TRUE(board.value(OptionGroup::optName, 9));
    board.setChoiceCaption(9, "x");
    board.setValue(OptionGroup::optName, 9, false);
    board.setValue(OptionGroup::optSkill, 0, false);
    EXPECT_TRUE(board.log.empty());
    EXPECT_FALSE(board.value(OptionGroup::optName, 9));
    EXPECT_FALSE(board.value(OptionGroup::optSkill, 0));

    board.click(OptionGroup::optName, 9);  // disabled: the user cannot
    EXPECT_FALSE(board.value(OptionGroup::optName, 9));
    EXPECT_TRUE(board.log.empty());
}

}  // namespace quorvane::testing
