#pragma once
// The pictures and icons the generator draws.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

class IconSet;

constexpr int kPictureWidth = 142;
constexpr int kPictureHeight = 250;

struct Picture {
    QString caption;  // the item's caption, for the contact sheet
    QImage image;     // 142 x 250 times the scale, RGB32
};

// `scale` 1 gives the 142 x 250 pictures, 2 the 284 x 500 ones for screens
// of device pixel ratio 2.
// Catalogue order: Chariot, Death, Devil, Emperor, Empress, Fool, Hanged Man,
// Hermit, Hierophant, High Priestess, Judgement, Justice; from the card scans
// in `scanDir`.
std::vector<Picture> drawTarot(const QString& scanDir, int scale);
// Aquarius, Aries, Cancer, Capricorn, Gemini, Leo, Libra, Pisces,
// Sagittarius, Scorpio, Taurus, Virgo.
std::vector<Picture> drawSunSigns(const IconSet& icons, int scale);

// The application icon at `size` x `size` (full colour, opaque: the 32 x 32
// drawing scaled), the same as an SVG image, and the 16 x 16 image drawn in
// the 16 colours of appIconPalette16().
QImage drawAppIcon(int size);
QByteArray appIconSvg();
QImage drawAppIcon16();
std::vector<unsigned> appIconPalette16();
// The link pointer: 32 x 32, each pixel 0 transparent, 1 black, 2 white;
// and the same hand at 64 x 64.
std::vector<int> linkPointerPixels();
std::vector<int> linkPointerPixels2x();
