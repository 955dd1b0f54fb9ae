// Each of the twelve skills pressed on one scripted clan floor, with
// employees standing with their backs and their faces to the player, one
// hidden, a clan enemy in his hold-blink and a disguised one; what each spawn
// point holds, the kills, the score and the stamina one second after the
// skill is used.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "engine/Sprites.h"
#include "framing/SelectFixture.h"

namespace zandrel::testing {
namespace {

constexpr int kClan = 10;
constexpr int kHidden = 9;
constexpr int kDisguised = 7;
constexpr double kFirstClanRiseMs = 2300;
constexpr double kHiddenDelayMs = 3000;

// One spawn point one second after the skill: "renewed" once killed and
// renewed, else state, facing and mark ("own" for the skill's own mark, "-"
// cleared, "disguise" for the steal-credit mark of another skill).
using Outcomes = std::array<const char*, 10>;

struct SkillCase {
    const char* what;
    const char* character;
    int slot;
    Outcomes points;
    int kills;
    long long score;
    // Stamina given back besides each kill's refill.
    double refill;
};
void PrintTo(const SkillCase& c, std::ostream* os) { *os << c.what; }

class SkillOnTheBoard : public SkillsTest, public ::testing::WithParamInterface<SkillCase> {
public:
    // Floor 4 as the character: points 1 to 8 standing, backs at the odd
    // points and faces at the even ones, point 7 disguised, the clan enemy
    // at point 10 just risen and point 9 renewed to wait hidden with his
    // back turned.
    void seed(const std::string& character, int slot) {
        prepareAs(character);
        if (HasFatalFailure()) return;
        std::vector<double> draws{(9 - 1) / 10.0 + 0.01};  // the clan pick: point 10
        for (int n = 1; n <= 10; ++n) {
            draws.push_back(n % 2 ? kDrawLow : kDrawHigh);
            draws.push_back(n == kClan ? easyDelayDraw(kFirstClanRiseMs) : kDrawLow);
        }
        h.rt().random().script(draws);
        run().startGameScreen(4);
        ASSERT_TRUE(untilRunning());
        ASSERT_EQ(enemy(kClan).enemyType, character == C().CHAR_NAME1 ? "shadowSotongs" : "oldBirds");
        charge(slot);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(untilUp(kClan));
        for (int n = 1; n <= 8; ++n) ASSERT_EQ(enemy(n).state, "up") << n;
        disguiseAsClan(kDisguised, kClan);
        h.rt().random().script({kDrawLow, easyDelayDraw(kHiddenDelayMs)});
        board().respawnEnemy(kHidden);
        ASSERT_EQ(enemy(kHidden).currFacing, "back");
        // Low enough for every refill to count in full.
        hud().adjustStamina(-120);
    }

