#include "ui/imagelist.h"

#include <QImage>
#include <QImageReader>

namespace quorvane {

namespace {

const char* listName(Scenario list) {
    return list == Scenario::Tarot ? "ImageList1(0)" : "ImageList1(1)";
}

}  // namespace

QString picturePath(Scenario list, int number) {
    return QStringLiteral(":/pictures/%1/%2.jpg")
        .arg(list == Scenario::Tarot ? QStringLiteral("tarot") : QStringLiteral("sunsigns"))
        .arg(number, 2, 10, QLatin1Char('0'));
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
    // Decoded once, here: a reveal or teaser only hands over a picture.
    images_.items_.reserve(kItemCount);
    for (int n = 1; n <= kItemCount; ++n) {
        QImageReader reader(picturePath(list, n));
        reader.setAutoTransform(false);
        images_.items_.emplace_back(QPixmap::fromImage(reader.read()));
    }
}

}  // namespace quorvane
