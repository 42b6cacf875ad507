/*
 * Tests a series' hits against pure guessing with an exact binomial upper tail and turns the
 * result into the score's tool tip. chanceStats rejects impossible counts, then derives the
 * expected hits and the critical ratio and takes the p-value from binomialUpperTail. chanceToolTip
 * formats all three with the user's decimal separator.
 */
#include "engine/stats.h"

#include <cmath>
#include <cstdio>

namespace quorvane {

namespace {

// Log of C(n, j) p^j (1 - p)^(n - j). lgamma keeps the coefficient finite for large n, and log1p
// keeps log(1 - p) accurate.
double logBinomialPmf(int j, int n, double p)
{
    return std::lgamma(n + 1.0) - std::lgamma(j + 1.0) - std::lgamma(n - j + 1.0) +
           j * std::log(p) + (n - j) * std::log1p(-p);
}

// Fixed-point text with the user's separator in place of the point.
std::string fixed(double value, int decimals, const std::string& separator)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text(buf);
    // A tiny negative ratio must not read "-0.00".
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    const auto dot = text.find('.');
    if (dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

}  // namespace

double binomialUpperTail(int k, int n, double p)
{
    if (k <= 0)
        return 1.0;
    if (k > n)
        return 0.0;
    // Sum the terms from the largest one outwards, each as a ratio to that
    // term, so nothing overflows; terms too small to count just underflow.
    const int mode = static_cast<int>(std::floor((n + 1) * p));
    // The sum starts from the tail's largest term: the mode, or k when k lies above it. E.g. k =
    // 5, n = 24, p = 1/12 gives mode 2 and top 5, so the downward loop adds nothing.
    const int top = k > mode ? k : (mode > n ? n : mode);
    const double odds = p / (1.0 - p);
    double sum = 1.0;
    double term = 1.0;
    for (int j = top; j < n; ++j) {
        // The ratio pmf(j + 1) / pmf(j) is (n - j) / (j + 1) times p / (1 - p); the loop below
        // uses its inverse.
        term *= odds * (n - j) / (j + 1.0);
        sum += term;
        if (term < 1e-20 * sum)
            break;
    }
    term = 1.0;
    for (int j = top; j > k; --j) {
        term *= j / (odds * (n - j + 1.0));
        sum += term;
        if (term < 1e-20 * sum)
            break;
    }
    const double tail = std::exp(logBinomialPmf(top, n, p)) * sum;
    // Rounding in the sum can push the product just above 1.
    return tail > 1.0 ? 1.0 : tail;
}

std::optional<ChanceStats> chanceStats(int hits, int tries, int choices)
{
    if (tries <= 0 || choices < 2 || hits < 0 || hits > tries)
        return std::nullopt;
    const double p = 1.0 / choices;
    ChanceStats s;
    s.hits = hits;
    s.tries = tries;
    s.choices = choices;
    s.expected = tries * p;
    s.pValue = binomialUpperTail(hits, tries, p);
    // choices >= 2 keeps p below 1, so the root is positive.
    s.criticalRatio = (hits - s.expected) / std::sqrt(tries * p * (1.0 - p));
    return s;
}

std::string chanceToolTip(int hits, int tries, int choices, const std::string& decimalSeparator)
{
    // 100 / 12 gives "8.3"; 100 / 2 gives "50.0", which the check below trims to "50".
    std::string percent = fixed(100.0 / choices, 1, decimalSeparator);
    const std::string zero = decimalSeparator + "0";
    if (percent.size() > zero.size() &&
        percent.compare(percent.size() - zero.size(), zero.size(), zero) == 0)
        percent.erase(percent.size() - zero.size());
    std::string text = "Chance alone: 1 in " + std::to_string(choices) + " (" + percent + " %).";

    const auto s = chanceStats(hits, tries, choices);
    if (!s)
        return text;
    text += " Scoring " + std::to_string(hits) + " or more out of " + std::to_string(tries) +
            " by guessing: ";
    // Values below 0.001 are shown only as a bound.
    text += s->pValue < 0.001 ? "p < " + fixed(0.001, 3, decimalSeparator)
                              : "p = " + fixed(s->pValue, 3, decimalSeparator);
    text += " (critical ratio " + fixed(s->criticalRatio, 2, decimalSeparator) + ").";
    if (tries < 10)
        text += " Fewer than 10 tries are too few to tell skill from luck.";
    return text;
}

}  // namespace quorvane
