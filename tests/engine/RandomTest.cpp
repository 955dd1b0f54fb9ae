/*
 * Pins down how the random generator behaves: a seed fixes the sequence, integer draws stay within
 * inclusive bounds and spread evenly over them, and real draws lie in [0, 1). It also covers
 * scripted values, which replace draws until they run out. Each test builds its own generator with
 * a fixed seed, so a result repeats from run to run.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using engine::Random;

constexpr double kTwoTo32 = 4294967296.0;

std::vector<std::uint32_t> rawOutputs(Random& r, int count) {
    std::vector<std::uint32_t> out;
    // Scaling by a power of two changes only the exponent, so a real() that is a 32-bit word over
    // 2^32 comes back as exactly that word.
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint32_t>(r.real() * kTwoTo32));
    return out;
}

TEST(Random, Seed42GivesTheReferenceOutputs) {
    Random r(42);
    EXPECT_EQ(rawOutputs(r, 6), (std::vector<std::uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293,
                                                             0xbfa4784b, 0xcbed606e}));
}

// Checks the step from generator output to a range as well: a different mapping fails here even if
// the raw outputs stay the same.
TEST(Random, PinnedIntegerDrawsAndReseeding) {
    Random r(20240601);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(r.integer(1, 100));
    EXPECT_EQ(first, (std::vector<int>{3, 3, 79, 98, 91, 8, 61, 86}));

    r.seed(20240601);
    std::vector<int> again;
    for (int i = 0; i < 8; ++i) again.push_back(r.integer(1, 100));
    EXPECT_EQ(again, first);

    r.seed(20240602);
    std::vector<int> other;
    for (int i = 0; i < 8; ++i) other.push_back(r.integer(1, 100));
    EXPECT_NE(other, first);
}

struct RangeCase {
    int lo;
    int hi;
    // False for the full int range, whose 2^32 values cannot all turn up in 2000 draws; that case
    // checks the bounds arithmetic only.
    bool expectEveryValue;
};

TEST(Random, IntegerStaysInItsRange) {
    const RangeCase cases[] = {
        {1, 1, true},       {0, 1, true},       {-5, 5, true},          {1, 6, true},
        {INT_MIN, INT_MAX, false}, {INT_MAX - 1, INT_MAX, true}, {INT_MIN, INT_MIN + 2, true},
    };
    Random r(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.integer(c.lo, c.hi);
            ASSERT_GE(v, c.lo) << c.lo << ".." << c.hi;
            ASSERT_LE(v, c.hi) << c.lo << ".." << c.hi;
            seen.insert(v);
        }
        if (c.expectEveryValue) {
            EXPECT_EQ(static_cast<std::int64_t>(seen.size()), std::int64_t{c.hi} - c.lo + 1) << c.lo << ".." << c.hi;
        }
    }
}

TEST(Random, IntegerNCountsFromOne) {
    Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(r.integer(4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST(Random, LargeRangeHasNoModuloBias) {
    // For a range of 3 * 2^30, plain "r % range" would make the lowest third
    // of the range come up half of the time instead of a third.
    Random r(11);
    const int lo = INT_MIN;
    // The sum needs 64 bits because 3 * 2^30 does not fit an int; hi comes out as 1073741823.
    const int hi = static_cast<int>(std::int64_t{INT_MIN} + 3 * (std::int64_t{1} << 30) - 1);
    int lowThird = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i)
        if (std::int64_t{r.integer(lo, hi)} - lo < (std::int64_t{1} << 30)) ++lowThird;
    // The standard deviation of this share is about 0.006, so 0.03 leaves ample room for chance
    // yet still rules out the biased 0.5.
    EXPECT_NEAR(static_cast<double>(lowThird) / draws, 1.0 / 3.0, 0.03);
}

TEST(Random, EmptyRangesAreRefused) {
    Random r(1);
    EXPECT_THROW(r.integer(5, 4), std::invalid_argument);
    EXPECT_THROW(r.integer(0), std::invalid_argument);
}

TEST(Random, RealIsInTheHalfOpenUnitInterval) {
    Random r(5);
    double lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        const double v = r.real();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
}

TEST(Random, ScriptForcesTheNextDrawsThenHandsBack) {
    Random scripted(99);
    Random plain(99);
    scripted.script({0.0, 0.5, 0.999999, 0.25, 0.1});
    // A scripted value v gives lo plus the whole part of v times the range size: 0.5 * 6 = 3 gives
    // 4, and below 0.1 * 20 = 2 gives -8.
    EXPECT_EQ(scripted.integer(1, 6), 1);
    EXPECT_EQ(scripted.integer(1, 6), 4);
    EXPECT_EQ(scripted.integer(1, 6), 6);
    EXPECT_EQ(scripted.real(), 0.25);
    EXPECT_EQ(scripted.integer(-10, 9), -8);
    EXPECT_EQ(scripted.scriptRemaining(), 0u);
    // The generator did not move while the script ran.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scripted.integer(1, 1000), plain.integer(1, 1000));
}

TEST(Random, ScriptSurvivesSeedingAndReplacesAnEarlierScript) {
    Random r(1);
    // Were the scripts joined, the first draw would use 0.9 and give 10, not 1.
    r.script({0.9, 0.9});
    r.script({0.0});
    r.seed(12345);
    EXPECT_EQ(r.integer(1, 10), 1);
    EXPECT_EQ(r.scriptRemaining(), 0u);
}

TEST(Random, ScriptValuesOutsideTheUnitIntervalAreRefused) {
    // NaN fails every comparison, so a test for "below 0 or at least 1" alone would let it
    // through.
    const double bad[] = {1.0, -0.1, std::numeric_limits<double>::quiet_NaN(), 2.5};
    for (double v : bad) {
        Random r(1);
        EXPECT_THROW(r.script({0.5, v}), std::invalid_argument) << v;
        // The valid 0.5 ahead of the bad value is not kept either: a script is taken whole or not
        // at all.
        EXPECT_EQ(r.scriptRemaining(), 0u);
    }
}

}  // namespace
