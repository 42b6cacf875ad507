#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <vector>

#include "ui/platform/fonts.h"

using namespace quorvane;

// Guards against the carried faces not being found (a fallback face would
// move every fitted label) and against sizes that follow the screen's DPI.
TEST(Fonts, CarriedFacesAtFixedPixelSizes)
{
    const QFont regular = fonts::sansSerif(8.25);
    EXPECT_EQ(QFontInfo(regular).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(regular.pixelSize(), 11);
    const QFont bold = fonts::sansSerif(9.75, true);
    EXPECT_EQ(QFontInfo(bold).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(QFontInfo(bold).bold());
    EXPECT_EQ(bold.pixelSize(), 13);
    EXPECT_TRUE(fonts::sansSerif(8.25, false, true).underline());
    const QFont number = fonts::verdana(48, true);
    EXPECT_EQ(QFontInfo(number).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(number.pixelSize(), 64);
    EXPECT_EQ(fonts::verdana(72, true).pixelSize(), 96);
}

// Guards against a stand-in so much wider than the drawn font that fitted
// labels run into their neighbours: texts whose drawn widths are known.
TEST(Fonts, FittedTextsKeepTheirDrawnWidths)
{
    struct Case {
        const char* text;
        QFont font;
        int drawnWidth;
    };
    const Case cases[] = {
        {"This Software is made by", fonts::sansSerif(8.25), 118},
        {"Click Here for more info on Co-branding.", fonts::sansSerif(8.25, false, true), 188},
        {"Concentrate hard and make a choice", fonts::sansSerif(9.75, true), 254},
        {"HH", fonts::verdana(48, true), 108},
    };
    for (const Case& c : cases) {
        const int w = QFontMetrics(c.font).horizontalAdvance(QString::fromLatin1(c.text));
        EXPECT_LE(w, c.drawnWidth) << c.text;
        EXPECT_GE(w, c.drawnWidth * 85 / 100) << c.text;
    }
}

// Guards against a claimed repertoire that one carried face lacks: where only
// the carried faces are listed, such a character would show as an empty box.
TEST(Fonts, EveryCarriedFaceDrawsTheWholeRepertoire)
{
    std::vector<QRawFont> faces;
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/DejaVuSans-Bold.ttf"}) {
        QFile file(QString::fromLatin1(face));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << face;
        faces.emplace_back(file.readAll(), 11);
        ASSERT_TRUE(faces.back().isValid()) << face;
    }
    for (char16_t u = 0; u < 0x3000; ++u) {
        if (!fonts::carriedFacesDraw(QString(QChar(u))))
            continue;
        for (const QRawFont& face : faces)
            EXPECT_TRUE(face.supportsCharacter(QChar(u)))
                << face.familyName().toStdString() << " lacks U+" << std::hex << static_cast<int>(u);
    }
    // The Arabic decimal separator is not in it.
    EXPECT_FALSE(fonts::carriedFacesDraw(QString(QChar(0x066B))));
}
