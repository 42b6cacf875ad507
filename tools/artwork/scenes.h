#pragma once
// The pictures and icons the generator draws.
#include <QImage>
#include <QString>
#include <vector>

class IconSet;

constexpr int kPictureWidth = 142;
constexpr int kPictureHeight = 250;

struct Picture {
    QString caption;  // the item's caption, for the contact sheet
    QImage image;     // 142 x 250, RGB32
};

// Catalogue order: Chariot, Death, Devil, Emperor, Empress, Fool, Hanged Man,
// Hermit, Hierophant, High Priestess, Judgement, Justice.
std::vector<Picture> drawTarot(const IconSet& icons);
// Aquarius, Aries, Cancer, Capricorn, Gemini, Leo, Libra, Pisces,
// Sagittarius, Scorpio, Taurus, Virgo.
std::vector<Picture> drawSunSigns(const IconSet& icons);

// The application icon at 32 x 32 (full colour, opaque) and 16 x 16 (drawn
// in the 16 colours of appIconPalette16()).
QImage drawAppIcon32();
QImage drawAppIcon16();
std::vector<unsigned> appIconPalette16();
// The link pointer: 32 x 32, each pixel 0 transparent, 1 black, 2 white.
std::vector<int> linkPointerPixels();
