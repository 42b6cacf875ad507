#include "ui/icons.h"

#include <QGuiApplication>
#include <QImage>

#include "ui/imagepacks.h"

namespace quorvane {

namespace {

// The images of the icon files, in the pack's order; see assets/CMakeLists.txt.
enum Icon { App32, App16, Link32 };
// Their 2x images, in a pack of their own that a ratio 1 screen never reads.
enum SharpIcon { App64, Link64 };

const ResourcePack& icons()
{
    static const ResourcePack pack(QStringLiteral(":/icons/icons.qvpk"));
    return pack;
}

const ResourcePack& sharpIcons()
{
    static const ResourcePack pack(QStringLiteral(":/icons/icons@2x.qvpk"));
    return pack;
}

// Some screen is of high density: window icons and pointers are then drawn
// from twice as many pixels.
bool highDensity()
{
    return qApp != nullptr && qApp->devicePixelRatio() > 1;
}

}  // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const QImage& image : {icons().image(App32), icons().image(App16)})
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    if (highDensity()) {
        const QImage sharp = sharpIcons().image(App64);
        if (!sharp.isNull())
            icon.addPixmap(QPixmap::fromImage(sharp));
    }
    return icon;
}

QPixmap appIconPicture(qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const QImage sharp = sharpIcons().image(App64);
        if (!sharp.isNull()) {
            QPixmap picture = QPixmap::fromImage(sharp);
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return QPixmap::fromImage(icons().image(App32));
}

QCursor linkCursor()
{
    // The icon file names no hot spot; the fingertip is at row 10, column 15.
    if (highDensity()) {
        const QImage sharp = sharpIcons().image(Link64);
        if (!sharp.isNull())
            return QCursor(QPixmap::fromImage(sharp), 30, 20);
    }
    const QImage hand = icons().image(Link32);
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(QPixmap::fromImage(hand), 15, 10);
}

}  // namespace quorvane
