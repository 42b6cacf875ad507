#include "ui/platform/fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QtMath>

#include "ui/platform/platform.h"

namespace quorvane::fonts {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kVerdana = QStringLiteral("DejaVu Sans");

// Pixel sizes keep the layout independent of the screen's reported DPI:
// the window was drawn at 96 dots per inch, so 8.25 pt is 11 px.
int pixelsFor(qreal pointSize)
{
    return qRound(pointSize * 96.0 / 72.0);
}

}  // namespace

bool carriedFacesDraw(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= 0x20 && u <= 0x7e) || (u >= 0xa0 && u <= 0xff)))
            return false;
    }
    return true;
}

void install(const QString& localeText, SymbolLookup lookup)
{
    if (carriedFacesDraw(localeText))
        listCarriedFacesOnly(lookup);
    // Registered straight from the compiled-in data (stored uncompressed):
    // reading them through QFile would copy 1.5 MB onto the heap first.
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/DejaVuSans-Bold.ttf"}) {
        const QResource resource(QString::fromLatin1(face));
        Q_ASSERT(resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression);
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
    }
}

QFont sansSerif(qreal pointSize, bool bold, bool underline)
{
    QFont f(kSans);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelsFor(pointSize));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setHintingPreference(platform::faceHinting());
    // The regular face runs about 5 % wider than the bitmap sans it stands
    // in for; narrowing it keeps fitted labels at their drawn widths. The
    // bold face is already narrower, so it stays as it is.
    if (!bold)
        f.setStretch(95);
    return f;
}

QFont verdana(qreal pointSize, bool bold)
{
    QFont f(kVerdana);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelsFor(pointSize));
    f.setBold(bold);
    f.setHintingPreference(platform::faceHinting());
    return f;
}

}  // namespace quorvane::fonts
