#include "ui/platform/sharpartwork.h"

#include <QtGlobal>

// The resource's own registration functions live in the global namespace,
// where the macros must be used (an unnamed namespace would hide them too).
static bool sharpRegistered = true;  // by the resource's static initialiser

static void unregisterSharp()
{
    Q_CLEANUP_RESOURCE(quorvane_sharp);
    // The space kept after it (see assets/CMakeLists.txt) is never needed.
    Q_CLEANUP_RESOURCE(quorvane_spacer);
}

static void registerSharp()
{
    Q_INIT_RESOURCE(quorvane_sharp);
}

namespace quorvane {

void withholdSharpArtwork()
{
    if (sharpRegistered) {
        unregisterSharp();
        sharpRegistered = false;
    }
}

void needSharpArtwork()
{
    if (!sharpRegistered) {
        registerSharp();
        sharpRegistered = true;
    }
}

}  // namespace quorvane
