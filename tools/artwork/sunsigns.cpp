// The twelve Sun Sign emblems: an embossed copper relief on a dark brown
// ground, light rays bursting from the centre, no lettering.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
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

// Water pouring from the jug's mouth: two wavy streams falling past the
// fingertips.
void pouringWater(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        QPainterPath stream;
        // Out of the mouth in an arc, then falling in waves.
        const double x0 = 119 + i * 7, y0 = 102 + i * 2;
        stream.moveTo(110, 84 + i * 4);
        stream.quadTo(x0 - 2, 84 + i * 4, x0, y0);
        for (int k = 0; k < 4; ++k) {
            const double y = y0 + 24 * (k + 1);
            stream.quadTo(x0 + 4 + 4 * (k % 2 ? -1 : 1), y - 11, x0 + 4, y);
        }
        clearLine(p, stream, 7.5);
        p.setPen(QPen(Qt::black, 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stream);
    }
}

std::vector<Sign> signs() {
    return {
        {"Aquarius", {{"jug", QRectF(24, 54, 96, 96), 72, true},
                      {"open-palm", QRectF(4, 84, 110, 110)}}, pouringWater},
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
