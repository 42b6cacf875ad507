#pragma once
// The board behaviour tests, written once against BoardHarness. A test binary
// runs them for its own board with
//   INSTANTIATE_TEST_SUITE_P(MyBoard, BoardBehaviour, ::testing::Values(&makeMyHarness));
// and links the object library quorvane_board_behaviour_tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/shared/board_harness.h"

namespace quorvane::testing {

class BoardBehaviour : public ::testing::TestWithParam<HarnessFactory> {
protected:
    void SetUp() override { h = GetParam()(); }

    // Starts the board; the values are the draws Form_Load makes (skill
    // teaser, number teaser since no scenario is selected yet, Tarot teaser).
    void start(std::initializer_list<float> startDraws = {});

    std::vector<std::string> choiceCaptions() const;
    std::vector<int> selectedChoices() const;
    std::vector<int> enabledChoices() const;
    std::vector<MenuMark> checkedMarks() const;
    // Tries at a pick (forced through the next draw) with a selection.
    void tryPick(int selection, int pick);

    std::unique_ptr<BoardHarness> h;
};

}  // namespace quorvane::testing
