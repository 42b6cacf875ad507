// make_artwork ICONS_JSON REPO_DIR [--zoom FILE] [--pieces FILE]
// make_artwork --tarot-only REPO_DIR
// Draws the 24 item pictures, the application icon, the link pointer and
// the contact sheet into the repository. tools/make-artwork.sh runs it.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <cstdio>
#include <stdexcept>

#include "icofile.h"
#include "iconset.h"
#include "raster.h"
#include "scenes.h"

namespace {

// The emblems are smooth shapes and keep well at a modest quality; the card
// scans' fine line work needs more.
constexpr int kSunSignQuality = 72;
constexpr int kTarotQuality = 90;

// Drops any alpha channel and records the resolution in dots per metre: 72 dpi becomes qRound(72 /
// 0.0254) = 2835. Creates the folder first, and throws with the writer's error text on failure.
void save(const QImage& img, const QString& path, int dotsPerInch, int quality) {
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    out.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    out.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter w(path, "jpeg");
    // Baseline, 4:2:0, optimised Huffman tables: small files, cheap decodes.
    w.setQuality(quality);
    w.setOptimizedWrite(true);
    w.setProgressiveScanWrite(false);
    if (!w.write(out))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + w.errorString().toStdString());
}

// Throws if the file cannot be opened or fewer bytes are written than given.
void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The 32 x 32 icon in at most 256 colours: coarser steps until it fits.
QImage fitPalette(QImage img, int colours) {
    // Tries steps 1, 2, 4 and so on, each time starting again from the original image and rounding
    // every channel to the nearest multiple of the step, capped at 255. The first result with no
    // more than `colours` distinct colours is returned. With step 4, a channel of 130 becomes (130
    // + 2) / 4 * 4 = 132. At step 256 each channel becomes 0 or 255, so the loop ends for any
    // limit of 8 or more.
    for (int step = 1;; step *= 2) {
        QImage q = img.convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> seen;
        for (int y = 0; y < q.height(); ++y)
            for (int x = 0; x < q.width(); ++x) {
                const QRgb c = q.pixel(x, y);
                auto r = [step](int v) { return std::min(255, (v + step / 2) / step * step); };
                const QRgb n = qRgb(r(qRed(c)), r(qGreen(c)), r(qBlue(c)));
                q.setPixel(x, y, n);
                seen.insert(n);
            }
        if (seen.size() <= colours)
            return q;
    }
}

