#include "engine/random.h"

#include <chrono>

namespace quorvane {

void MtRandom::randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    gen_.seed(seq);
}

float MtRandom::toUnit(std::uint32_t bits)
{
    // 24 random bits fill a float's mantissa exactly: r = k / 2^24, k < 2^24,
    // so no rounding can carry r up to 1.
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

float MtRandom::rnd()
{
    return toUnit(static_cast<std::uint32_t>(gen_()));
}

}  // namespace quorvane
