#pragma once
// Program-wide data shared by the main window and the hint dialog.
#include "engine/types.h"

namespace quorvane {

struct Module1 {
    // True once the user ticked "Don't display this message again"; written
    // only by the hint dialog's check box, read only by optName_Click.
    Boolean blnNoHint = kFalse;
};

}  // namespace quorvane
