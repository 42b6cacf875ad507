// The main window on a screen of device pixel ratio 2 (run with
// QT_SCALE_FACTOR=2): same layout in logical pixels, twice the pixels, and
// pictures and icons drawn from the 2x artwork.
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QScreen>

#include "tests/window/window_fixture.h"
#include "ui/forms/frmabout.h"

namespace quorvane::testing {
namespace {

constexpr int kRatio = 2;

// Layout figures are twips, 15 to the logical pixel.
QRect twips(int left, int top, int width, int height)
{
    auto px = [](int t) { return t >= 0 ? (t + 7) / 15 : -((-t + 7) / 15); };
    return QRect(px(left), px(top), px(width), px(height));
}

class HighResolutionTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Without the ratio every check below would pass trivially.
        ASSERT_EQ(form->devicePixelRatio(), kRatio) << "run with QT_SCALE_FACTOR=2";
    }
};

// Guards against a layout that is laid out in device pixels (half size or
// misplaced controls at ratio 2) or a window drawn at the wrong resolution.
TEST_F(HighResolutionTest, KeepsItsLayoutAtTwiceTheSize)
{
    QWidget* client = form->centralWidget();
    EXPECT_EQ(client->size(), QSize(501, 370));
    const QPixmap shot = form->grab();
    EXPECT_EQ(shot.devicePixelRatio(), kRatio);
    EXPECT_EQ(shot.size(), form->size() * kRatio);

    const struct {
        const char* object;
        QRect geometry;
    } table[] = {
        {"cmdAns", twips(5820, 3840, 1395, 795)},     {"Frame5", twips(-300, 4710, 9375, 1125)},
        {"cmdReset", twips(5550, 450, 1092, 312)},    {"cmdNav(1)", twips(6690, 450, 1092, 312)},
        {"Label5", twips(390, 570, 5055, 255)},       {"Label2", twips(390, 180, 7335, 435)},
        {"Frame4", twips(2520, 480, 2475, 1185)},     {"optScenario(1)", twips(210, 525, 1125, 285)},
        {"Frame3", twips(5040, 480, 2475, 1185)},     {"optSkill(2)", twips(150, 870, 1065, 225)},
        {"Frame2", twips(2520, 1710, 4995, 1875)},    {"optName(0)", twips(150, 270, 1785, 225)},
        {"optName(11)", twips(2460, 1545, 1785, 225)}, {"Frame1", twips(0, 480, 2475, 4185)},
        {"Picture1", twips(150, 300, 2160, 3780)},    {"Label6", twips(1350, 0, 5070, 465)},
        {"lblInfo", twips(2940, 4260, 2385, 285)},    {"lblScore", twips(2940, 3810, 2355, 255)},
    };
    for (const auto& row : table)
        EXPECT_EQ(child(QLatin1String(row.object))->geometry(), row.geometry) << row.object;

    // The grab holds the window at the full resolution: the footer's line
    // runs across at twice its logical height.
    const QImage image = client->grab().toImage();
    EXPECT_EQ(image.size(), QSize(501, 370) * kRatio);
    const int lineY = twips(0, 4710, 0, 0).top() * kRatio;
    const QColor line = client->palette().color(QPalette::WindowText);
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, lineY)), line);
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, lineY + kRatio)),
              client->palette().color(QPalette::Window));
}

// The committed 2x artwork, decoded afresh by Qt's reader.
QImage artwork(const QString& file)
{
    QImageReader reader(QStringLiteral(QUORVANE_ASSETS_DIR "/") + file);
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << file.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Guards against pictures enlarged from 142 x 250 on a high-density screen
// (soft, with magnified JPEG blocks), the wrong 2x picture, or a 2x picture
// shown at twice its size: the teaser and the reveals show the 2x
// artwork's 284 x 500 pixels one for one, in the box's usual place.
TEST_F(HighResolutionTest, ShowsPicturesFromThe2xArtwork)
{
    auto* box = child<QLabel>(QStringLiteral("Picture1"));
    const QRect boxGeometry = box->geometry();
    auto expectShows = [&](const char* file) {
        SCOPED_TRACE(file);
        EXPECT_EQ(box->pixmap().size(), QSize(284, 500));
        EXPECT_EQ(box->pixmap().devicePixelRatio(), kRatio);
        EXPECT_EQ(box->geometry(), boxGeometry);
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), QSize(144, 252) * kRatio);
        // Inside the one-pixel (two device pixels) border.
        EXPECT_EQ(shown.copy(kRatio, kRatio, 284, 500), artwork(QLatin1String(file)));
    };
    expectShows("pictures/tarot/07@2x.jpg");  // the start's teaser

    auto reveal = [&](int pick) {
        clickOption(option("optName", 11));
        random.push({ScriptedRandom::forPick(pick, 12)});
        click(child<QPushButton>(QStringLiteral("cmdAns")));
    };
    reveal(0);
    expectShows("pictures/tarot/01@2x.jpg");
    random.push({ScriptedRandom::forPicture(5)});
    clickOption(option("optScenario", 1));
    expectShows("pictures/sunsigns/05@2x.jpg");
    reveal(11);
    expectShows("pictures/sunsigns/12@2x.jpg");
    ASSERT_EQ(boxes.shown.size(), 2u);
}

// Guards against icons enlarged from 32 x 32 on a high-density screen: the
// window icon offers the 64 x 64 image, picIcon shows it in its usual 32 x 32
// place, and the link pointer is the 64 x 64 hand with its hot spot at the
// fingertip, (15, 10) doubled.
TEST_F(HighResolutionTest, UsesThe64By64IconAndPointer)
{
    const QImage icon64 = artwork(QStringLiteral("icons/quorvane-64.png"));
    ASSERT_EQ(icon64.size(), QSize(64, 64));
    const QIcon windowIcon = form->windowIcon();
    ASSERT_TRUE(windowIcon.availableSizes().contains(QSize(64, 64)));
    EXPECT_EQ(windowIcon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32), icon64);

    FrmAbout about(links);
    auto* picIcon = about.findChild<QLabel*>(QStringLiteral("picIcon"));
    ASSERT_NE(picIcon, nullptr);
    EXPECT_EQ(picIcon->geometry(), QRect(16, 16, 36, 36));
    EXPECT_EQ(picIcon->pixmap().devicePixelRatio(), kRatio);
    EXPECT_EQ(picIcon->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(picIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), icon64);

    const QImage hand64 = artwork(QStringLiteral("icons/link@2x.png"));
    for (const char* name : {"Label3", "Label5", "Label6"}) {
        SCOPED_TRACE(name);
        const QCursor pointer = child(QLatin1String(name))->cursor();
        EXPECT_EQ(pointer.hotSpot(), QPoint(30, 20));
        EXPECT_EQ(pointer.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), hand64);
    }
}

}  // namespace
}  // namespace quorvane::testing
