// The bonus floor's banner and the skill cut-in: their layers, pictures,
// cues and particles, the dimmer at 0.7 for the cut-in and back to 0, on the
// virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "EffectsFixture.h"
#include "engine/Particles.h"
#include "framing/TutorialController.h"
#include "game/SkillsController.h"

namespace zandrel::testing {
namespace {

// Shows the banner or a cut-in through the display controller on floor 1 and samples it at fixed
// times. A cut-in dims the level and plays the cast; the end of the cast brings the aura and a
// white flash, and 500 ms later the layers go and the skill's action follows. startClock sets the
// zero, and at can only move forward, so the samples of a test must come in rising order. Where
// the action itself matters, the log tells a used skill from the tutorial's mark.
class EffectsBanner : public EffectsTest {};

TEST_F(EffectsBanner, TheBannerBurstsFromAWhiteFlashWithTheGongAndShrinksAway) {
    playFloor(1);
    startClock();
    display().showBonusRoundText();
    auto banner = h.find("bonusBanner").as<engine::Image>();
    auto flash = h.find("bonusFlash");
    ASSERT_TRUE(banner.exists());
    ASSERT_TRUE(flash.exists());
    EXPECT_EQ(banner->path, "hud/bonusText.png");
    EXPECT_EQ(banner->width(), 295);
    EXPECT_EQ(banner->height(), 159);
    EXPECT_EQ(banner->x, 170);
    EXPECT_EQ(banner->y, 240);
    EXPECT_EQ(banner->xScale, 0.1);
    EXPECT_EQ(banner->alpha(), 0);
    EXPECT_EQ(flash->alpha(), 1);
    EXPECT_EQ(stagePlace(flash), stagePlace(banner) + 1) << "the flash lies over the banner, over everything";
    // The stage counts from 1 at the bottom, so a place equal to the number of children is the
    // top.
    EXPECT_EQ(stagePlace(flash), h.rt().display().stage()->numChildren());
    EXPECT_EQ(plays("sfx/menuGong"), 1);
    // The flash and the growth of the banner both end here, so exact end values can be expected.
    at(150);
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(banner->xScale, 1);
    EXPECT_EQ(banner->alpha(), 1);
    // The rest counts from the end of the burst, at the first frame past 150 ms.
    at(1600);
    EXPECT_EQ(banner->xScale, 1);
    // The banner swells to 1.1 before it shrinks. The samples sit between the steps: full size at
    // 1600, swollen at 1760, shrinking at 1880 and gone at 1950.
    at(1760);
    EXPECT_EQ(banner->xScale, 1.1);
    at(1880);
    EXPECT_LT(banner->xScale, 1.1);
    EXPECT_TRUE(banner.exists());
    at(1950);
    EXPECT_FALSE(banner.exists());
    // The flash has been clear since 150 ms, but the object itself has to go as well.
    EXPECT_FALSE(flash.exists());
    EXPECT_EQ(h.live("GameDisplayController").tweens, 0);
}

class EffectsCutIn : public EffectsTest {
public:
    // The parameterised casts inherit this, so they too start on floor 1 with Shadow's skills set
    // up.
    void SetUp() override {
        playFloor(1);
        game().skillsController().setupCharSkill("Shadow");
    }
    // Nothing is dimmed at 0; the cut-in raises it to 0.7 in one step and drops it in one step.
    double dimmer() { return display().returnBlackOverlay()->alpha(); }
    engine::Particles& particles() { return h.rt().particles(); }
};

TEST_F(EffectsCutIn, TheCutInDimsTheLevelCastsShowsTheAuraAndGoesHalfASecondLater) {
    startClock();
    display().displayCharSkills(1, false);
    auto lower = h.find("cutInLower");
    auto layer = h.find("particlesSkill");
    auto upper = h.find("cutInUpper");
    ASSERT_TRUE(lower.exists());
    ASSERT_TRUE(upper.exists());
    // The three layers must be direct neighbours, with the particles in the middle: the lines run
    // over the band and title but under the cast figure.
    EXPECT_EQ(stagePlace(layer), stagePlace(lower) + 1);
    EXPECT_EQ(stagePlace(upper), stagePlace(layer) + 1);
    EXPECT_EQ(stagePlace(upper), h.rt().display().stage()->numChildren());
    EXPECT_EQ(dimmer(), 0.7) << "at once";

    auto band = h.find("cutInBG").as<engine::Image>();
    auto title = h.find("cutInTitle").as<engine::Image>();
    EXPECT_EQ(band->parent(), lower);
    EXPECT_EQ(band->path, "hud/skillAnimBG.png");
    EXPECT_EQ(band->height(), 222);
    EXPECT_EQ(band->y, 240);
    EXPECT_EQ(title->parent(), lower);
    EXPECT_EQ(title->path, "hud/skillShadowTitle1.png");
    EXPECT_EQ(title->width(), 291);
    EXPECT_EQ(title->y, 170);
    auto lines = particles().emitter("skillBGLineEmitter");
    ASSERT_TRUE(lines.exists());
    EXPECT_EQ(lines->parent(), layer);
    EXPECT_TRUE(particles().running("skillBGLineEmitter"));
    auto cast = h.find("castSprite");
    ASSERT_TRUE(cast.exists());
    EXPECT_EQ(cast->parent(), upper);
    EXPECT_EQ(cast->x, 155);
    EXPECT_EQ(cast->y, 250);
    EXPECT_EQ(plays("sfx/charging"), 1);
    // The last frame of the cast: the lines are already flying, and the finishing sound must not
    // have come yet.
    at(200 - kFrameMs);
    EXPECT_GT(particles().particleCount("skillBGLineEmitter"), 0);
    EXPECT_EQ(plays("sfx/skillAuraFinish"), 0);

    at(200);  // the cast's end
    EXPECT_EQ(plays("sfx/skillAuraFinish"), 1);
    // Looked up only now, because the aura and the flash are made at the end of the cast. They lie
    // on different layers, the flash below the particles and the aura above them.
    auto aura = h.find("cutInAura").as<engine::Image>();
    auto white = h.find("cutInFlash");
    ASSERT_TRUE(aura.exists());
    EXPECT_EQ(aura->parent(), upper);
    EXPECT_EQ(white->parent(), lower);
    EXPECT_EQ(aura->path, "hud/skillAuraShadow.png");
    EXPECT_EQ(aura->width(), 236);
    EXPECT_EQ(aura->x, 160);
    EXPECT_EQ(aura->y, 240);
    EXPECT_EQ(aura->xScale, 0.1);
    EXPECT_EQ(white->alpha(), 1);
    at(200 + 150);
    EXPECT_EQ(white->alpha(), 0);
    at(200 + 200);
    EXPECT_EQ(aura->alpha(), 1);
    // The aura keeps growing while it fades: fully opaque 200 ms after the cast, at 3.5 times its
    // size and already paler at 300 ms.
    at(200 + 300);
    EXPECT_EQ(aura->xScale, 3.5);
    EXPECT_LT(aura->alpha(), 1);
    EXPECT_EQ(dimmer(), 0.7);
    // The cast's 200 ms and the 500 ms after it make 700; one frame earlier everything must still
    // stand.
    at(700 - kFrameMs);
    EXPECT_TRUE(upper.exists());

    at(700);
    EXPECT_FALSE(lower.exists());
    EXPECT_FALSE(upper.exists());
    EXPECT_EQ(dimmer(), 0) << "at once";
    EXPECT_FALSE(particles().emitter("skillBGLineEmitter").exists());
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 1) << "the cast sheet is disposed, the portrait's kept";
    // A timer left running here could fire into a cut-in that is gone.
    EXPECT_EQ(h.live("HUDSpriteController").timers, 0);
    EXPECT_EQ(h.live("GameDisplayController").timers, 0);
}

TEST_F(EffectsCutIn, RemovingTheCutInEarlyEndsTheCastAndASecondRemovalIsHarmless) {
    display().displayCharSkills(2, true);
    EXPECT_EQ(h.find("cutInTitle").as<engine::Image>()->path, "hud/skillShadowTitle2.png");
    // Well inside the second skill's cast of 400 ms, so the removal has a running cast to stop.
    h.advanceMs(100);
    display().removeCharSkills();
    display().removeCharSkills();
    EXPECT_EQ(dimmer(), 0);
    // Left alone, the cut-in would have been over at 900 ms. Waiting 2000 ms gives a forgotten
    // timer time to show itself.
    h.advanceMs(2000);
    EXPECT_EQ(plays("sfx/skillAuraFinish"), 0);
    EXPECT_FALSE(h.find("cutInAura").exists());
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 1) << "the portrait's alone";
}

