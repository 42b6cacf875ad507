#pragma once
// Our stand-in for the platform's image-list control: twelve pictures,
// numbered 1 to 12, ready when the list exists and handed out as stored.
#include <QObject>
#include <QPixmap>
#include <QString>
#include <vector>

#include "engine/types.h"

namespace quorvane {

class ListImage {
public:
    explicit ListImage(QPixmap picture) : picture_(std::move(picture)) {}
    const QPixmap& Picture() const { return picture_; }

private:
    QPixmap picture_;
};

class ListImageCollection {
public:
    /* 1 <= number <= Count() */
    const ListImage& Item(Integer number) const;
    Integer Count() const;

private:
    friend class ImageList;
    std::vector<ListImage> items_;
};

// Object name "ImageList1(0)" for Tarot, "ImageList1(1)" for Sun Signs.
class ImageList : public QObject {
    Q_OBJECT
public:
    /* list is Tarot or SunSigns */
    ImageList(Scenario list, QObject* parent);
    const ListImageCollection& ListImages() const { return images_; }

private:
    ListImageCollection images_;
};

// Where the pictures live in the resources: one pack of their pixels,
// decoded from the JPEGs at build time (tools/picture-pack), the twelve
// Tarot pictures first, then the twelve Sun Sign pictures.
QString picturePackPath();

}  // namespace quorvane
