#pragma once
// The test engine: series state and the procedures of the game board.
#include <string>

#include "engine/board.h"
#include "engine/module1.h"
#include "engine/random.h"
#include "engine/types.h"

namespace quorvane {

// The text shown in lblScore for correct out of tries (tries >= 1), with the
// user's decimal separator, e.g. "33.3333333333333 %".
std::string percentText(int correct, int tries, const std::string& decimalSeparator);
// Whole number with at least two digits ("07").
std::string twoDigits(int n);

extern const char* const kLimitMessage;

class Game final : public BoardHandlers {
public:
    Game(Board& board, RandomSource& random, Module1& module,
         std::string decimalSeparator = ".");

    // Load event of the window: seeds the generator and sets the start state.
    void Form_Load();
    // One try: the "Check My Ability" command.
    void cmdAns_Click();

    void optScenario_Click(Integer index) override;
    void optSkill_Click(Integer index) override;
    void optName_Click(Integer index) override;

    Boolean blnReady() const { return blnReady_; }
    Integer intChoices() const { return intChoices_; }
    Integer intCorrect() const { return intCorrect_; }
    Integer intTries() const { return intTries_; }

private:
    void ResetScore();
    void LoadItemCaptions(Integer index);
    void EnableChoices();
    bool scenarioIs(Scenario s) const;

    Board& board_;
    RandomSource& random_;
    Module1& module_;
    std::string decimalSeparator_;

    Boolean blnReady_ = kFalse;
    Integer intChoices_ = 0;
    Integer intCorrect_ = 0;
    Integer intTries_ = 0;
};

}  // namespace quorvane
