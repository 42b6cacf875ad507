#pragma once
// Shared by the robustness tests: a reproducible random source, the count of
// live dialogs, resident memory, and clicks that travel through the window
// system so that a modal dialog refuses them as it refuses a user's.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "engine/random.h"

namespace quorvane::testing {

// The engine's generator with a fixed seed: randomize() would reseed it from
// the clock and make a run impossible to replay.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : mt_(seed) {}
    void randomize() override {}
    float rnd() override { return mt_.rnd(); }

private:
    MtRandom mt_;
};

// Dialogs that still exist, shown or not: a dialog that is only hidden counts.
inline int liveDialogs()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<QDialog*>(w))
            ++n;
    return n;
}

// Resident memory of this process in KiB (VmRSS), or -1 where unknown.
inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A left click at pos in w, delivered to w's window as the window system
// delivers it: a window blocked by a modal dialog drops it.
inline void systemClick(QWidget* w, QPoint pos)
{
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, pos));
}
inline void systemClick(QWidget* w) { systemClick(w, w->rect().center()); }

// Makes w the active window, as a user's click on its title bar would; keys
// reach a window and its shortcuts only then.
inline bool activate(QWidget* w)
{
    if (QApplication::activeWindow() == w)
        return true;
    w->activateWindow();
    if (QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 1000))
        return true;
    // The offscreen platform now and then drops a request to activate; a
    // user would click the window again.
    QApplication::setActiveWindow(w);
    return QApplication::activeWindow() == w;
}

// A key pressed and released in the active window, at its focus widget;
// shortcuts of the active window see it first.
inline void typeKey(Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, mods);
    // An access key presses its button with a short animation and clicks it
    // from a timer: the press is over only once no button is down.
    (void)QTest::qWaitFor([] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown())
                return false;
        return true;
    });
}

}  // namespace quorvane::testing
