// The option buttons' round indicators, drawn from pictures drawn once.
#include <gtest/gtest.h>

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>

#include "ui/controls/indicatorcache.h"

namespace quorvane {
namespace {

struct Scene {
    const char* name;
    qreal pixelRatio;
    QPointF offset;  // painter translation; half pixels cannot reuse a picture
    bool mottled;    // a backdrop of more than one colour
};

// The backdrop the indicator is drawn over.
QImage backdrop(const Scene& scene)
{
    QImage image(QSize(40, 30) * scene.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scene.pixelRatio);
    image.fill(QColor(240, 240, 240));
    if (scene.mottled) {
        QPainter p(&image);
        p.fillRect(QRect(0, 0, 12, 30), QColor(30, 90, 200));
    }
    return image;
}

QStyleOptionButton radio(QStyle::State state)
{
    QStyleOptionButton option;
    option.state = state;
    option.rect = QRect(6, 7, 13, 13);
    option.palette.setCurrentColorGroup(state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled);
    return option;
}

// Guards against a reused picture that differs from drawing the indicator in
// place, even by one rounding step at a smoothed edge, or that is reused for
// another look (a checked button shown unchecked, a pressed one raised).
TEST(IndicatorCache, DrawsEveryLookExactlyAsTheStyleDoes)
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    const QStyle::State states[] = {
        QStyle::State_Enabled | QStyle::State_Off,
        QStyle::State_Enabled | QStyle::State_On,
        QStyle::State_Enabled | QStyle::State_On | QStyle::State_Sunken,
        QStyle::State_Off,
        QStyle::State_On,
    };
    const Scene scenes[] = {
        {"plain", 1, {0, 0}, false},
        {"plain, moved a whole pixel", 1, {3, 1}, false},
        {"pixel ratio 2", 2, {0, 0}, false},
        {"half a pixel off", 1, {0.5, 0}, false},
        // A fractional ratio; the corner lands on a whole device pixel.
        {"pixel ratio 1.25", 1.25, {-1, -2}, false},
        {"mottled backdrop", 1, {0, 0}, true},
    };
    IndicatorCache cache;
    // Twice round, so that the second round draws from the pictures.
    for (int round = 0; round < 2; ++round)
        for (const Scene& scene : scenes)
            for (const QStyle::State state : states) {
                const QStyleOptionButton option = radio(state);
                QImage direct = backdrop(scene);
                QImage cached = direct;
                {
                    QPainter p(&direct);
                    p.translate(scene.offset);
                    style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &p);
                }
                {
                    QPainter p(&cached);
                    p.translate(scene.offset);
                    cache.draw(style.get(), QStyle::PE_IndicatorRadioButton, &option, &p, nullptr);
                }
                EXPECT_EQ(cached, direct) << scene.name << ", state " << state.toInt() << ", round " << round;
            }
}

}  // namespace
}  // namespace quorvane
