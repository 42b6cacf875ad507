// The program's pick is made only once the user has committed to a guess, and
// nothing the user can read shows it before the reveal.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

#include "engine/catalogue.h"
#include "engine/module1.h"
#include "tests/window/doubles.h"
#include "ui/forms/form1.h"

namespace quorvane::testing {
namespace {

// The scripted source, with a look at the board at every draw.
class WatchedRandom final : public RandomSource {
public:
    void randomize() override { script.randomize(); }
    float rnd() override
    {
        if (onDraw)
            onDraw();
        return script.rnd();
    }
    ScriptedRandom script;
    std::function<void()> onDraw;
};

// Every text a user or an assistive tool can read: captions, titles, tool
// tips, status tips, what's-this texts and accessible texts, of every widget
// and every menu entry.
using Occurrence = std::tuple<QString, QString, QString>;  // object, property, text

std::set<Occurrence> occurrences(const QString& caption)
{
    const QRegularExpression word(QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(caption)));
    std::set<Occurrence> found;
    auto note = [&](const QObject* o, const char* property, const QString& text) {
        if (text.contains(word))
            found.emplace(o->objectName(), QLatin1String(property), text);
    };
    for (QWidget* w : QApplication::allWidgets()) {
        note(w, "text", w->property("text").toString());
        note(w, "title", w->property("title").toString());
        note(w, "windowTitle", w->windowTitle());
        note(w, "toolTip", w->toolTip());
        note(w, "statusTip", w->statusTip());
        note(w, "whatsThis", w->whatsThis());
        note(w, "accessibleName", w->accessibleName());
        note(w, "accessibleDescription", w->accessibleDescription());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            note(w, "a11y name", a->text(QAccessible::Name));
            note(w, "a11y description", a->text(QAccessible::Description));
            note(w, "a11y value", a->text(QAccessible::Value));
            note(w, "a11y help", a->text(QAccessible::Help));
        }
        for (QAction* action : w->actions()) {
            note(action, "action text", action->text());
            note(action, "action toolTip", action->toolTip());
            note(action, "action statusTip", action->statusTip());
            note(action, "action whatsThis", action->whatsThis());
        }
    }
    return found;
}

class PickSecrecy : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form1>(random, module, links, boxes, dialogs, ".");
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    QRadioButton* option(const char* group, int i) const
    {
        return form->findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(i));
    }
    static void clickOption(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void check() { QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdAns")), Qt::LeftButton); }

    WatchedRandom random;
    Module1 module;
    RecordingUrlOpener opener;
    Links links{opener};
    RecordingMessageBoxes boxes;
    CountingDialogs dialogs;
    std::unique_ptr<Form1> form;
};

// Guards against a pick drawn ahead of the guess (at a selection, at a
// scenario or skill change, or before the selection is read) and against a
// try without a guess that still draws.
TEST_F(PickSecrecy, ThePickIsDrawnInsideTheTryAfterTheGuess)
{
    struct DrawSeen {
        int tries;
        int selected;
        std::size_t boxes;
    };
    std::vector<DrawSeen> seen;
    random.onDraw = [&] {
        int selected = -1;
        for (int i = 0; i < 12; ++i)
            if (option("optName", i)->isChecked())
                selected = i;
        seen.push_back({form->game().intTries(), selected, boxes.shown.size()});
    };

    for (int scenario : {1, 2, 0}) {
        SCOPED_TRACE(scenario);
        clickOption(option("optScenario", scenario));
        // Right after the change nothing is selected: the refused try draws nothing.
        seen.clear();
        check();
        EXPECT_TRUE(seen.empty());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Please select an option"));
        boxes.shown.clear();

        for (int guess : {3, 9, 0}) {
            clickOption(option("optName", guess));
            EXPECT_TRUE(seen.empty()) << "a selection drew";
            const int tries = form->game().intTries();
            check();
            ASSERT_EQ(seen.size(), 1u) << "one draw per try";
            EXPECT_EQ(seen[0].tries, tries + 1) << "drawn before the try was counted";
            EXPECT_EQ(seen[0].selected, guess);
            EXPECT_EQ(seen[0].boxes, 0u) << "drawn after the outcome was reported";
            EXPECT_EQ(boxes.shown.size(), 1u);
            seen.clear();
            boxes.shown.clear();
        }
    }
}

// Guards against a pick that shows anywhere in the window (a control, a title,
// a tool tip, an accessible text) before the user's guess is checked.
TEST_F(PickSecrecy, ThePickShowsNowhereBeforeTheReveal)
{
    struct Case {
        int scenario;
        int pick;
        int guess;
    };
    const Case cases[] = {{0, 6, 2}, {1, 9, 4}, {2, 9, 1}, {2, 0, 11}, {0, 11, 11}};
    for (const Case& c : cases) {
        const QString caption = QString::fromStdString(itemCaption(static_cast<Scenario>(c.scenario), c.pick));
        SCOPED_TRACE(caption.toStdString());
        // A fresh series: a change to another scenario and back.
        clickOption(option("optScenario", (c.scenario + 1) % 3));
        clickOption(option("optScenario", c.scenario));
        const std::set<Occurrence> atStart = occurrences(caption);

        random.script.push(ScriptedRandom::forPick(c.pick, 12));
        clickOption(option("optName", c.guess));
        ASSERT_EQ(random.script.pending(), 1u) << "the pick was drawn before the try";
        const std::set<Occurrence> beforeTry = occurrences(caption);
        for (const Occurrence& o : beforeTry)
            EXPECT_TRUE(atStart.count(o)) << "the pick shows in " << std::get<0>(o).toStdString() << " "
                                          << std::get<1>(o).toStdString() << ": " << std::get<2>(o).toStdString();

        check();
        ASSERT_EQ(random.script.pending(), 0u);
        ASSERT_FALSE(boxes.shown.empty());
        if (c.pick != c.guess) {
            EXPECT_TRUE(boxes.shown.back().text.contains(caption)) << "the reveal names the pick";
        }
        if (c.scenario == 2) {
            // The walk does see a revealed number.
            EXPECT_TRUE(occurrences(QString::fromStdString(twoDigits(c.pick + 1))).count(
                {QStringLiteral("Label1"), QStringLiteral("text"), QString::fromStdString(twoDigits(c.pick + 1))}));
        }
        boxes.shown.clear();
    }
}

}  // namespace
}  // namespace quorvane::testing
