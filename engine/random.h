#pragma once
// The engine's source of chance.
#include <cstdint>
#include <random>

namespace quorvane {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds from the clock; called once per run, at start-up.
    virtual void randomize() = 0;
    // Uniform single-precision value, 0 <= r < 1.
    virtual float rnd() = 0;
};

// Mersenne Twister; the top 24 bits of each output become the float, so every
// value is a multiple of 2^-24 and 1.0 can never come out (unlike
// std::uniform_real_distribution<float>, which may round up to 1.0).
class MtRandom final : public RandomSource {
public:
    explicit MtRandom(std::uint32_t seed = 5489u) : gen_(seed) {}
    void randomize() override;
    float rnd() override;
    void seed(std::uint32_t s) { gen_.seed(s); }
    // The float made from one 32-bit output: its top 24 bits over 2^24.
    static float toUnit(std::uint32_t bits);

private:
    std::mt19937 gen_;
};

}  // namespace quorvane
