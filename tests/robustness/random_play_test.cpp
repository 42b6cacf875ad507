// A long seeded random play of everything a user can do, through the real
// window, its real hint dialog, message boxes and About dialog, with the
// program's invariants checked after every action.
//
//   QUORVANE_PLAY_SEED=<n>     replays the run that printed seed n
//   QUORVANE_PLAY_ACTIONS=<n>  number of actions (20,000 unless set)
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "engine/catalogue.h"
#include "engine/game.h"
#include "engine/module1.h"
#include "tests/robustness/play_support.h"
#include "tests/window/doubles.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/form1.h"
#include "ui/forms/messageboxes.h"

namespace quorvane::testing {
namespace {

std::uint32_t envNumber(const char* name, std::uint32_t fallback)
{
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const qulonglong n = v.toULongLong(&ok);
    return ok ? static_cast<std::uint32_t>(n) : fallback;
}

// The order is relied on: check() reads index m as scenario m for 0 to 2 and as skill m − 3 for 3
// to 5, and onMain triggers any of the six at random.
const char* const kMarks[] = {"mnuTarot", "mnuSunsigns", "mnuNumbers", "mnuSkill0", "mnuSkill1", "mnuSkill2"};

// One user action: the window that must be active for it (keys only reach
// the active window), its name for the log, and what the user does.
struct Act {
    std::string name;
    // When set, step() makes this window active before run() is called, and fails the play if that
    // does not succeed; a null pointer skips activation.
    QWidget* activeFirst = nullptr;
    std::function<void()> run;
    // An action that checks its own outcome and cannot open a modal dialog:
    // the next step is scheduled after it, so that the event processing at
    // the end of a simulated click cannot run the next action first.
    bool checksAfter = false;
};

// Drives the whole play from zero-delay timers inside its own event loop: each step checks every
// invariant, picks one action for whichever window is in front, schedules the next step and runs
// the action. An application-wide event filter also watches every window that is shown.
class Play final : public QObject {
public:
    // pick_ chooses the actions and random_ feeds the game. Both come from the same seed, so one
    // printed seed replays both. XOR with a fixed constant gives the game a different stream from
    // the action picker.
    Play(std::uint32_t seed, int actions) : seed_(seed), target_(actions), pick_(seed), random_(seed ^ 0x9e3779b9u)
    {
        // Application-wide, so the Show events of the hint, the message boxes and every other
        // window reach eventFilter.
        qApp->installEventFilter(this);
    }
    ~Play() override
    {
        // Removed first, so windows shown during teardown are neither counted nor checked.
        qApp->removeEventFilter(this);
        delete form_.data();
        // About dialogs are separate top-level windows, so they may outlive the main window and
        // are closed here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmAbout"))
                w->close();
        // Flushes pending deferred deletions now, while the members the closed windows were built
        // with still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void run()
    {
        QTimer::singleShot(0, this, [this] { step(); });
        // Blocks until step() reaches the stopping path and calls loop_.quit().
        loop_.exec();
    }

    int played() const { return played_; }
    const std::map<std::string, int>& tally() const { return tally_; }
    int hintsShown() const { return hintsShown_; }
    int boxesShown() const { return boxesShown_; }
    int runs() const { return runs_; }
    std::size_t pagesOpened() const { return opener_.opened.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the Show event of a top-level window matters. Every other event, and this one too,
        // is passed on unchanged because the filter always returns false.
        if (event->type() != QEvent::Show || !watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        if (watched->objectName() == QLatin1String("frmMsg")) {
            ++hintsShown_;
            // Checked when the hint appears, not after the action, because the hint's own loop
            // runs before the action returns.
            require(form_ && form_->game().blnReady() == kTrue, "the hint opened while blnReady was False");
            require(module_.blnNoHint == kFalse, "the hint opened although it was switched off");
        } else if (qobject_cast<QMessageBox*>(watched)) {
            ++boxesShown_;
        }
        return false;
    }

private:
    // Uniform over 0 to n − 1, so n must be at least 1. chance(40), for example, is true for 40 of
    // the 100 possible draws.
    int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }
    bool chance(int percent) { return draw(100) < percent; }

    void require(bool ok, const std::string& what)
    {
        // Only the first broken invariant is reported, so the log names a single action and
        // carries the seed that replays it.
        if (ok || failed_)
            return;
        failed_ = true;
        ADD_FAILURE() << what << "\n  after action " << played_ << " (" << lastAction_ << ")"
                      << "\n  replay with QUORVANE_PLAY_SEED=" << seed_ << " QUORVANE_PLAY_ACTIONS=" << target_;
    }

    // Fails the play and lets the next step wind it down.
    void fail(const std::string& what)
    {
        // Used where step() returns without scheduling itself, so that the stopping path still
        // runs.
        require(false, what);
        QTimer::singleShot(0, this, [this] { step(); });
    }

    template <class T = QWidget>
    T* child(const QString& name) const
    {
        // Requires form_ to be non-null; callers reach it only while the main window exists.
        return form_->findChild<T*>(name);
    }
    QRadioButton* option(const char* group, int i) const
    {
        // Builds indexed names such as "optName(3)".
        return child<QRadioButton>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(i));
    }
    // Returns only a visible About dialog; a closed one that has not been destroyed yet is
    // ignored.
    static QWidget* openAbout()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmAbout") && w->isVisible())
                return w;
        return nullptr;
    }

