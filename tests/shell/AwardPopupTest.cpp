// The award pop-up as the player meets it: where a tap closes it and when,
// its pop-in and its shrink and fade on the clock, what lies over what, what
// the character's pop-up shows, and that nothing of a pop-up outlives it,
// its exit or the module.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AwardsFixture.h"
#include "engine/AudioRecorder.h"
#include "engine/Particles.h"
#include "engine/headless/Harness.h"
#include "shell/ParticlesController.h"

namespace zandrel::testing {
namespace {

class AwardPopupTest : public AwardTest {
public:
    // The first stab of a run on the office's first floor, with 99 saved.
    void earnPlaque() {
        // The saved 99 and the one stab below make the hundredth, the total that earns plaque 1.
        // The stab goes straight to the kill counter, so no enemy has to be found and hit.
        record().STABS = 99;
        playFloor(1);
        // A failed ASSERT inside playFloor returns from playFloor alone, so the failure has to be
        // asked for here and again by whoever calls earnPlaque. Without that the test would run on
        // with no floor beneath it.
        if (HasFatalFailure()) return;
        kills().addStabCount();
        // The picture is looked for without letting a frame pass, so h.now() on return is still
        // the moment the pop-up was built. The timed tests below count from it.
        ASSERT_EQ(picture(), "trophies/plaque1.png");
    }
    // Gives the 1-based place among the stage's direct children, where a higher number lies nearer
    // the player. 0 means the object is not directly on the stage, as when it sits inside a group.
    int stageIndex(engine::Handle<engine::DisplayObject> obj) {
        auto stage = h.rt().display().stage();
        for (int i = 1; i <= stage->numChildren(); ++i)
            if (stage->child(i) == obj) return i;
        return 0;
    }
    int awardSounds() {
        int n = 0;
        // rfind with position 0 matches at the start of the path alone, so whatever follows the
        // prefix counts too. The recorder's whole list is gone through, which makes the result a
        // running total and not the sounds since the last call.
        for (const auto& c : h.rt().audio().recorder()->callsOf("play")) n += c.path.rfind("sfx/unlockPrize", 0) == 0;
        return n;
    }
    bool raysTurning() { return h.rt().particles().running("rayEmitter"); }
};

// ---- Taps -------------------------------------------------------------------------

struct TapCase {
    const char* what;
    double ms;  // after the build, when the finger lifts
    double x, y;
    bool closes;
};

class AwardPopupTaps : public AwardPopupTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(AwardPopupTaps, OnlyTheCloseAreasOnceThePopUpHasSettledCloseIt) {
    const TapCase& c = GetParam();
    earnPlaque();
    if (HasFatalFailure()) return;
    // No frame has passed since earnPlaque built the pop-up, so h.now() is the zero point that
    // c.ms counts from.
    tapReleasedAt(h.now(), c.ms, c.x, c.y);
    // Longer than the 800 ms exit, so a pop-up that took the tap is gone by the check and one
    // still shown did not take it.
    h.advanceMs(1000);
    EXPECT_EQ(!popupShown(), c.closes);
}

// The second and fourth rows bracket the end of the 1200 ms entrance: at 1199 a tap is ignored, at
// 1200 the areas take it. The last three rows tap at that same moment but around the share button,
// so their place and not their time is what keeps the pop-up open.
INSTANTIATE_TEST_SUITE_P(Plaque, AwardPopupTaps,
                         ::testing::Values(TapCase{"the main area while it fades in", 600, 160, 215, false},
                                           TapCase{"the main area just before it settles", 1199, 160, 215, false},
                                           TapCase{"the title", 1200, 160, 105, true},
                                           TapCase{"the picture", 1200, 160, 240, true},
                                           TapCase{"the name", 1200, 160, 346, true},
                                           TapCase{"the continue sign", 1200, 270, 447, true},
                                           TapCase{"the share button s lower edge", 1200, 80, 470, false},
                                           TapCase{"the strip beneath the share button", 1200, 80, 477, false},
                                           TapCase{"the strip s left corner", 1200, 3, 440, false}),
                         CaseName{});

TEST_F(AwardPopupTest, TapsDuringTheExitChangeNothing) {
    earnPlaque();
    if (HasFatalFailure()) return;
    const auto from = mark();
    closePopup();
    if (HasFatalFailure()) return;
    const double closed = h.now();
    // The handle is taken while the picture still stands, so that exists() can tell later when
    // this very object goes.
    const auto image = awardImage();
    // At 300 ms the exit is well under way, with 500 ms left. The three taps go to both close
    // areas and to the share button.
    h.advanceMs(300);
    h.tap(160, 215);
    h.tap(270, 447);
    h.tap(82, 450);  // the share button
    // The small allowance keeps rounding in the summed frame times from adding a turn at the
    // exit's last frame, where the picture is already gone. An exit begun anew by one of the taps
    // would leave the picture standing after the loop.
    while (h.now() < closed + kPopupExitMs - 1e-6) {
        EXPECT_TRUE(image.exists()) << "still leaving at " << h.now() - closed;
        h.advanceFrames(1);
    }
    EXPECT_FALSE(image.exists()) << "gone at the end of the one exit";
    h.advanceMs(3000);
    // The 3 s leave room for a second release of the floor to show up, had a tap during the exit
    // counted as another close.
    EXPECT_EQ(resumesSince(from), 1);
    for (const auto& line : h.logLines()) EXPECT_NE(line.rfind("SocialController: ", 0), 0u) << line;
}

// ---- On the clock -------------------------------------------------------------------

struct Sample {
    // Counted from the start of the part: from the build for the entrance, from the closing tap
    // for the exit.
    double ms;
    double scale;   // the picture's
    double alpha;   // both layers'
    bool rays;      // turning
    bool listening; // the close areas take taps
};

TEST_F(AwardPopupTest, ThePopInAndTheShrinkAndFadeFollowTheClock) {
    earnPlaque();
    if (HasFatalFailure()) return;
    const auto image = awardImage();
    const auto back = popupBack();
    const auto front = popupFront();
    // Steps on while the next whole frame still ends by the sample's time, so the values are read
    // at the last frame not later than it. The allowance of 1e-6 absorbs rounding. Samples must be
    // in rising order, since the clock cannot go back.
    const auto expectAlong = [&](double from, const std::vector<Sample>& samples, const char* part) {
        for (const Sample& s : samples) {
            while (h.now() + kFrameMs <= from + s.ms + 1e-6) h.advanceFrames(1);
            EXPECT_NEAR(image->xScale, s.scale, 1e-9) << part << " at " << s.ms;
            EXPECT_NEAR(image->yScale, s.scale, 1e-9) << part << " at " << s.ms;
            EXPECT_NEAR(back->alpha(), s.alpha, 1e-9) << part << " at " << s.ms;
            EXPECT_NEAR(front->alpha(), s.alpha, 1e-9) << part << " at " << s.ms;
            EXPECT_EQ(raysTurning(), s.rays) << part << " at " << s.ms;
            EXPECT_EQ(popupListening(), s.listening) << part << " at " << s.ms;
        }
    };
    const double built = h.now();
    EXPECT_EQ(awardSounds(), 1) << "the award's own sound";
    // The layers fade in over 500 ms, so 300 ms gives 300 / 500 = 0.6. The picture waits at 0.01
    // until 800 and grows by 1.19 to 1.2 at 1100; at 900 a third of that is done. It then settles
    // to 1 by 1200, with two thirds of the 0.2 gone at 1166.7. The rays turn from 500, and the
    // taps count from 1200.
    expectAlong(built,
                {{0, 0.01, 0, false, false},
                 {300, 0.01, 0.6, false, false},
                 {466.7, 0.01, 1 - 1.0 / 15, false, false},
                 {500, 0.01, 1, true, false},
                 {800, 0.01, 1, true, false},
                 {900, 0.01 + 1.19 / 3, 1, true, false},
                 {1100, 1.2, 1, true, false},
                 {1166.7, 1.2 - 0.2 * 2 / 3, 1, true, false},
                 {1200, 1, 1, true, true}},
                "entrance");
    EXPECT_EQ(awardSounds(), 2) << "again when the layers are in";
    EXPECT_DOUBLE_EQ(music(), 0.1);

    h.tap(160, 215);
    const double closed = h.now();
    // The picture swells to 1.2 in 100 ms, holds until 200 and shrinks to 0.01 by 500, so at 300 a
    // third of the 1.19 is gone. The fade runs from 300 to 800 and overlaps the shrink: at 500 it
    // has done 200 of its 500 ms, which leaves 0.6.
    expectAlong(closed,
                {{100, 1.2, 1, true, false},
                 {200, 1.2, 1, true, false},
                 {300, 1.2 - 1.19 / 3, 1, true, false},
                 {500, 0.01, 0.6, true, false},
                 {766.7, 0.01, 1.0 / 15, true, false}},
                "exit");
    // The last sample was read one frame before the 800 ms were up. This frame ends the exit, and
    // the layers, the rays and the lowered music must all be done with in it.
    h.advanceFrames(1);
    EXPECT_FALSE(back.exists());
    EXPECT_FALSE(front.exists());
    EXPECT_FALSE(raysTurning());
    EXPECT_EQ(music(), playerMusic());
}

// ---- What lies over what ----------------------------------------------------------

TEST_F(AwardPopupTest, TheDimmerLiesOverTheHudTheRaysOverItAndTheAwardOverThem) {
    earnPlaque();
    if (HasFatalFailure()) return;
    const auto back = popupBack();
    const auto rays = game().particlesController().particleGroup(ParticlesController::kDefaultLayer);
    EXPECT_GT(stageIndex(back), stageIndex(h.find("hudTop"))) << "over the whole HUD";
    // Exact neighbours, not merely a higher place: dimmer, rays and award follow one another with
    // nothing else of the stage between them.
    EXPECT_EQ(stageIndex(rays), stageIndex(back) + 1);
    EXPECT_EQ(stageIndex(popupFront()), stageIndex(back) + 2);
    EXPECT_EQ(h.rt().particles().emitter("rayEmitter")->parent(), rays);

    // Children count from 1 at the bottom, so the dimmer lies beneath the two close areas checked
    // below as children 2 and 3. Those in turn lie under the whole front layer, the share button
    // included.
    const auto dimmer = back->child(1).as<engine::Rect>();
    ASSERT_EQ(dimmer->name, "awardDimmer");
    const engine::Bounds covered = dimmer->contentBounds();
    EXPECT_EQ(covered.xMin, 0);
    EXPECT_EQ(covered.yMin, 0);
    EXPECT_EQ(covered.xMax, 320);
    EXPECT_EQ(covered.yMax, 480);
    EXPECT_EQ(dimmer->fillAlpha, 200);
    const auto& popup = *awards().returnAwardPopup();
    EXPECT_EQ(back->child(2), popup.hitarea);
    EXPECT_EQ(back->child(3), popup.hitarea2);

    // The order is part of the check: the shadow comes before the name and so is drawn beneath it.
    EXPECT_EQ(frontContent(), (std::vector<std::string>{"awardTitle", "awardImage", "awardPlate", "awardNameShadow",
                                                        "awardName", "awardShare", "awardContinue"}));
    EXPECT_EQ(h.find("awardName").as<engine::Text>()->text(), "Slyvaner");
    EXPECT_EQ(h.find("awardPlate").as<engine::Image>()->path, "trophies/titlePlaque.png");
}

// What each award shows on its plate, and the character's pop-up with none.
struct ShowCase {
    const char* what;
    std::function<void(AwardPopupTest&)> award;
    // An empty plate marks the character's pop-up and sends the test down its own branch.
    std::string picture, plate, name;
};

class AwardPopupShows : public AwardPopupTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AwardPopupShows, ThePictureThePlateAndTheName) {
    const ShowCase& c = GetParam();
    c.award(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(picture(), c.picture);
    // The character's picture has a size of its own, 185 by 210 against 130 by 204 for the other
    // awards. The early return is needed because there is no plate or name to look up.
    if (c.plate.empty()) {
        EXPECT_EQ(frontContent(),
                  (std::vector<std::string>{"awardTitle", "awardImage", "awardShare", "awardContinue"}));
        EXPECT_EQ(awardImage()->width(), 185);
        EXPECT_EQ(awardImage()->height(), 210);
        return;
    }
    EXPECT_EQ(h.find("awardPlate").as<engine::Image>()->path, c.plate);
    EXPECT_EQ(h.find("awardName").as<engine::Text>()->text(), c.name);
    EXPECT_EQ(h.find("awardNameShadow").as<engine::Text>()->text(), c.name);
    EXPECT_EQ(awardImage()->width(), 130);
    EXPECT_EQ(awardImage()->height(), 204);
}

// The clan's kills and level held, then a stab on the first floor.
std::function<void(AwardPopupTest&)> clanTrophy(std::size_t clan, long long kills, int held) {
    // Captured by value, because the lambda runs when its case does, long after clan, kills and
    // held have gone out of scope.
    return [=](AwardPopupTest& t) {
        // With plaque level 5 held, the stab brings no plaque ahead of the clan trophy.
        t.record().KILLTROPHY = 5;
        // The total is already reached before the stab, which merely sets the check going. Thus 80
        // kills with level 1 held give the Two Face silver, and 150 with level 2 held the
        // Hypocrite gold.
        t.record().CLANKILLS.at(clan) = kills;
        t.record().CLANKILLTROPHY.at(clan) = held;
        t.playFloor(1);
        t.kills().addStabCount();
    };
}

INSTANTIATE_TEST_SUITE_P(
    Table, AwardPopupShows,
    ::testing::Values(
        ShowCase{"plaque 4",
                 [](AwardPopupTest& t) {
                     // The stab below makes it 8000, plaque 4's total, and the held level 3 makes
                     // 4 the next one due.
                     t.record().STABS = 7999;
                     t.record().KILLTROPHY = 3;
                     t.playFloor(1);
                     t.kills().addStabCount();
                 },
                 "trophies/plaque4.png", "trophies/titlePlaque.png", "Psycho Maniac"},
        ShowCase{"the Old Bird bronze", clanTrophy(0, 30, 0), "trophies/oldbirdBronze.png",
                 "trophies/titleBronze.png", "Old Bird Hunter"},
        ShowCase{"the Two Face silver", clanTrophy(2, 80, 1), "trophies/twoFaceSilver.png",
                 "trophies/titleSilver.png", "Two - Face Detester"},
        ShowCase{"the Hypocrite gold", clanTrophy(5, 150, 2), "trophies/hypocriteGold.png", "trophies/titleGold.png",
                 "Hypocrite Loather"},
        ShowCase{"egg 1 with egg 2 s picture",
                 [](AwardPopupTest& t) {
                     // The egg cases set their flag and call the check themselves, so the pop-up
                     // comes up with neither a menu nor a floor started.
                     t.record().APP_REVIEWED = 1;
                     t.awards().checkReviewEggAchievements();
                 },
                 "trophies/easter2.png", "trophies/titleEaster.png", "The Very Helpful"},
        ShowCase{"egg 2 with egg 1 s picture",
                 [](AwardPopupTest& t) {
                     t.record().GONG_HIT = 1;
                     t.awards().checkHitGongEggAchievements();
                 },
                 "trophies/easter1.png", "trophies/titleEaster.png", "The Very Touchy"},
        ShowCase{"egg 3",
                 [](AwardPopupTest& t) {
                     t.record().STORY_READ = 1;
                     t.awards().checkStoryReadEggAchievements();
                 },
                 "trophies/easter3.png", "trophies/titleEaster.png", "The Very Curious"},
        ShowCase{"the character with neither plate nor name",
                 [](AwardPopupTest& t) {
                     t.record().STARAWARDS.SHADOW_EASY.S4 = 1;
                     t.awards().unlockCharAchievements();
                 },
                 "selectChars/selectOldbird.png", "", ""}),
    CaseName{});

// ---- Nothing left -------------------------------------------------------------------

struct LeftCase {
    const char* what;
    std::function<void(AwardPopupTest&)> award;
};

class AwardPopupLeaves : public AwardPopupTest, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(AwardPopupLeaves, NothingOfItIsLeftAtTheEndOfItsExit) {
    const LeftCase& c = GetParam();
    c.award(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(popupShown());
    // Taken while the pop-up stands, since the group itself may go with it. The last check accepts
    // either a group that is gone or one that is empty.
    const auto rays = game().particlesController().particleGroup(ParticlesController::kDefaultLayer);
    // Shows that the pop-up's things are counted under this owner at all; otherwise the 0 at the
    // end would prove nothing.
    ASSERT_GT(h.live("TrophyDisplayController").total(), 0);
    closePopupAndWait();
    if (HasFatalFailure()) return;
    const engine::LiveCounts live = h.live("TrophyDisplayController");
    EXPECT_EQ(live.total(), 0) << "objects " << live.objects << ", timers " << live.timers << ", tweens " << live.tweens
                               << ", listeners " << live.listeners;
    EXPECT_FALSE(popupBack().exists());
    EXPECT_FALSE(popupFront().exists());
    EXPECT_TRUE(!rays.exists() || rays->numChildren() == 0) << "the rays' layer is empty";
}

INSTANTIATE_TEST_SUITE_P(Table, AwardPopupLeaves,
                         ::testing::Values(LeftCase{"a plaque", [](AwardPopupTest& t) { t.earnPlaque(); }},
                                           LeftCase{"a clan trophy", clanTrophy(1, 30, 0)},
                                           LeftCase{"an egg over the menu",
                                                    [](AwardPopupTest& t) {
                                                        t.record().APP_REVIEWED = 1;
                                                        // The flag has to be in the file before the start,
                                                        // where the egg falls due.
                                                        t.game().loadDataController().saveData();
                                                        t.game().start();
                                                        // This ASSERT leaves the lambda alone; the test's
                                                        // own check for a fatal failure right after the
                                                        // award stops the rest.
                                                        ASSERT_TRUE(t.h.runUntil([&] { return t.popupShown(); }, 400));
                                                    }}),
                         CaseName{});

// Torn down with the game at any moment of a pop-up, nothing of it is left
// to call into the modules that are gone.
TEST(AwardPopupTeardown, NothingOfAPopUpOutlivesItsModule) {
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "torn down during the exit" : "torn down during the pop-in");
        engine::Harness h;
        // Held by pointer so that the game can be destroyed while the harness, and with it the
        // clock, lives on.
        auto game = std::make_unique<Game>(h.rt());
        game->loadDataController().loadDataFile();
        game->loadDataController().data().APP_REVIEWED = 1;  // egg 1 pops up at start-up
        game->loadDataController().saveData();
        game->start();
        ASSERT_TRUE(h.runUntil([&] { return h.find("awardPopupBack").exists(); }, 400));
        // Halfway through the entrance: the layers are in, but the picture's growth is still to
        // come, so steps are pending when the game goes.
        h.advanceMs(600);
        if (leaving) {
            // The close areas' listeners belong to AchievementsController, so its count rising
            // above 0 tells that the tap below will be taken.
            ASSERT_TRUE(h.runUntil([&] { return h.live("AchievementsController").listeners > 0; }, 60));
            h.tap(160, 215);
            // Half of the 800 ms exit, with the shrink and the fade both running.
            h.advanceMs(400);
        }
        game.reset();
        // Far longer than what was left of the entrance or the exit, so a timer or tween left
        // behind would come due here, with its module already destroyed.
        h.advanceMs(3000);
        for (const char* owner : {"TrophyDisplayController", "AchievementsController", "ParticlesController"})
            EXPECT_EQ(h.live(owner).total(), 0) << owner;
    }
}

}  // namespace
}  // namespace zandrel::testing
