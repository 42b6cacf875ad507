// Every menu entry, button and link of the main window, and where it leads.
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include "tests/window/window_fixture.h"

namespace quorvane::testing {
namespace {

std::vector<QString> captions(const QList<QAction*>& actions)
{
    std::vector<QString> texts;
    for (QAction* a : actions)
        texts.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Guards against a menu tree with entries missing, out of order, misnamed,
// with access keys or shortcuts, or with a menu under "Donate".
TEST_F(WindowTest, MenuBarHoldsItsTree)
{
    QMenuBar* bar = form->menuBar();
    using V = std::vector<QString>;
    EXPECT_EQ(captions(bar->actions()), (V{"File", "Help", "Donate"}));
    auto* mnufile = child<QMenu>(QStringLiteral("mnufile"));
    auto* mnuCS = child<QMenu>(QStringLiteral("mnuCS"));
    auto* mnuSkill = child<QMenu>(QStringLiteral("mnuSkill"));
    auto* mnuHelp = child<QMenu>(QStringLiteral("mnuHelp"));
    EXPECT_EQ(captions(mnufile->actions()), (V{"Choose Scenario", "Skill Level", "-", "Check My Ability", "-", "Exit"}));
    EXPECT_EQ(captions(mnuCS->actions()), (V{"Tarot", "Sun Signs", "Numbers"}));
    EXPECT_EQ(captions(mnuSkill->actions()), (V{"Beginner", "Intermediate", "Advanced"}));
    EXPECT_EQ(captions(mnuHelp->actions()),
              (V{"Online Help", "Visit Us Online", "-", "Check For Update", "-", "About Software"}));

    std::vector<QString> names;
    for (QMenu* m : {mnufile, mnuHelp})
        for (QAction* a : m->actions())
            names.push_back(a->objectName());
    EXPECT_EQ(names, (V{"mnuCS", "mnuSkill", "mnublan", "mnuG", "mnubla", "mnuexit", "mnuH", "mnuurl", "sep2",
                        "mnuCheckUpdate", "mnublank", "mnusoft"}));
    EXPECT_EQ(bar->actions().at(2), action(QStringLiteral("mnuDonate")));
    EXPECT_EQ(action(QStringLiteral("mnuDonate"))->menu(), nullptr);

    for (QAction* a : form->findChildren<QAction*>()) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->text().contains(QLatin1Char('&')));
        EXPECT_TRUE(a->shortcut().isEmpty());
        EXPECT_TRUE(a->isEnabled());
    }
}

struct SelectCase {
    const char* entry;
    const char* group;
    int index;
    std::vector<std::string> marks;
};

// Guards against a menu entry that only moves its mark instead of selecting
// the option (no new series, no new captions), and against marks that the
// menu itself toggles.
TEST_F(WindowTest, ScenarioAndSkillEntriesSelectTheirOptions)
{
    const SelectCase cases[] = {
        {"mnuNumbers", "optScenario", 2, {"mnuNumbers", "mnuSkill2"}},
        {"mnuSkill0", "optSkill", 0, {"mnuNumbers", "mnuSkill0"}},
        {"mnuSunsigns", "optScenario", 1, {"mnuSunsigns", "mnuSkill0"}},
        {"mnuSkill1", "optSkill", 1, {"mnuSunsigns", "mnuSkill1"}},
        {"mnuTarot", "optScenario", 0, {"mnuTarot", "mnuSkill1"}},
        {"mnuSkill2", "optSkill", 2, {"mnuTarot", "mnuSkill2"}},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // Leave a try in the series so that a new series shows.
        clickOption(option("optName", 1));
        click(child<QPushButton>(QStringLiteral("cmdAns")));
        ASSERT_EQ(form->game().intTries(), 1);

        action(QLatin1String(c.entry))->trigger();

        EXPECT_TRUE(option(c.group, c.index)->isChecked());
        EXPECT_EQ(markedEntries(), c.marks);
        EXPECT_EQ(form->game().intTries(), 0);
        EXPECT_EQ(text("lblInfo"), QStringLiteral("Guess the correct item !"));
        for (int i = 0; i < 12; ++i)
            EXPECT_FALSE(option("optName", i)->isChecked());
    }
    EXPECT_EQ(option("optName", 0)->text(), QStringLiteral("Chariot"));
    EXPECT_EQ(dialogs.hints, static_cast<int>(std::size(cases)));  // only the player's own clicks
}

// Guards against a mark that the menu removes when the current entry is
// chosen again: only the engine moves marks, and re-selecting the selected
// option starts no new series.
TEST_F(WindowTest, ChoosingTheCurrentEntryKeepsMarkAndSeries)
{
    click(child<QPushButton>(QStringLiteral("cmdAns")));
    ASSERT_EQ(form->game().intTries(), 1);
    action(QStringLiteral("mnuTarot"))->trigger();
    action(QStringLiteral("mnuSkill2"))->trigger();
    EXPECT_EQ(markedEntries(), (std::vector<std::string>{"mnuTarot", "mnuSkill2"}));
    EXPECT_EQ(form->game().intTries(), 1);
}

// Guards against "Check My Ability" in the menu doing anything but the very
// try the button runs, including the refusal without a selection.
TEST_F(WindowTest, MenuCheckMyAbilityRunsTheTry)
{
    random.push({ScriptedRandom::forPick(0, 12)});
    action(QStringLiteral("mnuG"))->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Correct !"));
    EXPECT_EQ(form->game().intTries(), 1);

    random.push({0.0f});
    action(QStringLiteral("mnuSkill0"))->trigger();
    action(QStringLiteral("mnuG"))->trigger();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Please select an option"));
    EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Critical);
}

