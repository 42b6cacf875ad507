// Guards against a generator that can return 1.0, which would pick a disabled choice.
#include <gtest/gtest.h>

#include "engine/random.h"

TEST(MtRandom, StaysBelowOne)
{
    quorvane::MtRandom r(1);
    for (int i = 0; i < 100000; ++i) {
        const float v = r.rnd();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}
