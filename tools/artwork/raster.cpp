/*
 * Mask operations on 32-bit images whose alpha holds coverage: blank canvases, compositing (shift,
 * union, subtract), morphology (dilate, erode, close), filling holes, box blur, and splitting into
 * connected pieces. The functions that produce images return new ones and leave their inputs
 * unchanged, so calls chain; erode, for instance, is built from subtract and dilate. Only paint
 * draws onto a caller's painter, using a mask as a stencil for a brush. The pixel loops read alpha
 * straight from the scanlines, so masks must be 32 bits per pixel.
 */
#include "raster.h"

#include <QtMath>
#include <algorithm>
#include <vector>

namespace mask {

QImage blank(QSize size) {
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    return out;
}

void paint(QPainter& p, const QImage& m, const QBrush& brush, qreal opacity) {
    // The layer is filled with the brush, then DestinationIn keeps it only where the mask has
    // alpha, scaled by that coverage.
    QImage layer(m.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.fillRect(layer.rect(), brush);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        lp.drawImage(0, 0, m);
    }
    p.save();
    // The mask is in device pixels, so the caller's transform is dropped; sunsigns.cpp passes a
    // painter scaled by K. save and restore give the caller its state back.
    p.resetTransform();
    p.setOpacity(opacity);
    p.drawImage(0, 0, layer);
    p.restore();
}

QImage shifted(const QImage& m, int dx, int dy) {
    QImage out = blank(m.size());
    QPainter p(&out);
    // Pixels shifted past an edge are lost, and the uncovered strip stays transparent.
    p.drawImage(dx, dy, m);
    return out;
}

QImage unite(const QImage& a, const QImage& b) {
    QImage out = a.copy();
    QPainter p(&out);
    // Default SourceOver gives a union of coverage: alpha a + b(1 - a).
    p.drawImage(0, 0, b);
    return out;
}

QImage subtract(const QImage& a, const QImage& b) {
    QImage out = a.copy();
    QPainter p(&out);
    // DestinationOut leaves alpha a(1 - b), so full ink in b removes a entirely.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawImage(0, 0, b);
    return out;
}

static inline int alphaAt(const QImage& m, int x, int y) {
    return qAlpha(reinterpret_cast<const QRgb*>(m.constScanLine(y))[x]);
}

QImage hull(const QImage& m, int maxHole) {
    const int w = m.width(), h = m.height();
    // Alpha of 128 or more counts as ink. Everything else is split into 4-connected regions below.
    std::vector<int> label(size_t(w) * h, 0);  // 0 unvisited, -1 ink, >0 region
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alphaAt(m, x, y) >= 128)
                label[size_t(y) * w + x] = -1;
    QImage out = m.copy();
    std::vector<int> stack;
    int next = 1;
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            if (label[size_t(sy) * w + sx] != 0)
                continue;
            const int id = next++;
            std::vector<int> region;
            bool touchesEdge = false;
            stack.push_back(sy * w + sx);
            label[size_t(sy) * w + sx] = id;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                region.push_back(i);
                const int x = i % w, y = i / w;
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                    touchesEdge = true;
                // Holes use 4-connectivity, so a diagonal gap in the ink still encloses them.
                const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (auto& n : nb) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                        continue;
                    int& l = label[size_t(n[1]) * w + n[0]];
                    if (l == 0) {
                        l = id;
                        stack.push_back(n[1] * w + n[0]);
                    }
                }
            }
            // Only regions off the border count as holes. With maxHole 400, a 20 x 20 hole (400
            // pixels) is filled, and a 401-pixel one is not.
            if (!touchesEdge && int(region.size()) <= maxHole)
                for (int i : region)
                    reinterpret_cast<QRgb*>(out.scanLine(i / w))[i % w] = qRgba(0, 0, 0, 255);
        }
    }
    return out;
}

QImage dilate(const QImage& m, int radius) {
    QImage out = m.copy();
    QPainter p(&out);
    // Stamps the mask at every offset inside a disc. Radius 1 gives 4 extra copies, radius 2 gives
    // 12, and radius 0 only copies.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius && (dx || dy))
                p.drawImage(dx, dy, m);
    return out;
}

