/*
 * A blue, plain-text label that never takes focus and shows the link pointer; it emits clicked for
 * a left-button press followed by a release inside it, while labelText drops the accelerator
 * ampersands from a caption.
 */
#include "ui/linklabel.h"

#include <QMouseEvent>
#include <QPalette>

#include "ui/icons.h"

namespace quorvane {

QString labelText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // A doubled ampersand stands for one shown ampersand, so "Save && &Quit" becomes "Save
            // & Quit"; a lone ampersand, trailing or not, is dropped.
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
    setCursor(linkCursor());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(pal);
}

// A click is a press and a release of the left button, both inside the label.
void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Remembered so that a release after a press that began elsewhere emits nothing.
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
        // A release outside the label ends the press without a click.
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace quorvane