// The tutorial's cast shows the same cut-in on the same clock; only the
// action at its end differs: the skill's mark lands on the combo-skill
// tutorial's co-worker in place of the skill, whose charge is left as it was.
struct CastCase {
    // Becomes the name of the test, so letters, digits and underscores only.
    const char* what;
    int n;
    bool tutorial;
    const char* title;
    // The length of the cast alone; the cut-in stays 500 ms longer.
    double castMs;
};

class EffectsCutInCast : public EffectsCutIn, public ::testing::WithParamInterface<CastCase> {
public:
    // Counts the lines equal to the whole text, starting at index from. That index must not lie
    // beyond the end of the log, so it is taken from an earlier mark.
    int logged(std::size_t from, const std::string& line) {
        const auto& lines = h.logLines();
        return static_cast<int>(std::count(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line));
    }
    int uses(std::size_t from, int n) { return logged(from, "SkillsController: useSkill(" + std::to_string(n) + ")"); }
    bool marked() { return h.find("tutSkillMark").exists(); }
    // The tutorial has moved on to the slide that follows the skill's hit.
    bool skillHit() { return game().tutorialController().returnSlideCount() == 2; }
};

TEST_P(EffectsCutInCast, OnlyTheActionAtTheEndOfTheCastDependsOnTheTutorialFlag) {
    const CastCase& c = GetParam();
    // Ten hits charge the first skill and twenty the second.
    for (int i = 0; i < 10 * c.n; ++i) kills().addComboCount(1);
    ASSERT_TRUE(hud().returnPlayerSkillState(c.n));
    if (c.tutorial) {
        run().startTutPhase("comboSkill");
        // The co-worker has to stand there before the cast starts, since the mark at its end lands
        // on him.
        ASSERT_TRUE(h.runUntil([&] { return h.find("tutCoWorker").exists(); }, 40)) << "no tutorial opened";
    }
    // Taken after the charging and the opening of the tutorial, so that only lines written by the
    // cast are counted.
    const auto from = mark();
    startClock();
    display().displayCharSkills(c.n, c.tutorial);
    EXPECT_EQ(h.find("cutInTitle").as<engine::Image>()->path, c.title);
    EXPECT_EQ(h.find("cutInBG").as<engine::Image>()->path, "hud/skillAnimBG.png");
    auto cast = h.find("castSprite");
    ASSERT_TRUE(cast.exists());
    EXPECT_EQ(cast->parent(), h.find("cutInUpper"));
    EXPECT_TRUE(particles().running("skillBGLineEmitter"));
    at(c.castMs - kFrameMs);
    EXPECT_EQ(plays("sfx/skillAuraFinish"), 0);
    at(c.castMs);
    EXPECT_EQ(plays("sfx/skillAuraFinish"), 1);
    EXPECT_TRUE(h.find("cutInAura").exists());
    at(c.castMs + 500 - kFrameMs);
    EXPECT_TRUE(h.find("cutInUpper").exists());
    // Neither action may come early: up to this frame the skill is unused and no mark is shown.
    EXPECT_EQ(uses(from, c.n), 0);
    EXPECT_FALSE(marked());
    at(c.castMs + 500);
    EXPECT_FALSE(h.find("cutInUpper").exists());
    EXPECT_EQ(dimmer(), 0);
    EXPECT_EQ(uses(from, c.n), c.tutorial ? 0 : 1);
    EXPECT_EQ(marked(), c.tutorial);
    h.advanceMs(2000);
    // Counts both skills, so a second use or a use of the wrong skill would show as well.
    EXPECT_EQ(uses(from, 1) + uses(from, 2), c.tutorial ? 0 : 1);
    EXPECT_EQ(skillHit(), c.tutorial);
    if (c.tutorial) {
        // The two slides after the hit, and the floor is back.
        h.tap(160, 100);
        // Sets the two taps apart, one for each slide.
        h.advanceFrames(3);
        h.tap(160, 100);
        ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30));
    }
    EXPECT_TRUE(hud().returnPlayerSkillState(c.n)) << "a cast alone spends no charge";
}

// Each skill runs with and without the tutorial, with the same title and cast length, so the flag
// is the only difference. The cut-in ends at 700 ms for the first skill and at 900 ms for the
// second.
INSTANTIATE_TEST_SUITE_P(Casts, EffectsCutInCast,
                         ::testing::Values(CastCase{"skill1", 1, false, "hud/skillShadowTitle1.png", 200},
                                           CastCase{"skill1Tutorial", 1, true, "hud/skillShadowTitle1.png", 200},
                                           CastCase{"skill2", 2, false, "hud/skillShadowTitle2.png", 400},
                                           CastCase{"skill2Tutorial", 2, true, "hud/skillShadowTitle2.png", 400}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zandrel::testing
