// The level screen torn down, as the stage list's back button does it,
// while a skill's steps are still to come: nothing of the skills is left and
// nothing of them acts later.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include "SkillsFixture.h"
#include "game/LevelTeardown.h"
#include "game/SpriteController.h"

namespace zandrel::testing {
namespace {

struct SkillId {
    const char* character;
    int slot;
};

class SkillTeardown : public SkillsTest, public ::testing::WithParamInterface<std::tuple<SkillId, int>> {
public:
    int skillLines() {
        const auto& lines = h.logLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("SkillsController", 0) == 0;
        }));
    }
};

// Floor 4 with its clan enemy at point 6, just risen, and employees standing
// or still hidden around him, backs and faces alternating.
TEST_P(SkillTeardown, NothingOfTheSkillIsLeftOrActsLater) {
    const auto [skill, msAfterUse] = GetParam();
    playAs(skill.character, 4, alternating(), 5);
    if (HasFatalFailure()) return;
    charge(skill.slot);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(untilUp(6));
    press(skill.slot);
    untilUsed(skill.slot);
    if (HasFatalFailure()) return;
    h.advanceMs(msAfterUse);
    const long long stabs = kills().returnStabCount();
    const long long scored = score();

    tearDownLevelAsStageBack(game());
    EXPECT_EQ(h.live("SkillsController").total(), 0);
    const int lines = skillLines();
    h.advanceMs(3000);
    EXPECT_EQ(h.live("SkillsController").total(), 0);
    EXPECT_EQ(skillLines(), lines);
    EXPECT_EQ(kills().returnStabCount(), stabs);
    EXPECT_EQ(score(), scored);
    EXPECT_EQ(phase(), FloorHold::Phase::Gone);
    EXPECT_FALSE(castHeld());
}

const SkillId kSkills[] = {{"Old Bird", 1}, {"Old Bird", 2}, {"Shadow", 1},    {"Shadow", 2},
                           {"Two-Face", 1}, {"Two-Face", 2}, {"Pretender", 1}, {"Pretender", 2},
                           {"Bimbo", 1},    {"Bimbo", 2},    {"Hypocrite", 1}, {"Hypocrite", 2}};

std::string teardownName(const ::testing::TestParamInfo<std::tuple<SkillId, int>>& info) {
    const auto& [skill, ms] = info.param;
    std::string who;
    for (const char* c = skill.character; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) who += *c;
    return who + std::to_string(skill.slot) + "_at" + std::to_string(ms) + "ms";
}

// 100 ms: before every action's first step; 650 ms: after the first ones,
// before the moved boards come back.
INSTANTIATE_TEST_SUITE_P(Moments, SkillTeardown,
                         ::testing::Combine(::testing::ValuesIn(kSkills), ::testing::Values(100, 650)),
                         teardownName);

}  // namespace
}  // namespace zandrel::testing
