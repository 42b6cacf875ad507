#include "ui/controls/icons.h"

#include <QGuiApplication>
#include <QImage>

#include "ui/controls/imagepacks.h"
#include "ui/platform/sharpartwork.h"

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
    needSharpArtwork();
    static const ResourcePack pack(QStringLiteral(":/icons/icons@2x.qvpk"));
    return pack;
}

// The highest device pixel ratio of the screens; 1 without an application.
qreal highestRatio()
{
    return qApp != nullptr ? qApp->devicePixelRatio() : 1;
}

}  // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const QImage& image : {icons().image(App32), icons().image(App16)})
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    // Icons are scaled to the size asked for: twice the pixels help at any
    // ratio above 1.
    if (highestRatio() > 1) {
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
    // A pointer shows at its pixel size: the 64 x 64 hand from the ratio
    // where it comes nearer the size asked for than the 32 x 32 one.
    if (highestRatio() >= 1.5) {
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
