// The start-up seeding of the engine's generator.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"

namespace quorvane {
namespace {

constexpr std::uint64_t kLaunch = 1765600000123456789ull;  // one clock reading, in ticks

std::vector<float> firstPicks(MtRandom& r)
{
    std::vector<float> v;
    for (int i = 0; i < 20; ++i)
        v.push_back(r.rnd());
    return v;
}

std::vector<float> seededPicks(MtRandom::EntropySource entropy, std::uint64_t ticks)
{
    MtRandom r(5489u, std::move(entropy), [ticks] { return ticks; });
    r.randomize();
    return firstPicks(r);
}

// Guards against a seed that an outsider can recompute from the start time:
// two runs started at the same clock instant must not pick alike, through
// the operating system's real entropy source.
TEST(Seeding, TwoRunsAtTheSameInstantPickDifferently)
{
    const auto first = seededPicks(MtRandom::systemEntropy, kLaunch);
    const auto second = seededPicks(MtRandom::systemEntropy, kLaunch);
    EXPECT_NE(first, second);
    // And neither is the sequence the clock alone gives.
    const auto clockOnly = seededPicks([] { return MtRandom::Entropy{}; }, kLaunch);
    EXPECT_NE(first, clockOnly);
    EXPECT_NE(second, clockOnly);
}

// Guards against seeding from the processor's own generator, or from a
// library default, where the system's cryptographic generator is there:
// the kernel's getrandom on Linux, RtlGenRandom (rand_s) on Windows, the
// browser's crypto.getRandomValues (through getentropy) on the web.
TEST(Seeding, ReadsTheSystemsCryptographicGenerator)
{
#if defined(_WIN32)
    EXPECT_STREQ(MtRandom::systemEntropySource(), "rand_s");
#else
    EXPECT_STREQ(MtRandom::systemEntropySource(), "getentropy");
#endif
}

// Guards against seed material that is dropped on the way into the
// generator: every entropy word and both halves of the clock reading must
// change the picks.
TEST(Seeding, EveryWordOfTheSeedCounts)
{
    MtRandom::Entropy base{};
    for (std::uint32_t i = 0; i < base.size(); ++i)
        base[i] = 0x9E3779B9u * (i + 1);
    const auto reference = seededPicks([base] { return base; }, kLaunch);
    EXPECT_EQ(seededPicks([base] { return base; }, kLaunch), reference);
    for (std::size_t i = 0; i < base.size(); ++i) {
        MtRandom::Entropy changed = base;
        changed[i] ^= 1u;
        EXPECT_NE(seededPicks([changed] { return changed; }, kLaunch), reference) << "entropy word " << i;
    }
    EXPECT_NE(seededPicks([base] { return base; }, kLaunch ^ 1u), reference) << "clock, low half";
    EXPECT_NE(seededPicks([base] { return base; }, kLaunch ^ (1ull << 32)), reference) << "clock, high half";
}

}  // namespace
}  // namespace quorvane
