// Every skill cast as the player meets it: from the main menu into the office
// floor with the character chosen on the ring, a combo that lights the skill
// and a press on its button. The cast sprite plays its sheet's frames, the
// aura comes at the cast's end, the skill is used 500 ms later, and the floor
// comes back 500 ms after the skill has given the board back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/Sprites.h"
#include "framing/SelectFixture.h"
#include "game/HUDController.h"
#include "game/KillsController.h"

namespace zandrel::testing {
namespace {

// One parameterised test takes each character's two skills through the same road. playOfficeAs
// works the menus by touch until the floor runs, combo counts light the button, and the press
// becomes time zero. The test then steps frame by frame, noting each change of sheet frame, the
// aura's sound and the skill's log line. Expected times go through onFrames first, because events
// can only be seen on whole frames of the clock.
constexpr double kFrameMs = 1000.0 / 30;

// One skill's expected cast. castMs covers all passes together: 4 frames in 2 passes over 400 ms
// is 50 ms a frame. slot is 1 or 2, and resumeMs is 0 where the board comes back at once.
struct CastCase {
    const char* what;
    const char* character;
    int slot;
    const char* sheet;
    int frames;
    int passes;
    double castMs;
    // From the skill to the board given back.
    double resumeMs;
};
// Found by googletest through the argument's namespace, so it must stay beside CastCase; a failure
// then prints the case's name.
void PrintTo(const CastCase& c, std::ostream* os) { *os << c.what; }

class CastFromMenu : public SelectTest, public ::testing::WithParamInterface<CastCase> {
protected:
    // Start-up to the office floor under way, played as the character.
    void playOfficeAs(const std::string& character) {
        // A fatal failure inside a helper leaves only that helper, hence the check here and again
        // in the test after this method returns.
        game().start();
        untilMenuSettled();
        if (HasFatalFailure()) return;
        // Written before the start tap, so that the ring already opens with these lock states.
        for (std::size_t clan = 0; clan < 6; ++clan) record().CHARLOCKSTATE.at(clan) = 1;
        settleTutorials(record());
        h.tap(160, 205);  // start
        h.advanceMs(2000);
        // The centre is checked before each tap, so a character already there costs none; the
        // bound of 7 ends the search if the name never comes up.
        for (int i = 0; i < 7 && atCentre() != character; ++i) {
            tapAt(kRightArrow);
            h.advanceMs(600);
        }
        ASSERT_EQ(atCentre(), character);
        tapAt(kSelectBtn);
        h.tap(160, modeButtonY(0));  // easy
        h.advanceMs(600);
        h.tap(277, stageRowY(1) - 2);  // the office
        ASSERT_TRUE(tapStoryOn(h)) << "the opening story never took a touch";
        ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 20)) << "floor 1 never began";
    }

    // Counts from the start of the recording, matching on the beginning of the path.
    int auraCues() {
        int n = 0;
        for (const auto& c : h.rt().audio().recorder()->callsOf("play")) n += c.path.rfind("sfx/skillAuraFinish", 0) == 0;
        return n;
    }
    // Compares whole log lines, so one slot's use is never counted for the other.
    int uses(int slot) {
        const std::string line = "SkillsController: useSkill(" + std::to_string(slot) + ")";
        return static_cast<int>(std::count(h.logLines().begin(), h.logLines().end(), line));
    }
    // Rounds up to the next frame: 275 ms is 8.25 frames, so 9 frames or 300 ms. The 1e-9 keeps an
    // exact 200 ms at 6 frames despite floating-point error.
    static double onFrames(double ms) { return std::ceil(ms / kFrameMs - 1e-9) * kFrameMs; }
};

