#include "ui/platform/platform.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <algorithm>
#include <memory>

// In a browser the page's canvas is the desktop. The toolkit would fill it
// with every top-level window, leave their placing and activation to no one
// and dress them in its own defaults; the program keeps its fixed-size
// windows at their size and places and activates them as a desktop would,
// draws its carried faces hinted as Linux hints them, in the palette Linux
// gets, and tells the page when the run has ended, so that it can say so.
namespace quorvane::platform {

namespace {

// The browser marks a held key's repeated presses; the toolkit drops the
// mark. The page's window hears each key before the canvas, where the
// toolkit handles it at once, so the mark of the press being handled is the
// last one heard.
bool lastKeyDownRepeats = false;

EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void*)
{
    lastKeyDownRepeats = eventType == EMSCRIPTEN_EVENT_KEYDOWN && event->repeat;
    return EM_FALSE;  // heard, not handled: the toolkit and the browser go on
}

// What a desktop's window manager does for the program's windows, which the
// toolkit leaves undone in a page.
class WindowRules final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (closingModal_ && isInput(event)) {
            // Accepted, a key's look-up of shortcuts ends here too.
            event->accept();
            return true;
        }
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow())
            return false;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            keepDesignedSize(w);
            break;
        case QEvent::Show:
            if (w->isModal())
                closingModal_ = nullptr;
            else
                placeBesideOthers(w);
            break;
        case QEvent::Hide:
            if (w->isModal())
                holdInputUntilGone(w);
            break;
        case QEvent::WindowActivate:
            keepKeysWithModal(w);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool isInput(const QEvent* event)
    {
        // The shortcut look-up's event is sent, not spontaneous, but comes
        // from the key the player pressed all the same.
        if (event->type() == QEvent::ShortcutOverride)
            return true;
        if (!event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

    // The toolkit makes every top-level window that is not a dialog fill the
    // canvas when it is shown; a window of fixed size keeps its size.
    static void keepDesignedSize(QWidget* w)
    {
        if ((w->windowState() & Qt::WindowFullScreen) && w->minimumSize() == w->maximumSize())
            w->setWindowState(w->windowState() & ~Qt::WindowFullScreen);
    }

    // A closed modal box's loop returns only from a zero timer of the
    // toolkit's; a click or key taken before that would run its handler,
    // and any box it opens, inside the suspended loop, and the page would
    // hang. Input from the box's closing until it is gone, which is as soon
    // as its exec() has returned, a few milliseconds, is let go.
    void holdInputUntilGone(QWidget* modal)
    {
        closingModal_ = modal;
        connect(modal, &QObject::destroyed, this, [this, modal] {
            if (closingModal_ == modal || closingModal_.isNull())
                closingModal_ = nullptr;
        });
    }

    // A click on a window behind a modal box activates that window, which
    // would take the keyboard from the box; the box gets it back.
    static void keepKeysWithModal(QWidget* activated)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == activated || modal->isAncestorOf(activated))
            return;
        QMetaObject::invokeMethod(modal, [modal = QPointer<QWidget>(modal)] {
            if (modal && modal->isVisible())
                modal->activateWindow();
        }, Qt::QueuedConnection);
    }

    // A modeless window opens beside the window already there, as a
    // desktop places it, rather than over it in the middle of the canvas:
    // to its right, else to its left, else where the toolkit put it.
    static void placeBesideOthers(QWidget* w)
    {
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return;
        QWidget* main = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == w || !top->isVisible() || top->windowType() == Qt::Popup)
                continue;
            const QSize size = top->frameGeometry().size();
            if (!main || size.width() * size.height() >
                             main->frameGeometry().width() * main->frameGeometry().height())
                main = top;
        }
        if (!main || !w->screen())
            return;
        constexpr int kGap = 8;
        const QRect area = w->screen()->availableGeometry();
        const QRect beside = main->frameGeometry();
        const QSize size = w->frameGeometry().size();
        const int top = std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
        const QPoint right(beside.right() + 1 + kGap, top);
        const QPoint left(beside.left() - kGap - size.width(), top);
        if (area.contains(QRect(right, size)))
            w->move(right);
        else if (area.contains(QRect(left, size)))
            w->move(left);
    }

    QPointer<QWidget> closingModal_;
};

}  // namespace

void beforeApplication()
{
    QApplication::setDesktopSettingsAware(false);
    // Before the toolkit's own listeners, in the capturing phase.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
}

void afterApplication()
{
    // The palette Linux gets from the toolkit when no desktop theme is set.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (fusion)
        QApplication::setPalette(fusion->standardPalette());
    qApp->installEventFilter(new WindowRules(qApp));
    // The page shows its closing sentence instead of a canvas that no longer
    // answers.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] {
        EM_ASM({
            if (typeof Module.quorvaneEnded === 'function')
                Module.quorvaneEnded();
        });
    });
}

QFont::HintingPreference faceHinting()
{
    // Debian's font rules hint lightly: vertically only.
    return QFont::PreferVerticalHinting;
}

bool widgetAnimations()
{
    // This toolkit's nested event loops yield to the browser only when no
    // event is waiting; the main window's layout animator leaves one posted
    // for good, and a message box's loop would then never let the page
    // draw or take input. The game has nothing to animate.
    return false;
}

bool keyPressRepeats()
{
    return lastKeyDownRepeats;
}

}  // namespace quorvane::platform
