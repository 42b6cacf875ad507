#include "ui/platform/platform.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>

// In a browser the page's canvas is the desktop. The toolkit would fill it
// with every top-level window and dress the windows in its own defaults;
// the program keeps its fixed-size windows at their size, draws its carried
// faces hinted as Linux hints them, in the palette Linux gets, and tells the
// page when the run has ended, so that the page can say so.
namespace quorvane::platform {

namespace {

// Qt makes every top-level window that is not a dialog full-screen when it
// is shown; a window of fixed size keeps its size instead.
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

class KeepDesignedSize final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && (w->windowState() & Qt::WindowFullScreen) &&
                w->minimumSize() == w->maximumSize())
                w->setWindowState(w->windowState() & ~Qt::WindowFullScreen);
        }
        return false;
    }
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
    qApp->installEventFilter(new KeepDesignedSize(qApp));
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
