#include "ui/icons.h"

#include <QImage>

#include "ui/imagepacks.h"

namespace quorvane {

namespace {

// The images of the icon files, in the pack's order; see assets/CMakeLists.txt.
enum Icon { App32, App16, Link32 };

const ResourcePack& icons()
{
    static const ResourcePack pack(QStringLiteral(":/icons/icons.qvpk"));
    return pack;
}

}  // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const QImage& image : {icons().image(App32), icons().image(App16)})
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QPixmap appIconPicture()
{
    return QPixmap::fromImage(icons().image(App32));
}

QCursor linkCursor()
{
    const QImage hand = icons().image(Link32);
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The icon file names no hot spot; the fingertip is at row 10, column 15.
    return QCursor(QPixmap::fromImage(hand), 15, 10);
}

}  // namespace quorvane
