#include "ui/forms/messageboxes.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/platform/fonts.h"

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
    return QMessageBox::NoIcon;
}

// A box must be wide enough for a common title bar to show its whole title
// beside the window icon and three buttons; a narrow "Correct !" box would
// get its title cut to "...". Common title bars write in DejaVu Sans Bold
// at 8 or 9 points, the face the program carries.
constexpr int kTitleBarControls = 112;  // window icon, three buttons, frame, gaps
constexpr int kNarrowest = 160;

int widthForTitle(const QString& title)
{
    return std::max(kNarrowest, QFontMetrics(fonts::verdana(9, true)).horizontalAdvance(title) + kTitleBarControls);
}

// Widens the box without moving its text, icon or button: a zero-high
// spacer in a row of its own below the grid, which adds no height.
void keepWideEnoughForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int inner = widthForTitle(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

void QtMessageBoxes::show(QWidget* parent, const QString& text, MessageIcon icon,
                          const QString& title, const QString& description)
{
    QMessageBox box(boxIcon(icon), title.isEmpty() ? QStringLiteral("Quorvane") : title,
                    text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    keepWideEnoughForTitle(box);
    box.setAccessibleDescription(description);
    box.exec();
}

}  // namespace quorvane
