#pragma once
// The program's two icons, read from its resources, where they are carried
// decoded at build time from the icon files under assets/icons/.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace quorvane {

// Window icon of every window: the 32 x 32 and 16 x 16 images of the
// application icon. Null if the resource is missing.
QIcon appIcon();
// The 32 x 32 image of the application icon, as stored. Null if missing.
QPixmap appIconPicture();
// Mouse pointer over the link labels: the link pointer's image with its hot
// spot at the fingertip (15, 10). The standard pointing hand if the resource
// is missing.
QCursor linkCursor();

}  // namespace quorvane
