// The chance statistics must match the exact binomial test, even for the
// longest series, where a naive product of factorials overflows.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/stats.h"

namespace quorvane {

// Tail probabilities and the critical ratio at the thresholds that matter to a
// player: each pair is the least score below 0.05 and the one above it.
TEST(ChanceStats, KnownValues)
{
    const struct {
        int choices, tries, hits;
        double p;
    } cases[] = {
        {4, 24, 11, 0.021338241782579814}, {4, 24, 10, 0.05466492239442999},
        {8, 24, 7, 0.02388180971571968},   {8, 24, 6, 0.07029454735889529},
        {12, 24, 5, 0.04481790977499153},  {12, 24, 4, 0.13474149413883105},
        {12, 24, 2, 0.6057697931875141},   {4, 100, 25, 0.5383288679185888},
        {4, 32767, 8300, 0.0847623798285467},
    };
    for (const auto& c : cases) {
        const auto s = chanceStats(c.hits, c.tries, c.choices);
        ASSERT_TRUE(s.has_value());
        EXPECT_NEAR(s->pValue, c.p, 1e-9 * c.p) << c.hits << " of " << c.tries << " at " << c.choices;
        const double q = 1.0 / c.choices;
        EXPECT_DOUBLE_EQ(s->expected, c.tries * q);
        EXPECT_DOUBLE_EQ(s->criticalRatio,
                         (c.hits - c.tries * q) / std::sqrt(c.tries * q * (1 - q)));
    }
    EXPECT_NEAR(chanceStats(5, 24, 12)->criticalRatio, 2.2156, 1e-4);
}

// Edges of the range: no tries means nothing to say; the tails at 0 and n.
TEST(ChanceStats, Edges)
{
    EXPECT_FALSE(chanceStats(0, 0, 12).has_value());
    EXPECT_DOUBLE_EQ(chanceStats(0, 32767, 12)->pValue, 1.0);
    EXPECT_DOUBLE_EQ(chanceStats(1, 1, 4)->pValue, 0.25);
    EXPECT_NEAR(chanceStats(24, 24, 12)->pValue, std::pow(1.0 / 12, 24), 1e-12 * std::pow(1.0 / 12, 24));
    // 4^-32767 is far below the smallest double: zero, not a NaN or junk.
    EXPECT_EQ(chanceStats(32767, 32767, 4)->pValue, 0.0);
    // Tails must fall as the score rises, all the way to the longest series.
    double last = 1.0;
    for (int k = 0; k <= 32767; k += 97) {
        const double p = binomialUpperTail(k, 32767, 1.0 / 12);
        ASSERT_TRUE(std::isfinite(p));
        ASSERT_LE(p, last) << k;
        last = p;
    }
}

// The tail must equal one minus the sum of the terms below it; checks the
// recurrence on both sides of the mode.
TEST(ChanceStats, TailsAgreeWithDirectSums)
{
    for (int n : {1, 10, 24, 200}) {
        for (int N : {4, 8, 12}) {
            const double q = 1.0 / N;
            double below = 0.0;
            for (int k = 0; k <= n; ++k) {
                EXPECT_NEAR(binomialUpperTail(k, n, q), 1.0 - below, 1e-12) << k << "/" << n;
                below += std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                                  k * std::log(q) + (n - k) * std::log1p(-q));
            }
        }
    }
}

// The tool tip must read as a sentence with rounded figures, the user's
// separator, and a warning for short series.
TEST(ChanceToolTip, Texts)
{
    EXPECT_EQ(chanceToolTip(5, 24, 12),
              "Chance alone: 1 in 12 (8.3 %). Scoring 5 or more out of 24 by guessing: "
              "p = 0.045 (critical ratio 2.22).");
    EXPECT_EQ(chanceToolTip(5, 24, 12, ","),
              "Chance alone: 1 in 12 (8,3 %). Scoring 5 or more out of 24 by guessing: "
              "p = 0,045 (critical ratio 2,22).");
    EXPECT_EQ(chanceToolTip(0, 0, 4), "Chance alone: 1 in 4 (25 %).");
    EXPECT_EQ(chanceToolTip(0, 4, 8),
              "Chance alone: 1 in 8 (12.5 %). Scoring 0 or more out of 4 by guessing: "
              "p = 1.000 (critical ratio -0.76). Fewer than 10 tries are too few to tell "
              "skill from luck.");
    EXPECT_EQ(chanceToolTip(60, 100, 4),
              "Chance alone: 1 in 4 (25 %). Scoring 60 or more out of 100 by guessing: "
              "p < 0.001 (critical ratio 8.08).");
    EXPECT_NE(chanceToolTip(25, 100, 4).find("(critical ratio 0.00)."), std::string::npos);
}

}  // namespace quorvane
