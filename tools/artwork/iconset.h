#pragma once
// The Game Icons silhouettes, read from the npm package's icons.json.
#include <QHash>
#include <QImage>
#include <QString>
#include <QTransform>

class IconSet {
public:
    /* path to icons.json; throws std::runtime_error when unreadable */
    explicit IconSet(const QString& iconsJson);

    // The icon drawn in black on a transparent canvas; `place` maps the
    // icon's 512 x 512 view box into canvas coordinates.
    QImage render(const QString& name, QSize canvas, const QTransform& place) const;
    // Shorthand: the view box scaled into the rectangle `box`.
    QImage render(const QString& name, QSize canvas, const QRectF& box, double rotateDeg = 0,
                  bool mirror = false) const;
    QStringList used() const { return used_; }

private:
    QHash<QString, QByteArray> bodies_;
    mutable QStringList used_;
};
