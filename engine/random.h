#pragma once
// The engine's source of chance.
#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace quorvane {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the generator; called once per run, at start-up.
    virtual void randomize() = 0;
    // Uniform single-precision value, 0 <= r < 1.
    virtual float rnd() = 0;
};

// Mersenne Twister; the top 24 bits of each output become the float, so every
// value is a multiple of 2^-24 and 1.0 can never come out (unlike
// std::uniform_real_distribution<float>, which may round up to 1.0).
class MtRandom final : public RandomSource {
public:
    // Words of unpredictable seed material and a clock reading.
    using Entropy = std::array<std::uint32_t, 8>;
    using EntropySource = std::function<Entropy()>;
    using Clock = std::function<std::uint64_t()>;

    explicit MtRandom(std::uint32_t seed = 5489u, EntropySource entropy = systemEntropy,
                      Clock clock = clockTicks)
        : gen_(seed), entropy_(std::move(entropy)), clock_(std::move(clock)) {}
    // Seeds from the entropy source mixed with the clock. The clock alone
    // would let anyone who knows the start time recompute every pick.
    void randomize() override;
    float rnd() override;
    void seed(std::uint32_t s) { gen_.seed(s); }
    // The float made from one 32-bit output: its top 24 bits over 2^24.
    static float toUnit(std::uint32_t bits);

    // The operating system's entropy source, through std::random_device.
    static Entropy systemEntropy();
    // Which source systemEntropy reads: the standard library's name of the
    // system's generator ("getentropy" on Linux, "rand_s" on Windows), or
    // "default" where the library does not know it.
    static const char* systemEntropySource();
    // The high-resolution clock, in its own ticks.
    static std::uint64_t clockTicks();

private:
    std::mt19937 gen_;
    EntropySource entropy_;
    Clock clock_;
};

}  // namespace quorvane
