// The Old Bird clan's ice wall as the board meets it: an old bird's attack
// raises it and blocks every enemy then on the board, three touches break
// it, another attack makes it whole, its glint runs on its own clock, it
// counts no touch meant for an overlay, and nothing of it outlives the
// level scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ClanSkillFixture.h"
#include "framing/SelectFixture.h"

namespace zandrel::testing {
namespace {

// Old Bird is stage 2 of Shadow's easy run. With the pick 5 the fill's old
// bird stands at point 6, which rises after the lowest delay (1000 ms), so
// his attack ends about 1850 ms into the floor.
constexpr int kOldBirdFloor = 4;
constexpr int kOldBirdPick = 5;
constexpr int kOldBirdPoint = 6;
const std::vector<std::string> kAllBack(10, "back");

class IceWall : public ClanSkillTest {
public:
    void playOldBirdFloor(const std::vector<std::string>& facings = kAllBack) {
        playScripted(kOldBirdFloor, facings, kOldBirdPick);
        ASSERT_EQ(clanPoint(), kOldBirdPoint);
    }
    // The fill's old bird attacks and the wall rises.
    void raiseWall() {
        playOldBirdFloor();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(h.runUntil([&] { return skills().returnIceWallState() == Wall::Standing; }, 30 * 5));
    }
    void breakWall() {
        for (int i = 0; i < 3; ++i) tapWall();
        ASSERT_EQ(skills().returnIceWallState(), Wall::Breaking);
    }
    // The glint's runs within ms from now: when each began (the frame
    // before the bar first left its place), when the bar was back, and
    // whether it stayed on its line towards (350, 520) meanwhile.
    struct GlintRun {
        double start = 0, end = 0;
        bool onTrack = true;
    };
    std::vector<GlintRun> glintRuns(double ms) {
        std::vector<GlintRun> runs;
        const double from = h.now();
        bool moving = false;
        while (h.now() - from < ms) {
            h.advanceFrames(1);
            auto bar = reflectBar();
            const bool away = bar.exists() && (bar->x != -30 || bar->y != 100);
            if (away && !moving) runs.push_back({h.now() - from - kFrameMs, 0, true});
            if (away) runs.back().onTrack = runs.back().onTrack && std::abs((bar->x + 30) * 420 - (bar->y - 100) * 380) < 1e-6;
            if (!away && moving) runs.back().end = h.now() - from;
            moving = away;
        }
        return runs;
    }
};

TEST_F(IceWall, AnOldBirdsAttackRaisesItAndThreeTouchesBreakItForGood) {
    raiseWall();
    EXPECT_EQ(bodySequence(kOldBirdPoint), "attack") << "raised at the end of his attack";
    EXPECT_EQ(wallPicture(), 0);
    EXPECT_EQ(plays("sfx/iceWall"), 1);
    EXPECT_TRUE(fogRunning());
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(areasShown(n)) << "point " << n;

    h.touch("began", kWallMiddle.x, kWallMiddle.y);
    h.advanceFrames(1);
    EXPECT_NEAR(hitFlash(), 0.9, 1e-9);
    h.touch("ended", kWallMiddle.x, kWallMiddle.y);
    h.advanceFrames(1);
    EXPECT_EQ(hitFlash(), 0);
    EXPECT_EQ(wallPicture(), 1);
    tapWall();
    EXPECT_EQ(wallPicture(), 2);
    EXPECT_EQ(plays("sfx/iceCrack"), 2);
    EXPECT_EQ(plays("sfx/iceBreak"), 0);

    tapWall();
    EXPECT_EQ(wallPicture(), 3);
    EXPECT_EQ(plays("sfx/iceBreak"), 1);
    EXPECT_EQ(reflectBar()->alpha(), 0) << "the glint stops";
    for (int n = 1; n <= 10; ++n) {
        if (enemy(n).state == "up") {
            EXPECT_TRUE(areasShown(n)) << "point " << n << " may be stabbed again";
        }
    }
    const double gone = msUntil([&] { return !wallShown(); });
    EXPECT_GE(gone, 250);
    EXPECT_LT(gone, 250 + kFrameMs);
    EXPECT_EQ(skills().returnIceWallState(), Wall::Absent);
    EXPECT_FALSE(h.rt().particles().emitter("iceFogEmitter").exists()) << "the fog goes with it";
    tapWall();
    EXPECT_EQ(plays("sfx/iceCrack"), 2) << "nothing left to crack";
}

// Every enemy standing or rising when the wall rose keeps his areas hidden
// until he has sunk; a tap on one finds only the wall.
TEST_F(IceWall, EnemiesOnTheBoardWhenItRoseStayBlockedUntilEachHasSunkOnce) {
    playOldBirdFloor();
    ASSERT_TRUE(h.runUntil(
        [&] { return employeesIn({"up"}).size() >= 2 && !employeesIn({"moveUp"}).empty(); }, 30 * 3));
    std::vector<int> blocked = employeesIn({"up", "moveUp"});
    skills().checkSkillData(kOldBirdPoint);
    ASSERT_EQ(skills().returnIceWallState(), Wall::Standing);

    const int standing = employeesIn({"up"}).front();
    tapEnemy(standing);
    EXPECT_EQ(kills().returnFloorKills(), 0) << "his back is turned, yet the wall covers him";
    EXPECT_EQ(enemy(standing).state, "up");

    std::vector<bool> sunk(blocked.size(), false);
    const double start = h.now();
    while (h.now() - start < 6000 && std::find(sunk.begin(), sunk.end(), false) != sunk.end()) {
        h.advanceFrames(1);
        for (std::size_t i = 0; i < blocked.size(); ++i) {
            if (sunk[i]) continue;
            const int n = blocked[i];
            if (enemy(n).state == "none") {
                sunk[i] = true;
                EXPECT_TRUE(areasShown(n)) << "point " << n << " comes back after his sink";
            } else {
                ASSERT_FALSE(areasShown(n)) << "point " << n << " at " << h.now() - start << " ms";
            }
        }
    }
    EXPECT_EQ(std::find(sunk.begin(), sunk.end(), false), sunk.end()) << "each has sunk";
    EXPECT_EQ(skills().returnIceWallState(), Wall::Standing);
}

TEST_F(IceWall, ASecondAttackMakesACrackedWallWholeAndTheCracksCountForNothing) {
    raiseWall();
    tapWall();
    ASSERT_EQ(wallPicture(), 1);
    skills().checkSkillData(kOldBirdPoint);
    EXPECT_EQ(wallPicture(), 0);
    EXPECT_EQ(plays("sfx/iceWall"), 2);
    tapWall();
    tapWall();
    EXPECT_EQ(skills().returnIceWallState(), Wall::Standing) << "two touches only crack a whole wall";
    tapWall();
    EXPECT_EQ(skills().returnIceWallState(), Wall::Breaking);
}

TEST_F(IceWall, AnAttackWhileItBreaksRaisesNothing) {
    raiseWall();
    breakWall();
    skills().checkSkillData(kOldBirdPoint);
    EXPECT_EQ(plays("sfx/iceWall"), 1);
    EXPECT_EQ(wallPicture(), 3);
    h.advanceMs(300);
    EXPECT_FALSE(wallShown());
    EXPECT_EQ(skills().returnIceWallState(), Wall::Absent);
}

// A thrower is left as he is: his areas stay hidden, and the board shows
// them again at his sink. A clan enemy on his hold-blink gets his back.
TEST_F(IceWall, TheBreakLeavesAThrowersAreasHiddenAndGivesARisenClanEnemyHis) {
    std::vector<std::string> facings(5, "front");
    facings.resize(10, "back");
    playOldBirdFloor(facings);
    // The earliest of points 1 to 5 stands first, facing the player.
    int thrower = 1;
    for (int n = 2; n <= 5; ++n)
        if (enemy(n).spawnDelay < enemy(thrower).spawnDelay) thrower = n;
    ASSERT_TRUE(untilUp(thrower));
    ASSERT_TRUE(untilUp(kOldBirdPoint));
    tapEnemy(thrower);
    ASSERT_EQ(bodySequence(thrower), "throw");
    ASSERT_FALSE(areasShown(thrower));
    skills().checkSkillData(kOldBirdPoint);
    breakWall();
    EXPECT_EQ(bodySequence(thrower), "throw") << "the break came during his throw";
    EXPECT_FALSE(areasShown(thrower));
    EXPECT_EQ(bodySequence(kOldBirdPoint), "blink");
    EXPECT_TRUE(areasShown(kOldBirdPoint));
    ASSERT_TRUE(h.runUntil([&] { return enemy(thrower).state == "none"; }, 30 * 2));
    EXPECT_TRUE(areasShown(thrower)) << "back at his sink";
}

// The wall passes touches on: one risen behind it since is stabbed through it.
TEST_F(IceWall, AnEnemyRisenBehindItIsStabbedThroughItAndTheTouchCracksItToo) {
    raiseWall();
    int risen = 0;
    ASSERT_TRUE(h.runUntil(
        [&] {
            for (int n : employeesIn({"up"}))
                if (enemy(n).currFacing == "back" && areasShown(n) && bodySequence(n) != "death") risen = n;
            return risen != 0;
        },
        30 * 10));
    const int killsBefore = kills().returnFloorKills();
    tapEnemy(risen);
    EXPECT_EQ(kills().returnFloorKills(), killsBefore + 1);
    EXPECT_EQ(wallPicture(), 1);
}

TEST_F(IceWall, AFreshBoardUnderAStandingWallIsBlockedWholeAndTheWallOutlivesThePause) {
    raiseWall();
    tapWall();
    run().pauseRound();
    h.advanceMs(1100);
    h.tap(276, 416);  // play
    ASSERT_TRUE(untilRunning());
    ASSERT_EQ(board().returnEnemyRecordCount(), 10) << "a fresh board";
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(areasShown(n)) << "point " << n;
    EXPECT_EQ(skills().returnIceWallState(), Wall::Standing);
    EXPECT_EQ(wallPicture(), 1);
}

TEST_F(IceWall, TheGlintRunsASecondAfterTheWallRoseThenFiveSecondsAfterEachRun) {
    raiseWall();
    const std::vector<GlintRun> runs = glintRuns(7000);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].start, 1000, kFrameMs);
    EXPECT_NEAR(runs[0].end - runs[0].start, 300, kFrameMs);
    EXPECT_TRUE(runs[0].onTrack) << "towards (350, 520)";
    EXPECT_NEAR(runs[1].start - runs[0].end, 5000, kFrameMs);
    EXPECT_EQ(reflectBar()->x, -30) << "back where it started";
    EXPECT_EQ(reflectBar()->y, 100);
}