    void step()
    {
        // A simulated click or key ends by processing events, which may fire
        // this step while the action is still running. Only a modal dialog
        // that the running action opened lets the user act before it ends.
        if (!running_.empty() && (!QApplication::activeModalWidget() ||
                                  QApplication::activeModalWidget() == running_.back())) {
            QTimer::singleShot(0, this, [this] { step(); });
            return;
        }
        // Winding down closes one modal dialog per step and quits the loop only once none is left.
        if (stopping_) {
            // Leave no dialog open behind the play.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                QTimer::singleShot(0, this, [this] { step(); });
                modal->close();
                return;
            }
            loop_.quit();
            return;
        }
        check();
        // Reaching the action count or a failure never stops at once; the stopping path clears any
        // dialogs first.
        if (failed_ || played_ >= target_) {
            stopping_ = true;
            QTimer::singleShot(0, this, [this] { step(); });
            return;
        }

        QWidget* about = openAbout();
        if (!form_ || !form_->isVisible()) {
            // The user left the main window. While the About dialog is still
            // open its links keep working; then the program is started anew.
            if (!about || chance(40)) {
                // The null entry marks an action as running, so steps fired while the window is
                // shown and exposed are put off.
                running_.push_back(nullptr);
                startRun();
                running_.pop_back();
                QTimer::singleShot(0, this, [this] { step(); });
                return;
            }
        }

        Act act;
        QWidget* modal = QApplication::activeModalWidget();
        // Which window is in front chooses the action set. The hint and message boxes win, because
        // the main window refuses input while they are open. With the main window gone, an open
        // About dialog is always used; otherwise it is used in 25 percent of steps.
        if (modal && modal->objectName() == QLatin1String("frmMsg"))
            act = onHint(modal);
        else if (auto* box = qobject_cast<QMessageBox*>(modal))
            act = onBox(box);
        else if (modal)
            return fail("an unknown modal window is open: " + modal->objectName().toStdString());
        else if (about && (!form_ || !form_->isVisible() || chance(25)))
            act = onAbout(about);
        else
            act = onMain();

        // Counted before the action runs, so a failure raised inside it reports this action's
        // number and name.
        ++played_;
        ++tally_[act.name];
        lastAction_ = act.name;
        if (trace_)
            std::cerr << played_ << " " << act.name << std::endl;
        if (act.activeFirst && !activate(act.activeFirst))
            return fail("could not make " + act.activeFirst->objectName().toStdString() + " active");
        // Scheduled before the action: an action that opens a modal dialog
        // returns only once the dialog has closed, so the next steps run
        // inside the dialog's own loop.
        if (!act.checksAfter)
            QTimer::singleShot(0, this, [this] { step(); });
        // Records which modal dialog, if any, was open when the action began; the guard at the top
        // of step() compares against it.
        running_.push_back(QApplication::activeModalWidget());
        act.run();
        running_.pop_back();
        if (act.checksAfter)
            QTimer::singleShot(0, this, [this] { step(); });
    }

    void startRun()
    {
        // The previous run's window may still exist while hidden, so it is deleted before a new
        // one takes the shared doubles.
        if (form_)
            delete form_.data();
        module_.blnNoHint = kFalse;  // a new run starts with the hint on
        // The randomness, module, links, message boxes and dialogs are members shared by every
        // run. Only the window is new.
        form_ = new Form1(random_, module_, links_, boxes_, dialogs_, ".");
        // Closing the main window destroys it, which nulls form_; step() reads that as the user
        // having left the program.
        form_->setAttribute(Qt::WA_DeleteOnClose);
        form_->show();
        require(QTest::qWaitForWindowExposed(form_.data()), "the main window was never shown");
        ++runs_;
    }

