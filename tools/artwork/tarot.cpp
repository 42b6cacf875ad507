// The twelve Tarot cards: a cream card, a narrow border, a coloured scene
// built from a Game Icons silhouette and drawn scenery, the Roman numeral at
// the top and the title in capitals at the bottom.
#include <QFont>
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

constexpr int K = 3;  // drawn at three times the size, then reduced: smooth edges
const QRectF kScene(8, 24, 126, 197);
const QColor kInk(0x24, 0x1b, 0x14);
const QColor kCream(0xf4, 0xec, 0xd4);

using Draw = std::function<void(QPainter&)>;  // in picture pixels, clipped to the scene

struct Paint {
    QRectF area;  // in the icon's 512 x 512 view box; the first that holds a piece's centre wins
    QColor colour;
};

struct Figure {
    QString icon;
    QRectF box;  // where the view box goes, in picture pixels
    QColor base;
    std::vector<Paint> paints = {};
    bool mirror = false;
    int maxHole = 40;  // enclosed gaps up to this many picture pixels become drawn lines
    double bridge = 4;  // gaps between pieces narrower than twice this become drawn lines
};

struct Card {
    QString caption;
    QString numeral;
    QString title;
    QColor skyTop, skyBottom;
    QColor ground;
    double horizon;  // y of the ground's top edge, in picture pixels
    Draw behind;     // scenery behind the figures
    std::vector<Figure> figures;
    Draw front = nullptr;  // details over the figures
};

QBrush vertical(QColor top, QColor bottom, double y0, double y1) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void drawFigure(QPainter& p, const IconSet& icons, const Figure& f) {
    const QSize canvas(kPictureWidth * K, kPictureHeight * K);
    const QRectF box(f.box.x() * K, f.box.y() * K, f.box.width() * K, f.box.height() * K);
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(box.width() / 512.0 * (f.mirror ? -1 : 1), box.height() / 512.0);
    place.translate(-256, -256);
    const QImage ink = icons.render(f.icon, canvas, place);
    const QImage hull = mask::hull(mask::close(ink, qRound(f.bridge * K)), f.maxHole * K * K);
    mask::paint(p, mask::dilate(hull, K), kInk);
    mask::paint(p, hull, kInk);
    const QTransform back = place.inverted();
    for (const auto& c : mask::components(ink, 2 * K * K)) {
        const QPointF at = back.map(c.centre);
        QColor colour = f.base;
        for (const auto& rule : f.paints)
            if (rule.area.contains(at)) {
                colour = rule.colour;
                break;
            }
        QLinearGradient g(0, c.bounds.top(), 0, c.bounds.bottom());
        g.setColorAt(0, colour.lighter(125));
        g.setColorAt(0.5, colour);
        g.setColorAt(1, colour.darker(118));
        mask::paint(p, c.ink, g);
    }
}

void sun(QPainter& p, QPointF c, double r, QColor core, QColor rays) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(rays);
    QPainterPath star;
    for (int i = 0; i < 32; ++i) {
        const double a = i * M_PI / 16;
        const double rr = (i % 2) ? r * 1.15 : r * 1.65;
        const QPointF pt = c + QPointF(qCos(a) * rr, qSin(a) * rr);
        if (i == 0) star.moveTo(pt); else star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
    p.setBrush(core);
    p.setPen(QPen(kInk, 0.6));
    p.drawEllipse(c, r, r);
    p.restore();
}

void stars(QPainter& p, const QRectF& area, int n, QColor colour, unsigned seed) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = area.left() + (seed >> 8) % 1000 / 1000.0 * area.width();
        seed = seed * 1103515245u + 12345u;
        const double y = area.top() + (seed >> 8) % 1000 / 1000.0 * area.height();
        QPainterPath s;
        for (int k = 0; k < 10; ++k) {
            const double a = k * M_PI / 5 - M_PI / 2;
            const double r = (k % 2) ? 0.8 : 2.0;
            const QPointF pt(x + qCos(a) * r, y + qSin(a) * r);
            if (k == 0) s.moveTo(pt); else s.lineTo(pt);
        }
        p.drawPath(s);
    }
    p.restore();
}

void mountains(QPainter& p, double base, QColor colour, std::initializer_list<QPointF> peaks) {
    QPainterPath m;
    m.moveTo(kScene.left(), base);
    for (const auto& pt : peaks)
        m.lineTo(pt);
    m.lineTo(kScene.right(), base);
    m.closeSubpath();
    p.save();
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(colour);
    p.drawPath(m);
    p.restore();
}

