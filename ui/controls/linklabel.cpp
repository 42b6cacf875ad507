#include "ui/controls/linklabel.h"

#include <QMouseEvent>
#include <QPalette>
#include <optional>

#include "ui/controls/icons.h"

namespace quorvane {

namespace {

// The labels share one pointer: made with the first label, let go with the
// last, so it never outlives the windows that show it.
struct SharedPointer {
    int users = 0;
    std::optional<QCursor> cursor;
};

SharedPointer& sharedPointer()
{
    static SharedPointer shared;
    return shared;
}

}  // namespace

QString labelText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    SharedPointer& shared = sharedPointer();
    if (shared.users++ == 0)
        shared.cursor = linkCursor();
    setCursor(*shared.cursor);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(pal);
}

LinkLabel::~LinkLabel()
{
    SharedPointer& shared = sharedPointer();
    if (--shared.users == 0)
        shared.cursor.reset();
}

// A click is a press and a release of the left button, both inside the label.
void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace quorvane
