// The combo-skill tutorial over Shadow's frozen floor: the skill button
// takes the first touch, even during the entrance, and casts skill 1 in its
// tutorial form, which neither holds the floor for a cast nor uses the
// skill; the mark lands on the co-worker, who sinks away; two slides later
// the floor comes back with a fresh board and skill 1 still charged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TutorialFixture.h"

namespace zandrel::testing {
namespace {

constexpr double kFrame = 1000.0 / 30;
constexpr double kSkillBtnX = 190, kSkillBtnY = 444;
// Shadow's first cast: its 200 ms, then the aura's 500 ms.
constexpr double kCutInMs = 700;

class TutorialCombo : public TutorialTest {
public:
    bool logged(const std::string& prefix) {
        const auto& lines = h.logLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    bool held() { return run().floorHold().held(FloorHold::Reason::ComboTutorial); }
};

TEST_F(TutorialCombo, TheSkillHitsTheCoWorkerAndTheFloorComesBackWithSkillOneCharged) {
    openComboTutorial();
    if (HasFatalFailure()) return;
    auto coWorker = standing();
    ASSERT_TRUE(coWorker.exists());
    EXPECT_EQ(sprites().frame(coWorker), 6) << "his back";
    EXPECT_EQ(coWorker->alpha(), 1);
    EXPECT_FALSE(named("tutHitarea")->isVisible);
    EXPECT_FALSE(named("tutContinue")->isVisible);
    EXPECT_FALSE(hand().exists()) << "no hand in this one";

    // The button takes the touch's first phase during the entrance.
    until(h.now(), 300);
    EXPECT_EQ(coWorker->y, 280) << "he has hopped";
    EXPECT_EQ(named("tutSkillBtn")->alpha(), 1);
    h.touch("began", kSkillBtnX, kSkillBtnY);
    h.advanceFrames(1);
    const double cast = h.now();
    EXPECT_TRUE(h.find("cutInUpper").exists());
    for (const char* name : {"tutSlide", "tutSkillBtn", "tutSkillIcon"}) EXPECT_EQ(named(name)->alpha(), 0) << name;
    EXPECT_FALSE(run().floorHold().held(FloorHold::Reason::SkillCast)) << "the tutorial's cast holds no floor";
    h.touch("ended", kSkillBtnX, kSkillBtnY);
    h.advanceFrames(1);

    until(cast, kCutInMs);
    EXPECT_FALSE(h.find("cutInUpper").exists());
    auto mark = h.find("tutSkillMark").as<engine::Image>();
    ASSERT_TRUE(mark.exists());
    EXPECT_EQ(mark->path, "inGame/skillIcons/smokeBomb.png");
    EXPECT_EQ(mark->x, 160);
    EXPECT_EQ(mark->y, 230);
    EXPECT_NE(mark->parent(), layer()) << "the mark lies above the tutorial";
    until(cast, kCutInMs + 600);
    EXPECT_EQ(coWorker->y, 320) << "half way down";
    EXPECT_EQ(tutorials().returnSlideCount(), 1) << "slide 1 settled and armed meanwhile";
    until(cast, kCutInMs + 700);
    EXPECT_FALSE(mark.exists());
    EXPECT_FALSE(coWorker.exists()) << "he went with the enemy sheets";
    EXPECT_EQ(h.live("SpriteController").sheets, 0);
    EXPECT_EQ(tutorials().returnSlideCount(), 2);
    EXPECT_EQ(slidePath(), "tutorial/tut6_2.png");
    EXPECT_TRUE(named("tutHitarea")->isVisible);
    EXPECT_TRUE(named("tutContinue")->isVisible);

    tapHitarea();
    EXPECT_EQ(slidePath(), "tutorial/tut6_3.png");
    h.advanceMs(100);
    EXPECT_EQ(named("tutPauseBtn")->alpha(), 1);
    EXPECT_EQ(named("tutSkillBtn")->alpha(), 0);
    EXPECT_TRUE(held());
    EXPECT_EQ(saved().FLAGTUTCOMBOSKILL, 0);

    tapHitarea();
    const double exit = h.now();
    until(exit, 500 - kFrame);
    EXPECT_TRUE(held());
    until(exit, 500);
    EXPECT_FALSE(layer().exists());
    EXPECT_FALSE(held());
    EXPECT_TRUE(run().floorHold().running());
    EXPECT_EQ(board().returnEnemyRecordCount(), 10) << "a fresh board";
    EXPECT_EQ(saved().FLAGTUTCOMBOSKILL, 1);
    EXPECT_TRUE(hud().returnPlayerSkillState(1)) << "skill 1 is still charged";
    EXPECT_FALSE(logged("SkillsController: ")) << "no skill was used";
    expectNothingLeft();
}

// The touch that fires the skill never reaches the hit area, however long
// the finger stays down.
TEST_F(TutorialCombo, TheSkillButtonsTouchEndsOnNothingEvenOnceSlideTwoListens) {
    openComboTutorial();
    if (HasFatalFailure()) return;
    h.advanceMs(1200);
    h.touch("began", kSkillBtnX, kSkillBtnY);
    h.advanceFrames(1);
    ASSERT_TRUE(h.runUntil([&] { return tutorials().returnSlideCount() == 2; }, 60));
    h.touch("ended", kSkillBtnX, kSkillBtnY);
    h.advanceFrames(3);
    EXPECT_EQ(tutorials().returnSlideCount(), 2);
    EXPECT_EQ(slidePath(), "tutorial/tut6_2.png");
    tapHitarea();
    EXPECT_EQ(tutorials().returnSlideCount(), 3) << "the next touch is a tap again";
}

}  // namespace
}  // namespace zandrel::testing
