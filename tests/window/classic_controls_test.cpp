// Option buttons and check boxes as the classic toolkit has them: the whole
// box takes a click, and a disabled caption can still be read.
#include <QCheckBox>
#include <QImage>

#include "tests/window/window_fixture.h"
#include "ui/forms/frmmsg.h"

namespace quorvane::testing {
namespace {

// The point one pixel inside the right edge, half-way down: well beyond
// the end of every caption.
QPoint rightEdge(const QWidget* w)
{
    return QPoint(w->width() - 2, w->height() / 2);
}

// Guards against option buttons that take a click only on their circle and
// caption: a click at the right end of the box must select it, in all three
// groups.
TEST_F(WindowTest, AClickAnywhereInAnOptionSelectsIt)
{
    struct Case {
        const char* group;
        int index;
    };
    // Scenario and skill changes draw teasers; the queue's end gives 0.
    for (const Case& c : {Case{"optName", 1}, Case{"optName", 11}, Case{"optScenario", 2},
                          Case{"optSkill", 0}}) {
        QRadioButton* b = option(c.group, c.index);
        ASSERT_FALSE(b->isChecked()) << c.group << c.index;
        QTest::mouseClick(b, Qt::LeftButton, {}, rightEdge(b));
        EXPECT_TRUE(b->isChecked()) << c.group << "(" << c.index << ")";
    }
    EXPECT_EQ(dialogs.hints, 2) << "each choice selected by a click shows the hint";
}

// Guards against the hint's check box taking a click only on its square and
// caption.
TEST_F(WindowTest, AClickAnywhereInTheHintsCheckBoxTicksIt)
{
    FrmMsg frmMsg(module, form.get());
    frmMsg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frmMsg));
    auto* check1 = frmMsg.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(check1, nullptr);
    QTest::mouseClick(check1, Qt::LeftButton, {}, rightEdge(check1));
    EXPECT_TRUE(check1->isChecked());
    EXPECT_EQ(module.blnNoHint, kTrue);
}

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Guards against disabled captions drawn in a grey too light to read on the
// face: the darkest pixel of a disabled caption must stand at 3:1 or more
// against the face, as the window shows it at Beginner.
TEST_F(WindowTest, DisabledCaptionsCanBeRead)
{
    random.push({0.0f, 0.0f});
    clickOption(option("optSkill", 0));
    QRadioButton* disabled = option("optName", 6);  // "Hanged Man"
    ASSERT_FALSE(disabled->isEnabled());
    const QImage image = disabled->grab().toImage();
    // The caption lies right of the circle; the face is the colour of the
    // box's right end.
    const QRgb face = image.pixel(image.width() - 1, image.height() / 2);
    QRgb darkest = face;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 6; x < image.width(); ++x)
            if (luminance(image.pixel(x, y)) < luminance(darkest))
                darkest = image.pixel(x, y);
    const double contrast = (luminance(face) + 0.05) / (luminance(darkest) + 0.05);
    EXPECT_GE(contrast, 3.0) << "caption " << std::hex << darkest << " on face " << face;
}

}  // namespace
}  // namespace quorvane::testing
