// Fairness of the pick, which the whole game stands on: with fixed seeds and
// enough tries, picks through the engine must look like independent uniform
// draws among the enabled choices, and must not follow the selection.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/engine/fair_play.h"

namespace quorvane::testing {

namespace {

constexpr int kTries = 30000;  // fits one series (at most 32767 tries)
const std::uint32_t kSeeds[] = {20261213u, 4051u, 777767777u};

std::vector<int> picks(std::uint32_t seed, int skill, int tries)
{
    Table t(seed, skill);
    std::vector<int> xs;
    xs.reserve(tries);
    for (int i = 0; i < tries; ++i)
        xs.push_back(t.play(0));
    return xs;
}

}  // namespace

// The judge itself must be two-sided: too even counts (a short period) and
// lopsided counts both fail, and the chi-square tail must be right.
TEST(FairnessJudge, RejectsTooEvenAndTooUneven)
{
    EXPECT_NEAR(chiSquareUpper(7.8147, 3), 0.05, 1e-4);
    EXPECT_NEAR(chiSquareUpper(24.725, 11), 0.01, 1e-4);
    EXPECT_NEAR(chiSquareUpper(0.0243, 3), 0.999, 1e-4);

    // Round robin: perfect counts, but only n of the n * n pairs, never a repeat.
    std::vector<int> robin;
    for (int i = 0; i < kTries; ++i)
        robin.push_back(i % 12);
    EXPECT_FALSE(plausiblyUniform(valueCounts(robin, 12)));
    EXPECT_FALSE(plausiblyUniform(pairCounts(robin, 12)));
    EXPECT_GT(std::fabs(repeatZ(robin, 12)), kZ);

    // An 8-bit LCG run through the same mapping: its full period gives
    // counts far too even.
    std::vector<int> lcg;
    std::uint32_t x = 1;
    for (int i = 0; i < kTries; ++i) {
        x = (x * 141u + 3u) & 0xFFu;
        lcg.push_back(pickIndex(static_cast<float>(x) / 256.0f, 4));
    }
    EXPECT_FALSE(plausiblyUniform(valueCounts(lcg, 4)));

    // One item a little too likely: 27 % instead of 25 %.
    std::vector<int> biased;
    for (int i = 0; i < kTries; ++i)
        biased.push_back(i % 100 < 27 ? 0 : 1 + (i * 7 % 73) % 3);
    EXPECT_FALSE(plausiblyUniform(valueCounts(biased, 4)));
}

// Each level's picks: uniform over exactly its enabled choices, uniform in
// pairs, and repeating the previous pick at the chance rate 1 / n.
TEST(Fairness, PicksAreUniformIndependentAndRepeatAtChance)
{
    const int levels[][2] = {{0, 4}, {1, 8}, {2, 12}};
    for (const auto& level : levels) {
        const int n = level[1];
        for (std::uint32_t seed : kSeeds) {
            SCOPED_TRACE("n " + std::to_string(n) + " seed " + std::to_string(seed));
            const auto xs = picks(seed, level[0], kTries);
            for (int x : xs)
                ASSERT_TRUE(x >= 0 && x < n) << x;
            const auto values = valueCounts(xs, n);
            EXPECT_TRUE(plausiblyUniform(values))
                << "chi-square " << chiSquare(values) << " df " << n - 1;
            const auto pairs = pairCounts(xs, n);
            EXPECT_TRUE(plausiblyUniform(pairs))
                << "chi-square " << chiSquare(pairs) << " df " << n * n - 1;
            EXPECT_LT(std::fabs(repeatZ(xs, n)), kZ);
        }
    }
}

// The pick must not read the selection: the same seed gives the same picks
// whatever the user selects, even a selection that chases the last pick.
TEST(Fairness, PickIgnoresTheSelection)
{
    for (int skill : {0, 1, 2}) {
        Table fixed(99u, skill), chasing(99u, skill);
        const int n = fixed.game.intChoices();
        int last = 0;
        for (int i = 0; i < 5000; ++i) {
            const int a = fixed.play(0);
            const int b = chasing.play((last + i) % n);
            ASSERT_EQ(a, b) << "try " << i;
            last = b;
        }
        EXPECT_EQ(fixed.game.intTries(), chasing.game.intTries());
    }
}

}  // namespace quorvane::testing
