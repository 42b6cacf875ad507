#pragma once
// Packs of images decoded at build time (imagepack/imagepack.h), read from
// the program's resources.
#include <QImage>
#include <QString>

namespace quorvane {

class ResourcePack {
public:
    // Empty if the resource is missing or was compressed.
    explicit ResourcePack(const QString& path);
    bool isEmpty() const { return count_ == 0; }
    int count() const { return int(count_); }
    // Image `index` of the pack, its pixels where the resources hold them;
    // null if the pack has no such image or is damaged.
    QImage image(int index) const;

private:
    const uchar* data_ = nullptr;
    qint64 size_ = 0;
    quint32 count_ = 0;
};

}  // namespace quorvane
