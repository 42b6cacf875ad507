// The twelve Sun Sign emblems: an embossed copper relief on a dark brown
// ground, light rays bursting from the centre, no lettering.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

#include "iconset.h"
#include "raster.h"
#include "scenes.h"

namespace {

// Drawn at three times the output size, then reduced: smooth edges.
constexpr int kSupersample = 3;
const QPointF kCentre(71, 125);
const double kRaySoftness = 0.8;  // blur radius of the ray edges, in picture pixels

struct Layer {
    QString icon;
    QRectF box;  // in picture pixels
    double rotate = 0;
    bool mirror = false;
    QRectF keep = QRectF(0, 0, 512, 512);  // part of the view box to use
    bool cut = false;  // cuts this shape out of the layers below instead
    bool solid = false;  // fills the shape's small enclosed gaps
};

struct Sign {
    QString caption;
    std::vector<Layer> layers;
    std::function<void(QPainter&)> extra = nullptr;  // more ink, in picture pixels
};

// Clears `path` from the mask: cut-outs such as an eye or a seam.
void clear(QPainter& p, const QPainterPath& path) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setBrush(Qt::black);
    p.drawPath(path);
    p.restore();
}

void clearLine(QPainter& p, const QPainterPath& path, double width) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

// A bull's head in profile, facing right: a heavy neck cut off at the
// bottom, a horn curving up and forward, ear, eye, and a ring through the
// nose.
void bullHead(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath head;
    head.moveTo(8, 198);                          // neck, back corner
    head.cubicTo(6, 146, 24, 104, 62, 94);        // crest of the neck
    head.cubicTo(74, 90, 86, 90, 96, 96);         // poll
    head.cubicTo(110, 104, 122, 120, 130, 134);   // forehead and nose
    head.cubicTo(136, 142, 138, 154, 132, 160);   // muzzle
    head.cubicTo(126, 166, 114, 166, 106, 164);   // mouth
    head.cubicTo(96, 170, 90, 172, 86, 178);      // chin and jaw
    head.cubicTo(80, 184, 76, 192, 76, 198);      // dewlap
    head.closeSubpath();
    p.drawPath(head);
    QPainterPath ear;
    ear.moveTo(74, 106);
    ear.cubicTo(62, 96, 46, 94, 32, 102);
    ear.cubicTo(44, 114, 60, 118, 76, 114);
    ear.closeSubpath();
    clearLine(p, ear, 3);
    p.drawPath(ear);
    QPainterPath horn;
    horn.moveTo(76, 97);
    horn.cubicTo(64, 76, 82, 56, 118, 56);
    horn.cubicTo(100, 64, 92, 76, 95, 95);
    horn.closeSubpath();
    clearLine(p, horn, 3);
    p.drawPath(horn);
    QPainterPath eye;
    eye.addEllipse(QPointF(105, 114), 4.5, 3.5);
    clear(p, eye);
    QPainterPath brow;
    brow.moveTo(95, 108);
    brow.quadTo(105, 100, 115, 108);
    clearLine(p, brow, 1.8);
    QPainterPath nostril;
    nostril.addEllipse(QPointF(129, 147), 3, 2.4);
    clear(p, nostril);
    QPainterPath cheek;
    cheek.moveTo(88, 110);
    cheek.cubicTo(80, 130, 86, 152, 102, 164);
    clearLine(p, cheek, 2);
    // The ring hangs from the nose, below the muzzle.
    QPainterPath ring;
    ring.addEllipse(QPointF(127, 166), 7.5, 7.5);
    clearLine(p, ring, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 3));
    p.drawPath(ring);
}

// Aquarius: a jug standing in an open palm, tipped to the right; water runs
// off its spout in a stream that thins as it falls and breaks into drops
// above a splash.
const QRectF kJugBox(27, 52, 80, 80);
const double kJugTilt = 45;  // degrees, clockwise
const QRectF kPalmBox(5, 86, 100, 100);
const QRectF kSplashBox(90, 156, 46, 46);
const QRectF kSplashKeep(0, 80, 512, 432);  // the crown and ripples, not the drop above them

