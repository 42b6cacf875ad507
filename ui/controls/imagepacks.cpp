#include "ui/controls/imagepacks.h"

#include <QResource>

#include "imagepack/imagepack.h"

namespace quorvane {

ResourcePack::ResourcePack(const QString& path)
{
    const QResource resource(path);
    // Compressed data would be unpacked into a copy at every start.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return;
    data_ = resource.data();
    size_ = resource.size();
    count_ = imagepack::count(data_, size_);
}

QImage ResourcePack::image(int index) const
{
    imagepack::Entry entry;
    if (index < 0 || !imagepack::readEntry(data_, size_, quint32(index), entry))
        return {};
    const auto format = QImage::Format(entry.format);
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return {};
    const uchar* pixels = data_ + entry.offset;
    const QImage image(pixels, int(entry.width), int(entry.height), int(entry.bytesPerLine), format);
    // Rows must be 32-bit aligned to be used in place; a compiler that lays
    // the resource data out otherwise costs a copy, not a wrong picture.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return image.copy();
    return image;
}

}  // namespace quorvane
