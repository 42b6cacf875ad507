#include "ui/platform/heldkeys.h"

#include <QKeyEvent>

#include "ui/platform/platform.h"

namespace quorvane {

bool HeldKeyGuard::isRepeat(const QKeyEvent* key) const
{
    return key->isAutoRepeat() || platform::keyPressRepeats() ||
           (key->timestamp() != 0 && key->key() == releasedKey_ && key->timestamp() == releasedAt_);
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        releasedKey_ = key->key();
        releasedAt_ = key->timestamp();
        break;
    }
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isRepeat(key)) {
            // Accepted, the repeat goes to the focus widget as a plain key
            // (an arrow key keeps moving) instead of running a shortcut.
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool defaultOrCancel =
            key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The default and cancel buttons of every window act on the first
        // press only.
        if (defaultOrCancel && isRepeat(key))
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvane
