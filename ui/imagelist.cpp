#include "ui/imagelist.h"

#include <QImage>

#include "ui/imagepacks.h"

namespace quorvane {

namespace {

const char* listName(Scenario list) {
    return list == Scenario::Tarot ? "ImageList1(0)" : "ImageList1(1)";
}

}  // namespace

QString picturePackPath() {
    return QStringLiteral(":/pictures.qvpk");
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
        images_.items_.emplace_back(QPixmap::fromImage(std::move(image)));
    }
}

}  // namespace quorvane
