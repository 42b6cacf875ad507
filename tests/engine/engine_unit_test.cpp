// Unit tests of the engine's number handling: the score text, the two-digit
// pattern, and the way a draw becomes a pick or a teaser.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/game.h"
#include "engine/random.h"

namespace quorvane {

namespace {
constexpr float kTop = 1.0f - 1.0f / 16777216.0f;
float fromBits(std::uint32_t k) { return static_cast<float>(k) / 16777216.0f; }
}  // namespace

// A short rounding, an exponent, trailing zeros or a fixed "." would misstate
// the score.
TEST(PercentText, FifteenSignificantDigitsWithTheUsersSeparator)
{
    const struct {
        int correct, tries;
        const char* separator;
        const char* text;
    } cases[] = {
        {1, 1, ".", "100 %"},
        {0, 1, ".", "0 %"},
        {0, 32767, ".", "0 %"},
        {1, 8, ".", "12.5 %"},
        {3, 4, ".", "75 %"},
        {1, 3, ".", "33.3333333333333 %"},
        {2, 3, ".", "66.6666666666667 %"},
        {1, 101, ".", "0.99009900990099 %"},
        {1, 7, ".", "14.2857142857143 %"},
        {1, 32767, ".", "0.00305185094759972 %"},
        {32766, 32767, ".", "99.9969481490524 %"},
        {32767, 32767, ".", "100 %"},
        {1, 8, ",", "12,5 %"},
        {2, 3, ",", "66,6666666666667 %"},
        {5, 5, ",", "100 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(percentText(c.correct, c.tries, c.separator), c.text)
            << c.correct << " of " << c.tries;
    EXPECT_EQ(percentText(0, 0, "."), "");
}

// The pattern "00" pads to two digits and never cuts a longer number.
TEST(TwoDigits, PadsToTwo)
{
    EXPECT_EQ(twoDigits(0), "00");
    EXPECT_EQ(twoDigits(7), "07");
    EXPECT_EQ(twoDigits(12), "12");
    EXPECT_EQ(twoDigits(123), "123");
}

// Picks and teasers must be computed in single precision and stay in range for
// the highest possible draw; a double product or floor(r * 12) + 1 differs.
TEST(DrawMapping, SinglePrecisionPicksAndTeasers)
{
    for (int n : {4, 8, 12}) {
        EXPECT_EQ(pickIndex(0.0f, n), 0) << n;
        EXPECT_EQ(pickIndex(kTop, n), n - 1) << n;
    }
    EXPECT_EQ(pictureTeaser(0.0f), 1);
    EXPECT_EQ(pictureTeaser(kTop), 12);
    EXPECT_EQ(numberTeaser(0.0f), "00");
    EXPECT_EQ(numberTeaser(kTop), "11");

    // r * 12 is 10 - 2^-22 exactly, which a float rounds up to 10.
    EXPECT_EQ(pickIndex(fromBits(13981013), 12), 10);
    EXPECT_EQ(numberTeaser(fromBits(13981013)), "10");
    // r * 12 is 8 - 2^-21; adding 1 in a float ties to even and gives 9.
    EXPECT_EQ(pictureTeaser(fromBits(11184810)), 9);
    EXPECT_EQ(pictureTeaser(fromBits(5592405)), 5);
}

// Every value the generator can make is below 1; the naive 32-bit conversion
// shows why the top 24 bits are used.
TEST(MtRandom, NoOutputMapsToOne)
{
    EXPECT_EQ(MtRandom::toUnit(0u), 0.0f);
    EXPECT_EQ(MtRandom::toUnit(0xFFFFFFFFu), kTop);
    for (std::uint32_t k = 0; k < (1u << 24); ++k)
        ASSERT_LT(MtRandom::toUnit((k << 8) | 0xFFu), 1.0f) << k;
    EXPECT_EQ(static_cast<float>(0xFFFFFFFFu) * (1.0f / 4294967296.0f), 1.0f);
}

// Outputs must be multiples of 2^-24, so they are exactly the values the
// mapping tests above cover.
TEST(MtRandom, OutputsAreMultiplesOfTwoToMinus24)
{
    MtRandom r(20261213u);
    for (int i = 0; i < 100000; ++i) {
        const float v = r.rnd() * 16777216.0f;
        ASSERT_EQ(v, std::floor(v));
        ASSERT_LT(v, 16777216.0f);
    }
}

}  // namespace quorvane
