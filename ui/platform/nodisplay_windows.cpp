#include "ui/platform/nodisplay.h"

// Windows always has a desktop to open the window on: the platform starts
// unless the program's own files are damaged, and then the toolkit's message,
// which tells the user to reinstall, is the right one. Nothing to watch.
namespace quorvane {

NoDisplayGuard::NoDisplayGuard() = default;

void NoDisplayGuard::release() {}

NoDisplayGuard::~NoDisplayGuard() = default;

}  // namespace quorvane
