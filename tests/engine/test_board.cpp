/*
 * Keeps the board's option groups, captions, enabled flags, picture and menu marks in plain
 * containers, and records what the game does in log, messages, hints and enabledChanges. Selecting
 * through setValue or click clears the rest of the group, logs the selection, calls the Game
 * handler if one is set, and logs its end. TestBoardHarness builds and wires the Game and runs
 * Form_Load.
 */
#include "tests/engine/test_board.h"

#include <stdexcept>

namespace quorvane::testing {

// As the window is created: design-time captions, everything enabled, only
// optSkill(0) selected, Label1 hidden, no picture, no check marks.
TestBoard::TestBoard()
    : scenario_(3, false), skill_(3, false), name_(kItemCount, false)
{
    choiceCaptions_.fill("name");
    enabled_.fill(true);
    captions_ = {"HH", "0% Correct", ""};
    skill_[0] = true;
}

std::vector<bool>& TestBoard::group(OptionGroup g)
{
    // Any group other than optScenario and optSkill resolves to the name options.
    return g == OptionGroup::optScenario ? scenario_ : g == OptionGroup::optSkill ? skill_ : name_;
}

const std::vector<bool>& TestBoard::group(OptionGroup g) const
{
    return g == OptionGroup::optScenario ? scenario_ : g == OptionGroup::optSkill ? skill_ : name_;
}

void TestBoard::setChoiceCaption(Integer i, const std::string& text)
{
    choiceCaptions_.at(i) = text;
}

std::string TestBoard::choiceCaption(Integer i) const
{
    return choiceCaptions_.at(i);
}

void TestBoard::setCaption(TextLabel label, const std::string& text)
{
    captions_.at(static_cast<int>(label)) = text;
}

void TestBoard::setValue(OptionGroup g, Integer index, bool selected)
{
    auto& options = group(g);
    if (!selected) {
        options.at(index) = false;
        return;
    }
    // Selecting the option already set does nothing, so a repeated click neither logs nor reaches
    // the handler again.
    if (options.at(index))
        return;
    for (auto&& o : options)
        o = false;
    options.at(index) = true;
    log.push_back(std::string("select ") + groupName(g) + " " + std::to_string(index));
    // Before setHandlers, only the selection and the first log line change.
    if (!handlers_)
        return;
    switch (g) {
    case OptionGroup::optScenario:
        handlers_->optScenario_Click(index);
        break;
    case OptionGroup::optSkill:
        handlers_->optSkill_Click(index);
        break;
    case OptionGroup::optName:
        handlers_->optName_Click(index);
        break;
    }
    log.push_back(std::string("handler ") + groupName(g) + " " + std::to_string(index) + " end");
}

bool TestBoard::value(OptionGroup g, Integer index) const
{
    return group(g).at(index);
}

void TestBoard::setChoiceEnabled(Integer i, bool enabled)
{
    // Only real changes are recorded; setting a choice to the state it already has adds no entry.
    if (enabled_.at(i) != enabled)
        enabledChanges.emplace_back(i, enabled);
    enabled_.at(i) = enabled;
}

void TestBoard::setLabel1Visible(bool visible)
{
    label1Visible_ = visible;
}

void TestBoard::showPicture(Scenario list, Integer number)
{
    // Throws for the Numbers list or for a number outside 1 to 12, so such a call fails the test.
    if (list == Scenario::Numbers || number < 1 || number > 12)
        throw std::out_of_range("no such picture");
    picture_ = PictureRef{list, number};
}

void TestBoard::clearPicture()
{
    picture_.reset();
}

void TestBoard::setMenuChecked(MenuMark entry, bool checked)
{
    marks_.at(static_cast<int>(entry)) = checked;
}

void TestBoard::messageBox(const std::string& text, MessageIcon icon, const std::string& title)
{
    messages.push_back({text, icon, title.empty() ? "Quorvane" : title});
    log.push_back("message");
}

void TestBoard::showHint()
{
    ++hints;
    log.push_back("hint");
}

void TestBoard::click(OptionGroup g, int index)
{
    // Clicks on a disabled name option are dropped before any selection or log entry.
    if (g == OptionGroup::optName && !enabled_.at(index))
        return;
    setValue(g, static_cast<Integer>(index), true);
}

void TestBoardHarness::start()
{
    // emplace destroys any earlier game, so start can begin afresh.
    game_.emplace(board_, random_, module_);
    board_.setHandlers(&*game_);
    game_->Form_Load();
}

// The log is left intact.
void TestBoardHarness::clearRecords()
{
    board_.messages.clear();
    board_.hints = 0;
    board_.enabledChanges.clear();
}

}  // namespace quorvane::testing
