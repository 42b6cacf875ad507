#include "ui/platform/nodisplay.h"

#include <QtGlobal>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorvane {

namespace {

struct Held {
    QtMsgType type;
    QString text;
    QByteArray file, function, category;
    int line;
};

QtMessageHandler previous = nullptr;
bool watching = false;
std::vector<Held>* held = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is made is
        // the one of a platform that could not start: no display.
        std::fputs("quorvane: no display could be opened; on a machine without one, "
                   "start it as: xvfb-run quorvane\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform's own warnings would only confuse if it then fails;
    // they are shown once it has started.
    held->push_back({type, text, context.file, context.function, context.category, context.line});
}

}  // namespace

NoDisplayGuard::NoDisplayGuard()
{
    held = new std::vector<Held>;
    previous = qInstallMessageHandler(handler);
    watching = true;
}

void NoDisplayGuard::release()
{
    if (!watching)
        return;
    watching = false;
    qInstallMessageHandler(previous);
    for (Held& h : *held) {
        const QMessageLogContext context(h.file.isEmpty() ? nullptr : h.file.constData(), h.line,
                                         h.function.isEmpty() ? nullptr : h.function.constData(),
                                         h.category.isEmpty() ? nullptr : h.category.constData());
        qt_message_output(h.type, context, h.text);
    }
    delete held;
    held = nullptr;
}

NoDisplayGuard::~NoDisplayGuard()
{
    release();
}

}  // namespace quorvane
