#pragma once
// Helpers for the statistical tests: the engine on a TestBoard drawing from
// the real generator, and two-sided judgements of counts.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/random.h"
#include "tests/engine/test_board.h"

namespace quorvane::testing {

// A started game at a skill level, its generator seeded for repeatable runs.
class Table {
public:
    Table(std::uint32_t seed, int skill) : game(board, random, module)
    {
        board.setHandlers(&game);
        game.Form_Load();
        random.seed(seed);
        module.blnNoHint = kTrue;
        board.click(OptionGroup::optSkill, skill);
    }

    // One try with the given selection; the pick as the Tarot picture shows it.
    int play(int selection)
    {
        board.click(OptionGroup::optName, selection);
        game.cmdAns_Click();
        board.messages.clear();
        board.log.clear();
        return board.picture()->number - 1;
    }

    TestBoard board;
    MtRandom random;
    Module1 module;
    Game game;
};

// Upper tail of the chi-square distribution, Q(df / 2, x / 2).
inline double chiSquareUpper(double x, int df)
{
    const double a = df / 2.0;
    const double y = x / 2.0;
    if (y <= 0)
        return 1.0;
    const double front = std::exp(-y + a * std::log(y) - std::lgamma(a));
    if (y < a + 1) {
        double term = 1.0 / a, sum = term;
        for (int n = 1; n < 10000 && term > sum * 1e-16; ++n) {
            term *= y / (a + n);
            sum += term;
        }
        return 1.0 - sum * front;
    }
    // Continued fraction (modified Lentz).
    const double tiny = 1e-300;
    double b = y + 1.0 - a, c = 1.0 / tiny, d = 1.0 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < 1e-16)
            break;
    }
    return front * h;
}

// Pearson's statistic of counts against equal expectation.
inline double chiSquare(const std::vector<long>& counts)
{
    long total = 0;
    for (long c : counts)
        total += c;
    const double e = static_cast<double>(total) / counts.size();
    double x = 0;
    for (long c : counts)
        x += (c - e) * (c - e) / e;
    return x;
}

// Two-sided: counts too far from even, or too close to even for chance.
constexpr double kAlpha = 0.001;
inline bool plausiblyUniform(const std::vector<long>& counts)
{
    const double q = chiSquareUpper(chiSquare(counts), static_cast<int>(counts.size()) - 1);
    return q > kAlpha / 2 && q < 1 - kAlpha / 2;
}

inline std::vector<long> valueCounts(const std::vector<int>& xs, int n)
{
    std::vector<long> counts(n, 0);
    for (int x : xs)
        ++counts.at(x);
    return counts;
}

// Non-overlapping pairs (x0, x1), (x2, x3), ... so the cells are independent.
inline std::vector<long> pairCounts(const std::vector<int>& xs, int n)
{
    std::vector<long> counts(n * n, 0);
    for (std::size_t i = 1; i < xs.size(); i += 2)
        ++counts.at(xs[i - 1] * n + xs[i]);
    return counts;
}

// z of the number of picks that repeat the one before, at chance 1 / n.
inline double repeatZ(const std::vector<int>& xs, int n)
{
    long repeats = 0;
    for (std::size_t i = 1; i < xs.size(); ++i)
        repeats += xs[i] == xs[i - 1];
    const double m = static_cast<double>(xs.size() - 1);
    const double p = 1.0 / n;
    return (repeats - m * p) / std::sqrt(m * p * (1 - p));
}

// |z| beyond this has a two-sided chance of 1 in 10,000.
constexpr double kZ = 3.89;

}  // namespace quorvane::testing
