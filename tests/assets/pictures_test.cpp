#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <set>

#include "ui/controls/imagelist.h"

namespace {

using quorvane::ImageList;
using quorvane::Scenario;

struct JpegFrame {
    bool baseline = false;     // SOF0
    bool progressive = false;  // SOF2
    int precision = 0, width = 0, height = 0, components = 0;
};

// The first frame header of a JPEG stream.
JpegFrame readFrame(const QByteArray& d) {
    JpegFrame f;
    int i = 2;
    while (i + 10 <= d.size() && uchar(d[i]) == 0xFF) {
        const uchar marker = uchar(d[i + 1]);
        const int length = (uchar(d[i + 2]) << 8) | uchar(d[i + 3]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            f.baseline = marker == 0xC0;
            f.progressive = marker == 0xC2;
            f.precision = uchar(d[i + 4]);
            f.height = (uchar(d[i + 5]) << 8) | uchar(d[i + 6]);
            f.width = (uchar(d[i + 7]) << 8) | uchar(d[i + 8]);
            f.components = uchar(d[i + 9]);
            return f;
        }
        i += 2 + length;
    }
    return f;
}

// The committed artwork: picture `number` of a list as a JPEG file.
QString jpegPath(Scenario list, int number) {
    return QStringLiteral(QUORVANE_PICTURES_DIR "/%1/%2.jpg")
        .arg(list == Scenario::Tarot ? QStringLiteral("tarot") : QStringLiteral("sunsigns"))
        .arg(number, 2, 10, QLatin1Char('0'));
}

// The JPEG decoded as Qt's reader does it, in the raster pixmap's format.
QImage decodeJpeg(Scenario list, int number) {
    QImageReader reader(jpegPath(list, number));
    reader.setAutoTransform(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

class PictureFile : public ::testing::TestWithParam<std::tuple<Scenario, int>> {};

// Guards against committed artwork that is missing, is not a baseline 24-bit
// JPEG, or has another size than the 142 x 250 the picture box is made for.
TEST_P(PictureFile, IsBaselineJpegOf142By250In24BitColour) {
    const auto [list, number] = GetParam();
    const QString path = jpegPath(list, number);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 4);
    EXPECT_EQ(uchar(bytes[0]), 0xFF);
    EXPECT_EQ(uchar(bytes[1]), 0xD8);

    const JpegFrame frame = readFrame(bytes);
    EXPECT_TRUE(frame.baseline) << "not a baseline frame";
    EXPECT_FALSE(frame.progressive);
    EXPECT_EQ(frame.precision, 8);
    EXPECT_EQ(frame.components, 3);
    EXPECT_EQ(frame.width, 142);
    EXPECT_EQ(frame.height, 250);

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(142, 250));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_FALSE(image.isGrayscale());
}

INSTANTIATE_TEST_SUITE_P(AllTwentyFour, PictureFile,
                         ::testing::Combine(::testing::Values(Scenario::Tarot, Scenario::SunSigns),
                                            ::testing::Range(1, 13)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Scenario::Tarot ? "Tarot" : "SunSigns") +
                                    std::to_string(std::get<1>(info.param));
                         });

// Guards against lists that are swapped, short, misnamed, or that show other
// pixels than decoding the committed JPEG gives (a packer that decodes or
// converts differently, rows read at the wrong stride, a scaled copy).
TEST(ImageListContents, HoldsTheTwelveStoredPicturesInOrder) {
    for (Scenario list : {Scenario::Tarot, Scenario::SunSigns}) {
        SCOPED_TRACE(list == Scenario::Tarot ? "Tarot" : "SunSigns");
        const ImageList images(list, nullptr);
        EXPECT_EQ(images.objectName(), list == Scenario::Tarot ? "ImageList1(0)" : "ImageList1(1)");
        ASSERT_EQ(images.ListImages().Count(), 12);
        for (int n = 1; n <= 12; ++n) {
            const QPixmap& picture = images.ListImages().Item(static_cast<quorvane::Integer>(n)).Picture();
            EXPECT_EQ(picture.size(), QSize(142, 250)) << "picture " << n;
            EXPECT_EQ(picture.devicePixelRatio(), 1.0) << "picture " << n;
            const QImage shown = picture.toImage();
            EXPECT_EQ(shown.format(), QImage::Format_RGB32) << "picture " << n;
            EXPECT_EQ(shown, decodeJpeg(list, n)) << "picture " << n;
        }
    }
}

// Guards against the two sets being mixed up: Tarot cards are cream cards,
// Sun Sign emblems sit on a dark brown ground.
TEST(ImageListContents, TarotCardsAreLightAndSunSignsDark) {
    const ImageList tarot(Scenario::Tarot, nullptr);
    const ImageList signs(Scenario::SunSigns, nullptr);
    for (int n = 1; n <= 12; ++n) {
        const QColor card = tarot.ListImages().Item(static_cast<quorvane::Integer>(n)).Picture().toImage().pixelColor(1, 1);
        const QColor ground = signs.ListImages().Item(static_cast<quorvane::Integer>(n)).Picture().toImage().pixelColor(1, 1);
        EXPECT_GT(card.lightness(), 180) << "Tarot picture " << n;
        EXPECT_LT(ground.lightness(), 90) << "Sun Sign picture " << n;
        EXPECT_GT(ground.red(), ground.blue()) << "Sun Sign picture " << n << " is not brown";
    }
}

// Guards against one file standing in for several items.
TEST(ImageListContents, EveryPictureIsDifferent) {
    std::set<QByteArray> seen;
    for (Scenario list : {Scenario::Tarot, Scenario::SunSigns})
        for (int n = 1; n <= 12; ++n) {
            QFile f(jpegPath(list, n));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(seen.insert(f.readAll()).second) << jpegPath(list, n).toStdString();
        }
}

// Guards against the start-up paying for the pictures again: packed pixels
// that rcc compressed (unpacked at every start) or that the pixmap copies or
// converts (3.4 MB more memory) instead of showing them where they lie, and
// against pictures scattered over separate resources.
TEST(ImageListContents, ShowsThePackedPixelsInPlace) {
    for (Scenario list : {Scenario::Tarot, Scenario::SunSigns}) {
        const ImageList images(list, nullptr);
        const QResource packed(quorvane::picturePackPath());
        ASSERT_TRUE(packed.isValid());
        EXPECT_EQ(packed.compressionAlgorithm(), QResource::NoCompression);
        for (int n = 1; n <= 12; ++n) {
            const QImage shown =
                images.ListImages().Item(static_cast<quorvane::Integer>(n)).Picture().toImage();
            const uchar* pixels = shown.constBits();
            EXPECT_GE(pixels, packed.data()) << images.objectName().toStdString() << " picture " << n;
            EXPECT_LE(pixels + shown.sizeInBytes(), packed.data() + packed.size())
                << images.objectName().toStdString() << " picture " << n;
        }
    }
}

}  // namespace