QImage erode(const QImage& m, int radius) {
    QImage inverse(m.size(), QImage::Format_ARGB32_Premultiplied);
    // Black fill and DestinationOut make the complement: alpha 255(1 - a).
    inverse.fill(Qt::black);
    {
        QPainter p(&inverse);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(0, 0, m);
    }
    // Growing the background by the radius and removing it from the ink erodes it. Ink on the
    // canvas border isn't eaten from outside.
    return subtract(m, dilate(inverse, radius));
}

QImage close(const QImage& m, int radius) { return erode(dilate(m, radius), radius); }

QImage blur(const QImage& m, int radius) {
    // Box blur of the alpha, twice: soft enough for glows and shadows.
    QImage a = m.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = a.width(), h = a.height();
    std::vector<int> buf(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            buf[size_t(y) * w + x] = alphaAt(a, x, y);
    std::vector<int> tmp(buf.size());
    // Each pass blurs rows, then columns. Near an edge, n counts only in-image pixels: radius 2 at
    // x = 0 averages 3.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int s = 0, n = 0;
                for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k, ++n)
                    s += buf[size_t(y) * w + k];
                // Integer division truncates, so alpha can only fall slightly.
                tmp[size_t(y) * w + x] = s / n;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int s = 0, n = 0;
                for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k, ++n)
                    s += tmp[size_t(k) * w + x];
                buf[size_t(y) * w + x] = s / n;
            }
    }
    QImage out = blank(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb*>(out.scanLine(y))[x] = qRgba(0, 0, 0, buf[size_t(y) * w + x]);
    return out;
}

std::vector<Component> components(const QImage& m, int minArea) {
    const int w = m.width(), h = m.height();
    std::vector<int> label(size_t(w) * h, 0);
    std::vector<Component> result;
    std::vector<int> stack;
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            // This threshold of 40 sits below hull's 128, so faint anti-aliased edges join a
            // piece.
            if (label[size_t(sy) * w + sx] || alphaAt(m, sx, sy) < 40)
                continue;
            std::vector<int> pix;
            // The label is just a visited flag here, since the pieces are collected in pix.
            label[size_t(sy) * w + sx] = 1;
            stack.push_back(sy * w + sx);
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                pix.push_back(i);
                const int x = i % w, y = i / w;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                            continue;
                        int& l = label[size_t(ny) * w + nx];
                        if (!l && alphaAt(m, nx, ny) >= 40) {
                            l = 1;
                            stack.push_back(ny * w + nx);
                        }
                    }
            }
            // Small pieces stay labelled, so their pixels are never started from again.
            if (int(pix.size()) < minArea)
                continue;
            Component c;
            c.ink = blank(m.size());
            double cx = 0, cy = 0;
            int x0 = w, y0 = h, x1 = 0, y1 = 0;
            for (int i : pix) {
                const int x = i % w, y = i / w;
                // The original pixels are copied, so each piece keeps its anti-aliasing.
                reinterpret_cast<QRgb*>(c.ink.scanLine(y))[x] =
                    reinterpret_cast<const QRgb*>(m.constScanLine(y))[x];
                cx += x; cy += y;
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x); y1 = std::max(y1, y);
            }
            c.area = int(pix.size());
            // Centre is the unweighted mean of pixel coordinates. Bounds include both corners, so
            // a single pixel at (3, 5) gives centre (3, 5) and a 1 x 1 rectangle.
            c.centre = QPointF(cx / c.area, cy / c.area);
            c.bounds = QRect(QPoint(x0, y0), QPoint(x1, y1));
            result.push_back(std::move(c));
        }
    }
    // std::sort isn't stable: pieces of equal area come in unspecified order.
    std::sort(result.begin(), result.end(), [](const Component& a, const Component& b) {
        return a.area > b.area;
    });
    return result;
}

}  // namespace mask
