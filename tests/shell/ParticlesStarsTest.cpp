// The star board's bursts on their timers: each awarded star bursts, shows
// and sounds at 100, 1000 and 2000 ms; a skip cancels the rest and bursts
// every star again with one explosion sound; a clean-up leaves nothing to
// fire on a board that has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParticlesFixture.h"

namespace zandrel::testing {
namespace {

using Cue = ParticlesTest::Cue;

// Shared by the tests below. The position in the list plus one is the star's number.
const std::vector<StarPosition> kBoardStars{{115, 306}, {160, 306}, {205, 306}};

// n must lie between 0 and 3, as the end of the copied range is not checked; 0 gives an empty
// board.
std::vector<StarPosition> firstStars(int n) {
    return {kBoardStars.begin(), kBoardStars.begin() + n};
}

std::string emitterOf(int star) { return "starEmitter" + std::to_string(star); }

class StarBursts : public ParticlesTest {};

// Separate from StarBursts because a parameterized fixture cannot also serve plain TEST_F tests.
class StarTimers : public ParticlesTest, public ::testing::WithParamInterface<int> {};

// All timers are set at the start, one per star, rather than each star setting the next.
TEST_P(StarTimers, EachStarBurstsShowsAndSoundsOnItsOwnTimer) {
    const int n = GetParam();
    pc.displayStarRatingParticles(firstStars(n));
    startClock();
    pc.startStarRatingParticles(n);
    EXPECT_EQ(h.live("ParticlesController").timers, n);

    // Within a frame the cue reader lists shown stars before sounds, so "show" comes first here.
    // The order of the two sounds is the order in which they were played.
    std::vector<Cue> expected;
    const double delays[] = {100, 1000, 2000};
    for (int i = 1; i <= n; ++i) {
        const double ms = delays[i - 1];
        expected.push_back({ms, "show " + std::to_string(i)});
        expected.push_back({ms, "sfx/inGameStarAward" + std::to_string(i)});
        expected.push_back({ms, "sfx/starExplode"});
    }
    std::vector<Cue> seen;
    // Goes through all three moments even for fewer stars, so a cue from a star that was not
    // awarded would be collected and break the comparison.
    for (int i = 1; i <= 3; ++i) {
        const double ms = delays[i - 1];
        for (const Cue& c : cuesUntil(ms - 10)) seen.push_back(c);
        if (i <= n) {
            EXPECT_EQ(count(emitterOf(i)), 0) << "star " << i << " before its time";
        }
        // A star's 10 particles are all born within 200 ms of its burst, so 250 ms sees the whole
        // burst.
        for (const Cue& c : cuesUntil(ms + 250)) seen.push_back(c);
        if (i <= n) {
            EXPECT_EQ(count(emitterOf(i)), 10) << "star " << i << " bursts at its time";
        }
    }
    for (const Cue& c : cuesUntil(3000)) seen.push_back(c);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(h.live("ParticlesController").timers, 0);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarTimers, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

// A skip takes two calls: one cancels the pending stars, the other bursts them all.
TEST_F(StarBursts, ASkipAfterTheFirstStarCancelsTheRestAndBurstsEveryStarOnce) {
    pc.displayStarRatingParticles(kBoardStars);
    startClock();
    pc.startStarRatingParticles(3);
    // The result is dropped on purpose: reading the cues marks them as seen, so cuesNow below
    // returns only what the skip did.
    cuesUntil(500);
    const int firstBurstLeft = count(emitterOf(1));
    ASSERT_GT(firstBurstLeft, 0);

    // Despite its name this call starts nothing; it clears the waiting timers.
    pc.startStarRatingParticlesTimers();
    EXPECT_EQ(h.live("ParticlesController").timers, 0) << "the skip only cancels";
    pc.startAllStarRatingParticles(3);
    // No frame runs between the skip and this look, so all cues carry 500. There are no award
    // sounds, and one explosion serves all three stars.
    const std::vector<Cue> skip{{500, "show 1"}, {500, "show 2"}, {500, "show 3"}, {500, "sfx/starExplode"}};
    EXPECT_EQ(cuesNow(), skip);
    at(750);
    EXPECT_EQ(count(emitterOf(1)), firstBurstLeft + 10) << "the first star bursts again";
    EXPECT_EQ(count(emitterOf(2)), 10);
    EXPECT_EQ(count(emitterOf(3)), 10);
    EXPECT_TRUE(cuesUntil(3000).empty()) << "the cancelled stars never come";
}

// The delays count from the new start: 500 + 100 = 600 and 500 + 1000 = 1500. The third star of
// the first start, due at 2000, must not appear.
TEST_F(StarBursts, ANewStartReplacesThePendingStars) {
    pc.displayStarRatingParticles(kBoardStars);
    startClock();
    pc.startStarRatingParticles(3);
    cuesUntil(500);
    pc.startStarRatingParticles(2);
    EXPECT_EQ(h.live("ParticlesController").timers, 2);
    std::vector<std::string> shown;
    for (const Cue& c : cuesUntil(4000))
        if (c.what.rfind("show", 0) == 0) shown.push_back(std::to_string(static_cast<int>(c.ms)) + " " + c.what);
    EXPECT_EQ(shown, (std::vector<std::string>{"600 show 1", "1500 show 2"}));
}

// The clean-up comes with the first star's particles alive and two stars still waiting, so both
// kinds of leftovers are covered.
TEST_F(StarBursts, TheBoardsCleanUpCancelsThePendingStarsAndEndsEveryBurst) {
    pc.displayStarRatingParticles(kBoardStars);
    startClock();
    pc.startStarRatingParticles(3);
    cuesUntil(500);
    ASSERT_GT(particles.particleCount(), 0);

    pc.removeAllEmitters();
    EXPECT_EQ(h.live("ParticlesController").timers, 0);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_TRUE(cuesUntil(3000).empty()) << "no star sound nor star pop after the board";
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(particles.emitter(emitterOf(i)).exists());
    EXPECT_EQ(particles.particleCount(), 0);
}

// The limit holds in both calls: a fourth position builds no emitter, and asking for four stars
// sets three timers.
TEST_F(StarBursts, MoreStarsThanTheBoardHoldsBurstOnlyItsThree) {
    pc.displayStarRatingParticles({{115, 306}, {160, 306}, {205, 306}, {250, 306}});
    EXPECT_FALSE(particles.emitter("starEmitter4").exists());
    startClock();
    pc.startStarRatingParticles(4);
    EXPECT_EQ(h.live("ParticlesController").timers, 3);
    int explosions = 0;
    for (const Cue& c : cuesUntil(3000)) explosions += c.what == "sfx/starExplode";
    EXPECT_EQ(explosions, 3);
}

}  // namespace
}  // namespace zandrel::testing
