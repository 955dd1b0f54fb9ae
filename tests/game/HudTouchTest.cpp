// The HUD's full-screen swipe tracking, which records every touch's x and
// passes the touch on, and the slash trail that follows the finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"

namespace zandrel::testing {
namespace {

// The tests send one touch event per frame and then read what the tracker recorded or which slash
// lines are on the stage. Both recorded positions may be empty: a touch-down fills the start, and
// a later move fills the latest.
class HudTouch : public HudTest {
public:
    HudTouch() : probe(h.rt(), "TouchProbe") {}

    using Xs = HUDController::SwipeXs;
    Xs xs() { return hud().returnHitareaStartEndPos(); }
    void send(const std::string& phase, double x, double y = 300) {
        h.touch(phase, x, y);
        h.advanceFrames(1);
    }
    std::vector<engine::Handle<engine::DisplayObject>> lines() { return h.findAll("slashLine"); }

    // Owns the listening area a test adds, apart from the HUD's own objects.
    engine::Scope probe;
};

TEST_F(HudTouch, TheTrackerRecordsEachPhaseAndPassesEveryTouchOn) {
    playFloor(1);
    // Beneath everything, as the enemies' swipe areas are.
    auto under = probe.newRect({}, 160, 240, 320, 480);
    // At the back, the probe receives only touches that everything above it has let through.
    under->toBack();
    std::vector<std::string> phases;
    probe.onTouch(under, "probe", [&](const engine::TouchEvent& e) {
        phases.push_back(e.phase);
        return engine::Result::Stop;
    });

    send("began", 50, 470);
    EXPECT_EQ(xs().start, 50);
    EXPECT_FALSE(xs().latest);
    send("moved", 80, 470);
    EXPECT_EQ(xs().start, 50);
    EXPECT_EQ(xs().latest, 80);
    send("moved", 120, 470);
    EXPECT_EQ(xs().latest, 120);
    // Lifting the finger clears both positions, unlike a cancelled touch, which leaves them.
    send("ended", 120, 470);
    EXPECT_FALSE(xs().start);
    EXPECT_FALSE(xs().latest);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "moved", "ended"}));

    // After the board has turned an enemy, the next move starts a new measure.
    send("began", 40, 470);
    send("moved", 90, 470);
    // Drops both positions while the finger is still down. The move to 140 then counts as a start,
    // so at 180 the swipe measures 40, not the 140 from the touch-down at 40.
    hud().setHitareaStartEndPos();
    send("moved", 140, 470);
    EXPECT_EQ(xs().start, 140);
    EXPECT_FALSE(xs().latest);
    send("moved", 180, 470);
    EXPECT_EQ(xs().latest, 180);
}

TEST_F(HudTouch, ACancelledSwipeKeepsItsStartButTheNextTouchDownMeasuresAfresh) {
    playFloor(1);
    send("began", 50, 470);
    send("moved", 150, 470);
    send("cancelled", 150, 470);
    EXPECT_EQ(xs().start, 50);
    EXPECT_EQ(xs().latest, 150);
    // With the old 150 kept, this touch-down at 200 would look like a swipe of 50 to the left.
    send("began", 200, 470);
    EXPECT_EQ(xs().start, 200);
    EXPECT_FALSE(xs().latest) << "a tap must not pair with the old swipe's end";

    // A freeze mid-swipe keeps what was recorded and records nothing more.
    send("moved", 230, 470);
    hud().stopUpdateHUD();
    // The tracking is off, so this move leaves 230 as the latest position.
    send("moved", 260, 470);
    EXPECT_EQ(xs().start, 200);
    EXPECT_EQ(xs().latest, 230);
}

TEST_F(HudTouch, EachTouchEventDrawsUpToFiveFadingLinesThatMeetAtTheFinger) {
    // The borders must exist before the swipe, so that the later check can show the lines are
    // placed beneath them.
    game().displayController().createBlackBorders();
    playFloor(1);
    // Seven positions, two more than the trail draws, to show that it stops growing.
    const double xsDrawn[] = {40, 60, 80, 100, 120, 140, 160};
    for (std::size_t i = 0; i < std::size(xsDrawn); ++i) {
        send(i == 0 ? "began" : "moved", xsDrawn[i], 470);
        // Lines of earlier events have faded out within 150 ms.
        std::size_t fresh = 0;
        for (const auto& l : lines()) {
            auto line = l.as<engine::Line>();
            // A line at full alpha comes from the event just sent; older lines have begun to fade.
            if (line->alpha() < 1) continue;
            ++fresh;
            EXPECT_EQ(line->strokeWidth, 5);
            // A line's points are relative to the line itself, so the last one is converted to
            // screen coordinates before it is compared.
            EXPECT_EQ(line->localToContent(line->points.back()).x, xsDrawn[i]) << "ends at the finger";
        }
        // One line for the first event, five for the fifth, and still five for the seventh.
        EXPECT_EQ(fresh, std::min<std::size_t>(i + 1, 5)) << "event " << i;
    }
    auto stage = h.rt().display().stage();
    h.advanceFrames(1);
    EXPECT_EQ(stage->child(stage->numChildren())->name, "borders") << "the covering art stays on top";
    h.advanceMs(150 + kFrameMs);
    EXPECT_TRUE(lines().empty()) << "each line goes when it has faded";

    // The stage holds no lines at this point, so the five counted next all come from this event.
    send("ended", 160, 470);
    EXPECT_EQ(lines().size(), 5u) << "the last event draws its lines too";
    h.advanceMs(150 + kFrameMs);
    send("began", 30, 470);
    EXPECT_EQ(lines().size(), 1u) << "the ended touch emptied the trail";
}

TEST_F(HudTouch, OnABossFloorOnlyTheRefreshAndThePauseButtonStart) {
    prepare();
    run().startGameScreen(6);
    ASSERT_TRUE(h.runUntil([&] { return !run().returnBossType().empty(); }, 30 * 5));
    // Charges the skill directly, so that the refusal checked below is due to the boss floor and
    // not to a missing charge.
    hud().setSkillChargeState(1);
    h.advanceMs(300);
    hud().startUpdateHUD();
    EXPECT_TRUE(hud().returnGamePausable());
    EXPECT_TRUE(refreshes());
    // Several frames, because a sign added anew on each refresh would pile up behind the number.
    h.advanceFrames(3);
    EXPECT_EQ(doneText(), "0%") << "a boss floor has no kill target; one sign, however many frames";
    EXPECT_FALSE(hud().returnPlayerSkillState(1)) << "no skills against a boss";
    EXPECT_FALSE(tracks());
    EXPECT_TRUE(lines().empty());
    hud().stopUpdateHUD();
    EXPECT_FALSE(hud().returnGamePausable());
    EXPECT_FALSE(refreshes());
}

}  // namespace
}  // namespace zandrel::testing
