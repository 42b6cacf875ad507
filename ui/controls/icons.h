#pragma once
// The program's two icons, read from its resources, where they are carried
// decoded at build time from the icon files under assets/icons/.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace quorvane {

// Window icon of every window: the 32 x 32 and 16 x 16 images of the
// application icon, and on a high-density screen its 64 x 64 image too.
// Null if the resource is missing.
QIcon appIcon();
// The 32 x 32 image of the application icon, as stored; for a device pixel
// ratio above 1 its 64 x 64 image at ratio 2, which shows at the same 32 x 32
// size. Null if missing.
QPixmap appIconPicture(qreal devicePixelRatio = 1);
// Mouse pointer over the link labels: the 32 x 32 hand with its hot spot at
// the fingertip (15, 10); where a screen's device pixel ratio is 1.5 or more,
// the 64 x 64 hand with the hot spot at (30, 20). The standard pointing hand
// if the resource is missing.
QCursor linkCursor();

}  // namespace quorvane
