#include "engine/random.h"

#include <chrono>
#include <exception>

namespace quorvane {

namespace {

// The operating system's cryptographic generator, by the name the standard
// library gives it. libstdc++ would otherwise pick the processor's own
// generator first, on Linux and Windows alike.
#if defined(_WIN32)
constexpr const char* kSystemToken = "rand_s";  // RtlGenRandom, the system's generator
#elif defined(__EMSCRIPTEN__)
// libc++ has one source there, getentropy(), which reads the browser's
// crypto.getRandomValues (crypto.randomBytes under node).
constexpr const char* kSystemToken = "getentropy";
#else
constexpr const char* kSystemToken = "getentropy";  // the kernel's getrandom
#endif

// The device and the name of the source it reads.
std::random_device systemDevice(const char** source)
{
#if defined(__GLIBCXX__)
    try {
        *source = kSystemToken;
        return std::random_device(kSystemToken);
    } catch (const std::exception&) {
        // An older library: its default source.
    }
#elif defined(__EMSCRIPTEN__)
    *source = kSystemToken;
    return std::random_device();
#endif
    *source = "default";
    return std::random_device();
}

}  // namespace

const char* MtRandom::systemEntropySource()
{
    const char* source = nullptr;
    systemDevice(&source);
    return source;
}

MtRandom::Entropy MtRandom::systemEntropy()
{
    const char* source = nullptr;
    std::random_device device = systemDevice(&source);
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
