/*
 * Runs the guessing game through the Board interface. Form_Load seeds the generator and makes the
 * start-up selections, and Board::setValue passes each one back to optSkill_Click,
 * optScenario_Click or optName_Click. A scenario or skill change resets the series and shows a
 * fresh teaser. cmdAns_Click draws a pick among the first intChoices_ items, shows it and updates
 * the counters and score text. blnReady_ is cleared around selections made by code, so
 * optName_Click offers the hint only while it is set.
 */
#include "engine/game.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/catalogue.h"

namespace quorvane {

namespace {

// Largest value of the signed 16-bit Integer; cmdAns_Click refuses a try once intTries_ reaches
// it.
constexpr Integer kMaxTries = 32767;
const char* const kTitle = "Quorvane";

}  // namespace

// Every product and sum stays a float: a double product of r = 13981013 / 2^24
// and 12 floors to 9 where the single-precision one rounds up to 10.
int pickIndex(float r, int n)
{
    const float product = r * static_cast<float>(n);
    return static_cast<int>(std::floor(product));
}

int pictureTeaser(float r)
{
    // Not floor(r * 12) + 1: the float sum can round up across an integer
    // (r = 11184810 / 2^24 gives 9, not 8).
    const float product = r * 12.0f;
    const float sum = product + 1.0f;
    return static_cast<int>(std::floor(sum));
}

std::string numberTeaser(float r)
{
    // The 0-based index as text, unlike the Numbers captions "1" to "12": r = 0.95 gives
    // floor(11.4) = 11 and shows "11".
    return twoDigits(pickIndex(r, 12));
}

const char* const kLimitMessage =
    "This series has reached 32767 tries. Change the scenario or the skill level "
    "to start a new series.";

std::string twoDigits(int n)
{
    char buf[16];
    // %02d only pads and never cuts: 7 gives "07", and 123 stays "123".
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::string percentText(int correct, int tries, const std::string& decimalSeparator)
{
    if (tries <= 0)
        return "";
    const double value = static_cast<double>(correct) / static_cast<double>(tries) * 100.0;
    // Round to 15 significant digits, then write them out in fixed notation.
    char sci[40];
    // E.g. 1 of 3 tries: 33.333333333333336 prints as 3.33333333333333e+01, giving exponent 1 and
    // digits 333333333333333.
    std::snprintf(sci, sizeof sci, "%.14e", value);
    std::string text(sci);
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            digits += text[i];
    // Trailing zeros go, so 1 of 4 leaves digits "25" and prints "25 %" with no fraction; at least
    // one digit always stays.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string whole, fraction;
    if (value == 0.0) {
        whole = "0";
    } else if (exponent >= 0) {
        // Exponent 1 puts two digits before the separator, "33" then "3333333333333"; for 100 %
        // the digits "1" are padded to "100".
        const std::size_t wholeLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeLen) {
            whole = digits + std::string(wholeLen - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeLen);
            fraction = digits.substr(wholeLen);
        }
    } else {
        // A value below 1, e.g. 1 of 200 tries (exponent -1, digits "5"), needs -exponent - 1
        // zeros after "0.": none here, giving "0.5".
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string result = whole;
    if (!fraction.empty())
        result += decimalSeparator + fraction;
    return result + " %";
}

Game::Game(Board& board, RandomSource& random, Module1& module, std::string decimalSeparator)
    : board_(board), random_(random), module_(module),
      decimalSeparator_(std::move(decimalSeparator))
{
}

bool Game::scenarioIs(Scenario s) const
{
    // Only options 0 and 1 are read, so Numbers is reported whenever neither is selected.
    switch (s) {
    case Scenario::Tarot:
        return board_.value(OptionGroup::optScenario, 0);
    case Scenario::SunSigns:
        return !board_.value(OptionGroup::optScenario, 0) &&
               board_.value(OptionGroup::optScenario, 1);
    default:
        return !board_.value(OptionGroup::optScenario, 0) &&
               !board_.value(OptionGroup::optScenario, 1);
    }
}

void Game::Form_Load()
{
    random_.randomize();
    // Each handler reached through setValue leaves blnReady_ true, so it is cleared before every
    // selection; the last clear keeps the start-up choice of optName(0) from showing the hint.
    blnReady_ = kFalse;
    board_.setValue(OptionGroup::optSkill, static_cast<Integer>(SkillLevel::Advanced), true);
    blnReady_ = kFalse;
    board_.setValue(OptionGroup::optScenario, static_cast<Integer>(Scenario::Tarot), true);
    blnReady_ = kFalse;
    board_.setValue(OptionGroup::optName, 0, true);
    blnReady_ = kTrue;
}

void Game::ResetScore()
{
    blnReady_ = kFalse;
    intCorrect_ = 0;
    intTries_ = 0;
    board_.setCaption(TextLabel::lblScore, "");
    board_.clearPicture();
    board_.setCaption(TextLabel::lblInfo, "Guess the correct item !");
    // If optName(0) is not already selected, this runs optName_Click while blnReady_ is false, so
    // the reset never shows the hint.
    board_.setValue(OptionGroup::optName, 0, true);
    blnReady_ = kTrue;
}

void Game::LoadItemCaptions(Integer index)
{
    const Scenario s = index == 0   ? Scenario::Tarot
                       : index == 1 ? Scenario::SunSigns
                                    : Scenario::Numbers;
    for (Integer i = 0; i < kItemCount; ++i)
        board_.setChoiceCaption(i, itemCaption(s, i));
}

void Game::EnableChoices()
{
    // With intChoices_ 4, items 4 to 11 are disabled and items 0 to 3 enabled; with 0 every item
    // is disabled.
    const Integer n = intChoices_;
    for (Integer i = 11; i >= n; --i)
        board_.setChoiceEnabled(i, false);
    for (Integer i = 0; i < n; ++i)
        board_.setChoiceEnabled(i, true);
}

void Game::cmdAns_Click()
{
    // s is the user's item; because selecting one item deselects the others, at most one is found.
    Integer s = -1;
    for (Integer i = 0; i < kItemCount; ++i) {
        if (board_.value(OptionGroup::optName, i)) {
            s = i;
            break;
        }
    }
    if (s < 0) {
        board_.messageBox("Please select an option", MessageIcon::Critical, "");
        return;
    }
    // A 16-bit counter would wrap on the next try: refuse it, keep the series.
    if (intTries_ >= kMaxTries) {
        board_.messageBox(kLimitMessage, MessageIcon::Critical, "");
        return;
    }

    ++intTries_;
    board_.setLabel1Visible(false);
    board_.clearPicture();

    // The pick lies among the first intChoices_ items. Pictures are numbered from 1, hence p + 1
    // below.
    const Integer p = static_cast<Integer>(pickIndex(random_.rnd(), intChoices_));

    if (scenarioIs(Scenario::Tarot)) {
        board_.showPicture(Scenario::Tarot, static_cast<Integer>(p + 1));
    } else if (scenarioIs(Scenario::SunSigns)) {
        board_.showPicture(Scenario::SunSigns, static_cast<Integer>(p + 1));
    } else {
        // The Numbers caption of item p is p + 1 as text; atoi and twoDigits turn "7" into "07"
        // for Label1.
        board_.setCaption(TextLabel::Label1, twoDigits(std::atoi(board_.choiceCaption(p).c_str())));
        board_.setLabel1Visible(true);
    }

    // This is true exactly when the pick is the user's item s.
    const bool correct = board_.value(OptionGroup::optName, p);
    if (correct)
        ++intCorrect_;

    board_.setCaption(TextLabel::lblScore, percentText(intCorrect_, intTries_, decimalSeparator_));
    board_.setCaption(TextLabel::lblInfo, std::to_string(intCorrect_) + " correct out of " +
                                              std::to_string(intTries_) + " tries");

    if (correct) {
        board_.messageBox("Correct !", MessageIcon::Information, kTitle);
    } else {
        board_.messageBox("Wrong !\r\nQuorvane's choice is " + board_.choiceCaption(p) +
                              "\r\nYour Choice was " + board_.choiceCaption(s),
                          MessageIcon::Exclamation, kTitle);
    }
}

void Game::optScenario_Click(Integer index)
{
    ResetScore();
    // Deselecting runs no handler. After this loop no item is selected, ResetScore's choice of
    // optName(0) included, so the next try first asks for a selection.
    for (Integer i = 0; i < kItemCount; ++i)
        board_.setValue(OptionGroup::optName, i, false);
    blnReady_ = kFalse;
    LoadItemCaptions(index);
    // The cases match LoadItemCaptions: any index other than 0 or 1 is Numbers, which shows its
    // teaser in Label1 instead of a picture.
    switch (index) {
    case 0:
        board_.setMenuChecked(MenuMark::mnuTarot, true);
        board_.setMenuChecked(MenuMark::mnuNumbers, false);
        board_.setMenuChecked(MenuMark::mnuSunsigns, false);
        board_.setLabel1Visible(false);
        board_.showPicture(Scenario::Tarot, static_cast<Integer>(pictureTeaser(random_.rnd())));
        break;
    case 1:
        board_.setMenuChecked(MenuMark::mnuTarot, false);
        board_.setMenuChecked(MenuMark::mnuSunsigns, true);
        board_.setMenuChecked(MenuMark::mnuNumbers, false);
        board_.setLabel1Visible(false);
        board_.showPicture(Scenario::SunSigns, static_cast<Integer>(pictureTeaser(random_.rnd())));
        break;
    default:
        board_.setMenuChecked(MenuMark::mnuTarot, false);
        board_.setMenuChecked(MenuMark::mnuNumbers, true);
        board_.setMenuChecked(MenuMark::mnuSunsigns, false);
        board_.setLabel1Visible(true);
        board_.setCaption(TextLabel::Label1, numberTeaser(random_.rnd()));
        break;
    }
    blnReady_ = kTrue;
}

void Game::optSkill_Click(Integer index)
{
    ResetScore();
    for (Integer i = 0; i < kItemCount; ++i)
        board_.setValue(OptionGroup::optName, i, false);
    // k is drawn for every scenario; in Numbers it goes unused and the teaser takes a second draw.
    const Integer k = static_cast<Integer>(pictureTeaser(random_.rnd()));
    if (scenarioIs(Scenario::Tarot)) {
        board_.showPicture(Scenario::Tarot, k);
    } else if (scenarioIs(Scenario::SunSigns)) {
        board_.showPicture(Scenario::SunSigns, k);
    } else {
        board_.setLabel1Visible(true);
        board_.setCaption(TextLabel::Label1, numberTeaser(random_.rnd()));
    }
    // Counts 4, 8 and 12 belong to SkillLevel 0, 1 and 2; any other index keeps the previous count
    // and menu marks, though the score has already been reset.
    switch (index) {
    case 0:
        intChoices_ = 4;
        board_.setMenuChecked(MenuMark::mnuSkill0, true);
        board_.setMenuChecked(MenuMark::mnuSkill1, false);
        board_.setMenuChecked(MenuMark::mnuSkill2, false);
        break;
    case 1:
        intChoices_ = 8;
        board_.setMenuChecked(MenuMark::mnuSkill0, false);
        board_.setMenuChecked(MenuMark::mnuSkill1, true);
        board_.setMenuChecked(MenuMark::mnuSkill2, false);
        break;
    case 2:
        intChoices_ = 12;
        board_.setMenuChecked(MenuMark::mnuSkill0, false);
        board_.setMenuChecked(MenuMark::mnuSkill1, false);
        board_.setMenuChecked(MenuMark::mnuSkill2, true);
        break;
    default:
        break;
    }
    EnableChoices();
}

void Game::optName_Click(Integer /*index*/)
{
    // blnReady_ holds kTrue (-1) or kFalse, so the test is for non-zero; the index is not used.
    if (blnReady_ && !module_.blnNoHint)
        board_.showHint();
}

}  // namespace quorvane
