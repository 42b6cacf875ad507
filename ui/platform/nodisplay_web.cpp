#include "ui/platform/nodisplay.h"

// A page always has its canvas to draw in: nothing to watch.
namespace quorvane {

NoDisplayGuard::NoDisplayGuard() = default;

void NoDisplayGuard::release() {}

NoDisplayGuard::~NoDisplayGuard() = default;

}  // namespace quorvane
