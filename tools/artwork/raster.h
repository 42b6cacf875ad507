#pragma once
// Coverage masks: black ink whose alpha is the coverage, on a transparent
// canvas. The pictures are built from these, then coloured.
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <vector>

namespace mask {

QImage blank(QSize size);
// Paints `brush` onto `p` wherever the mask has ink.
void paint(QPainter& p, const QImage& m, const QBrush& brush, qreal opacity = 1.0);
QImage shifted(const QImage& m, int dx, int dy);
QImage unite(const QImage& a, const QImage& b);
QImage subtract(const QImage& a, const QImage& b);
// The ink plus every enclosed hole smaller than maxHole pixels.
QImage hull(const QImage& m, int maxHole);
QImage dilate(const QImage& m, int radius);
QImage erode(const QImage& m, int radius);
// Dilate then erode: bridges gaps narrower than twice the radius.
QImage close(const QImage& m, int radius);
QImage blur(const QImage& m, int radius);

struct Component {
    QImage ink;
    QPointF centre;
    QRect bounds;
    int area = 0;
};
// The separate pieces of ink (8-connected), largest first.
std::vector<Component> components(const QImage& m, int minArea);

}  // namespace mask
