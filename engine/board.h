#pragma once
// The operations the engine needs from the game board. The Qt main window
// implements them; tests use a plain stand-in. No toolkit types here.
#include <string>

#include "engine/types.h"

namespace quorvane {

enum class OptionGroup { optScenario, optSkill, optName };
enum class TextLabel { Label1, lblScore, lblInfo };
enum class MenuMark { mnuTarot, mnuSunsigns, mnuNumbers, mnuSkill0, mnuSkill1, mnuSkill2 };
enum class MessageIcon { Critical, Exclamation, Information };

// The handlers the board runs when an option becomes selected.
class BoardHandlers {
public:
    virtual ~BoardHandlers() = default;
    virtual void optScenario_Click(Integer index) = 0;
    virtual void optSkill_Click(Integer index) = 0;
    virtual void optName_Click(Integer index) = 0;
};

class Board {
public:
    virtual ~Board() = default;

    /* 0 <= i < 12 */
    virtual void setChoiceCaption(Integer i, const std::string& text) = 0;
    virtual std::string choiceCaption(Integer i) const = 0;
    virtual void setCaption(TextLabel label, const std::string& text) = 0;

    // Selecting an option that is not selected deselects the rest of its
    // group and runs the group's handler before returning. Deselecting runs
    // nothing.
    virtual void setValue(OptionGroup group, Integer index, bool selected) = 0;
    virtual bool value(OptionGroup group, Integer index) const = 0;

    // Disabling a choice does not deselect it.
    virtual void setChoiceEnabled(Integer i, bool enabled) = 0;
    virtual void setLabel1Visible(bool visible) = 0;

    /* list is Tarot or SunSigns; 1 <= number <= 12 */
    virtual void showPicture(Scenario list, Integer number) = 0;
    virtual void clearPicture() = 0;

    virtual void setMenuChecked(MenuMark entry, bool checked) = 0;

    // Modal, one OK button; returns once the user closed it. An empty title
    // means the application title "Quorvane".
    virtual void messageBox(const std::string& text, MessageIcon icon,
                            const std::string& title) = 0;

    // The modal "Concentrate" hint, owned by the board's window.
    virtual void showHint() = 0;
};

}  // namespace quorvane
