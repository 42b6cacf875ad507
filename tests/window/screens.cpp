// The main window moved between a screen of device pixel ratio 1 and one of
// ratio 2 (two offscreen screens, tests/window/two_screens.json).
#include <QScreen>
#include <QWindow>

#include "tests/window/window_fixture.h"

namespace quorvane::testing {
namespace {

QScreen* screenOfRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

using ScreenChangeTest = WindowTest;

// Guards against a picture chosen only once, for the screen the window
// started on: moved to a high-density screen the box shows the 2x picture,
// moved back the stored one, in the same place.
TEST_F(ScreenChangeTest, ShowsThePictureMadeForTheScreen)
{
    QScreen* low = screenOfRatio(1);
    QScreen* high = screenOfRatio(2);
    ASSERT_TRUE(low != nullptr && high != nullptr) << "run on two_screens.json";
    auto* box = child<QLabel>(QStringLiteral("Picture1"));
    const QRect boxGeometry = box->geometry();
    const QPixmap& stored = picture(0, 7);  // the start's teaser

    form->move(low->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(form->screen(), low);
    EXPECT_EQ(shownPictureKey(), stored.cacheKey());

    form->move(high->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(form->screen(), high);
    EXPECT_EQ(box->pixmap().size(), QSize(284, 500));
    EXPECT_EQ(box->pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(box->geometry(), boxGeometry);

    form->move(low->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(form->screen(), low);
    EXPECT_EQ(shownPictureKey(), stored.cacheKey());
    EXPECT_EQ(box->geometry(), boxGeometry);
}

// Guards against keeping the picture chosen before the window existed, for
// the primary screen, when the window opens on a screen of another density.
TEST_F(ScreenChangeTest, OpensWithThePictureMadeForItsScreen)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    QScreen* other = screenOfRatio(primary->devicePixelRatio() == 1 ? 2 : 1);
    ASSERT_NE(other, nullptr) << "run on two_screens.json";
    random.push({0.0f, 0.0f, kStartTeaserDraw});
    Form1 second(random, module, links, boxes, dialogs, ".");
    second.move(other->geometry().topLeft() + QPoint(20, 20));
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    ASSERT_EQ(second.screen(), other);
    auto* box = second.findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pixmap().devicePixelRatio(), other->devicePixelRatio());
    EXPECT_EQ(box->pixmap().deviceIndependentSize(), QSizeF(142, 250));
}

}  // namespace
}  // namespace quorvane::testing