void pillar(QPainter& p, double x, double w, double top, double bottom, QColor colour) {
    p.save();
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(vertical(colour.lighter(120), colour.darker(110), top, bottom));
    p.drawRect(QRectF(x, top + 4, w, bottom - top - 8));
    p.drawRect(QRectF(x - 1.5, top, w + 3, 4));
    p.drawRect(QRectF(x - 1.5, bottom - 4, w + 3, 4));
    p.restore();
}

void rose(QPainter& p, QPointF c, double r, QColor petals) {
    p.save();
    p.setPen(QPen(kInk, 0.4));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(c + QPointF(qCos(a) * r * 0.55, qSin(a) * r * 0.55), r * 0.5, r * 0.5);
    }
    p.setBrush(QColor(0xe8, 0xc0, 0x40));
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.restore();
}

void glow(QPainter& p, QPointF c, double r, QColor colour) {
    QRadialGradient g(c, r);
    g.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void cloud(QPainter& p, QPointF c, double w, QColor colour) {
    p.save();
    p.setPen(QPen(colour.darker(125), 0.5));
    p.setBrush(colour);
    p.drawEllipse(c + QPointF(-w * 0.3, 0), w * 0.3, w * 0.16);
    p.drawEllipse(c + QPointF(w * 0.25, w * 0.02), w * 0.28, w * 0.14);
    p.drawEllipse(c + QPointF(0, -w * 0.08), w * 0.3, w * 0.2);
    p.restore();
}

// A tonsured figure seen from behind, kneeling before the Hierophant.
void monk(QPainter& p, QPointF head, QColor robe) {
    p.save();
    p.translate(head);
    p.scale(1.8, 1.8);
    head = QPointF(0, 0);
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(vertical(robe.lighter(115), robe.darker(115), head.y(), head.y() + 24));
    QPainterPath body;
    body.moveTo(head + QPointF(-12, 24));
    body.cubicTo(head + QPointF(-12, 6), head + QPointF(12, 6), head + QPointF(12, 24));
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0x6a, 0x44, 0x24));
    p.drawEllipse(head, 6, 6.5);
    p.setBrush(QColor(0xf0, 0xc8, 0x9c));
    p.drawEllipse(head + QPointF(0, -1.5), 3.2, 3.2);
    p.restore();
}

// A figure rising from an open coffin, arms raised.
void riser(QPainter& p, QPointF at, QColor skin) {
    p.save();
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(skin);
    p.drawEllipse(at + QPointF(0, -14), 3.5, 3.8);
    QPainterPath body;
    body.moveTo(at + QPointF(-5, 2));
    body.lineTo(at + QPointF(-4, -9));
    body.lineTo(at + QPointF(-9, -20));
    body.lineTo(at + QPointF(-7, -21));
    body.lineTo(at + QPointF(-1, -10));
    body.lineTo(at + QPointF(1, -10));
    body.lineTo(at + QPointF(7, -21));
    body.lineTo(at + QPointF(9, -20));
    body.lineTo(at + QPointF(4, -9));
    body.lineTo(at + QPointF(5, 2));
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0x6c, 0x5c, 0x4c));
    p.drawRect(QRectF(at.x() - 10, at.y(), 20, 6));
    p.restore();
}

QString upper(const char* s) { return QString::fromLatin1(s); }

