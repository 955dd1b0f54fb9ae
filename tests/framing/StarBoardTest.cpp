// The star board: its stage title and stars by the stamina left, the
// count-up of the stage bonus one number a frame, the stars and the stamp
// after it, the skip, where Next and Home lead at any moment, the stamp
// across runs, and the run's last floor with its lone Next into the ending.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LevelEndFixture.h"
#include "shell/AchievementsController.h"
#include "shell/DisplayController.h"
#include "support/TestName.h"

namespace zandrel::testing {
namespace {

// Takes only counts of zero or more, since the cast would turn a negative one into a huge number.
// With true as the second argument 12000 reads "12,000"; the false form used for resting totals
// shortens 1,234,567 to "1 mil".
std::string grouped(long long n) { return DisplayController::formatNumberText(static_cast<std::uint64_t>(n), true); }

class StarBoards : public LevelEndTest {
public:
    // The running run's points, not the best on record: that one is saved().HIGHSCORE, which the
    // tests compare with this after a settlement.
    long long score() { return game().rankController().returnHighscoreEarned(); }
    // With a mark from playMark as from, only the sounds after that moment count; the default of 0
    // takes in the whole test. The three clips are summed so that the result equals the number of
    // stars awarded, whichever clip a star used.
    int awardSounds(std::size_t from = 0) {
        return plays("sfx/inGameStarAward1", from) + plays("sfx/inGameStarAward2", from) +
               plays("sfx/inGameStarAward3", from);
    }
    int countSounds(std::size_t from = 0) {
        return plays("sfx/inGameCounter", from) + plays("sfx/inGameCounterEnd", from);
    }
    void skipAt(double x, double y) { h.tap(x, y); }
    // A tap in the middle of the board, well above the buttons, whose centres lie near y 416.
    void skip() { skipAt(160, 223); }
    double stampAlpha() { return alphaOf("hiscoreStamp"); }
    // How often the stamp comes down (its scale dips towards 0.8) within ms.
    int stampLandings(double ms) {
        // Counts falling edges, sampled once a frame: scales of 1, 0.9, 0.8, 0.9, 1 make one
        // landing, because down stays true until the scale is back at 0.95 or more. A dip already
        // under way at the call counts too, as down starts false. The stamp must exist throughout,
        // since its handle is dereferenced on each frame.
        int landings = 0;
        bool down = false;
        const double end = h.now() + ms;
        while (h.now() < end) {
            h.advanceFrames(1);
            const double scale = h.find("hiscoreStamp")->xScale;
            if (!down && scale < 0.95) ++landings;
            down = scale < 0.95;
        }
        return landings;
    }
};

struct TitleCase {
    const char* what;
    int floor;
    const char* title;
    bool home;
};

// Each row runs the test once on a fresh fixture, so no row sees the board or the record another
// one left.
class StarBoardTitles : public StarBoards, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(StarBoardTitles, NameTheStageAndTheRunsLastFloorHasNoHome) {
    const TitleCase& c = GetParam();
    if (c.floor == 3)
        reachStarBoard();  // the bonus floor's countdown is not waited for
    else
        reachBossStarBoard(c.floor);
    // A failed ASSERT inside a helper returns from that helper alone, so the test has to stop
    // itself here; otherwise the lines below would read a board that never came.
    if (HasFatalFailure()) return;
    EXPECT_EQ(imagePath("stageTitle"), c.title);
    EXPECT_EQ(h.find("boardHomeBtn").exists(), c.home);
    EXPECT_TRUE(h.find("boardNextBtn").exists());
    // At the build the two bonus numbers are still zero and the total is the score before the
    // bonus, in its short form; the counting starts only at the landing.
    EXPECT_EQ(numbers(), "0|0|" + DisplayController::formatNumberText(static_cast<std::uint64_t>(score()), false));
    EXPECT_EQ(h.findAll("starEmpty").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Stages, StarBoardTitles,
                         ::testing::Values(TitleCase{"the office", 3, "inGameUI/officeStage.png", true},
                                           TitleCase{"old bird", 6, "inGameUI/oldBirdStage.png", true},
                                           TitleCase{"two face", 9, "inGameUI/twoFaceStage.png", true},
                                           TitleCase{"the last stage", 12, "inGameUI/pretenderStage.png", false}),
                         [](const auto& info) { return test_support::testName(info.param.what); });

// The rows sit on both sides of each limit: 134 points still give three stars and 133 two, 77 give
// two and 76 one. An emptied bar, 0 points, still gives one star.
struct StarCase {
    int left;  // stamina points left at the stage's end
    int stars;
};

class StarBoardStars : public StarBoards, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarBoardStars, ComeByTheStaminaLeftEachWithItsBurst) {
    const StarCase& c = GetParam();
    reachStarBoard(c.left);
    if (HasFatalFailure()) return;
    // The awarded stars are all built with the board but at alpha 0, so this search finds them
    // before any is seen; starsShown counts them only later, as they appear.
    const auto stars = h.findAll("starAwarded");
    ASSERT_EQ(static_cast<int>(stars.size()), c.stars);
    const double xs[] = {115, 160, 205};
    for (int i = 0; i < c.stars; ++i) {
        EXPECT_EQ(stars[static_cast<std::size_t>(i)]->alpha(), 0);
        EXPECT_TRUE(h.rt().particles().emitter("starEmitter" + std::to_string(i + 1)).exists());
        EXPECT_NEAR(h.rt().particles().emitter("starEmitter" + std::to_string(i + 1))->x, xs[i], 1e-9);
    }
    // The number after the last star must have no emitter: starEmitter3 for two stars,
    // starEmitter4 for three.
    EXPECT_FALSE(h.rt().particles().emitter("starEmitter" + std::to_string(c.stars + 1)).exists());
    // The award is on record as soon as the board is built, before any star has shown, so leaving
    // early cannot lose it.
    EXPECT_EQ(saved().STARAWARDS.SHADOW_EASY.S1, c.stars);
    untilSettled();
    EXPECT_EQ(starsShown(), c.stars);
    EXPECT_EQ(awardSounds(), c.stars);
    EXPECT_EQ(plays("sfx/starExplode"), c.stars);
}

INSTANTIATE_TEST_SUITE_P(StaminaLeft, StarBoardStars,
                         ::testing::Values(StarCase{190, 3}, StarCase{134, 3}, StarCase{133, 2}, StarCase{77, 2},
                                           StarCase{76, 1}, StarCase{0, 1}),
                         [](const auto& info) { return "left" + std::to_string(info.param.left); });

// 100 points left: a stamina score of 12,000 and a time bonus of 5,700 to
// 5,900; the run had 1,234,567 before.
TEST_F(StarBoards, TheBonusCountsUpOneNumberAFrameThenTheStarsAndTheStampCome) {
    playFloor(3);
    game().rankController().addScorePts(1234567);
    leaveStamina(100);
    run().roundEnd();
    ASSERT_TRUE(starBoardShown());
    EXPECT_EQ(numbers(), "0|0|1 mil");
    EXPECT_EQ(score(), 1234567) << "the bonus waits for the drop-in";
    const double built = h.now();
    untilLanded();
    EXPECT_NEAR(h.now() - built, 1100, kFrameMs);
    const long long total = score();
    // What is left of the gain once the stamina score of 12,000 is taken out is the time bonus. It
    // is checked as a range because it depends on the time the floor took.
    const long long bonus = total - 1234567 - 12000;
    ASSERT_GE(bonus, 5700);
    ASSERT_LE(bonus, 5900);

    // Frame by frame from the landing, which counts the first step.
    std::vector<std::string> stamina{text("starStaminaScore")}, time, totals;
    int frames = 1;
    // The count runs in a frame listener, so the loop ends when that listener is removed. A number
    // is noted only when its text differs from the last one noted, which makes each list one entry
    // per step.
    while (h.live("GameUIController").frameListeners > 0) {
        h.advanceFrames(1);
        ++frames;
        if (stamina.back() != text("starStaminaScore")) stamina.push_back(text("starStaminaScore"));
        // Until the first step the list is empty and the text is compared with the "0" on show, so
        // the resting value is not taken for a step.
        if (text("starTimeBonus") != (time.empty() ? "0" : time.back())) {
            if (time.empty()) {
                EXPECT_EQ(stamina.size(), 18u) << "the bonus starts after the stamina score";
            }
            time.push_back(text("starTimeBonus"));
        }
        if (text("starPlayerScore") != (totals.empty() ? "1 mil" : totals.back())) totals.push_back(text("starPlayerScore"));
    }
    std::vector<std::string> expected;
    // Each step adds 688 and the last one stops at the target: 17 steps reach 11,696, and an 18th
    // would pass 12,000, so it shows 12,000 itself.
    for (int k = 1; k <= 17; ++k) expected.push_back(grouped(688LL * k));
    expected.push_back("12,000");
    EXPECT_EQ(stamina, expected);
    // Adding 687 before the division rounds up, so a partial last step counts as one: a bonus of
    // 5,800 takes 9 steps, eight full ones to 5,504 and one for the remaining 296.
    EXPECT_EQ(time.size(), static_cast<std::size_t>((bonus + 687) / 688));
    EXPECT_EQ(time.back(), grouped(bonus));
    ASSERT_FALSE(totals.empty());
    // The first step from the old total, 1,234,567 plus 688; the board goes from the short form to
    // the grouped one here.
    EXPECT_EQ(totals.front(), "1,235,255");
    EXPECT_EQ(totals.back(), grouped(total));
    const int steps = static_cast<int>(stamina.size() + time.size() + totals.size());
    EXPECT_EQ(frames, steps + 1) << "one number a frame, then the frame that ends the count";
    // Each of the three numbers ends its count with the end sound, and each other step plays the
    // plain counter, hence steps less three on the next line.
    EXPECT_EQ(plays("sfx/inGameCounterEnd"), 3);
    EXPECT_EQ(plays("sfx/inGameCounter"), steps - 3);
    EXPECT_EQ(h.live("ParticlesController").timers, 2);

    // Two stars for 100 points, at 100 and 1000 ms; the stamp of the new
    // best lands at 1800, where a third star's 2000 would follow it.
    const double counted = h.now();
    std::vector<int> starAt;
    double stampAt = -1;
    // The watch runs past 2000 ms so that a third star, if one came by mistake, would be caught by
    // the size check below.
    while (h.now() - counted < 2500) {
        h.advanceFrames(1);
        while (static_cast<int>(starAt.size()) < starsShown()) starAt.push_back(static_cast<int>(h.now() - counted));
        if (stampAt < 0 && stampAlpha() > 0) stampAt = h.now() - counted;
    }
    ASSERT_EQ(starAt.size(), 2u);
    EXPECT_NEAR(starAt[0], 200, 2 * kFrameMs) << "its burst at 100 ms, whole 100 ms later";
    EXPECT_NEAR(starAt[1], 1100, 2 * kFrameMs);
    EXPECT_NEAR(stampAt, 1800, 2 * kFrameMs);
    EXPECT_EQ(stampAlpha(), 1);
    EXPECT_EQ(h.find("hiscoreStamp")->xScale, 1);
    // Children are numbered from 1 and the last is drawn on top, so the child at numChildren() is
    // the frontmost one.
    EXPECT_EQ(h.find("hiscoreStamp"), h.find("starBoard").as<engine::Group>()->child(
                                          h.find("starBoard").as<engine::Group>()->numChildren()))
        << "the stamp stays above the redrawn numbers";
}

TEST_F(StarBoards, ASkipShowsEverythingAtOnceAndATapOverAButtonOnlySkips) {
    reachStarBoard(190);
    if (HasFatalFailure()) return;
    untilLanded();
    h.advanceFrames(3);
    // Marked after three frames of counting, so the sounds played so far stay out of the checks on
    // the skip.
    const std::size_t from = playMark();
    skip();
    EXPECT_EQ(h.live("GameUIController").frameListeners, 0);
    EXPECT_EQ(numbers(), "13,800|" + text("starTimeBonus") + "|" + grouped(score()));
    EXPECT_EQ(text("starTimeBonus"), grouped(score() - 13800));
    // One burst sound stands for all three stars on a skip, and the award sounds stay silent; in
    // the unhurried sequence each star has its own of both.
    EXPECT_EQ(plays("sfx/starExplode", from), 1);
    EXPECT_EQ(awardSounds(from), 0);
    const std::size_t skipped = playMark();
    h.advanceMs(300);
    EXPECT_EQ(starsShown(), 3);
    EXPECT_EQ(stampAlpha(), 1) << "a new best, stamped at once";
    EXPECT_EQ(countSounds(skipped), 0) << "the count stopped";

    // The page covers the buttons' upper ends: taps there skip again.
    const long long stabs = saved().STABS;
    // These points lie over Home and Next, whose centres are at y 416. Together with the first
    // skip the two taps make the three burst sounds expected below.
    skipAt(56, 380);
    skipAt(276, 380);
    EXPECT_EQ(plays("sfx/starExplode", from), 3) << "every skip bursts the stars again";
    h.advanceMs(5000);
    EXPECT_TRUE(starBoardShown());
    EXPECT_EQ(saved().STABS, stabs) << "no Home";
    EXPECT_EQ(run().returnRoundCount(), 3) << "no Next";
    EXPECT_EQ(awardSounds(from), 0);
    EXPECT_EQ(stampLandings(3000), 0);
}

// A skip after the count but before the stamp's 1800 ms: it lands once, now.
TEST_F(StarBoards, ASkipBeforeTheStampLandsItOnce) {
    reachStarBoard(190);
    if (HasFatalFailure()) return;
    untilLanded();
    ASSERT_TRUE(h.runUntil([&] { return h.live("GameUIController").frameListeners == 0; }, 30 * 5));
    // Late enough for the count to be over and the first star to have shown, yet 800 ms short of
    // the stamp.
    h.advanceMs(1000);
    ASSERT_EQ(stampAlpha(), 0);
    skip();
    EXPECT_EQ(stampLandings(300), 1) << "at once";
    EXPECT_EQ(stampAlpha(), 1);
    EXPECT_EQ(stampLandings(3000), 0) << "and not again at 1800 ms";
}

struct LeaveCase {
    const char* what;
    std::function<void(StarBoards&)> wait;  // from the board's build
};

class StarBoardHome : public StarBoards, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(StarBoardHome, SettlesTheBonusOnceAndNothingFiresAfterwards) {
    // A best this low is beaten by the run's score, so the settlement has to write the new total.
    record().HIGHSCORE = 1;
    reachStarBoard(95);
    if (HasFatalFailure()) return;
    const long long before = score();
    GetParam().wait(*this);
    // Tapped where the button is, still above the screen or not.
    const engine::Bounds home = h.find("boardHomeBtn")->contentBounds();
    h.tap((home.xMin + home.xMax) / 2, (home.yMin + home.yMax) / 2);
    const std::size_t from = playMark();
    // With its listeners gone the board has taken the tap; a miss would leave them in place and
    // make the checks below meaningless.
    ASSERT_EQ(h.live("GameUIController").listeners, 0) << "Home was tapped";
    const long long total = score();
    // The stamina score is 12,000 for 100 points and 13,800 for 190, and 11,900 fits that line at
    // 95. The strict comparison therefore needs some time bonus on top.
    EXPECT_GT(total, before + 11900) << "the stage bonus is in";
    EXPECT_EQ(saved().HIGHSCORE, total);