    std::string outcome(int n, std::uint64_t serialAtPress, const std::string& own) {
        if (serial(n) != serialAtPress) return "renewed";
        std::string mark = markOf(n);
        if (mark == own) mark = "own";
        if (mark == C().SKILLS_TWOFACE1_NAME) mark = "disguise";
        return enemy(n).state + " " + enemy(n).currFacing + " " + mark;
    }
};

TEST_P(SkillOnTheBoard, MarksKillsScoreStaminaAndStatesOneSecondAfterTheSkill) {
    const SkillCase& c = GetParam();
    seed(c.character, c.slot);
    if (HasFatalFailure()) return;
    const std::string own = c.slot == 1 ? skillsModule().returnSkillSlots().skill1
                                        : skillsModule().returnSkillSlots().skill2;
    std::array<std::uint64_t, 10> serials{};
    for (int n = 1; n <= 10; ++n) serials[static_cast<std::size_t>(n - 1)] = serial(n);
    const long long stabs = kills().returnStabCount();
    const long long scoreBefore = score();
    const double lostAtPress = barLost();

    press(c.slot);
    untilUsed(c.slot);
    if (HasFatalFailure()) return;
    // The drain is off from the press until the HUD comes back.
    int drained = hud().returnStaminaDrainOn() ? 1 : 0;
    const double used = h.now();
    while (h.now() - used < 1000 - 1e-6) {
        h.advanceFrames(1);
        drained += hud().returnStaminaDrainOn() ? 1 : 0;
    }

    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("point " + std::to_string(n));
        const std::string got = outcome(n, serials[static_cast<std::size_t>(n - 1)], own);
        EXPECT_EQ(got, c.points[static_cast<std::size_t>(n - 1)]);
        // Every mark of this skill shows its icon; no point keeps an icon without a mark.
        if (got.ends_with(" own")) {
            EXPECT_TRUE(iconShown(n));
        } else if (got.ends_with(" none") || got.ends_with(" -") || got == "renewed") {
            EXPECT_FALSE(iconShown(n));
        }
    }
    EXPECT_EQ(kills().returnStabCount() - stabs, c.kills);
    EXPECT_EQ(score() - scoreBefore, c.score);
    const double refilled = c.refill + c.kills * C().ENEMY_STAB_PLUS_STAMINA;
    EXPECT_NEAR(barLost(), lostAtPress - refilled + drained * C().HUD_STAMINA_DECREASE, 1e-6);
    EXPECT_EQ(kills().returnComboCount(), 0) << "skill kills leave the combo alone";
    // Caught in his hold-blink, the clan enemy never attacks: no ice wall (and,
    // on the Shadow clan's floor, no smoke raising the hidden employee).
    EXPECT_EQ(skills().returnIceWallState(), Wall::Absent);
}

// Points 1 to 10: back, front, back, front, back, front, disguised (back),
// front, hidden (back), clan enemy (front).
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillOnTheBoard,
    ::testing::Values(
        SkillCase{"OldBird1 Reversal", "Old Bird", 1,
                  {"up back none", "up back none", "up back none", "up back none", "up back none", "up back none",
                   "up back disguise", "up back none", "down back none", "up front none"},
                  0, 0, 0},
        SkillCase{"OldBird2 InnerPeace", "Old Bird", 2,
                  {"up back none", "up front none", "up back none", "up front none", "up back none",
                   "up front none", "up back disguise", "up front none", "down back none", "up front none"},
                  0, 0, 30},
        SkillCase{"Shadow1 SmokeBomb", "Shadow", 1,
                  {"down back -", "down front -", "down back -", "down front -", "down back -", "down front -",
                   "up back disguise", "down front -", "down back none", "up front none"},
                  0, 0, 0},
        SkillCase{"Shadow2 ActBlur", "Shadow", 2,
                  {"up back none", "up front own", "up back none", "up front own", "up back none", "up front own",
                   "up back disguise", "up front own", "down back none", "up front none"},
                  0, 0, 0},
        SkillCase{"TwoFace1 StealCredit", "Two-Face", 1,
                  {"up back none", "up front none", "up back none", "up front none", "up back none",
                   "up front none", "up back own", "up front none", "down back none", "up front own"},
                  0, 0, 0},
        SkillCase{"TwoFace2 MultiStab", "Two-Face", 2,
                  {"renewed", "up front none", "renewed", "up front none", "renewed", "up front none", "renewed",
                   "up front none", "down back none", "up front none"},
                  4, 3 * 100 + 600, 0},
        SkillCase{"Pretender1 Stare", "Pretender", 1,
                  {"up back none", "up front none", "up back none", "up front none", "up back none",
                   "up front none", "down back none", "up front none", "down back none", "down front none"},
                  0, 0, 0},
        SkillCase{"Pretender2 FakeCall", "Pretender", 2,
                  {"up back none", "up front none", "up back none", "up front none", "up back none",
                   "up front none", "up back disguise", "up front none", "down back own", "up front none"},
                  0, 0, 0},
        SkillCase{"Bimbo1 LoveForYou", "Bimbo", 1,
                  {"up back none", "renewed", "up back none", "renewed", "up back none", "renewed",
                   "up back disguise", "renewed", "down back none", "up front none"},
                  4, 4 * 300, 0},
        SkillCase{"Bimbo2 DropPen", "Bimbo", 2,
                  {"up back none", "up front none", "up back none", "up front none", "up back none",
                   "up front none", "up back disguise", "up front none", "up front -", "up front none"},
                  0, 0, 0},
        SkillCase{"Hypocrite1 Untouchable", "Hypocrite", 1,
                  {"up back own", "up front own", "up back own", "up front own", "up back own", "up front own",
                   "up back own", "up front own", "down back none", "up front own"},
                  0, 0, 0},
        SkillCase{"Hypocrite2 SowDiscord", "Hypocrite", 2,
                  {"renewed", "renewed", "renewed", "renewed", "renewed", "renewed", "up back disguise", "renewed",
                   "down back none", "up front none"},
                  7, 3 * 100 + 4 * 300, 0}),
    CaseName{});

}  // namespace
}  // namespace zandrel::testing