    // A link opens exactly its one page, at once. A click while a menu of
    // the bar is open only closes the menu, as everywhere; where the open
    // menu covers the spot, the click lands on the menu instead, and what an
    // entry there does is checked by the menu's own actions.
    Act link(const std::string& name, std::function<QWidget*()> target, std::optional<QPoint> at,
             void (Links::*page)())
    {
        return {name, nullptr, [this, name, target, at, page] {
                    // Resolved when the action runs, not when it is chosen, so the widget found
                    // belongs to the window that is current then.
                    QWidget* w = target();
                    const QPoint pos = at.value_or(w->rect().center());
                    const std::size_t before = opener_.opened.size();
                    QWidget* popup = QApplication::activePopupWidget();
                    systemClick(w, pos);
                    // The click fell on the open menu, which is covered by the menu actions, so
                    // nothing is checked.
                    if (popup && popup->geometry().contains(w->mapToGlobal(pos)))
                        return;
                    // A menu open elsewhere swallows the click, so no page may be recorded.
                    if (popup)
                        return require(opener_.opened.size() == before, name + " went through an open menu");
                    // Exactly one new page must be recorded, and it must be the one addressOf
                    // gives for the expected Links member.
                    require(opener_.opened.size() == before + 1 && opener_.opened.back() == addressOf(page),
                            name + " did not open its page once");
                },
                true};
    }
    Act link(const std::string& name, QAction* entry, void (Links::*page)())
    {
        return {name, nullptr, [this, name, entry, page] {
                    const std::size_t before = opener_.opened.size();
                    // Triggering the action directly skips menu geometry, so the page must always
                    // open.
                    entry->trigger();
                    require(opener_.opened.size() == before + 1 && opener_.opened.back() == addressOf(page),
                            name + " did not open its page once");
                },
                true};
    }

    Act menu(const char* entry)
    {
        // Guarded, because the action dies with its window if the window is closed before the
        // action runs.
        QPointer<QAction> a = form_->findChild<QAction*>(QLatin1String(entry));
        return {entry, nullptr, [a] { if (a) a->trigger(); }};
    }

    Act key(const std::string& name, QWidget* window, Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        // typeKey sends the key to whichever window is active, which is why that window is set as
        // activeFirst.
        return {name, window, [k, mods] { typeKey(k, mods); }};
    }

