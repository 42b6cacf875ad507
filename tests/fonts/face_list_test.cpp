// Which faces the program lists, and that everything it shows still renders
// under the system's and the user's font rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <cstring>
#include <set>

#include "engine/game.h"
#include "engine/module1.h"
#include "tests/window/doubles.h"
#include "ui/forms/form1.h"
#include "ui/platform/application.h"
#include "ui/platform/fonts.h"

namespace quorvane::testing {
namespace {

const QStringList kCarried = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};

int fontconfigVersion()
{
    const auto version = reinterpret_cast<int (*)()>(fonts::loadedSymbol("FcGetVersion"));
    return version ? version() : 0;
}

// The real faces listed, without the toolkit's generic names.
QStringList listedFaces()
{
    QStringList faces = QFontDatabase::families();
    for (const char* generic : {"Serif", "Sans Serif", "Monospace"})
        faces.removeAll(QLatin1String(generic));
    faces.sort();
    return faces;
}

// How many colours black text in the font leaves on white: 2 without
// antialiasing.
int shades(const QFont& font)
{
    QImage image(240, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 30, QStringLiteral("Quorvane 0123 Wg"));
    painter.end();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Guards against a set-up that still lists the system's faces where the
// carried ones draw everything, or that drops the rules of the system and
// the user (here: the user's own file turns antialiasing off for one face).
TEST(CarriedFacesOnly, AreListedAloneAndTheUserRulesStillApply)
{
    if (fontconfigVersion() < 21391)
        GTEST_SKIP() << "fontconfig older than 2.13.91: the system's faces stay listed";
    setUpApplication();
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral("."));

    EXPECT_EQ(listedFaces(), kCarried);
    EXPECT_GT(shades(fonts::sansSerif(9.75, true)), 2);
    EXPECT_EQ(shades(fonts::verdana(9.75, true)), 2);
}

// Guards against a decimal separator that shows as an empty box: under
// ar_EG.UTF-8 the score reads "33٫3…", and the carried face has no "٫", so a
// system face must stand in.
TEST(LocaleSeparator, IsDrawnByASystemFaceWhereTheCarriedFaceLacksIt)
{
    setUpApplication();
    const QString separator = QLocale().decimalPoint();
    ASSERT_EQ(separator, QString(QChar(0x066B)));
    // The carried number face has a "٫" in bold only; the system's faces
    // stand in as they always have.
    EXPECT_GT(listedFaces().size(), kCarried.size());

    ScriptedRandom random;
    Module1 module;
    RecordingUrlOpener opener;
    Links links{opener};
    RecordingMessageBoxes boxes;
    CountingDialogs dialogs;
    random.push({0.0f, 0.0f, 0.0f});
    Form1 form(random, module, links, boxes, dialogs, separator.toStdString());
    form.show();
    // Advanced with the first choice selected: one hit in three tries.
    for (int pick : {0, 5, 7}) {
        random.push(ScriptedRandom::forPick(pick, 12));
        form.findChild<QPushButton*>(QStringLiteral("cmdAns"))->click();
    }
    auto* score = form.findChild<QLabel*>(QStringLiteral("lblScore"));
    ASSERT_EQ(score->text().toStdString(), percentText(1, 3, separator.toStdString()));
    ASSERT_TRUE(score->text().contains(separator));
    ASSERT_TRUE(score->toolTip().contains(separator));

    for (const QFont& font : {score->font(), QApplication::font()}) {
        EXPECT_FALSE(QRawFont::fromFont(font).supportsCharacter(separator.at(0)));
        EXPECT_TRUE(QFontMetrics(font).inFont(separator.at(0)));
    }
}

void* noFontconfig(const char*)
{
    return nullptr;
}

int version21390()
{
    return 21390;
}

// fontconfig 2.13.90: too old for the set-up without font folders.
void* olderFontconfig(const char* name)
{
    if (std::strcmp(name, "FcGetVersion") == 0)
        return reinterpret_cast<void*>(&version21390);
    return fonts::loadedSymbol(name);
}

// Guards against the carried-only set-up being tried where fontconfig is
// missing or too old to leave the font folders out: there the system's
// faces must be listed as before.
TEST(OlderOrMissingFontconfig, LeaveTheSystemFacesListed)
{
    EXPECT_EQ(fonts::listCarriedFacesOnly(noFontconfig), fonts::FaceList::System);
    EXPECT_EQ(fonts::listCarriedFacesOnly(olderFontconfig), fonts::FaceList::System);
    fonts::install(QStringLiteral("."), olderFontconfig);

    const QStringList faces = listedFaces();
    for (const QString& carried : kCarried)
        EXPECT_TRUE(faces.contains(carried)) << carried.toStdString();
    EXPECT_GT(faces.size(), kCarried.size());
}

}  // namespace
}  // namespace quorvane::testing
