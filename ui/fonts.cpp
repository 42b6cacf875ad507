#include "ui/fonts.h"

#include <QFontDatabase>
#include <QtMath>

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

void install()
{
    // Registering from the compiled-in data only maps it; no file access.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
}

QFont sansSerif(qreal pointSize, bool bold, bool underline)
{
    QFont f(kSans);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelsFor(pointSize));
    f.setBold(bold);
    f.setUnderline(underline);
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
    return f;
}

}  // namespace quorvane::fonts
