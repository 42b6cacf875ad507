#include "ui/controls/imagelist.h"

#include <QImage>
#include <QImageReader>

#include "ui/controls/imagepacks.h"
#include "ui/platform/sharpartwork.h"

namespace quorvane {

namespace {

const char* listName(Scenario list) {
    return list == Scenario::Tarot ? "ImageList1(0)" : "ImageList1(1)";
}

}  // namespace

QString picturePackPath() {
    return QStringLiteral(":/pictures.qvpk");
}

QString sharpPicturePath(Scenario list, int number) {
    needSharpArtwork();
    return QStringLiteral(":/pictures/%1/%2@2x.jpg")
        .arg(list == Scenario::Tarot ? QStringLiteral("tarot") : QStringLiteral("sunsigns"))
        .arg(number, 2, 10, QLatin1Char('0'));
}

const QPixmap& ListImage::PictureFor(qreal devicePixelRatio) const {
    if (devicePixelRatio <= 1)
        return picture_;
    // Decoded on first use, not at start-up: one picture takes well under a
    // frame, all 24 would cost more than the rest of the start-up.
    if (!sharpTried_) {
        sharpTried_ = true;
        QImageReader reader(sharpPicturePath(list_, number_), "jpeg");
        reader.setAutoTransform(false);
        QImage image = reader.read();
        if (image.size() == picture_.size() * 2) {
            sharp_ = QPixmap::fromImage(std::move(image));
            sharp_.setDevicePixelRatio(2);
        }
    }
    return sharp_.isNull() ? picture_ : sharp_;
}

const ListImage& ListImageCollection::Item(Integer number) const {
    Q_ASSERT(number >= 1 && number <= Count());
    return items_[static_cast<size_t>(number - 1)];
}

Integer ListImageCollection::Count() const {
    return static_cast<Integer>(items_.size());
}

ImageList::ImageList(Scenario list, QObject* parent) : QObject(parent) {
    setObjectName(QString::fromLatin1(listName(list)));
    // All twelve are ready here: a reveal or teaser only hands over a picture.
    // The pixmaps show the packed pixels where the resources hold them: no
    // decoding and, as the format is already the raster pixmap's, no copy.
    const QString path = picturePackPath();
    const ResourcePack pack(path);
    const int first = list == Scenario::Tarot ? 0 : kItemCount;
    if (pack.count() != 2 * kItemCount)
        qFatal("Pictures %s are missing from the resources", qPrintable(path));
    images_.items_.reserve(kItemCount);
    for (int n = 1; n <= kItemCount; ++n) {
        QImage image = pack.image(first + n - 1);
        if (image.isNull())
            qFatal("Picture %d of %s is damaged", n, listName(list));
        images_.items_.emplace_back(QPixmap::fromImage(std::move(image)), list, n);
    }
}

}  // namespace quorvane
