// The main window on a screen of device pixel ratio 2 (run with
// QT_SCALE_FACTOR=2): same layout in logical pixels, twice the pixels, and
// pictures scaled smoothly rather than in blocks.
#include <QGroupBox>
#include <QImage>
#include <QScreen>

#include "tests/window/window_fixture.h"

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

// Guards against pictures enlarged pixel by pixel into blocks, which is what
// a plain drawPixmap of a ratio 1 picture does on a ratio 2 screen (the
// picture label scales it smoothly).
TEST_F(HighResolutionTest, DrawsPicturesSmoothly)
{
    auto* box = child<QLabel>(QStringLiteral("Picture1"));
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(144, 252) * kRatio);
    // Inside the one-pixel (two device pixels) border.
    const QImage inner = shown.copy(kRatio, kRatio, 142 * kRatio, 250 * kRatio);

    const QImage source = picture(0, 7).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(source.size(), QSize(142, 250));
    const QImage smooth = source.scaled(source.size() * kRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blocky = source.scaled(source.size() * kRatio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ASSERT_NE(smooth, blocky);
    EXPECT_EQ(inner, smooth);

    // A blocky enlargement repeats every pixel in a 2 x 2 block; a smooth one
    // blends neighbours, so most blocks hold more than one colour.
    int blended = 0, blocks = 0;
    for (int y = 0; y + 1 < inner.height(); y += 2)
        for (int x = 0; x + 1 < inner.width(); x += 2, ++blocks) {
            const QRgb c = inner.pixel(x, y);
            if (inner.pixel(x + 1, y) != c || inner.pixel(x, y + 1) != c || inner.pixel(x + 1, y + 1) != c)
                ++blended;
        }
    EXPECT_GT(blended, blocks / 2);
}

}  // namespace
}  // namespace quorvane::testing
