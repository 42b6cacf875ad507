#include "ui/platform/platform.h"

// On Linux the windows were laid out with the toolkit's own palette and the
// faces drawn as the system's and the user's font rules say (fontconfig):
// nothing to change.
namespace quorvane::platform {

void beforeApplication() {}

void afterApplication() {}

QFont::HintingPreference faceHinting()
{
    return QFont::PreferDefaultHinting;
}

bool widgetAnimations()
{
    return true;
}

bool keyPressRepeats()
{
    // The toolkit marks repeats here (heldkeys.cpp reads them).
    return false;
}

}  // namespace quorvane::platform
