// Keys held down over the real window and the real message boxes.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include "tests/window/window_fixture.h"
#include "ui/forms/messageboxes.h"

namespace quorvane::testing {
namespace {

// Holds a key for about a second as X11 sends it: one press, then a release
// and a press every 40 ms with one time stamp per pair, then the release.
// `flagged` pairs carry the auto-repeat mark; unflagged ones are what Qt
// delivers when the pair's press was not queued yet as the release was read.
class HeldKey {
public:
    HeldKey(Qt::Key key, bool flagged) : key_(key), flagged_(flagged)
    {
        timer_.setInterval(40);
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
    }
    void start() { timer_.start(); }
    bool done() const { return step_ > kRepeats + 1; }

private:
    static constexpr int kRepeats = 24;

    static QWidget* target()
    {
        if (QWidget* w = QApplication::focusWidget())
            return w;
        if (QWidget* w = QApplication::activeModalWidget())
            return w;
        return QApplication::activeWindow();
    }
    void send(bool press, bool repeat, ulong time)
    {
        QWidget* w = target();
        if (!w)
            return;
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key_, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        if (press && qt_sendShortcutOverrideEvent(w, time, key_, Qt::NoModifier, QString(), repeat))
            return;
        QApplication::instance()->notify(w, &event);
    }
    void step()
    {
        const ulong time = 100000 + 660 + 40 * static_cast<ulong>(step_);
        if (step_ == 0) {
            send(true, false, time);
        } else if (step_ <= kRepeats) {
            send(false, flagged_, time);
            send(true, flagged_, time);
        } else if (step_ == kRepeats + 1) {
            send(false, false, time);
            timer_.stop();
        }
        ++step_;
    }

    Qt::Key key_;
    bool flagged_;
    QTimer timer_;
    int step_ = 0;
};

using HeldKeyTest = ActiveWindowTest<CountingDialogs>;

// Guards against a held key that presses again and again: Esc held in the
// window opens the donation page once (the cancel role's first press), and
// Esc or Enter held to close an outcome box closes it and opens nothing.
TEST_F(HeldKeyTest, AHeldKeyPressesOnce)
{
    struct Case {
        const char* what;
        Qt::Key key;
        bool overBox;
        std::size_t pages;
    };
    const Case cases[] = {
        {"Esc in the window", Qt::Key_Escape, false, 1},
        {"Esc over an outcome box", Qt::Key_Escape, true, 0},
        {"Enter over an outcome box", Qt::Key_Return, true, 0},
    };
    auto* cmdAns = form->findChild<QPushButton*>(QStringLiteral("cmdAns"));
    auto* cmdReset = form->findChild<QPushButton*>(QStringLiteral("cmdReset"));
    for (const bool flagged : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (flagged ? ", marked as repeats" : ", unmarked repeats"));
            opener.opened.clear();
            const int tries = form->game().intTries();
            HeldKey held(c.key, flagged);
            if (c.overBox) {
                random.push(ScriptedRandom::forPick(0, 12));
                // The box runs its own loop inside the click; the key goes
                // down once it is open.
                QTimer::singleShot(0, [&] {
                    QTimer::singleShot(0, [&] { held.start(); });
                    cmdAns->click();
                });
            } else {
                held.start();
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return held.done(); }, 5000));
            // A key presses "Donate" as a short animated click; let the last
            // one land.
            EXPECT_TRUE(QTest::qWaitFor([&] { return opener.opened.size() >= c.pages && !cmdReset->isDown(); }));
            EXPECT_EQ(opener.opened.size(), c.pages);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box is closed by the first press";
            EXPECT_EQ(form->game().intTries(), tries + (c.overBox ? 1 : 0));
            QApplication::setActiveWindow(form.get());
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
