// The application icon (an eye in a framed square) and the link pointer
// (a pointing hand).
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "scenes.h"

QImage drawAppIcon(int size) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Laid out on the 32 x 32 grid; larger sizes are the same drawing scaled.
    p.scale(size / 32.0, size / 32.0);
    // Olive frame with soft corners.
    p.setPen(QPen(QColor(0x80, 0x80, 0x00), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.75, 1.75, 28.5, 28.5), 5, 5);
    // The eye: white almond, black lids and lashes, grey iris, black pupil.
    QPainterPath eye;
    eye.moveTo(5, 17);
    eye.quadTo(16, 5, 27, 17);
    eye.quadTo(16, 28, 5, 17);
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setClipPath(eye);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(0x8c, 0x8c, 0x8c));
    p.drawEllipse(QPointF(16, 17), 5.2, 5.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(16, 17), 2.3, 2.3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(14.6, 15.6), 1.0, 1.0);
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap));
    const double lashes[][4] = {{9, 12.2, 7.5, 9.5}, {12.5, 10.4, 11.8, 7.4}, {16, 9.8, 16, 6.6},
                                {19.5, 10.4, 20.2, 7.4}, {23, 12.2, 24.5, 9.5}};
    for (const auto& l : lashes)
        p.drawLine(QPointF(l[0], l[1]), QPointF(l[2], l[3]));
    p.end();
    return img;
}

std::vector<unsigned> appIconPalette16() {
    return {0xff000000, 0xfff2f0e6, 0xff808080, 0xffa8a8a8, 0xffffffff, 0xff404040, 0xffc8c8c0,
            0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000,
            0xff000000, 0xff000000};
}

QImage drawAppIcon16() {
    // Drawn pixel by pixel in the 16-colour palette: a simplified eye in a
    // grey frame on an off-white ground.
    static const char* rows[16] = {
        ".gggggggggggggg.",
        "gg............gg",
        "g..............g",
        "g.....k.k.k....g",
        "g...kkkkkkkk...g",
        "g..kwwiiiiwwk..g",
        "g.kwwiikkiiwwk.g",
        "gkwwwikkkkiwwwkg",
        "g.kwwiikkiiwwk.g",
        "g..kwwiiiiwwk..g",
        "g...kkkkkkkk...g",
        "g..............g",
        "g..............g",
        "g..............g",
        "gg............gg",
        ".gggggggggggggg.",
    };
    const auto pal = appIconPalette16();
    QImage img(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            int i = 1;
            switch (rows[y][x]) {
            case 'g': i = 2; break;
            case 'i': i = 3; break;
            case 'w': i = 4; break;
            case 'k': i = 0; break;
            default: i = 1;
            }
            img.setPixel(x, y, pal[i]);
        }
    return img;
}

std::vector<int> linkPointerPixels() {
    // The hand fills rows 10 to 31 and columns 10 to 26; the fingertip is at
    // row 10, columns 15 and 16. '#' black outline, anything enclosed white.
    static const char* hand[22] = {
        ".....##..........",
        "....#..#.........",
        "....#..#.........",
        "....#..#.........",
        "....#..#.........",
        "....#..###.......",
        "....#..#..###....",
        "....#..#..#..#...",
        "....#..#..#..###.",
        ".##.#..#..#..#..#",
        "#..#............#",
        "#...............#",
        "#...............#",
        ".#..............#",
        ".#..............#",
        "..#.............#",
        "..#............#.",
        "...#...........#.",
        "...#..........#..",
        "....#.........#..",
        "....#.........#..",
        "....###########..",
    };
    std::vector<int> px(32 * 32, 0);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 17; ++x)
            if (hand[y][x] == '#')
                px[(y + 10) * 32 + x + 10] = 1;
    // Everything the outline encloses is the white hand: flood the outside.
    std::vector<char> outside(32 * 32, 0);
    std::vector<int> stack = {0};
    outside[0] = 1;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % 32, y = i / 32;
        const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (auto& n : nb) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= 32 || n[1] >= 32)
                continue;
            const int j = n[1] * 32 + n[0];
            if (!outside[j] && px[j] == 0) {
                outside[j] = 1;
                stack.push_back(j);
            }
        }
    }
    for (int i = 0; i < 32 * 32; ++i)
        if (px[i] == 0 && !outside[i])
            px[i] = 2;
    return px;
}

std::vector<int> linkPointerPixels2x() {
    // The 32 x 32 hand doubled with the EPX rule (each pixel becomes four;
    // a corner takes its two neighbours' value where they agree), which
    // rounds the steps of the outline instead of showing them as blocks.
    // Moved one column left so that the fingertip's top row is columns 30
    // and 31 of row 20: the hot spot (15, 10) doubled lies on it.
    const std::vector<int> px = linkPointerPixels();
    auto at = [&px](int x, int y) { return (x < 0 || y < 0 || x >= 32 || y >= 32) ? 0 : px[y * 32 + x]; };
    std::vector<int> out(64 * 64, 0);
    auto put = [&out](int x, int y, int v) {
        x -= 1;
        if (x >= 0 && x < 64)
            out[y * 64 + x] = v;
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int p = at(x, y), a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y), d = at(x, y + 1);
            put(2 * x, 2 * y, (c == a && c != d && a != b) ? a : p);
            put(2 * x + 1, 2 * y, (a == b && a != c && b != d) ? b : p);
            put(2 * x, 2 * y + 1, (d == c && d != b && c != a) ? c : p);
            put(2 * x + 1, 2 * y + 1, (b == d && b != a && d != c) ? d : p);
        }
    return out;
}

QByteArray appIconSvg() {
    // The 32 x 32 drawing of drawAppIcon() as a scalable image.
    return R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <title>Quorvane</title>
  <defs>
    <clipPath id="eye-clip"><path d="M5 17Q16 5 27 17Q16 28 5 17Z"/></clipPath>
  </defs>
  <rect width="32" height="32" fill="#ffffff"/>
  <rect x="1.75" y="1.75" width="28.5" height="28.5" rx="5" ry="5" fill="none" stroke="#808000" stroke-width="2.5"/>
  <path d="M5 17Q16 5 27 17Q16 28 5 17Z" fill="#ffffff" stroke="#000000" stroke-width="1.6" stroke-linejoin="bevel"/>
  <g clip-path="url(#eye-clip)">
    <circle cx="16" cy="17" r="5.2" fill="#8c8c8c" stroke="#000000" stroke-width="0.8"/>
    <circle cx="16" cy="17" r="2.3" fill="#000000"/>
    <circle cx="14.6" cy="15.6" r="1" fill="#ffffff"/>
  </g>
  <g stroke="#000000" stroke-width="1.3" stroke-linecap="round">
    <line x1="9" y1="12.2" x2="7.5" y2="9.5"/>
    <line x1="12.5" y1="10.4" x2="11.8" y2="7.4"/>
    <line x1="16" y1="9.8" x2="16" y2="6.6"/>
    <line x1="19.5" y1="10.4" x2="20.2" y2="7.4"/>
    <line x1="23" y1="12.2" x2="24.5" y2="9.5"/>
  </g>
</svg>
)svg";
}
