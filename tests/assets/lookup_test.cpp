#include <gtest/gtest.h>

#include <QPixmap>
#include <array>
#include <deque>

#include "engine/game.h"
#include "ui/controls/imagelist.h"

namespace {

using namespace quorvane;

// A board that runs the option handlers like the window does and shows a
// picture by looking it up in the two picture lists.
class ListBoard final : public Board {
public:
    ListBoard() : tarot(Scenario::Tarot, nullptr), signs(Scenario::SunSigns, nullptr) {}

    BoardHandlers* handlers = nullptr;
    ImageList tarot, signs;
    int shownNumber = 0;
    Scenario shownList = Scenario::Numbers;
    QPixmap shown;

    void setChoiceCaption(Integer i, const std::string& text) override { captions[i] = text; }
    std::string choiceCaption(Integer i) const override { return captions[i]; }
    void setCaption(TextLabel, const std::string&) override {}
    void setValue(OptionGroup group, Integer index, bool selected) override {
        auto& row = values[static_cast<int>(group)];
        if (!selected) {
            row[index] = false;
            return;
        }
        if (row[index])
            return;
        row.fill(false);
        row[index] = true;
        switch (group) {
        case OptionGroup::optScenario: handlers->optScenario_Click(index); break;
        case OptionGroup::optSkill: handlers->optSkill_Click(index); break;
        case OptionGroup::optName: handlers->optName_Click(index); break;
        }
    }
    bool value(OptionGroup group, Integer index) const override {
        return values[static_cast<int>(group)][index];
    }
    void setChoiceEnabled(Integer, bool) override {}
    void setLabel1Visible(bool) override {}
    void showPicture(Scenario list, Integer number) override {
        shownList = list;
        shownNumber = number;
        shown = (list == Scenario::Tarot ? tarot : signs).ListImages().Item(number).Picture();
    }
    void clearPicture() override {
        shownNumber = 0;
        shown = QPixmap();
    }
    void setMenuChecked(MenuMark, bool) override {}
    void messageBox(const std::string&, MessageIcon, const std::string&) override {}
    void showHint() override {}

private:
    std::array<std::string, kItemCount> captions;
    std::array<std::array<bool, kItemCount>, 3> values{};
};

class ScriptedRandom final : public RandomSource {
public:
    std::deque<float> next;
    void randomize() override {}
    float rnd() override {
        if (next.empty())
            return 0.0f;
        const float r = next.front();
        next.pop_front();
        return r;
    }
};

struct Rig {
    ListBoard board;
    ScriptedRandom random;
    Module1 module;
    Game game{board, random, module};
    Rig() {
        module.blnNoHint = kTrue;
        board.handlers = &game;
        game.Form_Load();
    }
};

// Guards against an off-by-one or a skill-dependent mapping between the
// engine's pick and the list entry: item i must reveal picture i + 1, the
// very pixmap decoded when the list was made, at every skill level.
TEST(PictureLookup, RevealOfItemIShowsPictureIPlusOneAtEverySkillLevel) {
    Rig rig;
    const int choices[3] = {4, 8, 12};
    for (Integer skill = 0; skill < 3; ++skill) {
        for (Integer scenario : {Integer(0), Integer(1)}) {
            SCOPED_TRACE("skill " + std::to_string(skill) + ", scenario " + std::to_string(scenario));
            rig.board.setValue(OptionGroup::optSkill, skill, true);
            rig.board.setValue(OptionGroup::optScenario, scenario, true);
            rig.board.setValue(OptionGroup::optName, 0, true);
            const ImageList& list = scenario == 0 ? rig.board.tarot : rig.board.signs;
            for (int i = 0; i < choices[skill]; ++i) {
                rig.random.next = {(static_cast<float>(i) + 0.5f) / static_cast<float>(choices[skill])};
                rig.game.cmdAns_Click();
                EXPECT_EQ(static_cast<int>(rig.board.shownList), scenario);
                EXPECT_EQ(rig.board.shownNumber, i + 1) << "item " << i;
                EXPECT_EQ(rig.board.shown.cacheKey(),
                          list.ListImages().Item(static_cast<Integer>(i + 1)).Picture().cacheKey())
                    << "item " << i << " was not handed over as decoded";
            }
        }
    }
}

// Guards against the teaser being limited to the enabled choices: after a
// change of skill level it may be any of the twelve pictures, even at
// Beginner.
TEST(PictureLookup, TeaserReachesAllTwelvePicturesAtBeginner) {
    Rig rig;
    for (int n = 1; n <= 12; ++n) {
        rig.random.next = {0.0f};
        rig.board.setValue(OptionGroup::optSkill, 1, true);
        rig.random.next = {(static_cast<float>(n) - 0.5f) / 12.0f};
        rig.board.setValue(OptionGroup::optSkill, 0, true);  // back to Beginner: a new teaser
        EXPECT_EQ(rig.board.shownNumber, n);
        EXPECT_EQ(rig.board.shown.cacheKey(),
                  rig.board.tarot.ListImages().Item(static_cast<Integer>(n)).Picture().cacheKey());
    }
}

}  // namespace
