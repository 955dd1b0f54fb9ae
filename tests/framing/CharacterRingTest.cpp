// The character ring on the virtual clock: its intro spin, drags, coasts,
// snaps and arrows, and what the card settling in front shows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SelectFixture.h"
#include "framing/CharacterRing.h"

namespace zandrel::testing {
namespace {

using Moves = std::vector<double>;

// n must not be negative, since the cast would turn it into a huge size.
Moves repeat(double v, int n) { return Moves(static_cast<std::size_t>(n), v); }
Moves join(std::initializer_list<Moves> parts) {
    Moves out;
    for (const Moves& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The intro spin's coast, one step a frame, then its one step of 0 and the
// frame that stops it.
const Moves kIntroCoast =
    join({{20, 20, 18, 16, 14, 13, 11, 10, 9, 8, 7, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2}, repeat(1, 7), {0, 0}});

// Takes the start of the virtual clock as a parameter, so that a derived fixture can run the same
// ring from other readings.
class RingTest : public SelectTest {
protected:
    explicit RingTest(double startMs = 10000) : SelectTest(startMs) {}

    // The ASSERT leaves only this helper when it fails; the calling test carries on.
    void openSettled() {
        openFromMenu();
        settle();
        ASSERT_EQ(atCentre(), "Shadow");
    }
    // Lines the next frame up with a whole millisecond, so that a press and
    // a release three frames apart are exactly 100 ms apart.
    void alignToWholeMs() {
        while ((h.rt().nowTicks() + engine::kTicksPerFrame) % engine::kTicksPerMs != 0) h.advanceFrames(1);
    }
    // Presses a button and returns the ring's moves from the release frame on.
    Moves pressAndRun(Point2 p) {
        // No frame runs between "ended" and runRing(), so the first move in the result belongs to
        // the release frame itself.
        h.touch("began", p.x, p.y);
        h.advanceFrames(1);
        h.touch("ended", p.x, p.y);
        return runRing();
    }
    // Checked while the ring turns, this catches a card that ran past an end of the loop without
    // being brought round to the other.
    bool allCardsOnTheLoop() {
        for (double x : ringXs())
            if (x < kRingLeft || x > kRingRight) return false;
        return true;
    }
};

class IntroSpin : public RingTest, public ::testing::WithParamInterface<double> {
protected:
    // The clock has to be set before the screen opens, so the parameter goes in through the
    // constructor.
    IntroSpin() : RingTest(GetParam()) {}
};

TEST_P(IntroSpin, TurnsTheRingOnceAndEndsWithShadowInFront) {
    select().characterScreen();
    const auto before = ringXs();
    // Five frames are about 167 ms; the sixth reaches 200.
    h.advanceFrames(5);
    EXPECT_EQ(ringXs(), before) << "nothing moves before 200 ms";
    const Moves moves = runRing();
    EXPECT_EQ(moves, join({kIntroCoast, repeat(1, 11)}));
    // The coast covers 199 points and the snap the last 11. Seven cards 30 points apart make a
    // loop of 210, so each card ends where it began.
    EXPECT_EQ(sum(moves), 210);
    EXPECT_EQ(cardX("Shadow"), 160);
    EXPECT_EQ(frontCard(), "Shadow");
    EXPECT_EQ(h.find("card:Shadow")->xScale, 1);
}

INSTANTIATE_TEST_SUITE_P(StartClocks, IntroSpin, ::testing::Values(10000.0, 0.0, 7777.0),
                         [](const auto& info) { return "StartAt" + std::to_string(static_cast<int>(info.param)); });

// One release: where the drag starts, how far it goes, with negative values leftwards, and the
// signed coast expected after it.
struct Release {
    const char* what;
    double from, travel;
    double coast;  // the coast's whole distance; 0: no coast, the ring snaps
};

class ReleaseSpeed : public RingTest, public ::testing::WithParamInterface<Release> {};

TEST_P(ReleaseSpeed, CoastsOnlyAboveSevenTenthsAndFurtherLeftwards) {
    openSettled();
    // The limit itself must not coast, so timing has to be exact: 70 points in 100 ms are 0.7, but
    // the same 70 in 99 ms would be 0.707 and pass it.
    alignToWholeMs();
    dragRing(GetParam().from, GetParam().travel, 3);  // released after exactly 100 ms
    const Moves moves = runRing();
    ASSERT_FALSE(moves.empty());
    if (GetParam().coast == 0) {
        for (double m : moves) EXPECT_LE(std::abs(m), 1) << "a snap moves one point a frame";
    } else {
        // The coast ends with a step of 0. The moves before it are the coast, and those after it
        // belong to the snap, which is left out of the sum.
        const auto stop = std::find(moves.begin(), moves.end(), 0.0);
        ASSERT_NE(stop, moves.end());
        EXPECT_EQ(sum(Moves(moves.begin(), stop)), GetParam().coast);
        EXPECT_EQ(std::abs(moves.front()), 20) << "the first coast frame takes the clamp";
    }
    EXPECT_NE(atCentre(), "");
    EXPECT_EQ(frontCard(), atCentre());
}

INSTANTIATE_TEST_SUITE_P(Speeds, ReleaseSpeed,
                         ::testing::Values(Release{"0.71 right", 100, 71, 190}, Release{"0.71 left", 200, -71, -230},
                                           Release{"exactly 0.7", 100, 70, 0},
                                           Release{"exactly 0.7 left", 200, -70, 0}),
                         CaseName());

TEST_F(RingTest, SlowDragSnapsOnInTheSpinsDirection) {
    openSettled();
    dragRing(100, 5, 10);
    h.advanceFrames(0);
    EXPECT_EQ(cardX("Shadow"), 165);
    const Moves moves = runRing();
    // Shadow stands 5 points right of the centre, but the ring does not turn back. It goes on
    // rightwards for the other 25 of the 30 points between cards, which brings Infected to the
    // centre.
    EXPECT_EQ(moves, repeat(1, 25));
    EXPECT_EQ(atCentre(), "Infected");
    EXPECT_EQ(frontCard(), "Infected");
    EXPECT_EQ(select().returnCharSelected(), "Infected");
}

// Shared by two suites. Arrow compares moves as the full list, while ArrowWhileCoasting reads only
// the first entry, as the direction of the snap, and does not use front.
struct ArrowCase {
    const char* what;
    Point2 arrow;
    Moves moves;
    std::string front;
};

class Arrow : public RingTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrow, OnASettledRingBringsTheNeighbourToTheFront) {
    openSettled();
    // A press gives one step of 20, a step of 0 and ten steps of 1: 30 points, exactly one card.
    // The left arrow turns the ring to the right and the right arrow to the left.
    EXPECT_EQ(pressAndRun(GetParam().arrow), GetParam().moves);
    EXPECT_EQ(atCentre(), GetParam().front);
    EXPECT_EQ(frontCard(), GetParam().front);
    EXPECT_EQ(select().returnCharSelected(), GetParam().front);
}

INSTANTIATE_TEST_SUITE_P(Arrows, Arrow,
                         ::testing::Values(ArrowCase{"left", kLeftArrow, join({{20, 0}, repeat(1, 10)}), "Infected"},
                                           ArrowCase{"right", kRightArrow, join({{-20, 0}, repeat(-1, 10)}),
                                                     "Old Bird"}),
                         CaseName());

class ArrowWhileCoasting : public RingTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowWhileCoasting, ReplacesTheSpeedAndSnapsInTheArrowsWay) {
    openFromMenu();  // the intro spin is still coasting right
    const Moves moves = pressAndRun(GetParam().arrow);
    ASSERT_GT(moves.size(), 3u);
    const double way = GetParam().moves.front();
    EXPECT_EQ(moves[1], 0) << "the coast has stopped within two frames";
    // From the third frame on there are only single steps in the arrow's direction, so nothing of
    // the old coast is left, even when the arrow points against it.
    for (std::size_t i = 2; i < moves.size(); ++i) EXPECT_EQ(moves[i], way) << "frame " << i;
    EXPECT_NE(atCentre(), "");
    EXPECT_EQ(frontCard(), atCentre());
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowWhileCoasting,
                         ::testing::Values(ArrowCase{"left", kLeftArrow, {1}, ""},
                                           ArrowCase{"right", kRightArrow, {-1}, ""}),
                         CaseName());

struct SlideIn {
    const char* what;
    bool afterDragThatLeftTheArea;
};

class DragWithoutBegan : public RingTest, public ::testing::WithParamInterface<SlideIn> {};

TEST_P(DragWithoutBegan, ATouchSlidingInTurnsTheRingByItsOwnTravel) {
    openSettled();
    // Leaves a drag unfinished on purpose: its "ended" falls outside the area, so the ring still
    // has that drag's state when the next touch arrives.
    if (GetParam().afterDragThatLeftTheArea) {
        h.touch("began", 100, kDragY);
        h.advanceFrames(1);
        h.touch("moved", 120, kDragY);
        h.advanceFrames(1);
        h.touch("moved", 300, 300);
        h.advanceFrames(1);
        h.touch("ended", 300, 300);  // the drag area never hears of it
        h.advanceFrames(1);
    }
    // A touch that begins below the drag area and slides onto it.
    h.touch("began", 300, 300);
    h.advanceFrames(1);
    h.touch("moved", 300, 260);
    h.advanceFrames(1);
    const double before = cardX("Shadow");
    double travel = 0;
    // The first move onto the area only sets the starting point, and 300 to 280 to 260 then gives
    // -40. Measured from the earlier drag's last position, 120, the first step alone would turn
    // the ring by 180.
    for (double x : {300.0, 280.0, 260.0}) {
        const double was = cardX("Shadow");
        h.touch("moved", x, 230);
        h.advanceFrames(1);
        // ringDelta is used instead of a plain difference, which would be wrong by a whole loop if
        // Shadow went round an end.
        travel += ringDelta(was, cardX("Shadow"));
        EXPECT_TRUE(allCardsOnTheLoop());
    }
    EXPECT_EQ(travel, -40) << "from " << before;
    h.touch("ended", 260, 230);
    // 120 frames are 4 seconds, and the loop is checked in each of them, including the snap after
    // the release.
    for (int i = 0; i < 120; ++i) {
        h.advanceFrames(1);
        ASSERT_TRUE(allCardsOnTheLoop());
    }
    EXPECT_NE(atCentre(), "");
    EXPECT_EQ(frontCard(), atCentre());
}

INSTANTIATE_TEST_SUITE_P(Touches, DragWithoutBegan,
                         ::testing::Values(SlideIn{"fresh", false}, SlideIn{"after a drag that left", true}),
                         CaseName());

// A press and a release with the same clock reading, so the elapsed time is 0 and travel divided
// by time gives no usable speed: 0 / 0 at rest, 30 / 0 when moved.
struct Instant {
    const char* what;
    bool whileCoasting;
    double travel;
};

class InstantRelease : public RingTest, public ::testing::WithParamInterface<Instant> {};

TEST_P(InstantRelease, ReleaseAtThePressInstantSnapsAndSettles) {
    openFromMenu();
    if (!GetParam().whileCoasting) settle();
    h.touch("began", 150, kDragY);
    h.touch("ended", 150 + GetParam().travel, kDragY);  // same frame, same clock reading
    const Moves moves = runRing(200);
    // Each step must stay within the snap's single point, so neither the missing speed nor the
    // coast that was under way may carry the ring on.
    for (double m : moves) EXPECT_LE(std::abs(m), 1) << "no coast follows";
    EXPECT_NE(atCentre(), "");
    EXPECT_EQ(frontCard(), atCentre());
}

INSTANTIATE_TEST_SUITE_P(Ring, InstantRelease,
                         ::testing::Values(Instant{"at rest", false, 0}, Instant{"coasting", true, 0},
                                           Instant{"at rest, moved", false, 30}, Instant{"coasting, moved", true, -30}),
                         CaseName());

TEST_F(RingTest, FirstOpeningShowsShadowWithItsSkills) {
    select().characterScreen();
    // No frame has run since the screen opened, so all that is checked here was set up by
    // characterScreen() itself and not by a card settling.
    EXPECT_EQ(select().returnCharSelected(), "Shadow");
    EXPECT_EQ(frontCard(), "Shadow");
    EXPECT_EQ(imagePath("charDesc"), "selectChars/descShadow.png");
    EXPECT_EQ(imagePath("skill1"), "hud/skillIconSmokeBomb.png");
    EXPECT_EQ(imagePath("skill2"), "hud/skillIconActBlur.png");
    EXPECT_TRUE(shown("skill1Btn"));
    EXPECT_TRUE(shown("skill2Btn"));
    EXPECT_EQ(alphaOf("infoText2"), 1);
    EXPECT_EQ(alphaOf("lockDescBoard"), 0);
    EXPECT_EQ(alphaOf("lockDesc"), 0);
}

// What the screen should show for one card. lockDesc is compared only for locked cards and the
// icons only for open ones, so the other fields stay empty.
struct FrontInfo {
    std::string card;
    bool locked;
    std::string desc, lockDesc, icon1, icon2;
};

TEST_F(RingTest, EachCardSettlingInFrontShowsItsDescriptionOrLockBoard) {
    // Set before the screen opens. A 1 opens the card, and Shadow is open without an entry here.
    record().CHARLOCKSTATE.OLDBIRD = 1;
    record().CHARLOCKSTATE.BIMBO = 1;
    openSettled();
    // The right arrow brings the card right of the front card: Old Bird first.
    const std::vector<FrontInfo> expected{
        {"Old Bird", false, "selectChars/descOldbird.png", "", "hud/skillIconGreatReversal.png",
         "hud/skillIconInnerPeace.png"},
        {"Two-Face", true, "selectChars/descTwoFace.png", "selectChars/charLockTwoFaceDesc.png", "", ""},
        {"Pretender", true, "selectChars/descPretender.png", "selectChars/charLockPretenderDesc.png", "", ""},
        {"Bimbo", false, "selectChars/descBimbo.png", "", "hud/skillIconLoveForYou.png",
         "hud/skillIconDroppedMyPen.png"},
        {"Hypocrite", true, "selectChars/descHypocrite.png", "selectChars/charLockHypocriteDesc.png", "", ""},
        {"Infected", true, "selectChars/descInfected.png", "selectChars/charLockInfectedDesc.png", "", ""},
        {"Shadow", false, "selectChars/descShadow.png", "", "hud/skillIconSmokeBomb.png", "hud/skillIconActBlur.png"},
    };
    // Each press starts from where the last one settled, so the seven cases depend on their order
    // and go once round the ring, back to Shadow. The ASSERT stops at the first wrong card, since
    // every later one would be wrong too.
    for (const FrontInfo& f : expected) {
        pressAndRun(kRightArrow);
        SCOPED_TRACE(f.card);
        ASSERT_EQ(atCentre(), f.card);
        EXPECT_EQ(select().returnCharSelected(), f.card);
        EXPECT_EQ(imagePath("charDesc"), f.desc);
        EXPECT_EQ(alphaOf("lockDescBoard"), f.locked ? 1 : 0);
        EXPECT_EQ(alphaOf("infoText2"), f.locked ? 0 : 1);
        EXPECT_EQ(shown("skill1Btn"), !f.locked);
        EXPECT_EQ(shown("skill2Btn"), !f.locked);
        // A locked card keeps its description but swaps the skills for the lock board. For an open
        // card the lock text need only be invisible; which image it still holds is not checked.
        if (f.locked) {
            EXPECT_EQ(imagePath("lockDesc"), f.lockDesc);
            EXPECT_EQ(alphaOf("lockDesc"), 1);
        } else {
            EXPECT_EQ(alphaOf("lockDesc"), 0);
            EXPECT_EQ(imagePath("skill1"), f.icon1);
            EXPECT_EQ(imagePath("skill2"), f.icon2);
        }
    }
}

TEST_F(RingTest, SkillIconsPulseBetweenOneAndTheirLargestWhileArmed) {
    openFromMenu();
    // Both start outside the possible range, so the first reading replaces them.
    double lowest = 2, highest = 0;
    for (int i = 0; i < 60; ++i) {
        h.advanceFrames(1);
        const double s = h.find("skill1")->xScale;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
        // The two icons must have the same scale in every frame, not merely the same bounds.
        EXPECT_EQ(h.find("skill2")->xScale, s);
    }
    // One step of 0.008 may pass either bound before the turn.
    EXPECT_GE(lowest, 1 - 0.008 - 1e-9);
    EXPECT_LE(highest, 1.15 + 0.008 + 1e-9);
    // Without this an icon that stands still at 1 would pass both bounds. Going from 1 to 1.15
    // takes 19 steps of 0.008, so 60 frames leave room for the way up and back.
    EXPECT_GT(highest, 1.14);
}

}  // namespace
}  // namespace zandrel::testing
