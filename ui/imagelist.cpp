#include "ui/imagelist.h"

#include <QImage>
#include <QResource>
#include <cstring>

#include "tools/picture-pack/packed_picture.h"

namespace quorvane {

namespace {

const char* listName(Scenario list) {
    return list == Scenario::Tarot ? "ImageList1(0)" : "ImageList1(1)";
}

// The pixmap shows the packed pixels where the resources hold them: no
// decoding and, as the format is already the raster pixmap's, no copy.
QPixmap packedPicture(const QString& path) {
    const QResource resource(path);
    PackedPictureHeader header;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof header))
        qFatal("Picture %s is missing from the resources", qPrintable(path));
    const uchar* data = resource.data();
    std::memcpy(&header, data, sizeof header);
    if (header.magic != PackedPictureHeader::kMagic || header.bytesPerLine < header.width * 4 ||
        resource.size() < qint64(sizeof header) + qint64(header.height) * header.bytesPerLine)
        qFatal("Picture %s is damaged", qPrintable(path));

    const uchar* pixels = data + sizeof header;
    QImage image(pixels, int(header.width), int(header.height), int(header.bytesPerLine),
                 QImage::Format_RGB32);
    // Rows must be 32-bit aligned to be used in place; a compiler that lays
    // the resource data out otherwise costs a copy, not a wrong picture.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        image = image.copy();
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

QString picturePath(Scenario list, int number) {
    return QStringLiteral(":/pictures/%1/%2.rgb32")
        .arg(list == Scenario::Tarot ? QStringLiteral("tarot") : QStringLiteral("sunsigns"))
        .arg(number, 2, 10, QLatin1Char('0'));
}

const ListImage& ListImageCollection::Item(Integer number) const {
    Q_ASSERT(number >= 1 && number <= Count());
    return items_[static_cast<size_t>(number - 1)];
}

Integer ListImageCollection::Count() const {
    return static_cast<Integer>(items_.size());
}

ImageList::ImageList(Scenario list, QObject* parent) : QObject(parent) {
    setObjectName(QString::fromLatin1(listName(list)));
    // All twelve are ready here: a reveal or teaser only hands over a picture.
    images_.items_.reserve(kItemCount);
    for (int n = 1; n <= kItemCount; ++n)
        images_.items_.emplace_back(packedPicture(picturePath(list, n)));
}

}  // namespace quorvane
