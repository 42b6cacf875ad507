#pragma once
// A held key presses once: the key's auto-repeat never runs a shortcut (Esc
// is "Donate"'s cancel role) and never reaches a window as another Enter or
// Esc. Otherwise a player who holds Esc to close a result box gets the box
// closed and then a browser tab for every repeat.
#include <QObject>

class QKeyEvent;

namespace quorvane {

class HeldKeyGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isRepeat(const QKeyEvent* key) const;

    // The last release seen: X11 sends each repeat as a release and a press
    // with the same time stamp, and marks the pair as a repeat only when
    // the press is already queued as the release is read.
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

}  // namespace quorvane
