// Control runs: guessers that exploit any pattern in the picks must still
// score at chance; a guesser that beats chance would mean the game is unfair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>

#include "tests/engine/fair_play.h"

namespace quorvane::testing {

namespace {

constexpr int kTries = 20000;

// Sees each pick after its try and names the next guess.
class Guesser {
public:
    // Each guesser is asked for guess() before a try and told the pick through observe() after it;
    // n_ is the number of choices at the level.
    explicit Guesser(int n) : n_(n) {}
    virtual ~Guesser() = default;
    virtual int guess() = 0;
    virtual void observe(int pick) = 0;

protected:
    int n_;
};

// Bets that the last pick repeats; before any pick it guesses 0.
class PreviousPick final : public Guesser {
public:
    using Guesser::Guesser;
    int guess() override { return last_; }
    void observe(int pick) override { last_ = pick; }

private:
    int last_ = 0;
};

class MostFrequent final : public Guesser {
public:
    explicit MostFrequent(int n) : Guesser(n), counts_(n, 0) {}
    int guess() override
    {
        // max_element returns the first of equal counts, so ties go to the lowest index and the
        // first guess is 0.
        return static_cast<int>(std::max_element(counts_.begin(), counts_.end()) - counts_.begin());
    }
    void observe(int pick) override { ++counts_[pick]; }

private:
    std::vector<long> counts_;
};

// Names the pick that most often came after the last one.
class Follower final : public Guesser {
public:
    explicit Follower(int n) : Guesser(n), follows_(n, std::vector<long>(n, 0)) {}
    int guess() override
    {
        // Before the first observed pick there is no row to read, so it guesses 0.
        if (last_ < 0)
            return 0;
        const auto& row = follows_[last_];
        return static_cast<int>(std::max_element(row.begin(), row.end()) - row.begin());
    }
    void observe(int pick) override
    {
        if (last_ >= 0)
            ++follows_[last_][pick];
        last_ = pick;
    }

private:
    std::vector<std::vector<long>> follows_;
    int last_ = -1;
};

// Ignores the picks and guesses from its own fixed-seed generator, as a baseline.
class Uniform final : public Guesser {
public:
    Uniform(int n, std::uint32_t seed) : Guesser(n), own_(seed) {}
    // The top 24 bits scaled by n and shifted back give floor(bits * n / 2^24), always below n; at
    // n = 12 the largest value, 16777215, gives 11.
    int guess() override { return static_cast<int>((static_cast<std::uint64_t>(own_() >> 8) * n_) >> 24); }
    void observe(int) override {}

private:
    std::mt19937 own_;
};

std::unique_ptr<Guesser> make(int kind, int n)
{
    switch (kind) {
    case 0:
        return std::make_unique<PreviousPick>(n);
    case 1:
        return std::make_unique<MostFrequent>(n);
    case 2:
        return std::make_unique<Follower>(n);
    default:
        return std::make_unique<Uniform>(n, 424242u);
    }
}

const char* const kNames[] = {"previous pick", "most frequent", "follower", "uniform"};

}  // namespace

// Every guesser must land within the 99.99 % interval of 1 / n at every level.
TEST(ControlRuns, GuessersScoreAtChance)
{
    // Pre-incremented for each table, so the twelve runs use seeds 1001 to 1012.
    std::uint32_t seed = 1000;
    for (int kind = 0; kind < 4; ++kind) {
        for (int skill : {0, 1, 2}) {
            Table t(++seed, skill);
            const int n = t.game.intChoices();
            auto guesser = make(kind, n);
            for (int i = 0; i < kTries; ++i)
                guesser->observe(t.play(guesser->guess()));
            const double rate = static_cast<double>(t.game.intCorrect()) / t.game.intTries();
            const double p = 1.0 / n;
            // Half-width of the band: at n = 4, p = 0.25 gives sqrt(0.1875 / 20000) ≈ 0.00306,
            // times 3.89 ≈ 0.0119, so the rate must lie between about 0.238 and 0.262.
            const double half = kZ * std::sqrt(p * (1 - p) / kTries);
            std::cout << "[ control  ] " << kNames[kind] << ", 1 in " << n << ": hit rate " << rate
                      << " (chance " << p << ", 99.99 % interval " << p - half << " to "
                      << p + half << ", " << kTries << " tries)\n";
            EXPECT_NEAR(rate, p, half) << kNames[kind] << " at " << n << " choices";
        }
    }
}

}  // namespace quorvane::testing
