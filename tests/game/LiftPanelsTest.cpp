// The lift ride between floors: which panels drop in, which lights they
// make and light, what their labels read, and the entrance and exit on the
// virtual clock with the calls that hand the ride back to the run driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "engine/Display.h"

namespace zandrel::testing {
namespace {

// Rides the lift by starting the game screen on a floor after the first, then finds the lift's
// pieces by name and checks them on the virtual clock. startGameScreen(n) shows the ride that
// leaves floor n - 1, with a second panel when that floor closed a stage. The entrance ends with
// the logged call animLiftEnd, which the tests wait for, and the exit's times follow from it.
// LiftPanels looks at lights and labels, LiftRide at positions and times, and LiftPicture at where
// the picture's centre lies.
struct PanelCase {
    const char* what;
    int finished;  // the floor the lift leaves
    // The coming floor's panel: the lights made, those lit when shown, the
    // one lit on arrival, and the stage its labels name.
    std::vector<std::string> made;
    std::vector<std::string> lit;
    std::string arrival;
    int stage;
    // The finished stage's panel, after a stage's last floor; its lights are all lit.
    int finishedStage = 0;
};

// names() walks this list, so its results come in this order whatever the order of the panel's
// children.
const std::vector<std::string> kAll{"liftLvlA", "liftLvlB", "liftLvlBoss"};

class LiftPanels : public EffectsTest, public ::testing::WithParamInterface<PanelCase> {
public:
    // A light made twice is listed twice, so comparing with the expected names catches doubles
    // too. Lit means an alpha of exactly 1; a light partway through a fade is left out.
    std::vector<std::string> names(engine::Handle<engine::DisplayObject> panel, bool litOnly) {
        std::vector<std::string> out;
        for (const auto& name : kAll)
            for (const auto& light : childrenNamed(panel, name))
                if (!litOnly || light->alpha() == 1) out.push_back(name);
        return out;
    }
    // Stage 2, for example, must read BOSS, 2-B and 2-A from top to bottom. A failed ASSERT in
    // here returns from this helper, and the calling test goes on.
    void expectLabels(engine::Handle<engine::DisplayObject> panel, int stage) {
        const auto labels = childrenNamed(panel, "liftLabel");
        ASSERT_EQ(labels.size(), 3u);
        const std::string s = std::to_string(stage);
        struct Want {
            std::string text;
            double size, x, y;
            engine::Rgb colour;
        };
        const std::vector<Want> want{{"BOSS", 75, 160, 140, {250, 241, 67}},
                                     {s + "-B", 45, 161, 210, {191, 36, 32}},
                                     {s + "-A", 45, 161, 268, {191, 36, 32}}};
        for (std::size_t i = 0; i < want.size(); ++i) {
            auto text = labels[i].as<engine::Text>();
            EXPECT_EQ(text->text(), want[i].text);
            EXPECT_EQ(text->font, engine::kSystemBold);
            EXPECT_EQ(text->size, want[i].size);
            EXPECT_EQ(text->color, want[i].colour);
            EXPECT_EQ(text->xScale, 0.5);
            EXPECT_EQ(text->x, want[i].x);
            EXPECT_EQ(text->y, want[i].y);
        }
        // The labels lie over every light.
        auto group = panel.as<engine::Group>();
        // Children count from 1. The start values, 0 and one past the last child, are the ones
        // that any light or label found will replace. Comparing the last light with the first
        // label then covers all the pairs.
        int lastLight = 0, firstLabel = group->numChildren() + 1;
        for (int i = 1; i <= group->numChildren(); ++i) {
            const std::string& name = group->child(i)->name;
            if (std::find(kAll.begin(), kAll.end(), name) != kAll.end()) lastLight = i;
            if (name == "liftLabel") firstLabel = std::min(firstLabel, i);
        }
        EXPECT_LT(lastLight, firstLabel);
    }
};

TEST_P(LiftPanels, ThePanelsShowTheFinishedFloorAndLightTheNextOnArrival) {
    const PanelCase& c = GetParam();
    prepare();
    // Starting floor finished + 1 brings up the lift that leaves the finished floor: a finished 3
    // starts floor 4 and shows both panels.
    run().startGameScreen(c.finished + 1);
    auto coming = h.find("liftPanel");
    auto finished = h.find("liftPanel2");
    ASSERT_TRUE(coming.exists());
    EXPECT_EQ(names(coming, false), c.made);
    EXPECT_EQ(names(coming, true), c.lit);
    expectLabels(coming, c.stage);
    EXPECT_EQ(coming->y, -500) << "above the screen until it drops in";
    if (c.finishedStage) {
        ASSERT_TRUE(finished.exists());
        EXPECT_EQ(names(finished, true), kAll);
        expectLabels(finished, c.finishedStage);
    } else {
        EXPECT_FALSE(finished.exists());
    }

    const auto from = mark();
    ASSERT_TRUE(h.runUntil([&] { return countSince(from, "GameDisplayController: animLiftEnd") == 1; }, 30 * 4));
    // The lights lit at the start must stay lit, and the arrival light joins them: after floor 2
    // that is A and B plus the boss light. Both lists are sorted, so their order does not matter.
    auto lit = c.lit;
    lit.push_back(c.arrival);
    std::sort(lit.begin(), lit.end());
    auto shown = names(coming, true);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, lit) << "only the next light comes on";
}

// A coming panel has the lights up to the coming floor, with those of the floors already done lit.
// Three floors make a stage, so after floor 3 the panel of stage 2 has just light A, unlit, and
// stage 1 is shown as finished. Floor 6 does the same for stages 3 and 2.
INSTANTIATE_TEST_SUITE_P(
    Floors, LiftPanels,
    ::testing::Values(PanelCase{"afterFloorA", 1, {"liftLvlA", "liftLvlB"}, {"liftLvlA"}, "liftLvlB", 1},
                      PanelCase{"afterFloorB", 2, kAll, {"liftLvlA", "liftLvlB"}, "liftLvlBoss", 1},
                      PanelCase{"afterTheBonusFloor", 3, {"liftLvlA"}, {}, "liftLvlA", 2, 1},
                      PanelCase{"afterAClansFloorA", 4, {"liftLvlA", "liftLvlB"}, {"liftLvlA"}, "liftLvlB", 2},
                      PanelCase{"afterABossFloor", 6, {"liftLvlA"}, {}, "liftLvlA", 3, 2}),
    [](const auto& info) { return std::string(info.param.what); });

class LiftRide : public EffectsTest {};

TEST_F(LiftRide, TheOnePanelRideSpringsInDropsThePanelAndLeavesSpinning) {
    prepare();
    // The clock starts before the game screen does, so the times below count from the ride's first
    // moment.
    startClock();
    run().startGameScreen(2);
    auto picture = h.find("liftBG");
    auto overlay = h.find("liftOverlay");
    auto panel = h.find("liftPanel");
    auto lift = h.find("liftScreen");
    ASSERT_TRUE(picture.exists());
    EXPECT_EQ(picture.as<engine::Image>()->path, "inGame/liftShadowLevelUp.png");
    EXPECT_EQ(overlay.as<engine::Rect>()->fillAlpha, 150);
    EXPECT_EQ(overlay->alpha(), 0);
    at(200);
    // The picture swells past its size to 1.1 and is back at 1 within the next 50 ms.
    EXPECT_EQ(picture->xScale, 1.1);
    EXPECT_EQ(picture->alpha(), 1);
    at(250);
    EXPECT_EQ(picture->xScale, 1);
    at(800);
    EXPECT_EQ(overlay->alpha(), 0);
    EXPECT_EQ(panel->y, -500);
    at(900);
    EXPECT_EQ(overlay->alpha(), 1);
    at(1000);
    // The panel falls 50 points past its resting place and then springs back to 0. It lands at
    // about 1050, which puts the end call at 1550.
    EXPECT_EQ(panel->y, 50);

    const auto from = mark();
    ASSERT_TRUE(h.runUntil([&] { return countSince(from, "GameDisplayController: animLiftEnd") == 1; }, 30 * 2));
    EXPECT_NEAR(sinceStart(), 1550, 2 * kFrameMs) << "500 ms after the panel landed";
    EXPECT_EQ(panel->y, 0);
    // From here the times count from animLiftEnd. The panel rests for the first 1000 ms, and the
    // exit fills the 500 ms after that.
    startClock();
    at(1000);
    EXPECT_EQ(panel->y, 0);
    EXPECT_EQ(overlay->alpha(), 1);
    at(1040);
    EXPECT_LT(panel->y, 0) << "rising 50 points before it falls away";
    EXPECT_GT(panel->y, -50);
    at(1200);
    EXPECT_EQ(overlay->alpha(), 0);
    at(1250);
    EXPECT_EQ(panel->y, 500);
    at(1400);
    EXPECT_EQ(lift->xScale, 1.1);
    // Looking one frame early pins the removal to 1500 ms; a check at 1500 alone would also pass
    // if the lift had gone sooner.
    at(1500 - kFrameMs);
    EXPECT_TRUE(lift.exists());
    at(1500);
    EXPECT_FALSE(lift.exists()) << "gone at the end of its spin";
    EXPECT_EQ(h.live("GameDisplayController").tweens, 0);
}

TEST_F(LiftRide, TheTwoPanelRideDropsTheFinishedStageAwayBeforeTheComingOneLands) {
    prepare();
    startClock();
    // Floor 3 is the last of stage 1, so the lift that leaves it carries both panels.
    run().startGameScreen(4);
    auto finished = h.find("liftPanel2");
    auto coming = h.find("liftPanel");
    auto lift = h.find("liftScreen");
    at(700);
    EXPECT_EQ(finished->alpha(), 0);
    at(800);
    EXPECT_EQ(finished->alpha(), 1);
    at(1400);
    EXPECT_EQ(finished->y, 0);
    EXPECT_EQ(coming->y, -500);
    at(1600);
    EXPECT_EQ(coming->y, 50);
    at(1650);
    // Both panels finish their moves by 1650: the old one is 500 points down and the new one has
    // sprung back from 50 to rest.
    EXPECT_EQ(finished->y, 500);
    EXPECT_EQ(coming->y, 0);

    const auto from = mark();
    ASSERT_TRUE(h.runUntil([&] { return countSince(from, "GameDisplayController: animLiftEnd") == 1; }, 30 * 2));
    // The wait after landing is the same 500 ms as with one panel: 1650 + 500. The clock is not
    // restarted here, so the 1500 ms of the exit are added to it below, with one more frame of
    // leeway.
    EXPECT_NEAR(sinceStart(), 2150, 2 * kFrameMs);
    ASSERT_TRUE(h.runUntil([&] { return !lift.exists(); }, 30 * 3));
    EXPECT_NEAR(sinceStart(), 2150 + 1500, 3 * kFrameMs);
}

// The lift picture covers the screen while the panels move in front of it,
// and the exit swells and spins it about the screen centre.
struct StillCase {
    const char* what;
    int startFloor;
};

class LiftPicture : public EffectsTest, public ::testing::WithParamInterface<StillCase> {
public:
    // A width of 0 means that the centre alone is checked, because swelling and turning change the
    // width of the bounds.
    void expectCentred(engine::Handle<engine::DisplayObject> picture, double width, const char* when) {
        const engine::Bounds b = picture->contentBounds();
        EXPECT_NEAR((b.xMin + b.xMax) / 2, 160, 1e-6) << when;
        EXPECT_NEAR((b.yMin + b.yMax) / 2, 240, 1e-6) << when;
        if (width > 0) {
            EXPECT_NEAR(b.xMax - b.xMin, width, 1e-6) << when;
        }
    }
};

TEST_P(LiftPicture, TheLiftStaysOnTheScreenAndTurnsAboutItsCentre) {
    prepare();
    run().startGameScreen(GetParam().startFloor);
    auto picture = h.find("liftBG");
    ASSERT_TRUE(picture.exists());
    const auto from = mark();
    bool ended = false;
    // Every frame of the entrance and the wait for the next floor.
    for (int frame = 0; frame < 30 * 4 && !ended; ++frame) {
        h.advanceFrames(1);
        ended = countSince(from, "GameDisplayController: animLiftEnd") == 1;
        // Frames of the opening swell are passed over, since the picture is not at its 320 width
        // there.
        if (picture->xScale == 1) expectCentred(picture, 320, "before the exit");
    }
    ASSERT_TRUE(ended);
    startClock();
    // This is 100 ms before the swell reaches 1.1. The second look, at 1450, comes 50 ms before
    // the lift is removed, after which there is no picture to measure.
    at(1300);
    expectCentred(picture, 0, "while the panel falls away and the lift swells");
    at(1450);
    ASSERT_TRUE(picture.exists());
    expectCentred(picture, 0, "while it spins away");
}

INSTANTIATE_TEST_SUITE_P(Rides, LiftPicture,
                         ::testing::Values(StillCase{"onePanel", 2}, StillCase{"twoPanels", 4}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LiftRide, RemovingTheLiftTwiceOrWithNoneShownIsHarmless) {
    prepare();
    display().removeLiftTransit();
    run().startGameScreen(2);
    // 300 ms lies inside the entrance, after the swell has settled and before the overlay darkens,
    // so the removal has to cut off moves that are still to come.
    h.advanceMs(300);
    display().removeLiftTransit();
    display().removeLiftTransit();
    EXPECT_FALSE(h.find("liftScreen").exists());
    h.advanceMs(3000);
    EXPECT_EQ(h.live("GameDisplayController").tweens, 0) << "the ride's tweens went with it";
}

}  // namespace
}  // namespace zandrel::testing
