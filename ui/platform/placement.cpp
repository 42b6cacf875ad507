/*
 * Centres a window frame in the available area, pinning an axis to the area's top or left edge
 * when the frame overflows it.
 */
#include "ui/platform/placement.h"

#include <algorithm>

namespace quorvane {

QPoint startPosition(const QRect& available, const QSize& frame)
{
    const int x = available.left() + (available.width() - frame.width()) / 2;
    const int y = available.top() + (available.height() - frame.height()) / 2;
    // Example: a 900-high frame in a 768-high area with top 0 gives y = -66, clamped to 0.
    return QPoint(std::max(x, available.left()), std::max(y, available.top()));
}

}  // namespace quorvane
