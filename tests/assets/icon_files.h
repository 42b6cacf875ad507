#pragma once
// Reads the directory and image headers of Windows icon data, so tests can
// check what the file holds and not only what Qt makes of it.
#include <QByteArray>
#include <vector>

struct IconEntry {
    int width = 0, height = 0, colourCount = 0, bitCount = 0;
    // From the image's own header:
    int headerBitCount = 0, headerHeight = 0;
    QByteArray mask;  // the AND mask rows, bottom row first
    int maskRowBytes = 0;
    QByteArray data;  // the whole image resource
};

// Little-endian reads that give 0 past the end, so a damaged file fails a
// check instead of reading stray memory.
inline quint16 le16(const QByteArray& b, int at) {
    if (at < 0 || at + 2 > b.size())
        return 0;
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}
inline quint32 le32(const QByteArray& b, int at) {
    return at >= 0 && at + 4 <= b.size() ? quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16 : 0;
}

// The image part of an icon: header, palette, colour bits, mask.
inline void readImage(const QByteArray& img, IconEntry& e) {
    e.data = img;
    e.headerHeight = int(qint32(le32(img, 8)));
    e.headerBitCount = le16(img, 14);
    const int paletteBytes = e.headerBitCount <= 8 ? (1 << e.headerBitCount) * 4 : 0;
    const int xorRow = ((e.width * e.headerBitCount + 31) / 32) * 4;
    e.maskRowBytes = ((e.width + 31) / 32) * 4;
    const int maskAt = int(le32(img, 0)) + paletteBytes + xorRow * e.height;
    e.mask = img.mid(maskAt, e.maskRowBytes * e.height);
}

inline std::vector<IconEntry> readIcoFile(const QByteArray& f) {
    std::vector<IconEntry> out;
    if (f.size() < 6 || le16(f, 0) != 0 || le16(f, 2) != 1)
        return out;
    for (int i = 0; i < le16(f, 4); ++i) {
        const int at = 6 + 16 * i;
        if (at + 16 > f.size())
            break;
        IconEntry e;
        e.width = uchar(f[at]) ? uchar(f[at]) : 256;
        e.height = uchar(f[at + 1]) ? uchar(f[at + 1]) : 256;
        e.colourCount = uchar(f[at + 2]);
        e.bitCount = le16(f, at + 6);
        readImage(f.mid(int(le32(f, at + 12)), int(le32(f, at + 8))), e);
        out.push_back(e);
    }
    return out;
}

// True where the mask hides the pixel (and where the mask is missing).
inline bool maskBit(const IconEntry& e, int x, int y) {
    const int at = (e.height - 1 - y) * e.maskRowBytes + x / 8;
    if (at < 0 || at >= e.mask.size())
        return true;
    return (uchar(e.mask[at]) >> (7 - x % 8)) & 1;
}
