#pragma once
// Value types shared by the engine and the window that implements its board.
#include <cstdint>

namespace quorvane {

// Counters and indexes are signed 16-bit; flags are 16-bit with True = -1.
using Integer = std::int16_t;
using Boolean = std::int16_t;
constexpr Boolean kTrue = -1;
constexpr Boolean kFalse = 0;

// Index within the optScenario group; also the index of ImageList1(i).
enum class Scenario : Integer { Tarot = 0, SunSigns = 1, Numbers = 2 };

// Index within the optSkill group; held as its choice count in intChoices.
enum class SkillLevel : Integer { Beginner = 0, Intermediate = 1, Advanced = 2 };

constexpr int kItemCount = 12;

}  // namespace quorvane
