/*
 * Shows an application-modal box with one OK button, mapping MessageIcon to the toolkit's icons
 * and titling it Quorvane when the title is empty.
 */
#include "ui/messageboxes.h"

#include <QMessageBox>

namespace quorvane {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    // Only a value outside the three named ones reaches here, and its box shows no icon.
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBoxes::show(QWidget* parent, const QString& text, MessageIcon icon,
                          const QString& title)
{
    QMessageBox box(boxIcon(icon), title.isEmpty() ? QStringLiteral("Quorvane") : title,
                    text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace quorvane
