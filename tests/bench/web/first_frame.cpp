// Linked into the web benchmark's programs only: marks in the page, for
// tests/bench/run_web_benchmark.sh, when the application object is made
// ("quorvane-application") and when the first top-level window is on the
// screen ("quorvane-first-frame"), as performance marks, whose times count
// from the start of the navigation. The second carries the window's size and
// the program's memory at that moment.
//
// Qt draws its windows into the canvas in an animation-frame callback. A
// window's first paint happens inside one (its expose is delivered there)
// and the canvas is drawn right after it; a later paint asks for one when it
// is flushed. The mark is taken in the next animation frame asked for once
// the paint's callback or task has returned, so after the frame that shows
// the window: never early, and at most one frame late, alike for both
// programs. Polling the canvas's pixels instead would read the whole canvas
// back from the software renderer at each poll, on the cores that are
// starting the program.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <emscripten.h>
#include <malloc.h>

namespace {

EM_JS(void, markApplication, (), {
    performance.mark('quorvane-application');
});

EM_JS(void, markFirstFrame, (int width, int height), {
    queueMicrotask(function() {
        requestAnimationFrame(function() {
            const now = performance.now();
            performance.mark('quorvane-first-frame', {
                startTime: now,
                detail: {
                    width: width,
                    height: height,
                    wasmMemory: wasmMemory.buffer.byteLength,
                    heapInUse: _quorvaneBenchHeapInUse()
                }
            });
        });
    });
});

class FirstFrameWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            const auto* window = static_cast<QWidget*>(watched);
            markFirstFrame(window->width(), window->height());
        }
        return false;
    }
};

// Called as the application object is made, before main() shows anything.
void watchFirstFrame()
{
    markApplication();
    qApp->installEventFilter(new FirstFrameWatch(qApp));
}

}  // namespace

// What malloc has handed out of the WebAssembly memory, read with the mark.
extern "C" EMSCRIPTEN_KEEPALIVE double quorvaneBenchHeapInUse()
{
    return double(mallinfo().uordblks);
}

Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)