struct LinkCase {
    const char* source;
    void (Links::*page)();
};

// Guards against a link, button or entry that opens the wrong page, opens it
// twice, or touches the board.
TEST_F(WindowTest, EveryWebCommandOpensItsPageOnce)
{
    const LinkCase cases[] = {
        {"mnuH", &Links::OpenHelpPage},      {"mnuurl", &Links::OpenHomePage},
        {"mnuCheckUpdate", &Links::OpenUpdatePage}, {"mnuDonate", &Links::OpenDonatePage},
        {"cmdReset", &Links::OpenDonatePage}, {"Label3", &Links::OpenCoBrandPage},
        {"Label5", &Links::OpenHomePage},    {"Label6", &Links::OpenHomePage},
    };
    const qint64 teaser = shownPictureKey();
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.source);
        opener.opened.clear();
        const QString name = QLatin1String(c.source);
        if (auto* button = form->findChild<QPushButton*>(name))
            click(button);
        else if (auto* label = form->findChild<QLabel*>(name))
            clickLabel(label);
        else
            action(name)->trigger();
        ASSERT_EQ(opener.opened.size(), 1u);
        EXPECT_EQ(opener.opened[0], addressOf(c.page));
    }
    EXPECT_EQ(shownPictureKey(), teaser);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(dialogs.abouts, 0);
}

// Guards against "Donate" on the bar opening an (empty) menu instead of
// running at once when the player clicks it.
TEST_F(WindowTest, DonateOnTheBarRunsAtOnce)
{
    QMenuBar* bar = form->menuBar();
    const QRect where = bar->actionGeometry(action(QStringLiteral("mnuDonate")));
    ASSERT_TRUE(where.isValid());
    QTest::mouseClick(bar, Qt::LeftButton, {}, where.center());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], addressOf(&Links::OpenDonatePage));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Guards against "About Software" doing more than asking for the dialog.
TEST_F(WindowTest, AboutSoftwareShowsTheAboutDialog)
{
    action(QStringLiteral("mnusoft"))->trigger();
    EXPECT_EQ(dialogs.abouts, 1);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(form->isVisible());
}

// Guards against an Exit that asks, saves or leaves the window open: menu,
// button and close box all close it.
TEST_F(WindowTest, ExitAndTheCloseBoxCloseTheWindow)
{
    const std::function<void()> ways[] = {
        [&] { action(QStringLiteral("mnuexit"))->trigger(); },
        [&] { click(child<QPushButton>(QStringLiteral("cmdNav(1)"))); },
        [&] { form->close(); },
    };
    for (const auto& close : ways) {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        close();
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Guards against an access key that works only while cmdAns's neighbours
// have the focus, and against a cancel role that is missing.
TEST_F(WindowTest, KeyboardAltCAndEscape)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    random.push({ScriptedRandom::forPick(0, 12)});
    for (QWidget* focus : {static_cast<QWidget*>(option("optScenario", 1)), static_cast<QWidget*>(option("optName", 7)),
                           static_cast<QWidget*>(child<QPushButton>(QStringLiteral("cmdNav(1)")))}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        boxes.shown.clear();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    }
    EXPECT_EQ(form->game().intTries(), 3);
    EXPECT_TRUE(opener.opened.empty());

    option("optName", 2)->setFocus();
    QTest::keyClick(option("optName", 2), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.opened.empty(); }));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], addressOf(&Links::OpenDonatePage));

    // Enter on a choice presses no button: cmdAns and Exit carry no role.
    opener.opened.clear();
    boxes.shown.clear();
    QTest::keyClick(option("optName", 2), Qt::Key_Return);
    for (const char* name : {"cmdAns", "cmdReset", "cmdNav(1)"})
        EXPECT_FALSE(child<QPushButton>(QLatin1String(name))->isDown()) << name;
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace quorvane::testing

namespace quorvane::testing {
namespace {

// Guards against a menu bar that the keyboard cannot reach: no entry has an
// access key, so a press and release of Alt alone must select "File", from
// where the arrows and Enter reach every entry.
TEST_F(WindowTest, AltAloneReachesTheMenuBar)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget* focus = option("optName", 3);
    focus->setFocus();
    QTest::keyPress(focus, Qt::Key_Alt);
    QTest::keyRelease(focus, Qt::Key_Alt);
    QMenuBar* bar = form->menuBar();
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), child<QMenu>(QStringLiteral("mnufile"))->menuAction());

    // Right twice then Enter: "Donate" runs at once.
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), action(QStringLiteral("mnuDonate")));
    QTest::keyClick(bar, Qt::Key_Return);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], addressOf(&Links::OpenDonatePage));
}

}  // namespace
}  // namespace quorvane::testing
