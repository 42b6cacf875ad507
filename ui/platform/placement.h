#pragma once
// Where the main window opens.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvane {

// The top-left corner of a window frame of the given size: centred in the
// available screen area where it fits; where it does not, its top-left
// corner at the area's, so that the title bar and the menu bar can still be
// reached with the mouse.
QPoint startPosition(const QRect& available, const QSize& frame);

}  // namespace quorvane
