// The twelve Tarot cards, from scans of the deck Pamela Colman Smith drew
// in 1909 (tools/artwork/tarot/, see SOURCES.md there). Each scan is cut to
// its printed black frame plus an even cream margin, then reduced.
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "scenes.h"

namespace {

struct Scan {
    const char* file;
    const char* caption;
};

// Catalogue order.
const Scan kScans[12] = {
    {"07_Chariot.jpg", "Chariot"},       {"13_Death.jpg", "Death"},
    {"15_Devil.jpg", "Devil"},           {"04_Emperor.jpg", "Emperor"},
    {"03_Empress.jpg", "Empress"},       {"00_Fool.jpg", "Fool"},
    {"12_Hanged_Man.jpg", "Hanged Man"}, {"09_Hermit.jpg", "Hermit"},
    {"05_Hierophant.jpg", "Hierophant"}, {"02_High_Priestess.jpg", "High Priestess"},
    {"20_Judgement.jpg", "Judgement"},   {"11_Justice.jpg", "Justice"},
};

// The cream margin kept around the printed frame, as a share of the
// picture's width. The scans' own margins are uneven and end in rounded,
// worn corners on a white ground, so they are cut to this.
constexpr double kMarginShare = 4.0 / 142;

bool isInk(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }

// Share of ink pixels along column x (rows y0..y1) or row y (columns x0..x1).
double columnInk(const QImage& img, int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        n += isInk(img.pixel(x, y));
    return double(n) / (y1 - y0 + 1);
}

double rowInk(const QImage& img, int y, int x0, int x1) {
    int n = 0;
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = x0; x <= x1; ++x)
        n += isInk(line[x]);
    return double(n) / (x1 - x0 + 1);
}

// The outer edge of the printed black frame: the first lines, seen from each
// side, that are mostly ink along the middle of the card.
QRect printedFrame(const QImage& scan, const QString& name) {
    const int w = scan.width(), h = scan.height();
    const double full = 0.6;
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < w / 4 && left < 0; ++x)
        if (columnInk(scan, x, h / 6, h * 5 / 6) > full)
            left = x;
    for (int x = w - 1; x > w * 3 / 4 && right < 0; --x)
        if (columnInk(scan, x, h / 6, h * 5 / 6) > full)
            right = x;
    for (int y = 0; y < h / 6 && top < 0; ++y)
        if (rowInk(scan, y, w / 6, w * 5 / 6) > full)
            top = y;
    for (int y = h - 1; y > h * 5 / 6 && bottom < 0; --y)
        if (rowInk(scan, y, w / 6, w * 5 / 6) > full)
            bottom = y;
    if (left < 0 || right < 0 || top < 0 || bottom < 0)
        throw std::runtime_error("no printed frame found in " + name.toStdString());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The card's paper: the median colour of the band between the frame and
// the cut.
QRgb paperColour(const QImage& scan, const QRect& frame, const QRect& cut) {
    std::vector<int> r, g, b;
    for (int y = cut.top(); y <= cut.bottom(); ++y)
        for (int x = cut.left(); x <= cut.right(); ++x)
            if (!frame.adjusted(-3, -3, 3, 3).contains(x, y)) {
                const QRgb c = scan.pixel(x, y);
                r.push_back(qRed(c));
                g.push_back(qGreen(c));
                b.push_back(qBlue(c));
            }
    auto median = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    return qRgb(median(r), median(g), median(b));
}

// A light unsharp mask (3 x 3 neighbourhood): restores the line work's
// contrast that averaging takes away.
QImage sharpen(const QImage& in, double amount) {
    QImage out = in.copy();
    const int w = in.width(), h = in.height();
    for (int y = 0; y < h; ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                    const QRgb c = reinterpret_cast<const QRgb*>(in.constScanLine(yy))[xx];
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                    ++n;
                }
            const QRgb c = reinterpret_cast<const QRgb*>(in.constScanLine(y))[x];
            const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
            int o[3];
            for (int k = 0; k < 3; ++k)
                o[k] = std::clamp(int(std::lround(v[k] + amount * (v[k] - double(sum[k]) / n))), 0, 255);
            dst[x] = qRgb(o[0], o[1], o[2]);
        }
    }
    return out;
}

}  // namespace

std::vector<Picture> drawTarot(const QString& scanDir, int scale) {
    const int W = kPictureWidth * scale, H = kPictureHeight * scale;
    const double margin = kMarginShare * W;
    std::vector<Picture> out;
    for (const Scan& s : kScans) {
        const QString path = scanDir + "/" + s.file;
        QImageReader reader(path);
        reader.setAutoTransform(false);
        const QImage scan = reader.read().convertToFormat(QImage::Format_RGB32);
        if (scan.isNull())
            throw std::runtime_error("cannot read " + path.toStdString() + ": " + reader.errorString().toStdString());
        const QRect frame = printedFrame(scan, path);
        // The frame fills the picture less the margin on every side; what
        // little the two directions differ in scale is a slight squeeze.
        const double sx = (W - 2 * margin) / frame.width();
        const double sy = (H - 2 * margin) / frame.height();
        const QRect cut = QRectF(frame.left() - margin / sx, frame.top() - margin / sy,
                                 frame.width() + 2 * margin / sx, frame.height() + 2 * margin / sy)
                              .toAlignedRect();
        if (!scan.rect().contains(cut))
            throw std::runtime_error("margin runs off the scan " + path.toStdString());
        if (scale == 1)
            std::printf("%-16s frame %4d x %4d at (%3d, %3d), squeeze %.3f, cut %dx%d+%d+%d\n", s.caption,
                        frame.width(), frame.height(), frame.left(), frame.top(), sx / sy, cut.width(),
                        cut.height(), cut.left(), cut.top());
        // The margin is plain paper: the scans' edges are worn and stained
        // unevenly, which would show as a blotchy border.
        QImage card = scan.copy(cut);
        {
            const QRgb paper = paperColour(scan, frame, cut);
            const QRect inside = frame.translated(-cut.topLeft());
            for (int y = 0; y < card.height(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(card.scanLine(y));
                for (int x = 0; x < card.width(); ++x)
                    if (!inside.contains(x, y))
                        line[x] = paper;
            }
        }
        const QImage small = card.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        out.push_back({s.caption, sharpen(small.convertToFormat(QImage::Format_RGB32), 0.35)});
    }
    return out;
}
