#pragma once
// What the board behaviour tests need from a board and its engine, so the same
// tests run against the engine's stand-in board and against the real window.
//
// Contract:
// - start() creates the board as it is when created (only optSkill(0)
//   selected) and its Game, drawing from random() and reading module(), then
//   runs Form_Load. Everything else is called after start().
// - userSelect() is a user's click on an enabled option; userCheck() a press
//   of cmdAns. Message boxes and the hint close at once and are recorded; the
//   hint is counted only when it is shown, never left open.
// - Observations describe what the board shows now. messages() gives each box
//   with the title it showed ("Quorvane" when the engine gave none);
//   enabledChanges() each change of a choice's enabled state, in order;
//   clearRecords() forgets the messages, hints and enabled changes so far.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/module1.h"
#include "tests/shared/scripted_random.h"

namespace quorvane::testing {

// The design name of an option group, as in "optName(3)".
inline const char* groupName(OptionGroup g)
{
    switch (g) {
    case OptionGroup::optScenario:
        return "optScenario";
    case OptionGroup::optSkill:
        return "optSkill";
    case OptionGroup::optName:
        break;
    }
    return "optName";
}

struct PictureRef {
    Scenario list;  // Tarot for ImageList1(0), SunSigns for ImageList1(1)
    int number;     // 1 to 12
    bool operator==(const PictureRef& o) const { return list == o.list && number == o.number; }
};

struct MessageRecord {
    std::string text;
    MessageIcon icon;
    std::string title;
};

class BoardHarness {
public:
    virtual ~BoardHarness() = default;

    virtual void start() = 0;
    virtual Game& game() = 0;
    virtual ScriptedRandom& random() = 0;
    virtual Module1& module() = 0;

    virtual void userSelect(OptionGroup group, int index) = 0;
    virtual void userCheck() = 0;

    virtual std::string caption(TextLabel label) const = 0;
    virtual std::string choiceCaption(int i) const = 0;
    virtual bool selected(OptionGroup group, int index) const = 0;
    virtual bool choiceEnabled(int i) const = 0;
    virtual bool label1Visible() const = 0;
    virtual std::optional<PictureRef> picture() const = 0;
    virtual bool menuChecked(MenuMark entry) const = 0;
    virtual std::vector<MessageRecord> messages() const = 0;
    virtual int hintsShown() const = 0;
    virtual std::vector<std::pair<int, bool>> enabledChanges() const = 0;
    virtual void clearRecords() = 0;
};

using HarnessFactory = std::unique_ptr<BoardHarness> (*)();

}  // namespace quorvane::testing
