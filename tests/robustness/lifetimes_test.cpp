// Dialogs and message boxes shown and closed a thousand times: each is gone
// once closed, and memory does not creep up with the showings.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <iostream>
#include <memory>

#include "engine/module1.h"
#include "tests/robustness/play_support.h"
#include "tests/window/doubles.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/form1.h"
#include "ui/forms/messageboxes.h"

namespace quorvane::testing {
namespace {

constexpr int kCycles = 1000;

// Allowed growth of resident memory from the 10th to the 1,000th cycle. By
// the 10th cycle Qt's font, glyph and style caches are warm; what remains is
// malloc keeping freed blocks in its arenas, a few hundred KiB at most. A
// dialog that is hidden instead of deleted keeps its widgets, window and
// backing store, hundreds of KiB a showing: 990 showings would grow by
// far more than this bound.
constexpr long kGrowthKiB = 2048;

class Lifetimes : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form1>(random, module, links, boxes, dialogs, ".");
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_EQ(liveDialogs(), 0);
    }
    void TearDown() override
    {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* child(const char* name) const { return form->findChild<QWidget*>(QLatin1String(name)); }
    static void clickOption(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

    // Runs one cycle kCycles times; after each, no dialog may be left alive.
    // Reports resident memory at the 10th and the last cycle.
    template <class Cycle>
    void cycles(const char* kind, Cycle cycle)
    {
        long at10 = -1;
        long atLast = -1;
        for (int i = 1; i <= kCycles; ++i) {
            cycle(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(liveDialogs(), 0) << kind << ", cycle " << i;
            if (i == 10)
                at10 = residentKiB();
            if (i == kCycles)
                atLast = residentKiB();
        }
        std::cout << kind << ": resident memory " << at10 << " KiB at cycle 10, " << atLast << " KiB at cycle "
                  << kCycles << " (" << (atLast - at10) << " KiB growth)" << std::endl;
        RecordProperty("rss_kib_cycle_10", static_cast<int>(at10));
        RecordProperty("rss_kib_cycle_1000", static_cast<int>(atLast));
#ifdef QUORVANE_SANITIZED
        // The sanitizer's quarantine holds freed memory back on purpose.
        std::cout << "  (growth not judged in the sanitizer build)" << std::endl;
#else
        ASSERT_GT(at10, 0);
        EXPECT_LE(atLast - at10, kGrowthKiB) << kind;
#endif
    }

    SeededRandom random{20261213u};
    Module1 module;
    RecordingUrlOpener opener;
    Links links{opener};
    QtMessageBoxes boxes;
    AppDialogs dialogs{module, links};
    std::unique_ptr<Form1> form;
};

// Guards against a hint dialog that is hidden rather than deleted when it
// closes, by any of its ways.
TEST_F(Lifetimes, HintShownAndClosedAThousandTimes)
{
    cycles("hint dialog", [&](int i) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* hint = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(hint && hint->objectName() == QLatin1String("frmMsg"));
            seen = true;
            auto* ok = hint->findChild<QPushButton*>(QStringLiteral("Command1"));
            switch (i % 3) {
            case 0:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(ok, Qt::Key_Return);
                break;
            default:
                hint->close();
                break;
            }
        });
        // Alternate so that every click changes the selection.
        clickOption(child(i % 2 ? "optName(1)" : "optName(2)"));
        ASSERT_TRUE(seen) << "cycle " << i;
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    });
}

// Guards against an About dialog that survives its closing.
TEST_F(Lifetimes, AboutShownAndClosedAThousandTimes)
{
    QAction* mnusoft = form->findChild<QAction*>(QStringLiteral("mnusoft"));
    cycles("About dialog", [&](int i) {
        mnusoft->trigger();
        QWidget* about = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmAbout") && w->isVisible())
                about = w;
        ASSERT_NE(about, nullptr) << "cycle " << i;
        if (i % 2)
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        else {
            // Keys go to the active window; the About dialog takes the
            // activation when it opens.
            ASSERT_TRUE(activate(about));
            typeKey(Qt::Key_Escape);
        }
        ASSERT_FALSE(about->isVisible());
    });
}

// Guards against message boxes of a try that outlive the try.
TEST_F(Lifetimes, AThousandTriesWithTheirMessageBoxes)
{
    module.blnNoHint = kTrue;
    clickOption(child("optName(0)"));
    cycles("tries", [&](int i) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            if (i % 2)
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            else {
                ASSERT_TRUE(activate(box));
                typeKey(Qt::Key_Escape);
            }
        });
        QTest::mouseClick(child("cmdAns"), Qt::LeftButton);
        ASSERT_TRUE(seen) << "cycle " << i;
        ASSERT_EQ(form->game().intTries(), i);
    });
}

}  // namespace
}  // namespace quorvane::testing
