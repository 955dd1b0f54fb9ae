// The cast sheet slot of the HUD sprite module: one cast sheet at a time, a
// cast cut short fires nothing later and leaves the portrait's sheet alone,
// and ids without casts load nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "EffectsFixture.h"
#include "engine/Sprites.h"
#include "game/HUDSpriteController.h"
#include "game/SkillsController.h"

namespace zandrel::testing {
namespace {

// Drives skill casts through the skills controller or straight through the display and sprite
// controllers, then judges them by what they leave: log lines for skills used, sounds for auras,
// live counts for sheets, sprites and timers. SetUp plays a floor and sets up Shadow's skills, so
// each test starts with a portrait on the HUD and its one sheet loaded. The parameterised suites
// below build on this fixture, one varying when and how a cast is cut short, the other the
// character id.
class CastSlots : public EffectsTest {
public:
    void SetUp() override {
        playFloor(1);
        game().skillsController().setupCharSkill("Shadow");
    }
    HUDSpriteController& sprites() { return game().hudSpriteController(); }
    // Counts log lines equal to the whole text, so a change to that message makes every count 0
    // and the checks for no use pass emptily.
    int uses(int slot) {
        const std::string line = "SkillsController: useSkill(" + std::to_string(slot) + ")";
        return static_cast<int>(std::count(h.logLines().begin(), h.logLines().end(), line));
    }
    int auraCues() { return plays("sfx/skillAuraFinish"); }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void untilAura() { ASSERT_TRUE(h.runUntil([&] { return h.find("cutInAura").exists(); }, 60)); }
    // Looks the sprite up by name, and successive casts share that name. A test that needs the
    // earlier sprite must keep its handle before the next one is made.
    engine::Handle<engine::Sprite> castSprite() { return h.find("castSprite").as<engine::Sprite>(); }
};

TEST_F(CastSlots, ASecondCutInReplacesTheFirstCastAndOnlyItsSkillIsUsed) {
    game().skillsController().showSkillAnim(1);
    auto first = castSprite();
    h.advanceMs(100);
    display().displayCharSkills(2, false);
    auto second = castSprite();
    EXPECT_FALSE(first.exists());
    ASSERT_TRUE(second.exists());
    EXPECT_EQ(h.rt().sprites().imagePath(second->sheetId), "spritesheets/skills/shadowSkill2.png");
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 2) << "the portrait's and one cast's";
    // Long enough for both casts to have run out, so a leftover timer of the first would show as a
    // second aura or a use of skill 1.
    h.advanceMs(3000);
    EXPECT_EQ(auraCues(), 1);
    EXPECT_EQ(uses(1), 0);
    EXPECT_EQ(uses(2), 1);
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 1);
}

// After the aura the first cast's skill is only 500 ms away; a cast sprite
// made then takes the slot, and the first cast's skill never comes.
TEST_F(CastSlots, ACastSpriteMadeWhileACastSheetIsHeldDisposesItWithItsPendingSkill) {
    game().skillsController().showSkillAnim(1);
    auto first = castSprite();
    untilAura();
    auto second = sprites().createSkill2Sprites("Shadow");
    EXPECT_FALSE(first.exists());
    ASSERT_TRUE(second.exists());
    EXPECT_EQ(second->name, "castSprite");
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 2);
    // Well past the 500 ms the first cast still had to go.
    h.advanceMs(2000);
    EXPECT_EQ(uses(1), 0);
    EXPECT_TRUE(second.exists()) << "held until the slot is emptied";
    sprites().removeCharSkillSpriteSheet();
    // The second call meets an empty slot and must not take the portrait's sheet instead: the
    // count stays at 1.
    sprites().removeCharSkillSpriteSheet();
    EXPECT_FALSE(second.exists());
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 1);
}

// When the cut-in goes, and which way.
enum class Moment { At100ms, AtTheAura, After250ms };
enum class Way { RemoveCutIn, TearDownLevel };

class CastCutShort : public CastSlots, public ::testing::WithParamInterface<std::tuple<Moment, Way>> {};

