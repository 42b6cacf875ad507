#pragma once
// The test engine: series state and the procedures of the game board.
#include <string>

#include "engine/board.h"
#include "engine/module1.h"
#include "engine/random.h"
#include "engine/types.h"

namespace quorvane {

// The text shown in lblScore for correct out of tries, with the user's decimal
// separator, e.g. "33.3333333333333 %"; empty when there are no tries.
std::string percentText(int correct, int tries, const std::string& decimalSeparator);
// Whole number with at least two digits ("07").
std::string twoDigits(int n);

// The three ways a drawn r (0 <= r < 1) becomes a number, in single precision:
// the pick floor(r * n), the picture teaser floor(r * 12 + 1) (1 to 12) and
// the number teaser floor(r * 12) as "00" to "11".
int pickIndex(float r, int n);
int pictureTeaser(float r);
std::string numberTeaser(float r);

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

    // The board's own procedures; public so that board tests can run each
    // one alone.
    void ResetScore();
    /* Index 0 Tarot, 1 SunSigns, any other Numbers */
    void LoadItemCaptions(Integer index);
    void EnableChoices();

    Boolean blnReady() const { return blnReady_; }
    Integer intChoices() const { return intChoices_; }
    Integer intCorrect() const { return intCorrect_; }
    Integer intTries() const { return intTries_; }

private:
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
