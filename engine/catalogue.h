#pragma once
// The three fixed item lists written to optName(0) to optName(11).
#include <array>
#include <string>

#include "engine/types.h"

namespace quorvane {

const std::array<const char*, kItemCount>& tarotCaptions();
const std::array<const char*, kItemCount>& sunSignCaptions();
// Caption of item i (0..11) of a scenario; Numbers gives "1" to "12".
std::string itemCaption(Scenario s, int i);

}  // namespace quorvane
