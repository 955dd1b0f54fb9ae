// The shared builders: the right-anchored bar, the outlined text, the
// floating points of a kill, and the confusion spin over the skill buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneFixture.h"

namespace zandrel::testing {
namespace {

struct Bar {
    const char* name;
    // The right end is the fixed one: a bar loses length from its left, so rightX must hold for
    // every width.
    double rightX, y, width;
    bool boss;
    double height;
};

class SceneStaminaBar : public SceneTest, public ::testing::WithParamInterface<Bar> {};

TEST_P(SceneStaminaBar, BothPiecesHangFromTheRightEndAndFollowANewWidth) {
    const Bar& b = GetParam();
    auto group = probe.newGroup();
    const StaminaBar bar = scene().createStaminaBar(group, b.rightX, b.y, b.width, b.boss);
    ASSERT_EQ(group->numChildren(), 2);
    EXPECT_EQ(group->child(1), bar.left);
    EXPECT_EQ(group->child(2), bar.center);
    EXPECT_EQ(bar.left->path, "hud/staminaBarLeft.png");
    EXPECT_EQ(bar.center->path, "hud/staminaBarMid.png");

    // Run once for the width as built and again after the change. With rightX 272 and width 95 the
    // middle covers 177 to 272 and the cap 172 to 177. The cap keeps its 5 units whatever the
    // width, and both pieces stay centred on y.
    auto check = [&](double w) {
        const engine::Bounds mid = bar.center->contentBounds();
        const engine::Bounds cap = bar.left->contentBounds();
        EXPECT_DOUBLE_EQ(mid.xMax, b.rightX);
        EXPECT_DOUBLE_EQ(mid.xMax - mid.xMin, w);
        EXPECT_DOUBLE_EQ(cap.xMax, mid.xMin) << "the cap closes the bar's left end";
        EXPECT_DOUBLE_EQ(cap.xMax - cap.xMin, 5);
        for (const engine::Bounds& piece : {mid, cap}) {
            EXPECT_DOUBLE_EQ(piece.yMax - piece.yMin, b.height);
            EXPECT_DOUBLE_EQ((piece.yMin + piece.yMax) / 2, b.y);
        }
    };
    check(b.width);
    // How the HUD and the boss bars change the covered length.
    bar.center->xScale = 60;
    // Scaling the middle does not carry the cap along, so whoever changes the length has to move
    // the cap too. For a right end of 272 the middle now starts at 212, and the cap must end
    // there.
    bar.left->x = bar.center->x - 60;
    check(60);
}

INSTANTIATE_TEST_SUITE_P(SceneVariants, SceneStaminaBar,
                         ::testing::Values(Bar{"Player", 272, 52, 1, false, 16}, Bar{"Boss", 256, 131.5, 1, true, 15},
                                           Bar{"PlayerHalfLost", 272, 52, 95, false, 16}),
                         [](const auto& info) { return info.param.name; });

// A plain test on the parameterised fixture: it runs once and must not call GetParam(), which has
// no value here.
TEST_F(SceneStaminaBar, OutlineTextPutsFourWhiteCopiesAroundTheColouredMainText) {
    for (double d : {3.0, 5.0}) {
        auto group = probe.newGroup();
        const OutlineText t =
            scene().createOutlineText(group, "x12", {179, 19, 27}, 64, "Osaka-Sans Serif", 70, 40, d);
        // Later children are drawn over earlier ones, so the main text has to be the fifth and
        // last, or a white copy would cover it.
        ASSERT_EQ(group->numChildren(), 5);
        EXPECT_EQ(group->child(5), t.main) << "the coloured text on top";
        struct Expect {
            engine::Handle<engine::Text> text;
            double x, y;
        };
        // The copies right and left differ from the main text in y, down and up in x, each by d.
        // With d = 3, right sits at (70, 43) and up at (67, 40).
        for (const Expect& e : {Expect{t.main, 70, 40}, Expect{t.right, 70, 40 + d}, Expect{t.left, 70, 40 - d},
                                Expect{t.down, 70 + d, 40}, Expect{t.up, 70 - d, 40}}) {
            EXPECT_EQ(e.text->text(), "x12");
            EXPECT_EQ(e.text->font, "Osaka-Sans Serif");
            EXPECT_EQ(e.text->size, 64);
            EXPECT_EQ(e.text->xScale, 1) << "the user scales the group";
            EXPECT_DOUBLE_EQ(e.text->x, e.x);
            EXPECT_DOUBLE_EQ(e.text->y, e.y);
            EXPECT_EQ(e.text->color, (e.text == t.main ? engine::Rgb{179, 19, 27} : engine::Rgb{255, 255, 255}));
        }
    }
}

struct Points {
    long long points;
    int multiplier;
    const char* shown;
};

class ScenePoints : public SceneTest, public ::testing::WithParamInterface<Points> {};

TEST_P(ScenePoints, TheKillsPointsTimesTheMultiplierRiseAndFadeAway) {
    const Points& p = GetParam();
    // The multiplier is no argument of the call but comes from the fake's combo bonus, so it is
    // set first. 150 points times 3 must show as 450.
    fake().comboBonus = p.multiplier;
    scene().displayPointsEarned(p.points, 0.8, 150, 320, 80);
    auto group = h.find("pointsEarned").as<engine::Group>();
    ASSERT_TRUE(group.exists());
    ASSERT_EQ(group->numChildren(), 5);
    auto main = group->child(5).as<engine::Text>();
    EXPECT_EQ(main->text(), p.shown);
    EXPECT_EQ(main->color, (engine::Rgb{54, 47, 45}));
    EXPECT_EQ(main->size, 90);
    EXPECT_EQ(main->font, "GoodDog");
    EXPECT_EQ(group->x, 150);
    // The last argument lifts the text above the given y: 320 - 80 = 240. The scale starts at 0.6
    // and aims for the 0.8 passed in.
    EXPECT_EQ(group->y, 240);
    EXPECT_DOUBLE_EQ(group->xScale, 0.6);

    // Frames of 100/3 ms from the kill on.
    h.advanceFrames(4);
    // Four frames are 400/3, about 133 ms, of a growth that lasts 150 ms, so the scale is near
    // 0.778 and has not reached 0.8.
    EXPECT_DOUBLE_EQ(group->xScale, 0.6 + 0.2 * (400.0 / 3) / 150) << "growing to the enemy's scale";
    h.advanceFrames(4);
    // Eight frames are about 267 ms, past the point where the scale has dropped from 0.8 to 0.7.
    EXPECT_DOUBLE_EQ(group->yScale, 0.7) << "settled a little smaller from 250 ms";
    h.advanceFrames(4);
    EXPECT_DOUBLE_EQ(group->y, 240) << "still at 400 ms";
    EXPECT_EQ(group->alpha(), 1);
    h.advanceFrames(3);
    // Fifteen frames are 500 ms, 100 ms into a rise and fade of 300 ms that began at 400 ms. A
    // third of the 30 units up is 10, and a third of the opacity is gone.
    EXPECT_DOUBLE_EQ(group->y, 230) << "a third of the way up at 500 ms";
    EXPECT_DOUBLE_EQ(group->alpha(), 2.0 / 3);
    h.advanceFrames(5);
    // Twenty frames are about 667 ms, just short of the end at 700 ms; the twenty-first frame
    // reaches it and the group is removed.
    EXPECT_TRUE(group.exists());
    h.advanceFrames(1);
    EXPECT_FALSE(group.exists()) << "gone at the end of its fade";
    EXPECT_EQ(h.live("GameDisplayController").total(), 0);
}

INSTANTIATE_TEST_SUITE_P(SceneMultipliers, ScenePoints,
                         ::testing::Values(Points{100, 1, "100"}, Points{100, 2, "200"}, Points{150, 3, "450"}),
                         [](const auto& info) { return "Times" + std::to_string(info.param.multiplier); });

class SceneConfusion : public SceneTest {
protected:
    // The HUD has to exist before a spin starts, because the pictures are put into its hudBottom
    // layer.
    SceneConfusion() { scene().displayHUD(); }
    // Left to right.
    std::vector<engine::Handle<engine::DisplayObject>> pictures() {
        auto found = h.findAll("confusionVFX");
        // Sorting by x makes the indices mean a position, 0 for the picture at 192 and 1 for the
        // one at 262, whatever order the search returns.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->x < b->x; });
        return found;
    }
};

TEST_F(SceneConfusion, TwoPicturesTurnFiveTimesInNinetyFramesAndGoOnTheNext) {
    scene().displayConfusionVFX();
    auto shown = pictures();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(scene().returnConfuseState());
    auto hud = h.find("hudBottom").as<engine::Group>();
    EXPECT_EQ(shown[0]->x, 192);
    EXPECT_EQ(shown[1]->x, 262);
    for (auto& p : shown) {
        EXPECT_EQ(p->y, 437);
        EXPECT_DOUBLE_EQ(p->alpha(), 0.8);
        EXPECT_EQ(p->width(), 80);
        EXPECT_EQ(p->parent(), hud);
        EXPECT_EQ(p.as<engine::Image>()->path, "hud/confusionVFX.png");
    }
    EXPECT_EQ(hud->child(hud->numChildren()), shown[1]) << "on top of the HUD's layer, the second made last";

    h.advanceFrames(1);
    // Each frame turns a picture by 20 degrees, so five full turns, 1800 degrees, take 90 frames.
    EXPECT_EQ(shown[0]->rotation, 20);
    // Starting it again while it spins changes nothing.
    scene().displayConfusionVFX();
    EXPECT_EQ(pictures().size(), 2u);
    // With the frame above this makes 90. The full angle is still shown on that frame, and the
    // pictures and the state go on frame 91.
    h.advanceFrames(89);
    EXPECT_EQ(shown[0]->rotation, 1800);
    EXPECT_EQ(shown[1]->rotation, 1800);
    EXPECT_TRUE(scene().returnConfuseState());
    h.advanceFrames(1);
    EXPECT_TRUE(pictures().empty());
    EXPECT_FALSE(scene().returnConfuseState());
    EXPECT_EQ(h.live("GameDisplayController").frameListeners, 0);
}

TEST_F(SceneConfusion, HeldDuringAPauseItResumesWithTheFramesItHadLeft) {
    scene().displayConfusionVFX();
    h.advanceFrames(30);
    scene().pauseConfusionVFX();
    // Held frames do not count. The spin stopped after 30 frames at 600 degrees and must still be
    // there after these 100, with 60 frames left to reach 1800.
    h.advanceFrames(100);
    auto shown = pictures();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->rotation, 600);
    EXPECT_TRUE(scene().returnConfuseState());
    scene().resumeConfusionVFX();
    // A second resume must not add a second frame listener: two would turn the pictures by 40
    // degrees a frame and end the spin early.
    scene().resumeConfusionVFX();
    h.advanceFrames(60);
    EXPECT_EQ(shown[0]->rotation, 1800);
    h.advanceFrames(1);
    EXPECT_TRUE(pictures().empty());
    // Once it is over, a resume starts nothing.
    scene().resumeConfusionVFX();
    EXPECT_EQ(h.live("GameDisplayController").frameListeners, 0);
}

TEST_F(SceneConfusion, StoppingEndsItAtOnceAlsoAfterThePicturesWentWithTheHUD) {
    scene().displayConfusionVFX();
    h.advanceFrames(10);
    scene().stopConfusionVFX();
    EXPECT_TRUE(pictures().empty());
    EXPECT_FALSE(scene().returnConfuseState());
    EXPECT_EQ(h.live("GameDisplayController").frameListeners, 0);

    // A run lost while the spin is held: the HUD goes, the spin stays held
    // until the next run's reset ends it.
    scene().displayConfusionVFX();
    scene().pauseConfusionVFX();
    // The pictures are children of the HUD's layer and go with it, but the state stays set. The
    // stop further down must therefore cope with pictures that no longer exist and still clear the
    // state.
    scene().removeHUD();
    EXPECT_TRUE(scene().returnConfuseState());
    scene().displayHUD();
    scene().stopConfusionVFX();
    EXPECT_FALSE(scene().returnConfuseState());
    EXPECT_TRUE(pictures().empty());
    // A start is ignored while the state is set, so this one works only because the stop has
    // cleared it.
    scene().displayConfusionVFX();
    EXPECT_EQ(pictures().size(), 2u) << "a new spin can start";
}

}  // namespace
}  // namespace zandrel::testing
