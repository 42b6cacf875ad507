#pragma once
// Windows icon files written byte by byte: Qt's writer cannot store
// palette images or a 1-bit image with its mask.
#include <QByteArray>
#include <QImage>
#include <vector>

struct IcoImage {
    int size = 0;                  // width and height
    int bitsPerPixel = 0;          // 1, 4 or 8
    std::vector<unsigned> palette; // exactly 2^bitsPerPixel entries, 0xAARRGGBB
    std::vector<int> index;        // size * size palette indexes, top row first
    std::vector<bool> transparent; // size * size, true where the mask hides the pixel
};

QByteArray icoFile(const std::vector<IcoImage>& images);
// One image as an icon resource holds it (header, palette, colour bits, mask).
QByteArray iconImageData(const IcoImage& image);
// An icon group resource: the images' directory, naming each by resource id.
QByteArray groupIconDirectory(const std::vector<IcoImage>& images, const std::vector<int>& ids);
// Indexes into a palette of at most 2^bits colours; throws if the image has more.
IcoImage paletteImage(const QImage& img, int bits, std::vector<unsigned> palette = {});
