// The floor hold alone: overlapping freezes released in either order resume
// the floor once, a skill cut-in alone restarts only what it stopped, and
// nothing resumes a floor that was won, lost or torn down under a freeze.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/CaseName.h"
#include "game/FloorHold.h"

namespace zandrel::testing {
namespace {

using Reason = FloorHold::Reason;
using Phase = FloorHold::Phase;

// A hold whose hooks write each call down. The hooks capture `this`, so a Recorder must stay where
// it was built: the hooks of a copy would still write to the first one's list. `calls` stands
// before `hold` so that it exists before the hooks can run and outlives them.
struct Recorder {
    std::vector<std::string> calls;
    FloorHold hold{FloorHold::Hooks{
        .freeze = [this](Reason r) { calls.push_back("freeze " + name(r)); },
        .resumeRound = [this] { calls.push_back("resumeRound"); },
        .resumeAfterSkill = [this] { calls.push_back("resumeAfterSkill"); },
    }};
    static std::string name(Reason r) {
        switch (r) {
            case Reason::Pause: return "Pause";
            case Reason::Award: return "Award";
            case Reason::ComboTutorial: return "ComboTutorial";
            case Reason::SkillCast: return "SkillCast";
        }
        // Reached only by a value that is no listed reason. The switch has no default, which lets
        // a compiler warn when a new reason is not named here.
        return "";
    }
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// A script and what must come of it: how often each resume hook ran, and the phase the floor is
// left in. In each row at most one of the two counts is 1.
struct HoldCase {
    const char* what;
    std::function<void(FloorHold&)> script;  // run on a floor being played
    int resumeRounds;
    int skillResumes;
    Phase endPhase;
};

class FloorHoldOverlaps : public ::testing::TestWithParam<HoldCase> {};

// Brings the floor to Playing before the script, since a hold is not taken without a floor.
// Whatever the outcome, no reason may stay held at the end, even on a floor that was won, lost or
// torn down.
TEST_P(FloorHoldOverlaps, ResumeOnceAndOnlyWhilePlayed) {
    const HoldCase& c = GetParam();
    Recorder r;
    r.hold.startFloor();
    r.hold.play();
    c.script(r.hold);
    EXPECT_EQ(r.count("resumeRound"), c.resumeRounds);
    EXPECT_EQ(r.count("resumeAfterSkill"), c.skillResumes);
    EXPECT_EQ(r.hold.phase(), c.endPhase);
    EXPECT_FALSE(r.hold.frozen());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloorHoldOverlaps,
    ::testing::Values(
        HoldCase{"pause alone",
                 [](FloorHold& f) {
                     f.hold(Reason::Pause);
                     f.release(Reason::Pause);
                 },
                 1, 0, Phase::Playing},
        HoldCase{"tutorial and award, award released first",
                 [](FloorHold& f) {
                     // The tutorial still holds the floor after the award's release, so only the
                     // second release resumes it.
                     f.hold(Reason::ComboTutorial);
                     f.hold(Reason::Award);
                     f.release(Reason::Award);
                     f.release(Reason::ComboTutorial);
                 },
                 1, 0, Phase::Playing},
        HoldCase{"tutorial and award, tutorial released first",
                 [](FloorHold& f) {
                     // The same pair the other way round: the resume hangs on the last release,
                     // not on which reason came first.
                     f.hold(Reason::ComboTutorial);
                     f.hold(Reason::Award);
                     f.release(Reason::ComboTutorial);
                     f.release(Reason::Award);
                 },
                 1, 0, Phase::Playing},
        HoldCase{"skill cut-in alone restarts only what it stopped",
                 [](FloorHold& f) {
                     // The cut-in by itself has its own, smaller resume, so the whole round's hook
                     // must stay silent.
                     f.hold(Reason::SkillCast);
                     f.release(Reason::SkillCast);
                 },
                 0, 1, Phase::Playing},
        HoldCase{"award during the skill's restart wait: one whole resume",
                 [](FloorHold& f) {
                     // The skill's release comes while the award still holds, so neither hook runs
                     // then. The award's release brings the whole resume, which stands in for the
                     // skill's own.
                     f.hold(Reason::SkillCast);
                     f.hold(Reason::Award);
                     f.release(Reason::SkillCast);
                     f.release(Reason::Award);
                 },
                 1, 0, Phase::Playing},
        HoldCase{"award closes before the skill's restart",
                 [](FloorHold& f) {
                     // The last reason released is the skill, yet the whole resume is due because
                     // an award froze the floor meanwhile. Choosing the hook by the last reason
                     // alone would give 0 and 1 here instead of 1 and 0.
                     f.hold(Reason::SkillCast);
                     f.hold(Reason::Award);
                     f.release(Reason::Award);
                     f.release(Reason::SkillCast);
                 },
                 1, 0, Phase::Playing},
        HoldCase{"released twice",
                 [](FloorHold& f) {
                     // The second release finds nothing held and must not start the round again.
                     f.hold(Reason::Award);
                     f.release(Reason::Award);
                     f.release(Reason::Award);
                 },
                 1, 0, Phase::Playing},
        HoldCase{"won under the pop-up",
                 [](FloorHold& f) {
                     // A pop-up may close after the floor is decided. Its release clears the hold
                     // but calls no hook, and the phase stays Ended.
                     f.hold(Reason::Award);
                     f.end();
                     f.release(Reason::Award);
                 },
                 0, 0, Phase::Ended},
        HoldCase{"won during the pause board's exit",
                 [](FloorHold& f) {
                     f.hold(Reason::Pause);
                     f.end();
                     f.release(Reason::Pause);
                 },
                 0, 0, Phase::Ended},
        HoldCase{"lost under the pause board",
                 [](FloorHold& f) {
                     f.hold(Reason::Pause);
                     f.lose();
                     f.release(Reason::Pause);
                 },
                 0, 0, Phase::Lost},
        HoldCase{"torn down mid-award",
                 [](FloorHold& f) {
                     // The late release reaches a hold whose floor is gone; a resume here would
                     // restart a round that no longer exists.
                     f.hold(Reason::Award);
                     f.teardown();
                     f.release(Reason::Award);
                 },
                 0, 0, Phase::Gone}),
    CaseName{});

// The freeze hook runs for each newly held reason, even on a floor already frozen, and is told
// which one it is. The repeated Award adds no call.
TEST(FloorHold, EachFreezeRunsItsStopStepsOnce) {
    Recorder r;
    r.hold.startFloor();
    r.hold.play();
    r.hold.hold(Reason::Award);
    r.hold.hold(Reason::Award);
    r.hold.hold(Reason::ComboTutorial);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"freeze Award", "freeze ComboTutorial"}));
}

