// Where the main window opens on screens large and small.
#include <gtest/gtest.h>

#include "ui/platform/placement.h"

namespace quorvane::testing {
namespace {

// Guards against a window centred off the screen's edge: on a small
// screen (or at a large scale) its title bar and menu bar must stay in the
// available area, while a window that fits is still centred in it.
TEST(StartPosition, CentredWhereItFitsOtherwiseTopLeftInside)
{
    struct Case {
        const char* what;
        QRect available;
        QSize frame;
        QPoint expected;
    };
    const Case cases[] = {
        {"fits: centred", QRect(0, 0, 1024, 768), QSize(503, 410), QPoint(260, 179)},
        {"fits below a top panel: centred in what is left", QRect(0, 24, 1024, 744), QSize(503, 410),
         QPoint(260, 191)},
        {"fits on the second screen", QRect(1920, 0, 1280, 1024), QSize(503, 410), QPoint(2308, 307)},
        // 1024 x 768 at scale 3 is 341 x 256; the window is 503 x 410.
        {"too large both ways: top-left corner", QRect(0, 0, 341, 256), QSize(503, 410), QPoint(0, 0)},
        {"too wide only: left edge, centred down", QRect(0, 0, 400, 768), QSize(503, 410), QPoint(0, 179)},
        {"too high only: top edge, centred across", QRect(0, 30, 1024, 300), QSize(503, 410), QPoint(260, 30)},
        {"too large on a screen that starts left of 0", QRect(-1280, 0, 341, 256), QSize(503, 410),
         QPoint(-1280, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startPosition(c.available, c.frame), c.expected) << c.what;
}

}  // namespace
}  // namespace quorvane::testing
