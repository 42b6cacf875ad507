#pragma once
// The main window: the game board the engine plays on, its menu bar, and the
// routing of every command to the engine, the dialogs or the web links.
#include <QMainWindow>
#include <QString>
#include <array>
#include <string>

#include "engine/board.h"
#include "engine/game.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace quorvane {

class Dialogs;
class ImageList;
class ListImage;
class Links;
class MessageBoxes;
struct Module1;
class RandomSource;

class Form1 final : public QMainWindow, public Board {
    Q_OBJECT
public:
    // Builds every control and both picture lists, then runs Form_Load, so
    // the window is in its start state before it is first shown.
    Form1(RandomSource& random, Module1& module, Links& links, MessageBoxes& messageBoxes,
          Dialogs& dialogs, std::string decimalSeparator, QWidget* parent = nullptr);
    ~Form1() override;

    Game& game() { return game_; }
    const Game& game() const { return game_; }

    // Board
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenus();
    void setStackingAndTabOrder();
    void updateTabStop(QButtonGroup* group);
    QRadioButton* option(OptionGroup group, Integer index) const;
    // The chance statistics of the series as the tool tip of both score
    // labels; empty while the series has no tries.
    void updateChanceTip();
    // What Picture1 shows, for screen readers: the item or the number.
    void updatePictureName();
    // Makes this window active again when a closed modal window left none.
    void takeBackKeyboard();

    // Routing: each does exactly one thing.
    void mnuTarot_Click();
    void mnuSunsigns_Click();
    void mnuNumbers_Click();
    void mnuSkill0_Click();
    void mnuSkill1_Click();
    void mnuSkill2_Click();
    void mnuG_Click();
    void mnuexit_Click();
    void cmdNav_Click(Integer index);
    void mnuH_Click();
    void mnuurl_Click();
    void mnuCheckUpdate_Click();
    void mnusoft_Click();
    void mnuDonate_Click();
    void cmdReset_Click();
    void Label3_Click();
    void Label5_Click();
    void Label6_Click();

    Links& links_;
    MessageBoxes& messageBoxes_;
    Dialogs& dialogs_;
    const std::string decimalSeparator_;
    Game game_;

    std::array<ImageList*, 2> ImageList1_{};

    QPushButton* cmdAns_ = nullptr;
    QGroupBox* Frame5_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QPushButton* cmdNav1_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label2_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    std::array<QRadioButton*, 3> optScenario_{};
    QGroupBox* Frame3_ = nullptr;
    std::array<QRadioButton*, 3> optSkill_{};
    QGroupBox* Frame2_ = nullptr;
    std::array<QRadioButton*, 12> optName_{};
    QGroupBox* Frame1_ = nullptr;
    QLabel* Picture1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* lblInfo_ = nullptr;
    QLabel* lblScore_ = nullptr;
    std::array<QButtonGroup*, 3> groups_{};

    // The marks as the engine last set them, indexed by MenuMark; choosing
    // an entry must never move a mark by itself.
    std::array<QAction*, 6> markedEntries_{};
    std::array<bool, 6> marks_{};

    // Counters, choices the last tool tip was made for.
    std::array<int, 3> tipFor_{-1, -1, -1};
    QString pictureItem_;  // caption of the picture shown, empty when clear
    const ListImage* shownImage_ = nullptr;  // the list entry shown, null when clear
    bool followsScreen_ = false;
};

}  // namespace quorvane