// Two light greys in alternating square cells, drawn behind each icon so that transparent pixels
// stand out.
QImage checker(QSize s, int cell) {
    QImage img(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            img.setPixel(x, y, ((x / cell + y / cell) % 2) ? 0xffd8d8d8 : 0xfff4f4f4);
    return img;
}

// Layout from top to bottom: a 30-pixel title, then for each list a 22-pixel heading and a row of
// pictures with captions, then a 28-pixel heading and icons up to 128 pixels high. Captions must
// hold 24 entries, Tarot first. The pictures are read back from the JPEG files, so the sheet must
// be drawn after they are saved.
QImage contactSheet(const QString& root, const QStringList& captions, int zoom) {
    const int pad = 10, label = 18, cols = 12;
    const int cw = kPictureWidth * zoom, ch = kPictureHeight * zoom;
    const int width = pad + cols * (cw + pad);
    const int rowH = ch + label + pad;
    const int iconsH = 28 + 128 + pad;
    QImage sheet(width, 30 + 2 * (rowH + 22) + iconsH, QImage::Format_RGB32);
    sheet.fill(QColor(0xfa, 0xfa, 0xf7));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f("DejaVu Sans");
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(pad, 20, QString("Quorvane artwork: the 24 item pictures at %1 (142 x 250 each) and the two icons")
                            .arg(zoom == 1 ? "real size" : QString("%1x zoom").arg(zoom)));
    int y = 30;
    const char* lists[2] = {"tarot", "sunsigns"};
    const char* names[2] = {"ImageList1(0): Tarot", "ImageList1(1): Sun Signs"};
    for (int l = 0; l < 2; ++l) {
        f.setBold(true);
        p.setFont(f);
        p.drawText(pad, y + 16, names[l]);
        f.setBold(false);
        p.setFont(f);
        y += 22;
        for (int n = 1; n <= 12; ++n) {
            // Number n is zero-padded to two digits: picture 3 is read from 03.jpg.
            const QImage pic(QString("%1/assets/pictures/%2/%3.jpg").arg(root, lists[l]).arg(n, 2, 10, QChar('0')));
            const int x = pad + (n - 1) * (cw + pad);
            p.drawImage(QRect(x, y, cw, ch), pic);
            p.drawText(QRect(x, y + ch + 2, cw, label), Qt::AlignHCenter | Qt::AlignTop,
                       QString("%1 %2").arg(n).arg(captions[l * 12 + n - 1]));
        }
        y += rowH;
    }
    f.setBold(true);
    p.setFont(f);
    p.drawText(pad, y + 16, "Application icon (32 x 32, 8 bits; 16 x 16, 4 bits; 64 x 64 for dense screens) and link pointer "
                            "(32 x 32, 1 bit and mask; 64 x 64), real size and enlarged");
    y += 28;
    int x = pad;
    auto show = [&](const QImage& img, int scale) {
        const QSize s = img.size() * scale;
        p.drawImage(QRect(QPoint(x, y), s), checker(s, 4 * scale));
        p.drawImage(QRect(QPoint(x, y), s), img);
        x += s.width() + pad;
    };
    // Shows each image of the written icon file in stored order, the 32 x 32 and then the 16 x 16,
    // at real size and at 4x; 4 x 32 = 128 is the height the strip allows for.
    QImageReader app(root + "/assets/icons/quorvane.ico");
    for (int i = 0; i < app.imageCount(); ++i) {
        app.jumpToImage(i);
        const QImage img = app.read();
        show(img, 1);
        show(img, 4);
    }
    const QImage app64(root + "/assets/icons/quorvane-64.png");
    show(app64, 1);
    show(app64, 2);
    const QImage link(root + "/assets/icons/link.ico");
    show(link, 1);
    show(link, 4);
    const QImage link64(root + "/assets/icons/link@2x.png");
    show(link64, 1);
    show(link64, 2);
    p.end();
    return sheet;
}

// Six 256-pixel cells per row and as many rows as needed. Each icon is rendered at half scale into
// its cell on a canvas the size of the whole sheet. Each item that mask::components returns is
// painted in its own hue, k * 67 degrees around the wheel, and labelled with its number and its
// centre mapped back into the icon's 512-unit view box.
QImage pieceSheet(const IconSet& icons, const QStringList& names) {
    const int s = 256;
    QImage sheet(s * 6, ((names.size() + 5) / 6) * s, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    p.setFont(f);
    for (int i = 0; i < names.size(); ++i) {
        const QRectF box((i % 6) * s, (i / 6) * s, s, s);
        QTransform t;
        t.translate(box.x(), box.y());
        t.scale(s / 512.0, s / 512.0);
        const QImage ink = icons.render(names[i], sheet.size(), t);
        int k = 0;
        for (const auto& c : mask::components(ink, 6)) {
            const QColor col = QColor::fromHsv((k * 67) % 360, 200, 200);
            mask::paint(p, c.ink, col);
            const QPointF at = t.inverted().map(c.centre);
            p.setPen(Qt::black);
            p.drawText(c.centre, QString("%1:%2,%3").arg(k).arg(int(at.x())).arg(int(at.y())));
            ++k;
        }
        p.drawText(box.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, names[i]);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless the caller chose one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args[0] is the program itself, so two operands are the minimum; too few exits with status 2.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make_artwork ICONS_JSON REPO_DIR [--zoom FILE] [--pieces FILE]\n"
                             "       make_artwork --tarot-only REPO_DIR\n");
        return 2;
    }
    // A stand-in face would change the contact sheet's captions.
    for (const char* family : {"DejaVu Sans"}) {
        const QString wanted = QString::fromLatin1(family);
        const QString found = QFontInfo(QFont(wanted)).family();  // may name a foundry: "P052 [urw]"
        // Accepts the exact family, or the family followed by a bracketed foundry name; anything
        // else exits with status 1.
        if (found != wanted && !found.startsWith(wanted + QStringLiteral(" ["))) {
            std::fprintf(stderr, "make_artwork: font %s missing (Debian: fonts-dejavu-core)\n", family);
            return 1;
        }
    }
    try {
        const QString root = args[2];
        // The Tarot cards come from the scans alone: they can be redrawn
        // without the icon set, and so without the network.
        if (args[1] == QStringLiteral("--tarot-only")) {
            // Writes both scales of the Tarot pictures and returns at once, skipping the icons and
            // the sheets.
            for (int scale : {1, 2}) {
                const QString suffix = scale == 1 ? QString() : QString("@%1x").arg(scale);
                const auto tarot = drawTarot(root + "/tools/artwork/tarot", scale);
                for (int i = 0; i < 12; ++i) {
                    const QString n = QString("%1").arg(i + 1, 2, 10, QChar('0'));
                    save(tarot[i].image, root + "/assets/pictures/tarot/" + n + suffix + ".jpg", 72 * scale,
                         kTarotQuality);
                }
            }
            return 0;
        }
        // A missing or empty icon file throws here and ends in the catch below with status 1.
        const IconSet icons(args[1]);
        QStringList captions;
        // Picture n is NN.jpg, its 2x artwork NN@2x.jpg; a 2x file declares
        // twice the dots per inch, so both have one physical size.
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : QString("@%1x").arg(scale);
            const auto tarot = drawTarot(root + "/tools/artwork/tarot", scale);
            const auto signs = drawSunSigns(icons, scale);
            for (int i = 0; i < 12; ++i) {
                const QString n = QString("%1").arg(i + 1, 2, 10, QChar('0'));
                // Sun signs declare 200 dpi and Tarot 72 dpi, each doubled at scale 2, so the
                // files at both scales share one physical size.
                save(tarot[i].image, root + "/assets/pictures/tarot/" + n + suffix + ".jpg", 72 * scale, kTarotQuality);
                save(signs[i].image, root + "/assets/pictures/sunsigns/" + n + suffix + ".jpg", 200 * scale,
                     kSunSignQuality);
            }
            // Captions are taken from one scale only, so the contact sheet gets exactly 24 of
            // them, Tarot first.
            if (scale == 1) {
                for (const auto& t : tarot)
                    captions << t.caption;
                for (const auto& s : signs)
                    captions << s.caption;
            }
        }

        // The 32 x 32 image is reduced to at most 256 colours so that the 8-bit paletteImage below
        // cannot throw. The 16 x 16 image uses only colours from its fixed palette, so its indexes
        // follow that palette.
        const QImage app32 = fitPalette(drawAppIcon(32), 256);
        const QImage app16 = drawAppIcon16();
        // The order matters: element 0 is the 32 x 32 image and element 1 the 16 x 16, matching
        // ids 30001 and 30002 and the two raw files.
        const std::vector<IcoImage> appImages = {paletteImage(app32, 8), paletteImage(app16, 4, appIconPalette16())};
        writeFile(root + "/assets/icons/quorvane.ico", icoFile(appImages));
        // The program file's icon group 1 with images 30001 and 30002, as raw
        // resources for the resource script (an ICON statement would number
        // the images itself).
        writeFile(root + "/assets/windows/icon30001.bin", iconImageData(appImages[0]));
        writeFile(root + "/assets/windows/icon30002.bin", iconImageData(appImages[1]));
        writeFile(root + "/assets/windows/icongroup1.bin", groupIconDirectory(appImages, {30001, 30002}));
        app32.save(root + "/assets/icons/quorvane-32.png");
        app16.save(root + "/assets/icons/quorvane-16.png");
        // The desktop icons, and the 64 x 64 window icon for dense screens.
        for (int size : {48, 64, 128, 256})
            drawAppIcon(size).save(QString("%1/assets/icons/quorvane-%2.png").arg(root).arg(size));
        writeFile(root + "/assets/icons/quorvane.svg", appIconSvg());

        IcoImage link;
        link.size = 32;
        link.bitsPerPixel = 1;
        link.palette = {0xff000000u, 0xffffffffu};
        // Pixel values from linkPointerPixels: 0 outside becomes transparent, 1 outline becomes
        // black index 0, and 2 inside becomes white index 1.
        for (int v : linkPointerPixels()) {
            link.index.push_back(v == 2 ? 1 : 0);
            link.transparent.push_back(v == 0);
        }
        writeFile(root + "/assets/icons/link.ico", icoFile({link}));
        QImage link2x(64, 64, QImage::Format_ARGB32);
        const std::vector<int> hand2x = linkPointerPixels2x();
        for (int i = 0; i < 64 * 64; ++i)
            link2x.setPixel(i % 64, i / 64, hand2x[i] == 0 ? 0u : hand2x[i] == 1 ? 0xff000000u : 0xffffffffu);
        link2x.save(root + "/assets/icons/link@2x.png");

        QDir().mkpath(root + "/docs");
        contactSheet(root, captions, 1).save(root + "/docs/contact-sheet.png");
        // Options are read from the fourth argument onward; an option given as the last argument,
        // with no file after it, is ignored.
        for (int i = 3; i + 1 < args.size(); ++i) {
            if (args[i] == "--zoom")
                contactSheet(root, captions, 3).save(args[i + 1]);
            if (args[i] == "--pieces")
                pieceSheet(icons, icons.used()).save(args[i + 1]);
        }
        std::printf("icons used: %s\n", qPrintable(icons.used().join(", ")));
    } catch (const std::exception& e) {
        // Any failure while drawing or writing ends here with status 1.
        std::fprintf(stderr, "make_artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
