#pragma once
// How far a series' score lies from what guessing alone would give.
#include <optional>
#include <string>

namespace quorvane {

struct ChanceStats {
    int hits = 0;
    int tries = 0;
    int choices = 0;
    double expected = 0;       // tries / choices
    double pValue = 1;         // P(X >= hits), X ~ Binomial(tries, 1 / choices)
    double criticalRatio = 0;  // (hits - expected) / sqrt(tries p (1 - p))
};

// Exact one-tailed binomial test of hits in tries at chance 1 / choices.
/* 0 <= hits <= tries <= 32767, choices >= 2; no tries gives no statistics */
std::optional<ChanceStats> chanceStats(int hits, int tries, int choices);

// P(X >= k) for X ~ Binomial(n, p), 0 < p < 1; exact up to rounding for any n
// a series can reach.
double binomialUpperTail(int k, int n, double p);

// The score's tool tip, e.g. "Chance alone: 1 in 12 (8.3 %). Scoring 5 or more
// out of 24 by guessing: p = 0.045 (critical ratio 2.22)."; with no tries only
// the first sentence, with fewer than 10 a warning that the series is short.
std::string chanceToolTip(int hits, int tries, int choices,
                          const std::string& decimalSeparator = ".");

}  // namespace quorvane