// A new hold has no floor, its phase being Gone, so the request is dropped: no hook runs and
// nothing is kept for a later floor.
TEST(FloorHold, NoFloorTakesNoHold) {
    Recorder r;
    r.hold.hold(Reason::Pause);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_FALSE(r.hold.frozen());
}

TEST(FloorHold, ANewFloorStartsWithNothingHeld) {
    Recorder r;
    r.hold.startFloor();
    r.hold.play();
    r.hold.hold(Reason::Award);
    r.hold.end();
    // Starting a floor clears what the last one still held, without a release and without a
    // resume.
    r.hold.startFloor();
    EXPECT_FALSE(r.hold.frozen());
    EXPECT_EQ(r.hold.phase(), Phase::Starting);
    // A release meant for the old floor arrives while the new one is starting; it must neither
    // resume it nor keep it from being played.
    r.hold.release(Reason::Award);
    r.hold.play();
    EXPECT_EQ(r.count("resumeRound"), 0) << "the old floor's hold is gone with it";
    EXPECT_TRUE(r.hold.running());
}

// Walks the refused changes of phase: `play` does nothing without a floor or after a loss, `end`
// cannot turn a loss into a win, and `lose` leaves a torn-down floor Gone. A loss before play
// began does count.
TEST(FloorHold, OnlyAStartingFloorIsPlayedAndNothingRevivesALoss) {
    Recorder r;
    r.hold.play();
    EXPECT_EQ(r.hold.phase(), Phase::Gone);
    r.hold.startFloor();
    r.hold.lose();
    r.hold.play();
    r.hold.end();
    EXPECT_EQ(r.hold.phase(), Phase::Lost);
    r.hold.teardown();
    r.hold.lose();
    EXPECT_EQ(r.hold.phase(), Phase::Gone);
}

}  // namespace
}  // namespace zandrel::testing
