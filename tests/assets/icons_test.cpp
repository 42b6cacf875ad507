#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include "icon_files.h"
#include "ui/controls/icons.h"
#include "ui/controls/imagelist.h"

namespace {

// The committed icon files, from which the program's icons are made.
const QString kAppIconFile = QStringLiteral(QUORVANE_ICONS_DIR "/quorvane.ico");
const QString kLinkIconFile = QStringLiteral(QUORVANE_ICONS_DIR "/link.ico");

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pixels compared whatever the pixel format.
QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Guards against an application icon with the wrong images: a 32 x 32
// image in 256 colours and a 16 x 16 image in 16 colours, neither with a
// transparent pixel, that Qt can read, and carried in the program as Qt's
// reader decodes them.
TEST(ApplicationIcon, Holds32By32In256ColoursAnd16By16In16ColoursFullyOpaque) {
    const QByteArray file = fileBytes(kAppIconFile);
    const auto entries = readIcoFile(file);
    ASSERT_EQ(entries.size(), 2u);
    const struct { int size, bits, colours; } expected[2] = {{32, 8, 0}, {16, 4, 16}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const IconEntry& e = entries[size_t(i)];
        EXPECT_EQ(e.width, expected[i].size);
        EXPECT_EQ(e.height, expected[i].size);
        EXPECT_EQ(e.bitCount, expected[i].bits);
        EXPECT_EQ(e.colourCount, expected[i].colours);
        EXPECT_EQ(e.headerBitCount, expected[i].bits);
        EXPECT_EQ(e.headerHeight, 2 * expected[i].size);
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x)
                ASSERT_FALSE(maskBit(e, x, y)) << "transparent at " << x << "," << y;
    }

    QImageReader reader(kAppIconFile);
    ASSERT_EQ(reader.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(expected[i].size, expected[i].size));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
    }

    // What the program carries: the very images Qt's reader makes of the file.
    const QIcon icon = quorvane::appIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QSize size(expected[i].size, expected[i].size);
        EXPECT_EQ(argb(icon.pixmap(size).toImage()), argb(reader.read())) << size.width();
    }
    EXPECT_EQ(argb(quorvane::appIconPicture().toImage()), argb(QImage(kAppIconFile)));
}

// Guards against a 32 x 32 image that is mostly frame or ground: the eye
// (grey iris, black pupil) must sit in the middle of a white ground inside
// an olive frame.
TEST(ApplicationIcon, ShowsAnEyeInAnOliveFrameOnWhite) {
    const QImage image = quorvane::appIconPicture().toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    const QColor pupil = image.pixelColor(16, 17);
    EXPECT_LT(pupil.lightness(), 40);
    const QColor iris = image.pixelColor(19, 19);
    EXPECT_EQ(iris.saturation(), 0);
    EXPECT_GT(iris.lightness(), 90);
    EXPECT_LT(iris.lightness(), 200);
    EXPECT_EQ(image.pixelColor(5, 27), QColor(Qt::white));
    const QColor frame = image.pixelColor(16, 1);
    EXPECT_GT(frame.red(), frame.blue() + 60);
    EXPECT_GT(frame.green(), frame.blue() + 60);
}

// Guards against a link pointer that strays outside the hand's cell, loses
// its mask, or whose hot spot is not on the fingertip: one 32 x 32 1-bit
// image; opaque pixels only in rows 10 to 31 and columns 10 to 26, the
// fingertip at row 10, columns 15 and 16; a white hand with a black outline;
// the program's pointer is that image as Qt's reader decodes it.
TEST(LinkPointer, IsAWhiteHandWithBlackOutlineInsideItsCell) {
    const auto entries = readIcoFile(fileBytes(kLinkIconFile));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].width, 32);
    EXPECT_EQ(entries[0].height, 32);
    EXPECT_EQ(entries[0].bitCount, 1);
    EXPECT_EQ(entries[0].headerBitCount, 1);
    EXPECT_EQ(entries[0].colourCount, 2);

    const QImage image = argb(quorvane::linkCursor().pixmap().toImage());
    EXPECT_EQ(image, argb(QImage(kLinkIconFile)));
    ASSERT_EQ(image.size(), QSize(32, 32));
    ASSERT_TRUE(image.hasAlphaChannel());
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 32 && y < 32 && qAlpha(image.pixel(x, y)) == 255;
    };
    int white = 0, black = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
            EXPECT_EQ(alpha == 255, !maskBit(entries[0], x, y)) << x << "," << y;
            if (!opaque(x, y))
                continue;
            EXPECT_TRUE(y >= 10 && y <= 31 && x >= 10 && x <= 26) << "opaque at " << x << "," << y;
            const QRgb c = image.pixel(x, y) & 0xffffff;
            ASSERT_TRUE(c == 0 || c == 0xffffff) << x << "," << y;
            c ? ++white : ++black;
            // The outline: every opaque pixel next to a transparent one is black.
            if (!opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1)) {
                EXPECT_EQ(c, 0u) << "edge not black at " << x << "," << y;
            }
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 40);
    EXPECT_TRUE(opaque(15, 10));
    EXPECT_TRUE(opaque(16, 10));
    for (int x = 0; x < 32; ++x)
        if (x != 15 && x != 16) {
            EXPECT_FALSE(opaque(x, 10)) << "row 10 is the fingertip only; " << x;
        }
    for (int y = 10; y <= 31; ++y)
        EXPECT_TRUE(opaque(10, y) || opaque(26, y) || opaque(15, y)) << "the hand has a gap at row " << y;

    const QCursor cursor = quorvane::linkCursor();
    EXPECT_EQ(cursor.hotSpot(), QPoint(15, 10));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
}

}  // namespace
