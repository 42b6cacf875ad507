#pragma once
// A random source whose draws a test sets in advance.
#include <cmath>
#include <deque>
#include <initializer_list>

#include "engine/random.h"

namespace quorvane::testing {

class ScriptedRandom final : public RandomSource {
public:
    // The largest float below 1: the highest value a draw may return.
    static constexpr float kTop = 1.0f - 1.0f / 16777216.0f;

    // r that makes floor(r * n) = p (0 <= p < n <= 12).
    static float forPick(int p, int n) { return (static_cast<float>(p) + 0.5f) / static_cast<float>(n); }
    // r that shows picture k (1 to 12) as a teaser.
    static float forPicture(int k) { return forPick(k - 1, 12); }
    // r that shows the teaser number m (0 to 11).
    static float forNumber(int m) { return forPick(m, 12); }

    void randomize() override { ++seedings_; }
    // The next queued value; 0 once the queue is empty.
    float rnd() override
    {
        ++draws_;
        if (queue_.empty())
            return 0.0f;
        const float r = queue_.front();
        queue_.pop_front();
        return r;
    }

    void push(float r) { queue_.push_back(r); }
    void push(std::initializer_list<float> rs) { queue_.insert(queue_.end(), rs); }
    int draws() const { return draws_; }
    int seedings() const { return seedings_; }
    std::size_t pending() const { return queue_.size(); }

private:
    std::deque<float> queue_;
    int draws_ = 0;
    int seedings_ = 0;
};

}  // namespace quorvane::testing
