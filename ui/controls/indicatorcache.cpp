/*
 * Draws a style's primitive element once per look into a cached picture and copies those pixels at
 * later draws. draw first checks that reuse gives the same pixels: the painter targets a 32-bit
 * QImage, its device transform is only the pixel-ratio scale, the margin-widened rectangle lands
 * on whole device pixels, opacity is full, composition is SourceOver, one colour lies beneath, and
 * every palette brush is solid or none. The Look gathers everything the drawing depends on and
 * keys a linear search of entries_.
 */
#include "ui/controls/indicatorcache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

namespace quorvane {

namespace {

// Room around the option's rectangle for any smoothing that spills over it.
constexpr int kMargin = 1;
// A window shows a handful of looks; more means they keep changing.
constexpr std::size_t kMostLooks = 64;

bool whole(qreal v)
{
    return v == std::floor(v);
}

// The image the painter draws into, if it is one of 32-bit pixels.
const QImage* targetImage(QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    // Only an image device lets the code read the pixels beneath; a widget, pixmap or printer
    // gives nullptr, and draw then paints directly.
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

// The pixel that fills all of r, if one does.
bool oneColour(const QImage& image, const QRect& r, QRgb* colour)
{
    // A rectangle reaching past the image cannot be checked, so it counts as not one colour.
    if (!image.rect().contains(r))
        return false;
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(r.top()))[r.left()];
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (line[x] != first)
                return false;
    }
    *colour = first;
    return true;
}

}  // namespace

bool IndicatorCache::Look::operator==(const Look& other) const
{
    // Every field must match exactly, the colour beneath and all palette colours included.
    return element == other.element && state == other.state && direction == other.direction &&
           hints == other.hints && size == other.size && pixelRatio == other.pixelRatio && format == other.format &&
           beneath == other.beneath && colours == other.colours;
}

void IndicatorCache::draw(const QStyle* style, QStyle::PrimitiveElement element, const QStyleOption* option,
                          QPainter* painter, const QWidget* widget)
{
    const QImage* target = targetImage(painter);
    const qreal ratio = target ? target->devicePixelRatio() : 1.0;
    const QTransform& toDevice = painter->deviceTransform();
    const QRect area = option->rect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const QRectF onDevice = toDevice.mapRect(QRectF(area));
    // At ratio 2 an option rect (10,10,13,13) widens to area (9,9,15,15) and maps to
    // (18,18,30,30), all whole; at ratio 1.25 x becomes 11.25 and the element is drawn directly.
    bool reusable = target && toDevice.type() <= QTransform::TxScale && toDevice.m11() == ratio &&
                    toDevice.m22() == ratio && whole(onDevice.x()) && whole(onDevice.y()) &&
                    whole(onDevice.width()) && whole(onDevice.height()) && painter->opacity() == 1.0 &&
                    painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    Look look{element,
              option->state.toInt(),
              option->direction,
              painter->renderHints().toInt(),
              option->rect.size(),
              ratio,
              target ? target->format() : QImage::Format_Invalid,
              0,
              {}};
    // Runs only when reusable is still true, so target is non-null here.
    reusable = reusable && oneColour(*target, onDevice.toRect(), &look.beneath);
    for (int role = 0; reusable && role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = option->palette.brush(static_cast<QPalette::ColorRole>(role));
        // A gradient or texture brush is not captured by one colour, so it ends reuse.
        reusable = brush.style() == Qt::SolidPattern || brush.style() == Qt::NoBrush;
        look.colours[static_cast<std::size_t>(role)] = brush.color().rgba();
    }
    if (!reusable) {
        style->drawPrimitive(element, option, painter, widget);
        return;
    }

    auto entry = entries_.begin();
    while (entry != entries_.end() && !(entry->look == look))
        ++entry;
    if (entry == entries_.end()) {
        // Clearing everything at kMostLooks keeps the search short; later draws rebuild their
        // pictures.
        if (entries_.size() == kMostLooks)
            entries_.clear();
        // Drawn over the same colour, in the same pixel format, whole pixels
        // away: the same pixels as drawing it in place.
        QImage picture(onDevice.toRect().size(), look.format);
        picture.setDevicePixelRatio(ratio);
        picture.fill(look.beneath);
        QPainter p(&picture);
        p.setRenderHints(painter->renderHints());
        // Puts the option's rectangle one margin pixel in from the picture's corner.
        p.translate(-area.topLeft());
        style->drawPrimitive(element, option, &p, widget);
        p.end();
        entries_.push_back({look, std::move(picture)});
        entry = entries_.end() - 1;
    }
    painter->save();
    // Source replaces the pixels beneath with the picture's, margin included, instead of blending
    // them a second time.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(area.topLeft(), entry->picture);
    painter->restore();
}

}  // namespace quorvane