// The jug layer's placement in picture pixels (as emblemMask places it): the
// icon mirrored so the handle is on the left, tipped so the mouth comes to
// the right.
QTransform jugPlacement() {
    QTransform t;
    t.translate(kJugBox.center().x(), kJugBox.center().y());
    t.rotate(kJugTilt);
    t.scale(-kJugBox.width() / 512.0, kJugBox.height() / 512.0);
    t.translate(-256, -256);
    return t;
}

QPointF bezier(const QPointF (&c)[4], double t) {
    const double u = 1 - t;
    return u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3];
}

// A band along the cubic curve `c`, `width(t)` wide at curve parameter t.
QPainterPath band(const QPointF (&c)[4], const std::function<double(double)>& width) {
    const int n = 64;
    std::vector<QPointF> left, right;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        QPointF d = bezier(c, qMin(1.0, t + 0.005)) - bezier(c, qMax(0.0, t - 0.005));
        d /= qSqrt(QPointF::dotProduct(d, d));
        const QPointF normal(-d.y(), d.x());
        left.push_back(bezier(c, t) + normal * width(t) / 2);
        right.push_back(bezier(c, t) - normal * width(t) / 2);
    }
    QPainterPath path(left.front());
    for (size_t i = 1; i < left.size(); ++i)
        path.lineTo(left[i]);
    for (size_t i = right.size(); i-- > 0;)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

// A falling drop: pointed at `tip`, round end down.
QPainterPath drop(QPointF tip, double radius) {
    QPainterPath d(tip);
    const QPointF c = tip + QPointF(0, 2.2 * radius);
    d.cubicTo(tip + QPointF(radius * 0.3, radius * 0.9), c + QPointF(radius, -radius * 0.6), c + QPointF(radius, 0));
    d.arcTo(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 0, -180);
    d.cubicTo(c + QPointF(-radius, -radius * 0.6), tip + QPointF(-radius * 0.3, radius * 0.9), tip);
    d.closeSubpath();
    return d;
}

void pouringWater(QPainter& p) {
    const QTransform jug = jugPlacement();
    // In icon units: a pinched spout on the rim, opposite the handle, and the
    // gap between the icon's rim and neck filled so the mouth is one piece.
    QPainterPath mouth;
    mouth.moveTo(236, 55);
    mouth.lineTo(172, 40);
    mouth.quadTo(164, 44, 170, 52);
    mouth.lineTo(209, 96);
    mouth.lineTo(226, 80);
    mouth.closeSubpath();
    mouth.addPolygon(QPolygonF({{190, 70}, {296, 70}, {279, 96}, {207, 96}}));
    mouth.closeSubpath();

    // The stream runs off the spout's tip, its upper edge level with it,
    // bends down under its own weight and thins as it falls; just above the
    // splash it breaks into a drop. A seam parts it from the hand, but not
    // from the spout it runs out of.
    const QPointF tip = jug.map(QPointF(168, 42));
    QPointF out = tip - jug.map(QPointF(209, 96));
    out /= qSqrt(QPointF::dotProduct(out, out));
    const auto width = [](double t) { return 8.5 - 5.5 * t; };
    const QPointF lip = tip + QPointF(-out.y(), out.x()) * width(0) / 2;
    const QPointF land = kSplashBox.topLeft() + QPointF(248, 210) * kSplashBox.width() / 512;
    const QPointF c[4] = {lip, lip + out * 8, QPointF(land.x(), lip.y() + 22), land};
    const double breakY = land.y() - 24;
    QPainterPath above, end, awayFromSpout, atSpout;
    above.addRect(QRectF(0, 0, kPictureWidth, breakY));
    end.addEllipse(QPointF(land.x(), breakY), 1.8, 2.2);
    const QPainterPath stream = band(c, width).intersected(above).united(end);
    awayFromSpout.addRect(QRectF(0, 0, kPictureWidth, kPictureHeight));
    atSpout.addEllipse(tip, 6, 6);
    p.save();
    p.setClipPath(awayFromSpout.subtracted(atSpout));
    clearLine(p, stream, 3);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(jug.map(mouth));
    p.drawPath(stream);
    // The drop about to land, and two the splash has scattered.
    p.drawPath(drop(QPointF(land.x(), breakY + 6), 2.0));
    p.drawPath(drop(land + QPointF(13, -13), 1.7));
    p.drawPath(drop(land + QPointF(-12, -20), 1.9));
}