    Act onMain()
    {
        // The lambdas run later, so they test this guarded pointer instead of assuming the window
        // still exists.
        QPointer<QWidget> f = form_.data();
        // The ranges of roll set the weights. For example, 0 to 29 clicks a choice (30 percent),
        // 38 to 51 clicks cmdAns (14 percent), 76 to 79 are the four label links (1 percent each),
        // and 85 to 99 are a click anywhere (15 percent).
        const int roll = draw(100);
        if (roll < 30) {
            const int i = draw(12);
            QRadioButton* b = option("optName", i);
            return {"click optName", nullptr, [b] { systemClick(b, QPoint(6, b->height() / 2)); }};
        }
        if (roll < 38) {
            QRadioButton* b = option(chance(50) ? "optScenario" : "optSkill", draw(3));
            // The index is cut off at the parenthesis, so the tally groups, for example,
            // "optScenario(2)" under "optScenario".
            return {"click " + b->objectName().section(QLatin1Char('('), 0, 0).toStdString(), nullptr,
                    [b] { systemClick(b, QPoint(6, b->height() / 2)); }};
        }
        if (roll < 52)
            return {"click cmdAns", nullptr, [this] { systemClick(child(QStringLiteral("cmdAns"))); }};
        if (roll < 56)
            return key("Alt+C", f, Qt::Key_C, Qt::AltModifier);
        if (roll < 62) {
            const int m = draw(6);
            return menu(kMarks[m]);
        }
        if (roll < 66)
            return menu("mnuG");
        if (roll < 69)
            return menu("mnusoft");
        if (roll < 71)
            return key("Enter", f, Qt::Key_Return);
        if (roll < 72)
            return key("Escape", f, Qt::Key_Escape);
        if (roll < 76) {
            static const Qt::Key moves[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                            Qt::Key_Right};
            const Qt::Key k = moves[draw(6)];
            return key(k == Qt::Key_Tab ? "Tab" : k == Qt::Key_Space ? "Space" : "arrow", f, k);
        }
        if (roll < 77)
            return link("click cmdReset", [this] { return child(QStringLiteral("cmdReset")); }, std::nullopt,
                        &Links::OpenDonatePage);
        if (roll < 78)
            return link("click Label3", [this] { return child(QStringLiteral("Label3")); }, QPoint(3, 3),
                        &Links::OpenCoBrandPage);
        if (roll < 79)
            return link("click Label5", [this] { return child(QStringLiteral("Label5")); }, QPoint(3, 3),
                        &Links::OpenHomePage);
        if (roll < 80)
            return link("click Label6", [this] { return child(QStringLiteral("Label6")); }, QPoint(3, 3),
                        &Links::OpenHomePage);
        if (roll < 84) {
            static const char* const pages[] = {"mnuH", "mnuurl", "mnuCheckUpdate", "mnuDonate"};
            static void (Links::*const opens[])() = {&Links::OpenHelpPage, &Links::OpenHomePage,
                                                     &Links::OpenUpdatePage, &Links::OpenDonatePage};
            const int p = draw(4);
            QAction* a = form_->findChild<QAction*>(QLatin1String(pages[p]));
            return link(pages[p], a, opens[p]);
        }
        // Only roll 84 reaches here. It leaves the program 40 percent of the time and otherwise
        // closes the window.
        if (roll < 85 && chance(40)) {
            if (chance(50))
                return {"click cmdNav(1)", nullptr, [this] { systemClick(child(QStringLiteral("cmdNav(1)"))); }};
            return menu("mnuexit");
        }
        if (roll < 85)
            return {"close box", nullptr, [f] { if (f) f->close(); }};
        // A click anywhere in the window, most often on nothing at all.
        const QPoint at(draw(f->width()), draw(f->height()));
        return {"click anywhere", nullptr, [f, at] { if (f) QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, at); }};
    }

    // The main window refuses a click while a modal dialog is open.
    Act refusedClick(QWidget* modal)
    {
        return {"refused click", nullptr, [this, modal] {
                    // A snapshot of every counter the click could move; all of them must be
                    // unchanged, and the same dialog must still be on top.
                    const int tries = form_->game().intTries();
                    const int hints = hintsShown_;
                    const int boxes = boxesShown_;
                    static const char* const targets[] = {"cmdAns", "optName(3)", "optScenario(1)", "cmdNav(1)"};
                    QWidget* w = child(QLatin1String(targets[draw(4)]));
                    systemClick(w, QPoint(6, w->height() / 2));
                    require(form_ && form_->isVisible() && form_->game().intTries() == tries && hintsShown_ == hints &&
                                boxesShown_ == boxes && QApplication::activeModalWidget() == modal,
                            "the main window took a click while a modal dialog was open");
                },
                true};
    }

    Act onHint(QWidget* hint)
    {
        auto* ok = hint->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* box = hint->findChild<QCheckBox*>(QStringLiteral("Check1"));
        // Weights: OK 20, Enter 14, Space 12, Alt+O 12, close 12, tick 4, Tab 8, Escape 6, and a
        // click on the main window for the remaining 12.
        const int roll = draw(100);
        if (roll < 20)
            return {"hint: click OK", nullptr, [ok] { systemClick(ok); }};
        if (roll < 34)
            return key("hint: Enter", hint, Qt::Key_Return);
        if (roll < 46)
            return key("hint: Space", hint, Qt::Key_Space);
        if (roll < 58)
            return key("hint: Alt+O", hint, Qt::Key_O, Qt::AltModifier);
        if (roll < 70)
            return {"hint: close box", nullptr, [hint] { hint->close(); }};
        if (roll < 74)
            return {"hint: tick box", nullptr, [box] { systemClick(box, QPoint(6, box->height() / 2)); }};
        if (roll < 82)
            return key("hint: Tab", hint, Qt::Key_Tab);
        if (roll < 88)
            return {"hint: Escape", hint, [this, hint] {
                        typeKey(Qt::Key_Escape);
                        // Checked after the key, with checksAfter set, because the hint must still
                        // be the active modal dialog.
                        require(QApplication::activeModalWidget() == hint, "Escape closed the hint");
                    },
                    true};
        return refusedClick(hint);
    }

    Act onBox(QMessageBox* box)
    {
        // Weights: OK 22, Enter 20, Escape 20, Space 14, close 12, and a click on the main window
        // for the remaining 12.
        const int roll = draw(100);
        if (roll < 22)
            return {"box: click OK", nullptr, [box] { systemClick(box->button(QMessageBox::Ok)); }};
        if (roll < 42)
            return key("box: Enter", box, Qt::Key_Return);
        if (roll < 62)
            return key("box: Escape", box, Qt::Key_Escape);
        if (roll < 76)
            return key("box: Space", box, Qt::Key_Space);
        if (roll < 88)
            return {"box: close box", nullptr, [box] { box->close(); }};
        return refusedClick(box);
    }

    Act onAbout(QWidget* about)
    {
        // Weights: OK 15, Enter 10, Escape 10, close 10, Tab 10, Space 7, the home page link 19,
        // and the co-brand link for the remaining 19.
        const int roll = draw(100);
        if (roll < 15)
            return {"about: click OK", nullptr,
                    [about] { systemClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK"))); }};
        if (roll < 25)
            return key("about: Enter", about, Qt::Key_Return);
        if (roll < 35)
            return key("about: Escape", about, Qt::Key_Escape);
        if (roll < 45)
            return {"about: close box", nullptr, [about] { about->close(); }};
        if (roll < 55)
            return key("about: Tab", about, Qt::Key_Tab);
        if (roll < 62)
            return key("about: Space", about, Qt::Key_Space);
        if (roll < 81)
            return link("about: click lblHomePage",
                        [about] { return about->findChild<QLabel*>(QStringLiteral("lblHomePage")); }, QPoint(3, 3),
                        &Links::OpenHomePage);
        return link("about: click lblCoBrand",
                    [about] { return about->findChild<QLabel*>(QStringLiteral("lblCoBrand")); }, QPoint(3, 3),
                    &Links::OpenCoBrandPage);
    }

    void check()
    {
        // Counted over all top-level windows, so these two checks hold even after the main window
        // has gone.
        int modals = 0, abouts = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->isModal())
                ++modals;
            if (w->isVisible() && w->objectName() == QLatin1String("frmAbout"))
                ++abouts;
        }
        require(modals <= 1, "more than one modal dialog is open");
        require(abouts <= 1, "more than one About dialog is open");
        if (!form_ || !form_->isVisible())
            return;

        const Game& g = form_->game();
        const int correct = g.intCorrect(), tries = g.intTries();
        std::ostringstream counters;
        counters << "intCorrect " << correct << ", intTries " << tries;
        // The counters are bounded by the 16-bit ceiling of 32767, and hits never exceed tries.
        require(0 <= correct && correct <= tries && tries <= 32767, "counters out of order: " + counters.str());

        const QString info = child<QLabel>(QStringLiteral("lblInfo"))->text();
        const QString score = child<QLabel>(QStringLiteral("lblScore"))->text();
        if (tries == 0) {
            require(info == QLatin1String("Guess the correct item !") && score.isEmpty(),
                    "an empty series does not show the start texts: " + info.toStdString() + " / " + score.toStdString());
        } else {
            require(info == QStringLiteral("%1 correct out of %2 tries").arg(correct).arg(tries),
                    "lblInfo disagrees with " + counters.str() + ": " + info.toStdString());
            // The percentage must equal percentText for the same counts, for example
            // "33.3333333333333 %" for 1 of 3.
            require(score.toStdString() == percentText(correct, tries, "."),
                    "lblScore disagrees with " + counters.str() + ": " + score.toStdString());
        }

        int scenario = -1, skill = -1, scenarios = 0, skills = 0;
        for (int i = 0; i < 3; ++i) {
            if (option("optScenario", i)->isChecked()) {
                scenario = i;
                ++scenarios;
            }
            if (option("optSkill", i)->isChecked()) {
                skill = i;
                ++skills;
            }
        }
        require(scenarios == 1 && skills == 1, "not exactly one scenario and one skill level selected");
        // Without exactly one selected scenario and one skill, the checks below would index with
        // −1.
        if (scenario < 0 || skill < 0)
            return;
        for (int m = 0; m < 6; ++m) {
            const bool marked = form_->findChild<QAction*>(QLatin1String(kMarks[m]))->isChecked();
            // For example, with scenario 1 and skill 2, only mnuSunsigns and mnuSkill2 may carry a
            // mark.
            require(marked == (m == scenario || m == 3 + skill),
                    std::string(kMarks[m]) + (marked ? " carries" : " lacks") + " a check mark");
        }

        const int n = g.intChoices();
        // The number of choices follows the skill: skill 0 gives 4, skill 1 gives 8, skill 2 gives
        // 12.
        require(n == 4 * (skill + 1), "intChoices " + std::to_string(n) + " at skill " + std::to_string(skill));
        int selected = 0;
        for (int i = 0; i < 12; ++i) {
            QRadioButton* c = option("optName", i);
            // Exactly the first n choices are enabled, for example 0 to 7 at skill 1.
            require(c->isEnabled() == (i < n), c->objectName().toStdString() + (c->isEnabled() ? " enabled" : " disabled"));
            require(c->text().toStdString() == itemCaption(static_cast<Scenario>(scenario), i),
                    c->objectName().toStdString() + " has the caption " + c->text().toStdString());
            if (c->isChecked()) {
                ++selected;
                require(i < n, "a disabled choice is selected");
            }
        }
        require(selected <= 1, "more than one choice selected");

        const bool numbers = scenario == 2;
        // isVisibleTo asks relative to the main window, so the answer does not depend on whether
        // that window itself is exposed.
        require(child<QLabel>(QStringLiteral("Label1"))->isVisibleTo(form_) == numbers,
                "Label1 is visible outside Numbers or hidden in Numbers");
        require(child<QLabel>(QStringLiteral("Picture1"))->pixmap().isNull() == numbers,
                "Picture1 shows a picture in Numbers or none in Tarot or Sun Signs");
    }

    const std::uint32_t seed_;
    const int target_;
    // Picks the actions only; the game's own draws come from random_.
    std::mt19937 pick_;
    SeededRandom random_;
    // Lives across runs, so startRun switches the hint back on each time.
    Module1 module_;
    // Records every page opened across all runs; link() compares its size before and after a
    // click.
    RecordingUrlOpener opener_;
    // Members are initialised in declaration order, so opener_ must stay above links_, and module_
    // and links_ above dialogs_.
    Links links_{opener_};
    QtMessageBoxes boxes_;
    AppDialogs dialogs_{module_, links_};
    QPointer<Form1> form_;
    QEventLoop loop_;

    int played_ = 0;
    bool stopping_ = false;
    bool failed_ = false;
    std::string lastAction_ = "start";
    // One entry per action on the stack. Nested actions inside a dialog's loop push their own
    // entries.
    std::vector<QPointer<QWidget>> running_;  // the modal dialog open when each running action began
    std::map<std::string, int> tally_;
    int hintsShown_ = 0;
    int boxesShown_ = 0;
    int runs_ = 0;
    const bool trace_ = qEnvironmentVariableIsSet("QUORVANE_PLAY_TRACE");
};

