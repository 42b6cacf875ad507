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
    ListImage(QPixmap picture, Scenario list, int number)
        : picture_(std::move(picture)), list_(list), number_(number) {}
    // The picture as stored: 142 x 250 pixels.
    const QPixmap& Picture() const { return picture_; }
    // The picture to show on a screen of the given device pixel ratio. Above
    // 1 it is made from the 2x artwork (284 x 500 pixels, ratio 2), decoded
    // when first asked for and kept; at 1, or if that fails, Picture().
    const QPixmap& PictureFor(qreal devicePixelRatio) const;

private:
    QPixmap picture_;
    Scenario list_;
    int number_;
    mutable QPixmap sharp_;
    mutable bool sharpTried_ = false;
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
// Where the 2x artwork of picture `number` (1 to 12) of a list lives: a
// JPEG, decoded only for a high-density screen.
/* list is Tarot or SunSigns */
QString sharpPicturePath(Scenario list, int number);

}  // namespace quorvane
