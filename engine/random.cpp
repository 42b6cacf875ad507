#include "engine/random.h"

#include <chrono>
#include <exception>

namespace quorvane {

namespace {

// libstdc++ would pick the processor's own generator first; the kernel's
// getrandom is asked for by name where the library knows it.
std::random_device systemDevice()
{
#if defined(__GLIBCXX__)
    try {
        return std::random_device("getentropy");
    } catch (const std::exception&) {
        // An older library: its default source.
    }
#endif
    return std::random_device();
}

}  // namespace

MtRandom::Entropy MtRandom::systemEntropy()
{
    std::random_device device = systemDevice();
    Entropy words{};
    for (std::uint32_t& w : words)
        w = static_cast<std::uint32_t>(device());
    return words;
}

std::uint64_t MtRandom::clockTicks()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void MtRandom::randomize()
{
    const Entropy words = entropy_();
    const std::uint64_t ticks = clock_();
    // seed_seq spreads the ten words over the generator's whole state.
    std::seed_seq seq{words[0], words[1], words[2], words[3], words[4], words[5], words[6], words[7],
                      static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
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