TEST_F(IceWall, AWallBrokenAndRebuiltWithinASecondGlintsOnce) {
    raiseWall();
    breakWall();
    ASSERT_TRUE(h.runUntil([&] { return !wallShown(); }, 30));
    skills().checkSkillData(kOldBirdPoint);
    ASSERT_EQ(skills().returnIceWallState(), Wall::Standing);
    const std::vector<GlintRun> runs = glintRuns(1500);
    ASSERT_EQ(runs.size(), 1u) << "the first wall's wait went with it";
    EXPECT_NEAR(runs[0].start, 1000, kFrameMs);
}

// Touches meant for what covers the floor never crack the wall.
struct CoverCase {
    const char* what;
    std::function<void(ClanSkillTest&)> cover;
    const char* shown;  // what must still cover the floor after the touches
};

class IceWallCovered : public IceWall, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(IceWallCovered, TouchesOnTheWallChangeNothing) {
    record().FLAGTUTCOMBOSKILL = 1;
    game().skillsController().setupCharSkill("Shadow");
    raiseWall();
    GetParam().cover(*this);
    // High on the wall, clear of the pause board's buttons.
    for (int i = 0; i < 3; ++i) h.tap(160, 130);
    EXPECT_TRUE(h.find(GetParam().shown).exists()) << "still covered";
    EXPECT_EQ(skills().returnIceWallState(), Wall::Standing);
    EXPECT_EQ(wallPicture(), 0);
    EXPECT_EQ(hitFlash(), 0);
    EXPECT_EQ(plays("sfx/iceCrack"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, IceWallCovered,
    ::testing::Values(CoverCase{"PauseBoard",
                                [](ClanSkillTest& t) {
                                    t.h.tap(298, 25);
                                    t.h.advanceMs(1100);
                                },
                                "pauseBoard"},
                      CoverCase{"SkillCutIn",
                                [](ClanSkillTest& t) {
                                    for (int i = 0; i < 10; ++i) t.kills().addComboCount(i + 1);
                                    t.h.advanceMs(300);
                                    t.h.tap(190, 441);
                                },
                                "cutInUpper"},
                      CoverCase{"WonBoard",
                                [](ClanSkillTest& t) {
                                    for (int i = 0; i < 40; ++i) t.kills().addStabCount();
                                    ASSERT_TRUE(t.h.runUntil([&] { return t.wonBoardShown(); }, 30 * 5));
                                    t.h.advanceMs(1100);
                                },
                                "winBoardBack"},
                      CoverCase{"Lift",
                                [](ClanSkillTest& t) {
                                    for (int i = 0; i < 40; ++i) t.kills().addStabCount();
                                    ASSERT_TRUE(t.pressBoardButton());
                                    ASSERT_TRUE(t.h.runUntil([&] { return t.h.find("liftScreen").exists(); }, 30 * 5));
                                    t.h.advanceMs(500);
                                },
                                "liftScreen"}),
    [](const auto& info) { return std::string(info.param.what); });

// The level scene goes between floors and at every teardown: whatever the
// skills had running over it goes at once, a wall's last 250 ms included.
struct TeardownCase {
    const char* what;
    std::function<void(IceWall&)> wall;
};

class IceWallTeardown : public IceWall, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(IceWallTeardown, NothingOfTheSkillsOutlivesTheScene) {
    raiseWall();
    GetParam().wall(*this);
    const int employee = employeesIn({"up"}).front();
    cast(employee, "enemySeduction");  // a heart over every standing employee
    cast(employee, "enemyEyePower");   // and the flash fading
    ASSERT_TRUE(h.find("bimboHeart").exists());
    display().removeGameBG();
    const engine::LiveCounts left = h.live("EnemySkillController");
    EXPECT_EQ(left.timers, 0);
    EXPECT_EQ(left.tweens, 0);
    EXPECT_EQ(left.listeners, 0);
    EXPECT_EQ(left.objects, 0);
    EXPECT_FALSE(wallShown());
    EXPECT_EQ(skills().returnIceWallState(), Wall::Absent);
    skills().cancelEnemySkills();  // a second teardown finds nothing
    h.advanceMs(1000);
    EXPECT_EQ(h.live("EnemySkillController").total(), 0);
}

INSTANTIATE_TEST_SUITE_P(Walls, IceWallTeardown,
                         ::testing::Values(TeardownCase{"Standing", [](IceWall&) {}},
                                           TeardownCase{"Glinting", [](IceWall& t) { t.h.advanceMs(1100); }},
                                           TeardownCase{"Breaking", [](IceWall& t) { t.breakWall(); }}),
                         [](const auto& info) { return std::string(info.param.what); });

// The whole way in, as a player comes: Shadow's easy run started on the Old
// Bird stage from its row.
class IceWallFromMenu : public SelectTest {};

TEST_F(IceWallFromMenu, AnOldBirdsAttackRaisesTheWallAndThreeTapsInTheMiddleBreakIt) {
    game().start();
    untilMenuSettled();
    if (HasFatalFailure()) return;
    record().STARAWARDS.SHADOW_EASY.S1 = 1;  // the office stage won once
    settleTutorials(record());
    tapShadowEasyStage(2);  // the Old Bird stage
    if (HasFatalFailure()) return;
    ASSERT_EQ(run().returnRoundCount(), 4);

    EnemySkillController& skills = game().enemySkillController();
    ASSERT_TRUE(h.runUntil([&] { return skills.returnIceWallState() == EnemySkillController::WallState::Standing; },
                           30 * 30));
    bool oldBirdAttacked = false;
    GameDisplayController& display = game().gameDisplayController();
    for (int n = 1; n <= game().enemyController().returnEnemyRecordCount(); ++n) {
        const auto shown = display.returnDisplayedEnemy(n);
        oldBirdAttacked = oldBirdAttacked || (game().enemyController().returnEnemyData(n)->enemyType == "oldBirds" &&
                                              h.rt().sprites().sequence(shown->enemySprite) == "attack");
    }
    EXPECT_TRUE(oldBirdAttacked);
    ASSERT_TRUE(h.find("iceWall").exists());

    for (int i = 0; i < 3; ++i) h.tap(160, 240);
    EXPECT_EQ(h.find("iceWallPicture")->intValue("wallState"), 3);
    h.advanceMs(300);
    EXPECT_FALSE(h.find("iceWall").exists());
    EXPECT_EQ(skills.returnIceWallState(), EnemySkillController::WallState::Absent);
}

}  // namespace
}  // namespace zandrel::testing
