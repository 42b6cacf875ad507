/*
 * Writes Windows icon data byte by byte in little-endian order. iconImageData turns one IcoImage
 * into a bitmap header, a palette, bottom-up colour rows and a 1-bit AND mask, each row padded by
 * rowBytes. entryHead writes the directory fields that icoFile and groupIconDirectory share, and
 * both call iconImageData only to learn each image's byte count. paletteImage builds an IcoImage
 * from a QImage and leaves every pixel opaque.
 */
#include "icofile.h"

#include <QtEndian>
#include <algorithm>
#include <stdexcept>

namespace {

void put16(QByteArray& b, int v) { char c[2]; qToLittleEndian<quint16>(quint16(v), c); b.append(c, 2); }
void put32(QByteArray& b, quint32 v) { char c[4]; qToLittleEndian<quint32>(v, c); b.append(c, 4); }

// Rounds a row up to whole 32-bit words: 16 pixels at 4 bits are 64 bits, so 8 bytes, while 10
// pixels at 1 bit are 10 bits, which round up to 4 bytes.
int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

}  // namespace

QByteArray iconImageData(const IcoImage& im) {
    const int n = im.size;
    const int xorRow = rowBytes(n, im.bitsPerPixel), andRow = rowBytes(n, 1);
    QByteArray b;
    put32(b, 40);
    put32(b, n);
    put32(b, n * 2);  // colour bits and mask together
    put16(b, 1);
    put16(b, im.bitsPerPixel);
    put32(b, 0);
    // Image byte count is the colour rows plus the mask rows: 32 x 32 at 8 bits gives 32 * 32 + 4
    // * 32 = 1152.
    put32(b, quint32(xorRow * n + andRow * n));
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    // The header's colours-used field is 0, which declares a full table of 2^bitsPerPixel entries,
    // so the palette must have exactly that many or the pixel data is read from the wrong offset.
    for (unsigned c : im.palette) {
        b.append(char(c & 0xff));          // blue
        b.append(char((c >> 8) & 0xff));   // green
        b.append(char((c >> 16) & 0xff));  // red
        b.append(char(0));
    }
    for (int y = n - 1; y >= 0; --y) {  // bottom row first
        QByteArray row(xorRow, 0);
        for (int x = 0; x < n; ++x) {
            // A hidden pixel writes index 0, because the mask alone decides what shows there.
            const int v = im.transparent[size_t(y) * n + x] ? 0 : im.index[size_t(y) * n + x];
            const int bit = x * im.bitsPerPixel;
            // Packs pixels from the high bit down, and works only for widths of 1, 4 or 8 bits. At
            // 4 bits, x = 3 gives bit 12, so byte 1 with shift 8 - 4 - 4 = 0, the low nibble.
            row[bit / 8] = char(row[bit / 8] | (v << (8 - im.bitsPerPixel - bit % 8)));
        }
        b.append(row);
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(andRow, 0);
        for (int x = 0; x < n; ++x)
            if (im.transparent[size_t(y) * n + x])
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        b.append(row);
    }
    return b;
}

namespace {

// The directory entry shared by icon files and icon group resources, up to
// the size of the image data.
void entryHead(QByteArray& b, const IcoImage& im, quint32 bytes) {
    // The width and height bytes cannot hold 256, so a 256-pixel image is written as 0.
    b.append(char(im.size == 256 ? 0 : im.size));
    b.append(char(im.size == 256 ? 0 : im.size));
    // Colour count byte: 4 bits gives 16, and 8 bits or more gives 0 because 256 does not fit.
    b.append(char(im.bitsPerPixel >= 8 ? 0 : 1 << im.bitsPerPixel));
    b.append(char(0));
    put16(b, 1);
    put16(b, im.bitsPerPixel);
    put32(b, bytes);
}

}  // namespace

// Uses the same 6-byte header as icoFile, but each entry ends in a 16-bit resource id instead of a
// 32-bit file offset; ids needs at least as many entries as images.
QByteArray groupIconDirectory(const std::vector<IcoImage>& images, const std::vector<int>& ids) {
    QByteArray b;
    put16(b, 0);
    put16(b, 1);
    put16(b, int(images.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        entryHead(b, images[i], quint32(iconImageData(images[i]).size()));
        put16(b, ids[i]);
    }
    return b;
}

QByteArray icoFile(const std::vector<IcoImage>& images) {
    QByteArray head, body;
    put16(head, 0);
    put16(head, 1);  // icon, not cursor
    put16(head, int(images.size()));
    // The first image's data follows the 6-byte header and one 16-byte entry per image, so with
    // two images it starts at byte 38.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const auto& im : images) {
        const QByteArray d = iconImageData(im);
        entryHead(head, im, quint32(d.size()));
        put32(head, offset);
        offset += quint32(d.size());
        body.append(d);
    }
    return head + body;
}

// The image is taken to be square, since size is its width. Preset palette entries keep their
// indexes and new colours are appended, so a duplicated preset colour always maps to its first
// index.
IcoImage paletteImage(const QImage& src, int bits, std::vector<unsigned> palette) {
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    IcoImage im;
    im.size = img.width();
    im.bitsPerPixel = bits;
    const size_t max = size_t(1) << bits;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Alpha is forced to full so that pixels match the 0xff-alpha palette entries.
            const unsigned c = img.pixel(x, y) | 0xff000000u;
            auto it = std::find(palette.begin(), palette.end(), c);
            if (it == palette.end()) {
                if (palette.size() >= max)
                    throw std::runtime_error("too many colours for the palette");
                palette.push_back(c);
                it = palette.end() - 1;
            }
            im.index.push_back(int(it - palette.begin()));
            im.transparent.push_back(false);
        }
    // Pads unused slots with opaque black to the exact table size that iconImageData's header
    // implies.
    palette.resize(max, 0xff000000u);
    im.palette = palette;
    return im;
}
