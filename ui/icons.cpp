#include "ui/icons.h"

#include <QImage>
#include <QImageReader>
#include <vector>

namespace quorvane {

namespace {

const QString kAppIcon = QStringLiteral(":/icons/quorvane.ico");
const QString kLinkIcon = QStringLiteral(":/icons/link.ico");

// Every image of an icon file; empty if the file is missing or unreadable.
std::vector<QImage> readImages(const QString& path)
{
    std::vector<QImage> images;
    QImageReader reader(path);
    if (!reader.canRead())
        return images;
    do {
        QImage image = reader.read();
        if (!image.isNull())
            images.push_back(std::move(image));
    } while (reader.jumpToNextImage());
    return images;
}

}  // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const QImage& image : readImages(kAppIcon))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QPixmap appIconPicture()
{
    for (const QImage& image : readImages(kAppIcon)) {
        if (image.size() == QSize(32, 32))
            return QPixmap::fromImage(image);
    }
    return {};
}

QCursor linkCursor()
{
    // Five labels share the pointer: read the file once. A QImage needs no
    // application object, so it may outlive it at exit.
    static const QImage hand = [] {
        const std::vector<QImage> images = readImages(kLinkIcon);
        return images.empty() ? QImage() : images.front();
    }();
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The icon file names no hot spot; the fingertip is at row 10, column 15.
    return QCursor(QPixmap::fromImage(hand), 15, 10);
}

}  // namespace quorvane