    ASSERT_TRUE(h.runUntil([&] { return menuShown(); }, 30 * 3));
    // Long enough for any leftover count step, star or stamp to fire, which the unchanged score
    // and the silent sounds rule out.
    h.advanceMs(10000);
    EXPECT_EQ(score(), total) << "added once";
    EXPECT_EQ(saved().HIGHSCORE, total);
    EXPECT_EQ(countSounds(from), 0);
    EXPECT_EQ(awardSounds(from), 0);
    EXPECT_FALSE(starBoardShown());
    game().gameUIController().showStarsAwarded(1);  // a late burst finds no board
    for (const char* owner : {"GameUIController", "GameUIDisplayController"})
        EXPECT_EQ(h.live(owner).total(), 0) << owner;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, StarBoardHome,
    ::testing::Values(LeaveCase{"at 200 ms", [](StarBoards& t) { t.h.advanceMs(200); }},
                      LeaveCase{"at the landing", [](StarBoards& t) { t.untilLanded(); }},
                      LeaveCase{"mid count",
                                [](StarBoards& t) {
                                    t.untilLanded();
                                    t.h.advanceFrames(20);
                                }},
                      LeaveCase{"between the stars",
                                [](StarBoards& t) {
                                    ASSERT_TRUE(t.h.runUntil([&] { return t.starsShown() == 1; }, 30 * 10));
                                }},
                      LeaveCase{"after the stars", [](StarBoards& t) { t.untilSettled(); }}),
    [](const auto& info) { return test_support::testName(info.param.what); });

TEST_F(StarBoards, NextShowsTheNewTotalOnTheHudAndTheNextStageFollows) {
    reachStarBoard(190);
    if (HasFatalFailure()) return;
    // Left after the first of three stars, so two are still pending when Next is pressed.
    ASSERT_TRUE(h.runUntil([&] { return starsShown() == 1; }, 30 * 10));
    const std::size_t from = playMark();
    ASSERT_TRUE(pressBoardButton());
    EXPECT_EQ(text("hudScore"), DisplayController::formatNumberText(static_cast<std::uint64_t>(score()), false));
    EXPECT_GT(score(), 13800);
    // Aimed at the button's resting place; if it counted, the round would read 5 instead of 4 in
    // the checks below.
    h.tap(276, 416);  // a second Next during the exit
    ASSERT_TRUE(h.runUntil([&] { return !starBoardShown(); }, 30 * 2));
    EXPECT_EQ(h.rt().particles().particleCount(), 0) << "the bursts went with the board";
    EXPECT_EQ(run().returnRoundCount(), 4);
    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 10));
    h.advanceMs(3000);
    EXPECT_EQ(run().returnRoundCount(), 4);
    EXPECT_EQ(awardSounds(from), 0) << "the stars still to come went with the board";
    EXPECT_EQ(saved().HIGHSCORE, 0) << "Next settles nothing";
}

