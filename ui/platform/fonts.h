#pragma once
// The faces the program draws with, carried in its resources so that every
// machine shows the same text on the same lines.
#include <QFont>

#include "ui/platform/facelist.h"

namespace quorvane::fonts {

// Whether each character of text is one every carried face draws: the
// printable ASCII and Latin-1 characters.
bool carriedFacesDraw(const QString& text);
// Registers the carried faces; call once after the application exists and
// before any text is measured or drawn. localeText is what the locale adds to
// the program's own texts (its decimal separator). When the carried faces
// draw all of it, only they are listed (the system's and the user's font
// rules still apply); otherwise the system's faces are listed too and stand
// in for what the carried faces lack. lookup finds fontconfig.
void install(const QString& localeText, SymbolLookup lookup = loadedSymbol);
// Stand-in for "MS Sans Serif" at the given point size.
QFont sansSerif(qreal pointSize, bool bold = false, bool underline = false);
// Stand-in for "Verdana".
QFont verdana(qreal pointSize, bool bold = false);

}  // namespace quorvane::fonts
