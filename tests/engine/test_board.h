#pragma once
// A plain board that keeps its state in fields and records what the engine
// asks of it. Its option groups behave as the window's do: selecting an option
// that is not selected deselects the rest of the group and runs the group's
// handler before returning; deselecting, captions and enabled states run
// nothing; disabling does not deselect.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "tests/shared/board_harness.h"

namespace quorvane::testing {

class TestBoard final : public Board {
public:
    TestBoard();

    void setHandlers(BoardHandlers* handlers) { handlers_ = handlers; }

    void setChoiceCaption(Integer i, const std::string& text) override;
    std::string choiceCaption(Integer i) const override;
    void setCaption(TextLabel label, const std::string& text) override;
    void setValue(OptionGroup group, Integer index, bool selected) override;
    bool value(OptionGroup group, Integer index) const override;
    void setChoiceEnabled(Integer i, bool enabled) override;
    void setLabel1Visible(bool visible) override;
    void showPicture(Scenario list, Integer number) override;
    void clearPicture() override;
    void setMenuChecked(MenuMark entry, bool checked) override;
    void messageBox(const std::string& text, MessageIcon icon, const std::string& title) override;
    void showHint() override;

    // A user's click: selects the option if its choice is enabled.
    void click(OptionGroup group, int index);

    std::string caption(TextLabel label) const { return captions_.at(static_cast<int>(label)); }
    bool choiceEnabled(int i) const { return enabled_.at(i); }
    bool label1Visible() const { return label1Visible_; }
    std::optional<PictureRef> picture() const { return picture_; }
    bool menuChecked(MenuMark entry) const { return marks_.at(static_cast<int>(entry)); }

    std::vector<MessageRecord> messages;
    int hints = 0;
    std::vector<std::pair<int, bool>> enabledChanges;
    // Every board call in order, e.g. "select optName 0", "handler optName 0 end".
    std::vector<std::string> log;

private:
    std::vector<bool>& group(OptionGroup g);
    const std::vector<bool>& group(OptionGroup g) const;

    BoardHandlers* handlers_ = nullptr;
    std::array<std::string, kItemCount> choiceCaptions_;
    std::array<bool, kItemCount> enabled_;
    std::array<std::string, 3> captions_;
    std::vector<bool> scenario_, skill_, name_;
    bool label1Visible_ = false;
    std::optional<PictureRef> picture_;
    std::array<bool, 6> marks_{};
};

// The engine with a TestBoard, for the shared board behaviour tests.
class TestBoardHarness final : public BoardHarness {
public:
    void start() override;
    Game& game() override { return *game_; }
    ScriptedRandom& random() override { return random_; }
    Module1& module() override { return module_; }
    void userSelect(OptionGroup group, int index) override { board_.click(group, index); }
    void userCheck() override { game_->cmdAns_Click(); }
    std::string caption(TextLabel label) const override { return board_.caption(label); }
    std::string choiceCaption(int i) const override { return board_.choiceCaption(static_cast<Integer>(i)); }
    bool selected(OptionGroup group, int index) const override
    {
        return board_.value(group, static_cast<Integer>(index));
    }
    bool choiceEnabled(int i) const override { return board_.choiceEnabled(i); }
    bool label1Visible() const override { return board_.label1Visible(); }
    std::optional<PictureRef> picture() const override { return board_.picture(); }
    bool menuChecked(MenuMark entry) const override { return board_.menuChecked(entry); }
    std::vector<MessageRecord> messages() const override { return board_.messages; }
    int hintsShown() const override { return board_.hints; }
    std::vector<std::pair<int, bool>> enabledChanges() const override { return board_.enabledChanges; }
    void clearRecords() override;

    TestBoard& board() { return board_; }

private:
    TestBoard board_;
    ScriptedRandom random_;
    Module1 module_;
    std::optional<Game> game_;
};

}  // namespace quorvane::testing
