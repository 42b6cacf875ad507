#pragma once
// The layout of a packed picture: this header, then height rows of
// bytesPerLine bytes of QImage::Format_RGB32 pixels (native byte order).
// Sixteen bytes, so the rows that follow stay 32-bit aligned.
#include <QtGlobal>

namespace quorvane {

struct PackedPictureHeader {
    static constexpr quint32 kMagic = 0x58505651;  // "QVPX" read little-endian
    quint32 magic = kMagic;
    quint32 width = 0;
    quint32 height = 0;
    quint32 bytesPerLine = 0;
};
static_assert(sizeof(PackedPictureHeader) == 16, "packed pictures keep their rows aligned");

}  // namespace quorvane
