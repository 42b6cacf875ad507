// Decodes images with Qt's own readers and writes them as one pack
// (imagepack/imagepack.h), in the form a raster pixmap holds them, so the
// program never decodes them at start-up.
//   picture-pack <output> <image-file>...
// Every image of each file goes into the pack in order: a JPEG gives one, a
// Windows icon file each of its images as stored.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "imagepack/imagepack.h"

namespace {

// The pixel format of the raster pixmap that QPixmap::fromImage makes of
// the image: opaque pixels lose their alpha channel, others are premultiplied.
QImage asRasterPixmap(QImage image)
{
    bool translucent = false;
    if (image.hasAlphaChannel()) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !translucent; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width() && !translucent; ++x)
                translucent = qAlpha(row[x]) != 255;
        }
    }
    return std::move(image).convertToFormat(translucent ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
}

bool readImages(const QString& path, std::vector<QImage>& images)
{
    QImageReader reader(path);
    // As the program read them before: the stored orientation, no EXIF turn.
    reader.setAutoTransform(false);
    const int count = qMax(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "picture-pack: %s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
            return false;
        }
        images.push_back(asRasterPixmap(std::move(image)));
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // for the image format plugins
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: picture-pack <output> <image-file>...\n");
        return 2;
    }
    std::vector<QImage> images;
    for (int i = 2; i < args.size(); ++i)
        if (!readImages(args.at(i), images))
            return 1;

    using namespace quorvane::imagepack;
    Header header;
    header.count = quint32(images.size());
    std::vector<Entry> index(images.size());
    quint64 at = aligned(sizeof header + index.size() * sizeof(Entry));
    for (size_t i = 0; i < images.size(); ++i) {
        index[i].offset = quint32(at);
        index[i].width = quint32(images[i].width());
        index[i].height = quint32(images[i].height());
        index[i].bytesPerLine = quint32(images[i].width()) * 4;
        index[i].format = quint32(images[i].format());
        at = aligned(at + quint64(index[i].height) * index[i].bytesPerLine);
    }

    const QString target = args.at(1);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "picture-pack: %s: %s\n", qPrintable(target), qPrintable(out.errorString()));
        return 1;
    }
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(index.data()), qint64(index.size() * sizeof(Entry)));
    for (size_t i = 0; i < images.size(); ++i) {
        out.write(QByteArray(qint64(index[i].offset) - out.pos(), '\0'));
        for (int y = 0; y < images[i].height(); ++y)
            out.write(reinterpret_cast<const char*>(images[i].constScanLine(y)), index[i].bytesPerLine);
    }
    // The pack's size is aligned too, so a pack that follows it in the
    // resources stays aligned.
    out.write(QByteArray(qint64(at) - out.pos(), '\0'));
    if (!out.commit()) {
        std::fprintf(stderr, "picture-pack: %s: %s\n", qPrintable(target), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