std::vector<Sign> signs() {
    return {
        {"Aquarius", {{"open-palm", kPalmBox}, {"jug", kJugBox, kJugTilt, true},
                      {"droplet-splash", kSplashBox, 0, false, kSplashKeep}}, pouringWater},
        {"Aries", {{"ram-profile", QRectF(4, 58, 136, 136)}}},
        {"Cancer", {{"sad-crab", QRectF(2, 58, 138, 138), 0, false, QRectF(0, 0, 512, 512), false, true}}},
        {"Capricorn", {{"goat", QRectF(4, 58, 136, 136)}},
         [](QPainter& p) {
             // The icon's neck runs off as a square block; end it in a curve.
             QPainterPath off;
             off.moveTo(0, 100);
             off.lineTo(34, 100);
             off.cubicTo(24, 136, 36, 170, 60, 200);
             off.lineTo(0, 200);
             off.closeSubpath();
             clear(p, off);
         }},
        {"Gemini", {{"face-to-face", QRectF(20, 68, 102, 112)}},
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(kCentre, 62, 100);
         }},
        {"Leo", {{"lion", QRectF(3, 56, 138, 138)}}},
        {"Libra", {{"scales", QRectF(4, 56, 134, 134)}}},
        {"Pisces", {{"circling-fish", QRectF(4, 58, 134, 134)}}},
        {"Sagittarius", {{"archer", QRectF(2, 56, 138, 138)}}},
        {"Scorpio", {{"scorpion", QRectF(2, 56, 138, 138)}}},
        {"Taurus", {}, bullHead},
        {"Virgo", {{"woman-elf-face", QRectF(6, 32, 130, 130), 0, false, QRectF(118, 0, 276, 512)},
                   {"grain-bundle", QRectF(42, 146, 84, 84)}}},
    };
}

QImage emblemMask(const IconSet& icons, const Sign& s, QSize canvas, int K) {
    QImage m = mask::blank(canvas);
    for (const auto& l : s.layers) {
        QTransform t;
        const QRectF box(l.box.x() * K, l.box.y() * K, l.box.width() * K, l.box.height() * K);
        t.translate(box.center().x(), box.center().y());
        t.rotate(l.rotate);
        t.scale(box.width() / 512.0 * (l.mirror ? -1 : 1), box.height() / 512.0);
        t.translate(-256, -256);
        QImage ink = icons.render(l.icon, canvas, t);
        if (l.solid)
            ink = mask::hull(ink, 400 * K * K);
        if (l.keep != QRectF(0, 0, 512, 512)) {
            QImage keep = mask::blank(canvas);
            {
                QPainter kp(&keep);
                kp.setTransform(t);
                kp.fillRect(l.keep, Qt::black);
            }
            QPainter ip(&ink);
            ip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            ip.drawImage(0, 0, keep);
        }
        // A dark seam where a layer overlaps the ones below keeps both readable.
        m = mask::subtract(m, mask::dilate(ink, 4 * K / 3));
        m = l.cut ? mask::subtract(m, ink) : mask::unite(m, ink);
    }
    if (s.extra) {
        QPainter p(&m);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(K, K);
        s.extra(p);
    }
    return m;
}