TEST_P(CastCutShort, NothingFiresLaterAndThePortraitSheetIsAllThatIsLeft) {
    const auto [moment, way] = GetParam();
    // Taken before the cast, so the counts at the end are compared with the portrait's own.
    const engine::LiveCounts portraitAlone = h.live("HUDSpriteController");
    ASSERT_EQ(portraitAlone.sheets, 1);
    game().skillsController().showSkillAnim(1);
    if (moment == Moment::At100ms) {
        h.advanceMs(100);
    } else {
        untilAura();
        // 250 ms after the aura falls inside the 500 ms wait for the skill, so the cut comes with
        // that use still pending.
        if (moment == Moment::After250ms) h.advanceMs(250);
    }
    // Read before the removal, since the aura has already sounded in two of the three moments;
    // only a later cue counts as a failure.
    const int aurasBefore = auraCues();
    if (way == Way::RemoveCutIn)
        display().removeCharSkills();
    else
        display().removeLiftTransit();
    EXPECT_FALSE(h.find("cutInUpper").exists());
    EXPECT_FALSE(castSprite().exists());

    h.advanceMs(3000);
    EXPECT_EQ(auraCues(), aurasBefore);
    EXPECT_EQ(aurasBefore, moment == Moment::At100ms ? 0 : 1);
    EXPECT_EQ(uses(1), 0);
    const engine::LiveCounts left = h.live("HUDSpriteController");
    EXPECT_EQ(left.sheets, portraitAlone.sheets);
    EXPECT_EQ(left.sprites, portraitAlone.sprites);
    EXPECT_EQ(left.objects, portraitAlone.objects);
    EXPECT_EQ(left.timers, 0);
    EXPECT_EQ(left.listeners, 0);
    // With the HUD gone the portrait's share must go too, which brings the total to 0.
    display().removeHUD();
    EXPECT_EQ(h.live("HUDSpriteController").total(), 0);
}

// Indexed by the enumerator's value, so both arrays must keep the order of their enums.
const char* const kMoments[] = {"At100ms", "AtTheAura", "After250ms"};
const char* const kWays[] = {"RemoveCutIn", "TearDownLevel"};
// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the enums' namespace.
void PrintTo(Moment m, std::ostream* os) { *os << kMoments[static_cast<int>(m)]; }
void PrintTo(Way w, std::ostream* os) { *os << kWays[static_cast<int>(w)]; }

// Gives suffixes such as AtTheAura_RemoveCutIn; they must be unique and hold only letters, digits
// and underscores.
std::string removalName(const ::testing::TestParamInfo<std::tuple<Moment, Way>>& info) {
    return std::string(kMoments[static_cast<int>(std::get<0>(info.param))]) + "_" +
           kWays[static_cast<int>(std::get<1>(info.param))];
}

// Three moments by two ways make six tests.
INSTANTIATE_TEST_SUITE_P(Removals, CastCutShort,
                         ::testing::Combine(::testing::Values(Moment::At100ms, Moment::AtTheAura, Moment::After250ms),
                                            ::testing::Values(Way::RemoveCutIn, Way::TearDownLevel)),
                         removalName);

// Ids without a cast: the seventh character, an unknown one and none.
struct NoCastCase {
    const char* what;
    // Turned into a std::string by the test, so it must not be null.
    const char* id;
};

class NoCast : public CastSlots, public ::testing::WithParamInterface<NoCastCase> {};

TEST_P(NoCast, LoadsNothingGivesNoSpriteAndLeavesTheHeldSheetsAlone) {
    const std::string id = GetParam().id;
    game().skillsController().showSkillAnim(1);
    auto held = castSprite();
    // The held cast may already have sounded its charge, so the check is against this count and
    // not 0.
    const int charges = plays("sfx/charging");
    // Wrapping each lambda in std::function gives the list one element type, which requires the
    // three makers to return the same handle type.
    for (const auto& make : {std::function([&] { return sprites().createSkill1Sprites(id); }),
                             std::function([&] { return sprites().createSkill2Sprites(id); }),
                             std::function([&] { return sprites().createPortraitSprites(id); })}) {
        auto sprite = make();
        EXPECT_FALSE(sprite.exists());
        // Called with the empty handle on purpose: it must neither start a charge nor disturb the
        // held cast.
        sprites().animCharSkillSprites(sprite, false);
    }
    EXPECT_EQ(h.live("HUDSpriteController").sheets, 2) << "the portrait's and the held cast's";
    EXPECT_TRUE(held.exists());
    EXPECT_TRUE(hud().returnHudDisplay().portrait.exists());
    EXPECT_EQ(plays("sfx/charging"), charges) << "no sprite, no cast";
    h.advanceMs(1000);
    EXPECT_EQ(uses(1), 1) << "the held cast goes on to its skill";
}

INSTANTIATE_TEST_SUITE_P(Ids, NoCast,
                         ::testing::Values(NoCastCase{"seventh", "Infected"}, NoCastCase{"unknown", "Nobody"},
                                           NoCastCase{"none", ""}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zandrel::testing