// The first run's settlement leaves its best behind; a second run's stamp
// compares with the best as it stands when that run starts.
struct RunsCase {
    const char* what;
    int secondLeft;  // stamina points left on the second run's stage
    bool stamp;
};

class StarBoardStampAcrossRuns : public StarBoards, public ::testing::WithParamInterface<RunsCase> {};

TEST_P(StarBoardStampAcrossRuns, ComparesWithTheBestAtTheRunsStart) {
    reachStarBoard(100);
    if (HasFatalFailure()) return;
    untilSettled();
    ASSERT_EQ(stampAlpha(), 1) << "the first best";
    ASSERT_TRUE(pressBoardButton("boardHomeBtn"));
    const long long first = saved().HIGHSCORE;
    // The menu alone is not enough: the first run's floor hold must also have reached Gone before
    // a second run is started.
    ASSERT_TRUE(h.runUntil([&] { return menuShown() && phase() == FloorHold::Phase::Gone; }, 30 * 5));

    reachStarBoard(GetParam().secondLeft);
    if (HasFatalFailure()) return;
    untilSettled();
    // Confirms first that the second score really falls on the row's side of the first best, so
    // that the stamp check below tests what the row says.
    EXPECT_EQ(score() > first, GetParam().stamp);
    EXPECT_EQ(stampAlpha(), GetParam().stamp ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, StarBoardStampAcrossRuns,
                         ::testing::Values(RunsCase{"below the first", 20, false}, RunsCase{"above the first", 190, true}),
                         [](const auto& info) { return test_support::testName(info.param.what); });

TEST_F(StarBoards, TheRunsLastFloorsLoneNextSettlesOnceAndLeadsToTheEnding) {
    record().KILLTROPHY = 5;
    reachBossStarBoard(12);
    if (HasFatalFailure()) return;
    // One stab not yet on record; that saved().STABS reads 1 right after the tap, and still 1 at
    // the end, shows a single settlement.
    kills().addStabCount();
    // The last floor has no Home, so this tap must leave the board standing for the Next that
    // follows.
    h.tap(56, 416);  // where Home would be
    ASSERT_TRUE(pressBoardButton());
    const long long total = score();
    EXPECT_EQ(saved().HIGHSCORE, total) << "settled at the tap, bonus included";
    EXPECT_EQ(saved().STABS, 1);
    // Old Bird's unlock must stay unannounced through the picture and its message; it is checked
    // here, after the first tap, and found only after the second.
    EXPECT_FALSE(game().achievementsController().returnAnnouncedChar().has_value());
    ASSERT_TRUE(h.runUntil([&] { return !starBoardShown(); }, 30 * 2));
    // The ending's picture and its message, each closed by a tap.
    ASSERT_TRUE(tapStoryOn(h, 30 * 5)) << "no ending";
    EXPECT_FALSE(game().achievementsController().returnAnnouncedChar().has_value());
    ASSERT_TRUE(tapStoryOn(h)) << "no ending message";
    h.advanceFrames(2);
    EXPECT_EQ(game().achievementsController().returnAnnouncedChar(), std::optional<std::string>("Old Bird"))
        << "the ending hands over to the unlock";
    h.advanceMs(5000);
    EXPECT_EQ(saved().STABS, 1) << "settled once";
    EXPECT_FALSE(menuShown()) << "the menu waits for the announcement's close";
}

}  // namespace
}  // namespace zandrel::testing