std::vector<Card> cards() {
    const QColor gold(0xe0, 0xb0, 0x30), red(0xb8, 0x30, 0x28), blue(0x3a, 0x5c, 0xa8),
        white(0xf6, 0xf2, 0xe6), grey(0x9a, 0x9c, 0xa4), green(0x4c, 0x8a, 0x3c),
        flesh(0xf0, 0xc8, 0x9c), black(0x30, 0x2c, 0x2c), brown(0x8a, 0x5a, 0x30),
        yellowSky(0xf5, 0xd5, 0x4a), purple(0x6a, 0x3a, 0x7a);
    std::vector<Card> c;
    c.push_back({"Chariot", "VII", upper("THE CHARIOT."), yellowSky, QColor(0xf8, 0xe4, 0x90),
                 QColor(0x8c, 0xa8, 0x5c), 196,
                 [=](QPainter& p) {
                     mountains(p, 150, QColor(0xb8, 0xb0, 0xa0), {{8, 140}, {30, 128}, {60, 136}, {95, 124}, {134, 138}});
                     p.setPen(QPen(kInk, 0.7));
                     p.setBrush(QColor(0x24, 0x3c, 0x7c));
                     QPainterPath canopy;
                     canopy.moveTo(8, 24);
                     canopy.lineTo(134, 24);
                     canopy.lineTo(134, 52);
                     canopy.quadTo(71, 66, 8, 52);
                     canopy.closeSubpath();
                     p.drawPath(canopy);
                     stars(p, QRectF(14, 28, 114, 22), 14, QColor(0xf8, 0xe0, 0x60), 7);
                 },
                 {{"tarot-07-the-chariot", QRectF(5, 64, 132, 150), grey,
                   {{QRectF(0, 300, 200, 212), black}, {QRectF(312, 300, 200, 212), white},
                    {QRectF(150, 0, 212, 120), gold}}}}});
    c.push_back({"Death", "XIII", upper("DEATH."), QColor(0x5c, 0x66, 0x74), QColor(0xd8, 0xc8, 0xa0),
                 QColor(0x5a, 0x5a, 0x44), 196,
                 [=](QPainter& p) {
                     sun(p, QPointF(100, 150), 9, QColor(0xf8, 0xe8, 0xa0), QColor(0xf0, 0xd0, 0x70));
                     p.setPen(QPen(kInk, 0.6));
                     p.setBrush(QColor(0x80, 0x80, 0x78));
                     p.drawRect(QRectF(84, 136, 7, 24));
                     p.drawRect(QRectF(110, 136, 7, 24));
                     mountains(p, 200, QColor(0x70, 0x78, 0x60), {{8, 160}, {50, 168}, {134, 160}});
                 },
                 {{"tarot-13-death", QRectF(3, 60, 136, 160), white,
                   {{QRectF(300, 0, 212, 250), black}, {QRectF(0, 0, 240, 235), QColor(0xe8, 0xe2, 0xd0)},
                    {QRectF(0, 235, 250, 277), QColor(0x48, 0x48, 0x50)}}}},
                 [=](QPainter& p) { rose(p, QPointF(99, 96), 8, white); }});
    c.push_back({"Devil", "XV", upper("THE DEVIL."), QColor(0x18, 0x14, 0x14), QColor(0x30, 0x24, 0x20),
                 QColor(0x20, 0x18, 0x18), 205,
                 [=](QPainter& p) { glow(p, QPointF(71, 70), 40, QColor(0xc0, 0x60, 0x20, 160)); },
                 {{"tarot-15-the-devil", QRectF(3, 44, 136, 170), QColor(0x8a, 0x3a, 0x22),
                   {{QRectF(0, 250, 512, 262), flesh}, {QRectF(180, 200, 150, 60), QColor(0x88, 0x84, 0x7c)},
                    {QRectF(150, 0, 212, 80), QColor(0x6a, 0x24, 0x16)},
                    {QRectF(0, 60, 190, 160), QColor(0x5a, 0x30, 0x40)}, {QRectF(322, 60, 190, 160), QColor(0x5a, 0x30, 0x40)}}}},
                 [=](QPainter& p) {
                     p.setPen(Qt::NoPen);
                     p.setBrush(QColor(0xff, 0xd8, 0x40));
                     p.drawEllipse(QPointF(65.5, 83), 2.2, 1.5);
                     p.drawEllipse(QPointF(76, 83), 2.2, 1.5);
                     p.setPen(QPen(QColor(0xb8, 0xb8, 0xb0), 1.2, Qt::DotLine));
                     p.drawLine(QPointF(64, 128), QPointF(36, 146));
                     p.drawLine(QPointF(78, 128), QPointF(106, 146));
                 }});
    c.push_back({"Emperor", "IV", upper("THE EMPEROR."), QColor(0xe8, 0x70, 0x30), QColor(0xf8, 0xb0, 0x50),
                 QColor(0xa0, 0x70, 0x40), 200,
                 [=](QPainter& p) {
                     mountains(p, 170, QColor(0xb0, 0x60, 0x40), {{8, 120}, {24, 104}, {40, 130}, {100, 110}, {134, 126}});
                 },
                 {{"tarot-04-the-emperor", QRectF(3, 50, 136, 166), red,
                   {{QRectF(0, 330, 512, 182), QColor(0x9c, 0x98, 0x90)}, {QRectF(60, 100, 110, 120), gold},
                    {QRectF(220, 30, 120, 90), gold}}},
                  {"ram-profile", QRectF(4, 130, 28, 28), QColor(0xd0, 0xcc, 0xc0), {}, true},
                  {"ram-profile", QRectF(110, 126, 28, 28), QColor(0xd0, 0xcc, 0xc0)}}});
    c.push_back({"Empress", "III", upper("THE EMPRESS."), yellowSky, QColor(0xfa, 0xe8, 0x90),
                 QColor(0xd8, 0xb0, 0x40), 190,
                 [=](QPainter& p) {
                     p.setPen(QPen(kInk, 0.6));
                     for (double x : {16.0, 40.0, 102.0, 126.0}) {
                         p.setBrush(brown);
                         p.drawRect(QRectF(x - 2, 90, 4, 60));
                         p.setBrush(green);
                         p.drawEllipse(QPointF(x, 86), 13, 22);
                     }
                 },
                 {{"tarot-03-the-empress", QRectF(3, 52, 136, 166), white,
                   {{QRectF(0, 360, 200, 152), gold}, {QRectF(200, 0, 112, 110), gold},
                    {QRectF(100, 60, 80, 60), gold}, {QRectF(200, 110, 112, 60), flesh},
                    {QRectF(280, 300, 232, 212), red}}}},
                 [=](QPainter& p) {
                     p.setPen(QPen(kInk, 0.5));
                     for (int i = 0; i < 14; ++i) {
                         const double x = 12 + i * 9;
                         p.setBrush(gold);
                         p.drawEllipse(QRectF(x - 2, 204, 4, 9));
                         p.drawLine(QPointF(x, 213), QPointF(x, 220));
                     }
                 }});
    c.push_back({"Fool", "0", upper("THE FOOL."), yellowSky, QColor(0xf8, 0xe8, 0xa8),
                 QColor(0x9a, 0x8a, 0x70), 204,
                 [=](QPainter& p) {
                     sun(p, QPointF(118, 40), 9, white, QColor(0xf8, 0xf0, 0xc0));
                     mountains(p, 190, QColor(0xe0, 0xe8, 0xf0), {{8, 160}, {40, 120}, {70, 150}, {104, 128}, {134, 160}});
                 },
                 {{"tarot-00-the-fool", QRectF(3, 58, 136, 160), QColor(0x3a, 0x74, 0x9a),
                   {{QRectF(200, 0, 110, 150), flesh}, {QRectF(330, 60, 182, 110), red},
                    {QRectF(0, 120, 200, 150), brown}, {QRectF(0, 380, 512, 132), QColor(0x8a, 0x7a, 0x60)}}},
                  {"sitting-dog", QRectF(10, 176, 38, 38), white, {}}},
                 [=](QPainter& p) { rose(p, QPointF(106, 134), 5, white); }});
    c.push_back({"Hanged Man", "XII", upper("THE HANGED MAN."), QColor(0x9c, 0xb4, 0xc4), QColor(0xd4, 0xdc, 0xd0),
                 QColor(0x6c, 0x84, 0x50), 212,
                 [=](QPainter& p) {
                     p.setPen(QPen(kInk, 0.6));
                     p.setBrush(QColor(0x7a, 0x54, 0x2c));
                     p.drawRect(QRectF(14, 44, 8, 170));
                     p.drawRect(QRectF(120, 44, 8, 170));
                     p.drawRect(QRectF(12, 42, 118, 9));
                     p.setBrush(green);
                     for (double x : {18.0, 40.0, 60.0, 82.0, 102.0, 124.0})
                         p.drawEllipse(QPointF(x, 38), 8, 5);
                     p.drawEllipse(QPointF(12, 80), 5, 3);
                     p.drawEllipse(QPointF(130, 110), 5, 3);
                     glow(p, QPointF(71, 196), 26, QColor(0xff, 0xe0, 0x40, 230));
                 },
                 {{"tarot-12-the-hanged-man", QRectF(-2, 34, 146, 190), blue,
                   {{QRectF(0, 0, 512, 130), QColor(0x7a, 0x5a, 0x30)}, {QRectF(150, 300, 212, 100), red},
                    {QRectF(150, 400, 212, 112), flesh}}}}});
    c.push_back({"Hermit", "IX", upper("THE HERMIT."), QColor(0x2c, 0x34, 0x58), QColor(0x6c, 0x70, 0x88),
                 QColor(0xee, 0xf2, 0xf8), 200,
                 [=](QPainter& p) {
                     stars(p, QRectF(60, 30, 70, 60), 7, QColor(0xe8, 0xe8, 0xf0), 3);
                     glow(p, QPointF(28, 108), 22, QColor(0xff, 0xe8, 0x70, 220));
                     mountains(p, 206, QColor(0xd8, 0xe0, 0xec), {{8, 180}, {30, 166}, {70, 186}, {134, 172}});
                 },
                 {{"tarot-09-the-hermit", QRectF(4, 52, 140, 170), grey,
                   {{QRectF(40, 120, 100, 100), QColor(0xf8, 0xd8, 0x40)}, {QRectF(250, 250, 60, 262), brown}}, false, 40, 6}}});
    c.push_back({"Hierophant", "V", upper("THE HIEROPHANT."), QColor(0x98, 0x98, 0x90), QColor(0xc0, 0xbc, 0xb0),
                 QColor(0x70, 0x6c, 0x64), 204,
                 [=](QPainter& p) {
                     pillar(p, 12, 14, 30, 200, QColor(0x90, 0x90, 0x88));
                     pillar(p, 116, 14, 30, 200, QColor(0x90, 0x90, 0x88));
                     // His white under-robe, where the silhouette leaves the body open.
                     p.setPen(Qt::NoPen);
                     p.setBrush(QColor(0xee, 0xea, 0xdc));
                     p.drawRoundedRect(QRectF(36, 96, 62, 110), 8, 8);
                     p.setBrush(QColor(0xd8, 0xa8, 0x30));
                     p.drawRect(QRectF(64, 110, 6, 96));
                 },
                 {{"tarot-05-the-hierophant", QRectF(3, 44, 136, 170), red,
                   {{QRectF(180, 0, 120, 120), gold}, {QRectF(360, 0, 152, 300), gold}}}},
                 [=](QPainter& p) {
                     monk(p, QPointF(30, 184), red);
                     monk(p, QPointF(112, 184), white);
                 }});
    c.push_back({"High Priestess", "II", upper("THE HIGH PRIESTESS."), QColor(0x6c, 0x8c, 0xb8), QColor(0xc0, 0xd0, 0xe0),
                 QColor(0x50, 0x60, 0x80), 208,
                 [=](QPainter& p) {
                     glow(p, QPointF(71, 140), 50, QColor(0xf0, 0xf0, 0xff, 120));
                     // Her white robe, with its cross, where the silhouette leaves the chest open.
                     p.setPen(Qt::NoPen);
                     p.setBrush(QColor(0xee, 0xf0, 0xf6));
                     p.drawRoundedRect(QRectF(60, 126, 24, 46), 6, 6);
                     p.setPen(QPen(QColor(0x3a, 0x5c, 0xa8), 1.6));
                     p.drawLine(QPointF(72, 140), QPointF(72, 154));
                     p.drawLine(QPointF(65, 147), QPointF(79, 147));
                 },
                 {{"tarot-02-the-high-priestess", QRectF(0, 52, 142, 166), blue,
                   {{QRectF(0, 0, 150, 512), black}, {QRectF(362, 0, 150, 512), white},
                    {QRectF(200, 140, 110, 70), flesh}, {QRectF(300, 330, 80, 182), white}}, false, 600, 6}},
                 [=](QPainter& p) {
                     QFont f("P052");
                     f.setBold(true);
                     f.setPixelSize(14);
                     p.setFont(f);
                     p.setPen(white);
                     p.drawText(QRectF(3, 132, 20, 18), Qt::AlignCenter, "B");
                     p.setPen(kInk);
                     p.drawText(QRectF(115, 132, 20, 18), Qt::AlignCenter, "J");
                     QPainterPath moon;
                     moon.addEllipse(QPointF(71, 212), 10, 6);
                     QPainterPath bite;
                     bite.addEllipse(QPointF(71, 207), 9, 5);
                     p.setPen(QPen(kInk, 0.5));
                     p.setBrush(QColor(0xf8, 0xe8, 0x80));
                     p.drawPath(moon.subtracted(bite));
                 }});
    c.push_back({"Judgement", "XX", upper("JUDGEMENT."), QColor(0x5c, 0x88, 0xc8), QColor(0xb8, 0xd0, 0xe8),
                 QColor(0x50, 0x70, 0x88), 200,
                 [=](QPainter& p) {
                     cloud(p, QPointF(40, 56), 60, QColor(0xf0, 0xf0, 0xf4));
                     cloud(p, QPointF(110, 48), 44, QColor(0xf0, 0xf0, 0xf4));
                     mountains(p, 196, QColor(0xe0, 0xe4, 0xec), {{8, 176}, {30, 160}, {60, 178}, {134, 170}});
                 },
                 {{"tarot-20-judgement", QRectF(3, 46, 136, 170), QColor(0x9c, 0xa0, 0xa8),
                   {{QRectF(0, 0, 300, 300), red}, {QRectF(300, 300, 212, 212), flesh}}}},
                 [=](QPainter& p) {
                     p.setPen(QPen(kInk, 0.5));
                     p.setBrush(white);
                     p.drawRect(QRectF(90, 100, 15, 12));
                     p.setPen(QPen(red, 1.6));
                     p.drawLine(QPointF(97.5, 101), QPointF(97.5, 111));
                     p.drawLine(QPointF(91, 106), QPointF(104, 106));
                     riser(p, QPointF(26, 200), flesh);
                     riser(p, QPointF(52, 206), QColor(0xe0, 0xb8, 0x90));
                 }});
    c.push_back({"Justice", "XI", upper("JUSTICE."), QColor(0x6a, 0x3a, 0x7a), QColor(0x8a, 0x50, 0x8a),
                 QColor(0x9a, 0x90, 0x80), 204,
                 [=](QPainter& p) {
                     pillar(p, 12, 14, 30, 200, QColor(0x98, 0x94, 0x8c));
                     pillar(p, 116, 14, 30, 200, QColor(0x98, 0x94, 0x8c));
                     Q_UNUSED(purple);
                 },
                 {{"tarot-11-justice", QRectF(3, 46, 136, 170), red,
                   {{QRectF(0, 0, 180, 512), QColor(0xd0, 0xd4, 0xdc)}, {QRectF(330, 250, 182, 262), gold},
                    {QRectF(200, 60, 110, 80), gold}}}}});
    return c;
}