TEST_P(CastFromMenu, ALitButtonCastsTheFramesThenTheAuraThenTheSkill) {
    const CastCase& c = GetParam();
    playOfficeAs(c.character);
    if (HasFatalFailure()) return;
    KillsController& kills = game().killsController();
    // Ten counts light the first skill and twenty the second.
    for (int i = 0; i < 10 * c.slot; ++i) kills.addComboCount(1);
    h.advanceMs(300);  // the lit icon has grown in
    ASSERT_TRUE(game().hudController().returnPlayerSkillState(c.slot));

    h.touch("began", c.slot == 1 ? 190 : 265, 441);
    h.advanceFrames(1);
    // Read after the frame that handles the touch; every later time is measured from here.
    const double pressed = h.now();
    auto cast = h.find("castSprite").as<engine::Sprite>();
    ASSERT_TRUE(cast.exists());
    EXPECT_EQ(h.rt().sprites().imagePath(cast->sheetId), std::string("spritesheets/skills/") + c.sheet);
    EXPECT_EQ(cast->parent(), h.find("cutInUpper"));
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 2) << "the portrait's and the cast's";

    // Seeded with the first frame, as the loop adds only changes. A second pass still shows, since
    // going from 4 back to 1 is a change.
    std::vector<int> shown{cast->sheetFrame};
    double auraAt = -1, usedAt = -1;
    // If the skill is never used the loop stops after 3000 ms and usedAt stays -1, which fails the
    // timing check below.
    while (usedAt < 0 && h.now() - pressed < 3000) {
        h.advanceFrames(1);
        if (cast.exists() && cast->sheetFrame != shown.back()) shown.push_back(cast->sheetFrame);
        if (auraAt < 0 && auraCues() == 1) {
            auraAt = h.now() - pressed;
            EXPECT_TRUE(h.find("cutInAura").exists());
            EXPECT_TRUE(cast.exists()) << "the cast stays under its aura";
        }
        if (uses(c.slot) == 1) usedAt = h.now() - pressed;
    }
    std::vector<int> expected;
    for (int pass = 0; pass < c.passes; ++pass)
        for (int f = 1; f <= c.frames; ++f) expected.push_back(f);
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(auraAt, onFrames(c.castMs), 1e-6);
    // 500 ms is exactly 15 frames, so no further rounding is needed.
    EXPECT_NEAR(usedAt, auraAt + 500, 1e-6);
    EXPECT_EQ(uses(3 - c.slot), 0);
    EXPECT_EQ(auraCues(), 1);
    EXPECT_FALSE(cast.exists());
    EXPECT_FALSE(h.find("cutInUpper").exists());
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 1) << "the portrait's alone";

    ASSERT_TRUE(h.runUntil([&] { return run().floorHold().running(); }, 30 * 2));
    // Rounded once over the whole sum: Shadow1 is used at 700 ms, and 700 + 750 + 500 = 1950 ms
    // lands on frame 59, about 1967 ms.
    EXPECT_NEAR(h.now() - pressed, onFrames(usedAt + c.resumeMs + 500), 1e-6)
        << "the floor comes back 500 ms after the skill gives the board back";
}

// 275 is the only castMs that falls between frames, and a resumeMs of 750 ends on a half frame;
// these rows exercise the rounding.
INSTANTIATE_TEST_SUITE_P(
    Casts, CastFromMenu,
    ::testing::Values(CastCase{"OldBird1", "Old Bird", 1, "oldBirdSkill1.png", 5, 1, 275, 0},
                      CastCase{"Shadow1", "Shadow", 1, "shadowSkill1.png", 4, 1, 200, 750},
                      CastCase{"TwoFace1", "Two-Face", 1, "twoFaceSkill1.png", 4, 2, 400, 0},
                      CastCase{"Pretender1", "Pretender", 1, "pretenderSkill1.png", 4, 2, 400, 750},
                      CastCase{"Bimbo1", "Bimbo", 1, "bimboSkill1.png", 4, 1, 400, 0},
                      CastCase{"Hypocrite1", "Hypocrite", 1, "hypocriteSkill1.png", 5, 1, 400, 0},
                      CastCase{"OldBird2", "Old Bird", 2, "oldBirdSkill2.png", 4, 2, 400, 600},
                      CastCase{"Shadow2", "Shadow", 2, "shadowSkill2.png", 4, 1, 400, 0},
                      CastCase{"TwoFace2", "Two-Face", 2, "twoFaceSkill2.png", 4, 2, 300, 0},
                      CastCase{"Pretender2", "Pretender", 2, "pretenderSkill2.png", 4, 2, 600, 0},
                      CastCase{"Bimbo2", "Bimbo", 2, "bimboSkill2.png", 4, 2, 600, 750},
                      CastCase{"Hypocrite2", "Hypocrite", 2, "hypocriteSkill2.png", 4, 1, 400, 0}),
    CaseName{});

}  // namespace
}  // namespace zandrel::testing
