#pragma once
// Pictures of a style's small drawn elements, each look drawn once and
// reused: the window shows eighteen option buttons, and drawing each round
// indicator with smooth curves costs more than copying its pixels.
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <array>
#include <vector>

class QPainter;
class QStyleOption;
class QWidget;

namespace quorvane {

class IndicatorCache {
public:
    // Draws element as style draws it. A picture is drawn once per look
    // (element, state, direction, size, colours, render hints, pixel ratio
    // and the one colour beneath) and its pixels copied at every later draw,
    // so the result is the same pixel for pixel. The element is drawn
    // directly where the picture would not land on whole device pixels, the
    // painter would blend it otherwise, or what lies beneath is not one
    // colour. The element must set its own pen and brush and draw only from
    // the option, as the classic indicators do.
    void draw(const QStyle* style, QStyle::PrimitiveElement element, const QStyleOption* option,
              QPainter* painter, const QWidget* widget);

private:
    struct Look {
        QStyle::PrimitiveElement element;
        QStyle::State::Int state;
        Qt::LayoutDirection direction;
        unsigned hints;  // the painter's render hints
        QSize size;
        qreal pixelRatio;
        QImage::Format format;
        QRgb beneath;
        std::array<QRgb, QPalette::NColorRoles> colours;
        bool operator==(const Look& other) const;
    };
    struct Entry {
        Look look;
        QImage picture;
    };
    std::vector<Entry> entries_;
};

}  // namespace quorvane