// `scale` 1 gives the 142 x 250 picture, 2 the 284 x 500 one for dense screens.
QImage drawSign(const IconSet& icons, const Sign& s, int scale) {
    const int K = kSupersample * scale;
    const QSize canvas(kPictureWidth * K, kPictureHeight * K);
    QImage img(canvas, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(K, K);

    QRadialGradient ground(kCentre, 150);
    ground.setColorAt(0, QColor(0x6a, 0x3c, 0x1e));
    ground.setColorAt(0.55, QColor(0x3a, 0x1e, 0x0e));
    ground.setColorAt(1, QColor(0x1a, 0x0c, 0x05));
    p.fillRect(QRectF(0, 0, kPictureWidth, kPictureHeight), ground);

    // Rays: thin wedges from the centre, brightest near it. Their edges are
    // softened: the picture looks the same and costs fewer bits.
    QRadialGradient rayFade(kCentre * K, 150 * K);
    rayFade.setColorAt(0, QColor(0xff, 0xd8, 0xa0, 150));
    rayFade.setColorAt(0.5, QColor(0xf0, 0xa8, 0x60, 70));
    rayFade.setColorAt(1, QColor(0xe0, 0x90, 0x50, 0));
    QImage rayMask = mask::blank(canvas);
    {
        QPainter rp(&rayMask);
        rp.setRenderHint(QPainter::Antialiasing);
        rp.scale(K, K);
        rp.setPen(Qt::NoPen);
        rp.setBrush(Qt::black);
        const int rays = 48;
        for (int i = 0; i < rays; ++i) {
            const double a = i * 2 * M_PI / rays;
            const double half = (i % 2 ? 0.018 : 0.04);
            const double r = (i % 2 ? 130 : 170);
            QPainterPath wedge;
            wedge.moveTo(kCentre);
            wedge.lineTo(kCentre + QPointF(qCos(a - half) * r, qSin(a - half) * r));
            wedge.lineTo(kCentre + QPointF(qCos(a + half) * r, qSin(a + half) * r));
            wedge.closeSubpath();
            rp.drawPath(wedge);
        }
    }
    mask::paint(p, mask::blur(rayMask, qRound(kRaySoftness * K)), rayFade);
    p.setPen(Qt::NoPen);
    QRadialGradient core(kCentre, 70);
    core.setColorAt(0, QColor(0xff, 0xc8, 0x80, 110));
    core.setColorAt(1, QColor(0xff, 0xc8, 0x80, 0));
    p.setBrush(core);
    p.drawEllipse(kCentre, 70, 70);

    const QImage m = emblemMask(icons, s, canvas, K);
    // Relief: a soft shadow, a dark edge down-right, a light edge up-left,
    // then the copper face.
    mask::paint(p, mask::shifted(mask::blur(m, 3 * K), 2 * K, 3 * K), QColor(0x0a, 0x04, 0x00), 0.7);
    const int dark = 4 * scale, light = 2 * scale;
    mask::paint(p, mask::shifted(m, dark, dark), QColor(0x2a, 0x10, 0x04));
    mask::paint(p, mask::shifted(m, -light, -light), QColor(0xff, 0xe6, 0xc0));
    QLinearGradient copper(QPointF(0, 50 * K), QPointF(0, 200 * K));
    copper.setColorAt(0, QColor(0xf6, 0xc4, 0x8a));
    copper.setColorAt(0.35, QColor(0xd8, 0x84, 0x44));
    copper.setColorAt(0.7, QColor(0xa0, 0x50, 0x20));
    copper.setColorAt(1, QColor(0xc8, 0x74, 0x3c));
    mask::paint(p, m, copper);
    p.end();
    return img.scaled(kPictureWidth * scale, kPictureHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::vector<Picture> drawSunSigns(const IconSet& icons, int scale) {
    std::vector<Picture> out;
    for (const auto& s : signs())
        out.push_back({s.caption, drawSign(icons, s, scale)});
    return out;
}