// Guards against any sequence of user actions that breaks the series state,
// the score labels, the menu marks, the enabled choices or the reveal area,
// opens the hint while the board is being rebuilt, or crashes (the sanitizer
// build runs it too).
TEST(RandomPlay, EveryInvariantHoldsAfterEveryAction)
{
    // A fresh seed is drawn unless one is given, and it is printed at once so that a failing run
    // can be replayed.
    const std::uint32_t seed = envNumber("QUORVANE_PLAY_SEED", std::random_device{}());
    const int actions = static_cast<int>(envNumber("QUORVANE_PLAY_ACTIONS", 20000));
    std::cout << "Random play: seed " << seed << ", " << actions << " actions" << std::endl;
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    // Turned off for the play, so closing the main window and then the About dialog does not end
    // the application mid-run.
    QApplication::setQuitOnLastWindowClosed(false);

    Play play(seed, actions);
    play.run();

    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    std::cout << "Played " << play.played() << " actions in " << play.runs() << " runs: " << play.hintsShown()
              << " hints, " << play.boxesShown() << " message boxes, " << play.pagesOpened() << " pages opened\n";
    for (const auto& [name, count] : play.tally())
        std::cout << "  " << count << "\t" << name << "\n";
    std::cout << std::flush;
    // Fewer actions than asked means the play stopped at its first failure.
    EXPECT_EQ(play.played(), actions) << "seed " << seed;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quorvane::testing
