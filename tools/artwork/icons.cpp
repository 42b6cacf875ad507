// The application icon (an eye in a framed square) and the link pointer
// (a pointing hand).
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "scenes.h"

QImage drawAppIcon32() {
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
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
