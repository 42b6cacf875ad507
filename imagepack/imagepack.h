#pragma once
// A pack: images decoded at build time, carried as one resource and shown
// where they lie. The layout is a Header, an index of `count` Entry
// records, then each image's rows (`height` rows of `bytesPerLine` bytes in
// QImage format `format`, native byte order) at its entry's offset from the
// start of the pack. Reading the index touches none of the pixels, so the
// pages of images never shown are never read.
#include <QtGlobal>
#include <cstring>

namespace quorvane::imagepack {

// Every record and every block of rows starts at a multiple of this from
// the pack's start, so rows of 32-bit pixels stay aligned.
constexpr quint32 kAlignment = 16;

struct Header {
    static constexpr quint32 kMagic = 0x4b505651;  // "QVPK" read little-endian
    quint32 magic = kMagic;
    quint32 count = 0;
    quint32 reserved[2] = {0, 0};
};
static_assert(sizeof(Header) == 16, "the index that follows stays aligned");

struct Entry {
    quint32 offset = 0;  // of the first row, from the start of the pack
    quint32 width = 0;
    quint32 height = 0;
    quint32 bytesPerLine = 0;
    quint32 format = 0;  // a QImage::Format value
    quint32 reserved[3] = {0, 0, 0};
};
static_assert(sizeof(Entry) == 32, "the rows that follow stay aligned");

inline quint32 aligned(quint64 offset) {
    return quint32((offset + kAlignment - 1) / kAlignment * kAlignment);
}

// Entry `index` of the pack at `data` of `size` bytes, checked against the
// pack's bounds; false if the pack is damaged or has no such entry.
inline bool readEntry(const uchar* data, qint64 size, quint32 index, Entry& entry) {
    Header header;
    if (data == nullptr || size < qint64(sizeof header))
        return false;
    std::memcpy(&header, data, sizeof header);
    if (header.magic != Header::kMagic || index >= header.count ||
        quint64(size) < sizeof header + quint64(header.count) * sizeof(Entry))
        return false;
    std::memcpy(&entry, data + sizeof header + quint64(index) * sizeof entry, sizeof entry);
    const quint64 end = quint64(entry.offset) + quint64(entry.height) * entry.bytesPerLine;
    return entry.offset % kAlignment == 0 && entry.bytesPerLine >= quint64(entry.width) * 4 &&
           end <= quint64(size);
}

// The number of images in the pack; 0 if it is damaged.
inline quint32 count(const uchar* data, qint64 size) {
    Header header;
    if (data == nullptr || size < qint64(sizeof header))
        return 0;
    std::memcpy(&header, data, sizeof header);
    return header.magic == Header::kMagic ? header.count : 0;
}

}  // namespace quorvane::imagepack
