// Decodes the committed JPEG pictures with Qt's own reader and writes their
// pixels as the program shows them, so the program never decodes at start-up.
//   picture-pack <output-dir> <source-dir> <name>...
// Each <source-dir>/<name>.jpg becomes <output-dir>/<name>.rgb32: the
// header of packed_picture.h followed by the rows of a Format_RGB32 image.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

#include "tools/picture-pack/packed_picture.h"

namespace {

bool pack(const QString& source, const QString& target)
{
    QImageReader reader(source);
    // As the program read them before: the stored orientation, no EXIF turn.
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "picture-pack: %s: %s\n", qPrintable(source), qPrintable(reader.errorString()));
        return false;
    }
    // What a raster pixmap of an opaque picture holds; a no-op for the
    // JPEGs, which Qt decodes straight to this format.
    image = std::move(image).convertToFormat(QImage::Format_RGB32);

    quorvane::PackedPictureHeader header;
    header.width = static_cast<quint32>(image.width());
    header.height = static_cast<quint32>(image.height());
    header.bytesPerLine = static_cast<quint32>(image.width()) * 4;

    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "picture-pack: %s: %s\n", qPrintable(target), qPrintable(out.errorString()));
        return false;
    }
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), header.bytesPerLine);
    if (!out.commit()) {
        std::fprintf(stderr, "picture-pack: %s: %s\n", qPrintable(target), qPrintable(out.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // for the image format plugins
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: picture-pack <output-dir> <source-dir> <name>...\n");
        return 2;
    }
    const QDir output(args.at(1));
    const QDir source(args.at(2));
    for (int i = 3; i < args.size(); ++i) {
        if (!pack(source.filePath(args.at(i) + QStringLiteral(".jpg")),
                  output.filePath(args.at(i) + QStringLiteral(".rgb32"))))
            return 1;
    }
    return 0;
}
