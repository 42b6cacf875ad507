/*
 * Keeps each icon's SVG body from the JSON's "icons" object in a hash keyed by name, and renders
 * one on request by wrapping that body in a 512 x 512 svg element. Every render records the name
 * once in used_, in first-use order; used_ is mutable so that the const render methods can do
 * this. The rectangle overload only builds a transform and passes it to the other render.
 */
#include "iconset.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

IconSet::IconSet(const QString& iconsJson) {
    QFile f(iconsJson);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + iconsJson.toStdString());
    // An unreadable or malformed document yields an empty object, which the emptiness check below
    // rejects; an icon with no "body" is stored as an empty body.
    const QJsonObject icons = QJsonDocument::fromJson(f.readAll()).object().value("icons").toObject();
    for (auto it = icons.begin(); it != icons.end(); ++it)
        bodies_.insert(it.key(), it.value().toObject().value("body").toString().toUtf8());
    if (bodies_.isEmpty())
        throw std::runtime_error("no icons in " + iconsJson.toStdString());
}

QImage IconSet::render(const QString& name, QSize canvas, const QTransform& place) const {
    auto it = bodies_.constFind(name);
    if (it == bodies_.constEnd())
        throw std::runtime_error("no icon " + name.toStdString());
    if (!used_.contains(name))
        used_.append(name);
    QByteArray body = *it;
    // The icons paint with currentColor, and replacing it here makes all the ink black.
    body.replace("currentColor", "#000000");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
                           "viewBox=\"0 0 512 512\">" + body + "</svg>";
    QSvgRenderer renderer(svg);
    QImage out(canvas, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(place);
    renderer.render(&p, QRectF(0, 0, 512, 512));
    return out;
}

QImage IconSet::render(const QString& name, QSize canvas, const QRectF& box, double rotateDeg,
                       bool mirror) const {
    // The steps apply to points in reverse order: move the view-box centre to the origin, scale
    // (negative x when mirrored), rotate, then move to the box centre. For box (0, 0, 100, 100)
    // with no rotation, (512, 512) becomes (256, 256), then (50, 50), then (100, 100).
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.rotate(rotateDeg);
    t.scale(box.width() / 512.0 * (mirror ? -1 : 1), box.height() / 512.0);
    t.translate(-256, -256);
    return render(name, canvas, t);
}
