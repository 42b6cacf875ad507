#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <array>

#include "engine/game.h"
#include "engine/module1.h"
#include "links/links.h"
#include "modal.h"
#include "recording_opener.h"
#include "ui/forms/dialogs.h"

using namespace quorvane;

namespace {

// A board that keeps the option groups (selecting runs the group's handler,
// as the window does) and shows the real hint over a real owner window.
class HintBoard final : public Board {
public:
    HintBoard(Dialogs& dialogs, QWidget& owner) : dialogs_(dialogs), owner_(owner) {}
    void attach(BoardHandlers& h) { handlers_ = &h; }

    void setChoiceCaption(Integer, const std::string&) override {}
    std::string choiceCaption(Integer) const override { return {}; }
    void setCaption(TextLabel, const std::string&) override {}
    void setValue(OptionGroup g, Integer i, bool selected) override
    {
        auto& group = groups_[static_cast<int>(g)];
        if (!selected) {
            group[i] = false;
            return;
        }
        if (group[i])
            return;
        group.fill(false);
        group[i] = true;
        switch (g) {
        case OptionGroup::optScenario: handlers_->optScenario_Click(i); break;
        case OptionGroup::optSkill: handlers_->optSkill_Click(i); break;
        case OptionGroup::optName: handlers_->optName_Click(i); break;
        }
    }
    bool value(OptionGroup g, Integer i) const override { return groups_[static_cast<int>(g)][i]; }
    void setChoiceEnabled(Integer, bool) override {}
    void setLabel1Visible(bool) override {}
    void showPicture(Scenario, Integer) override {}
    void clearPicture() override {}
    void setMenuChecked(MenuMark, bool) override {}
    void messageBox(const std::string&, MessageIcon, const std::string&) override {}
    void showHint() override
    {
        ++hints;
        dialogs_.showHint(&owner_);
    }

    int hints = 0;

private:
    Dialogs& dialogs_;
    QWidget& owner_;
    BoardHandlers* handlers_ = nullptr;
    std::array<std::array<bool, 12>, 3> groups_{};
};

class FixedRandom final : public RandomSource {
public:
    void randomize() override {}
    float rnd() override { return 0.5f; }
};

// One run of the program: fresh Module1, fresh game, started up.
struct ProgramRun {
    ProgramRun()
    {
        owner.setObjectName(QStringLiteral("Form1"));
        owner.resize(501, 370);
        owner.show();
        board.attach(game);
        game.Form_Load();
    }
    // The user selects choice i.
    void select(Integer i) { board.setValue(OptionGroup::optName, i, true); }

    QWidget owner;
    Module1 module;
    RecordingOpener opener;
    Links links{opener};
    AppDialogs dialogs{module, links};
    HintBoard board{dialogs, owner};
    FixedRandom random;
    Game game{board, random, module};
};

QCheckBox* box(QDialog* d) { return d->findChild<QCheckBox*>(QStringLiteral("Check1")); }
QPushButton* ok(QDialog* d) { return d->findChild<QPushButton*>(QStringLiteral("Command1")); }

// Selects choice i and answers the hint that must open with action.
void selectAndAnswer(ProgramRun& run, Integer i, std::function<void(QDialog*)> action)
{
    const int before = run.board.hints;
    auto ran = answerModal(QStringLiteral("frmMsg"), std::move(action));
    run.select(i);
    EXPECT_EQ(run.board.hints, before + 1);
    EXPECT_TRUE(*ran);
}

}  // namespace

// Guards against the hint opening during start-up or on the engine's own
// selections, and against the box's answer not holding for the run.
TEST(HintFlow, HowTheBoxAnswerDecidesLaterSelections)
{
    struct Case {
        const char* name;
        std::function<void(QDialog*)> answer;
        bool hintStaysOn;
    };
    const Case cases[] = {
        {"tick, OK",
         [](QDialog* d) {
             QTest::mouseClick(box(d), Qt::LeftButton);
             QTest::mouseClick(ok(d), Qt::LeftButton);
         },
         false},
        {"tick, untick, OK",
         [](QDialog* d) {
             QTest::mouseClick(box(d), Qt::LeftButton);
             QTest::mouseClick(box(d), Qt::LeftButton);
             QTest::mouseClick(ok(d), Qt::LeftButton);
         },
         true},
        {"tick, close button",
         [](QDialog* d) {
             QTest::mouseClick(box(d), Qt::LeftButton);
             d->close();
         },
         false},
        {"OK alone", [](QDialog* d) { QTest::mouseClick(ok(d), Qt::LeftButton); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        EXPECT_EQ(run.board.hints, 0) << "no hint during start-up";

        selectAndAnswer(run, 4, c.answer);

        // Scenario and skill changes reset the series and select choice 0
        // themselves: never a hint, whatever the box said.
        run.board.setValue(OptionGroup::optScenario, 1, true);
        run.board.setValue(OptionGroup::optSkill, 0, true);
        EXPECT_EQ(run.board.hints, 1);

        if (c.hintStaysOn) {
            selectAndAnswer(run, 2, [](QDialog* d) {
                EXPECT_FALSE(box(d)->isChecked());
                QTest::mouseClick(ok(d), Qt::LeftButton);
            });
        } else {
            run.select(2);
            run.select(3);
            EXPECT_EQ(run.board.hints, 1);
            EXPECT_EQ(run.module.blnNoHint, kTrue);
        }
    }
}

// Guards against the user's choice surviving into the next run.
TEST(HintFlow, ANewRunShowsTheHintAgain)
{
    {
        ProgramRun first;
        selectAndAnswer(first, 1, [](QDialog* d) {
            QTest::mouseClick(box(d), Qt::LeftButton);
            QTest::mouseClick(ok(d), Qt::LeftButton);
        });
        first.select(5);
        EXPECT_EQ(first.board.hints, 1);
    }
    ProgramRun second;
    selectAndAnswer(second, 1, [](QDialog* d) { QTest::mouseClick(ok(d), Qt::LeftButton); });
}

// Guards against Escape ending the showing: the hint must stay until OK.
TEST(HintFlow, EscapeLeavesTheHintOpen)
{
    ProgramRun run;
    bool openAfterEscape = false;
    selectAndAnswer(run, 7, [&](QDialog* d) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
        openAfterEscape = d->isVisible();
        QTest::mouseClick(ok(d), Qt::LeftButton);
    });
    EXPECT_TRUE(openAfterEscape);
}