QImage drawCard(const IconSet& icons, const Card& card) {
    QImage img(kPictureWidth * K, kPictureHeight * K, QImage::Format_RGB32);
    img.fill(kCream);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(K, K);

    // The card: cream, a thin ruled border with soft corners.
    p.setPen(QPen(QColor(0x8a, 0x70, 0x50), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, kPictureWidth - 5, kPictureHeight - 5), 4, 4);

    p.save();
    p.setClipRect(kScene);
    p.fillRect(kScene, vertical(card.skyTop, card.skyBottom, kScene.top(), card.horizon));
    if (card.behind)
        card.behind(p);
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(vertical(card.ground.lighter(110), card.ground.darker(115), card.horizon, kScene.bottom()));
    p.drawRect(QRectF(kScene.left() - 1, card.horizon, kScene.width() + 2, kScene.bottom() - card.horizon + 1));
    for (const auto& f : card.figures)
        drawFigure(p, icons, f);
    if (card.front)
        card.front(p);
    p.restore();

    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kScene);

    QFont numeral("P052");
    numeral.setBold(true);
    numeral.setPixelSize(13);
    p.setFont(numeral);
    p.setPen(kInk);
    p.drawText(QRectF(0, 7, kPictureWidth, 17), Qt::AlignHCenter | Qt::AlignVCenter, card.numeral);

    QFont title("P052");
    title.setBold(true);
    title.setPixelSize(11);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    while (QFontMetricsF(title).horizontalAdvance(card.title) > kScene.width() - 2)
        title.setPixelSize(title.pixelSize() - 1);
    p.setFont(title);
    p.drawText(QRectF(0, kScene.bottom() + 1, kPictureWidth, 23), Qt::AlignHCenter | Qt::AlignVCenter, card.title);
    p.end();
    return img.scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::vector<Picture> drawTarot(const IconSet& icons) {
    std::vector<Picture> out;
    for (const auto& card : cards())
        out.push_back({card.caption, drawCard(icons, card)});
    return out;
}
