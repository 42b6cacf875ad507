#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "ui/controls/icons.h"
#include "ui/controls/linklabel.h"

using namespace quorvane;

// Guards against captions shown with a doubled "&" or a stray access-key mark.
TEST(LabelText, AmpersandsAsALabelShowsThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"name &&  link", "name &  link"},
        {"&OK", "OK"},
        {"a && b && c", "a & b & c"},
        {"&&&x", "&x"},
        {"trailing &", "trailing "},
        {"  two  spaces  ", "  two  spaces  "},
    };
    for (auto [caption, shown] : cases)
        EXPECT_EQ(labelText(QString::fromUtf8(caption)).toStdString(), shown) << caption;
}

// Guards against a link that fires on press alone, on a drag out of it, on
// other buttons, or that could be reached and fired from the keyboard.
TEST(LinkLabel, FiresOnALeftClickInsideOnly)
{
    QWidget window;
    auto* link = new LinkLabel(QStringLiteral("Click here"), &window);
    link->setGeometry(10, 10, 80, 13);
    window.show();
    QSignalSpy clicks(link, &LinkLabel::clicked);

    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);

    QTest::mousePress(link, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(clicks.count(), 2);

    QTest::mouseClick(link, Qt::RightButton);
    QTest::mouseClick(link, Qt::MiddleButton);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);

    EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(link->textFormat(), Qt::PlainText);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// Guards against the link pointer losing its fingertip hot spot or not being
// the icon it should be; without the icon resource the pointing hand stands in.
TEST(LinkLabel, ShowsTheLinkPointer)
{
    const QCursor cursor = linkCursor();
    if (cursor.shape() == Qt::BitmapCursor) {
        EXPECT_EQ(cursor.hotSpot(), QPoint(15, 10));
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    } else {
        EXPECT_EQ(cursor.shape(), Qt::PointingHandCursor);
    }
    QWidget window;
    LinkLabel link(QStringLiteral("x"), &window);
    EXPECT_EQ(link.cursor().shape(), cursor.shape());
}

// Guards against an application icon that lacks either stored size.
TEST(AppIcon, CarriesBothSizesWhenPresent)
{
    const QIcon icon = appIcon();
    if (icon.isNull())
        GTEST_SKIP() << "application icon not in the resources yet";
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_EQ(appIconPicture().size(), QSize(32, 32));
}

// Guards against labels that each make their own copy of the pointer, and
// against a pointer lost once every label has gone (the About box may open
// again after the main window's labels are gone).
TEST(LinkLabel, LabelsShareOnePointerThatOutlivesNoLabel)
{
    const QCursor expected = linkCursor();
    for (int round = 0; round < 2; ++round) {
        QWidget window;
        auto* first = new LinkLabel(QStringLiteral("one"), &window);
        auto* second = new LinkLabel(QStringLiteral("two"), &window);
        for (const LinkLabel* link : {first, second}) {
            EXPECT_EQ(link->cursor().shape(), expected.shape()) << "round " << round;
            EXPECT_EQ(link->cursor().hotSpot(), expected.hotSpot()) << "round " << round;
        }
        // Each pointer made from a picture computes its own two-colour
        // bitmap, which is what costs.
        if (expected.shape() == Qt::BitmapCursor) {
            EXPECT_FALSE(first->cursor().bitmap().isNull());
            EXPECT_EQ(first->cursor().bitmap().cacheKey(), second->cursor().bitmap().cacheKey());
        }
    }
}
