#pragma once
// The faces the program draws with, carried in its resources so that every
// machine shows the same text on the same lines.
#include <QFont>

namespace quorvane::fonts {

// Registers the carried faces; call once after the application exists.
void install();
// Stand-in for "MS Sans Serif" at the given point size.
QFont sansSerif(qreal pointSize, bool bold = false, bool underline = false);
// Stand-in for "Verdana".
QFont verdana(qreal pointSize, bool bold = false);

}  // namespace quorvane::fonts
