// The clan intro's figure, played the way callers reach it (through the HUD
// sprite module): its sequence, its shrink and the close of the intro on the
// virtual clock, a teardown in the middle, and a figure that is missing.
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "FigureFixture.h"
#include "game/HUDSpriteController.h"

namespace zandrel::testing {
namespace {

// Failures name the case rather than dumping its bytes.
template <class Row>
    requires requires(const Row& r) { r.what; }
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as the row types. The constraint keeps it away from types that have no what member.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.what;
}

// Compared whole against the recorder's texts, so a missing, extra or swapped call fails. The
// first two are forwarded to the game and take effect; checkGameRound is noted without being run.
const std::vector<std::string> kCloseCalls{"removeAllEmitters", "removeStoryDisplayed", "checkGameRound"};

class ClanIntro : public FigureTest {
protected:
    // Builds the clan's intro with its figure, as the story module does, and
    // starts the figure; returns the time it started.
    double playIntro(const std::string& clan) {
        StoryDisplayController& story = game().storyDisplayController();
        const StoryScreen screen = story.displayIntroClanStory(clan);
        story.animIntroClanStoryIn(screen);
        // The recorder holds a reference to this handle, so setting it before the animation starts
        // is enough for each later call to note this figure's scale.
        watched = screen.clanChar;
        const double start = h.now();
        game().hudSpriteController().animIntroEnemyClanSprites(watched);
        return start;
    }
};

// Follows one intro through its two stages: the sequence runs to 1600 ms, then the shrink takes
// 200 ms more, and the three close calls come together at 1800 ms.
TEST_F(ClanIntro, EndsAt1600ShrinksTo001By1800AndThenClosesInOrder) {
    startRun();
    const double start = playIntro(charName(1));
    EXPECT_TRUE(sprites().isPlaying(watched));
    EXPECT_EQ(sprites().sequence(watched), "introAnim");

    ASSERT_TRUE(h.runUntil([&] { return !sprites().isPlaying(watched); }, 100));
    EXPECT_EQ(h.now() - start, 1600);
    EXPECT_EQ(watched->xScale, 0.7) << "the shrink starts after the sequence's end";
    EXPECT_TRUE(calls->calls.empty());
    // 100 ms is half of the 200 ms shrink, so the scale must lie strictly between 0.7 and 0.01.
    // Bounds are used so that the test does not depend on the easing curve.
    h.advanceMs(100);
    EXPECT_LT(watched->xScale, 0.7);
    EXPECT_GT(watched->xScale, 0.01);
    EXPECT_EQ(watched->xScale, watched->yScale);

    ASSERT_TRUE(h.runUntil([&] { return !calls->calls.empty(); }, 100));
    // Fatal on a mismatch, because the lines below index the first two calls.
    ASSERT_EQ(calls->texts(), kCloseCalls);
    for (const FigureCall& c : calls->calls) EXPECT_EQ(c.at - start, 1800) << c.text;
    // The recorder notes the scale before it forwards a call, so 0.01 is the figure as the first
    // call found it. The -1 at the second call means the figure was removed between the two.
    EXPECT_EQ(calls->calls[0].figureScale, 0.01) << "the figure is shrunk when the emitters go";
    EXPECT_EQ(calls->calls[1].figureScale, -1) << "the figure is gone before the story layer is emptied";
    EXPECT_FALSE(raysShown());
    EXPECT_EQ(storyObjects(), 0);
    EXPECT_EQ(h.live("SpriteGameUIController").total(), 0);

    h.advanceMs(5000);
    EXPECT_EQ(calls->texts(), kCloseCalls) << "the intro closes once";
}

struct ClanRow {
    const char* what;
    // Counts from 1, as charName does. The rows stop at 6 because the seventh name has no intro
    // figure.
    int clan;  // CHAR_NAMEn
    int frames;
};

class EveryClanIntro : public FigureCaseTest<ClanRow> {};

// Makes the figure without its story screen, which shows that the timing and the close do not
// depend on that screen.
TEST_P(EveryClanIntro, ClosesByItselfIn1800MsAfterCyclingItsFrames) {
    startRun();
    watched = figures().createIntroEnemyClanSprites(charName(GetParam().clan)).sprite;
    // Seeded with the frame shown before playing, since the loop first looks after a frame has
    // already passed.
    std::set<int> shown{watched->sheetFrame};
    const double start = h.now();
    game().hudSpriteController().animIntroEnemyClanSprites(watched);
    // The 3000 ms cap lies well beyond the expected 1800, so an intro that fails to close ends in
    // a failed assertion and not in an endless loop.
    while (calls->calls.empty() && h.now() - start < 3000) {
        h.advanceFrames(1);
        // The close removes the figure, so on the last pass the handle may be dead and must not be
        // dereferenced.
        if (watched.exists()) shown.insert(watched->sheetFrame);
    }
    ASSERT_EQ(calls->texts(), kCloseCalls);
    EXPECT_EQ(calls->calls.back().at - start, 1800);
    // Set equality catches both a skipped frame and one too many: Shadow, with 4, must show
    // exactly 1, 2, 3 and 4.
    EXPECT_EQ(shown, oneTo(GetParam().frames));
    EXPECT_EQ(liveSheets(), 0);
}

INSTANTIATE_TEST_SUITE_P(Clans, EveryClanIntro,
                         ::testing::Values(ClanRow{"Old Bird", 1, 5}, ClanRow{"Shadow", 2, 4}, ClanRow{"Two-Face", 3, 5},
                                           ClanRow{"Pretender", 4, 4}, ClanRow{"Bimbo", 5, 5},
                                           ClanRow{"Hypocrite", 6, 5}),
                         CaseName{});

// ---- Cut short ---------------------------------------------------------------------------

struct CutRow {
    const char* what;
    // Counted from the start of the animation: 1000 falls inside the sequence, which ends at 1600,
    // and 1700 inside the shrink, which ends at 1800.
    double atMs;
    // Takes the fixture as an argument because the rows are built outside any test and have no
    // instance to act on.
    std::function<void(FigureTestBase&)> cut;
};

class IntroCutShort : public FigureCaseTest<CutRow> {};

TEST_P(IntroCutShort, LeavesNothingOfTheModuleAndNothingCloses) {
    startRun();
    showIntroSurroundings();
    watched = figures().createIntroEnemyClanSprites(charName(3)).sprite;
    game().hudSpriteController().animIntroEnemyClanSprites(watched);
    h.advanceMs(GetParam().atMs);
    // Proves the figure was still there just before the cut, so that its absence afterwards is the
    // cut's doing.
    ASSERT_TRUE(watched.exists());
    GetParam().cut(*this);
    EXPECT_FALSE(watched.exists());
    EXPECT_EQ(h.live("SpriteGameUIController").total(), 0);
    // Runs far past 1800 ms, when the close would have come, so a timer or tween that outlived the
    // cut would show up as a recorded call.
    h.advanceMs(10000);
    EXPECT_TRUE(calls->calls.empty()) << calls->texts().size() << " close steps ran";
    EXPECT_EQ(h.live("SpriteGameUIController").total(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Intro, IntroCutShort,
    ::testing::Values(CutRow{"level torn down in the sequence", 1000, [](FigureTestBase& t) { t.tearDownLevel(); }},
                      CutRow{"level torn down in the shrink", 1700, [](FigureTestBase& t) { t.tearDownLevel(); }},
                      CutRow{"sheet removed in the sequence", 1000,
                             [](FigureTestBase& t) { t.figures().removeCharSpriteSheet(); }},
                      CutRow{"sheet removed in the shrink", 1700,
                             [](FigureTestBase& t) { t.figures().removeCharSpriteSheet(); }}),
    CaseName{});

// ---- After a teardown, and with no figure --------------------------------------------------

struct LateRow {
    const char* what;
    // When false, watched stays a default handle that refers to no sprite.
    bool withFigure;
};

class IntroAfterTeardown : public FigureCaseTest<LateRow> {};

// The level goes first and the surroundings are put up afterwards, so they belong to what follows
// the run. A late intro must remove its own figure but leave the rays and the story page standing.
TEST_P(IntroAfterTeardown, TakesOnlyItsFigureAway) {
    startRun();
    tearDownLevel();
    // The menu's effects and a story page shown after the run.
    showIntroSurroundings();
    if (GetParam().withFigure) watched = figures().createIntroEnemyClanSprites(charName(4)).sprite;
    game().hudSpriteController().animIntroEnemyClanSprites(watched);
    h.advanceMs(3000);
    EXPECT_TRUE(calls->calls.empty());
    EXPECT_TRUE(raysShown());
    EXPECT_TRUE(storyShown());
    EXPECT_EQ(h.live("SpriteGameUIController").total(), 0);
}

INSTANTIATE_TEST_SUITE_P(Intro, IntroAfterTeardown,
                         ::testing::Values(LateRow{"with its figure", true}, LateRow{"without a figure", false}),
                         CaseName{});

struct MissingRow {
    const char* what;
    std::function<engine::Handle<engine::Sprite>(FigureTestBase&)> figure;
};

// With nothing suitable to play, the intro must still close, or the run would stay stuck behind
// it.
class IntroWithoutItsFigure : public FigureCaseTest<MissingRow> {};

TEST_P(IntroWithoutItsFigure, ClosesAtOnce) {
    startRun();
    showIntroSurroundings();
    const auto figure = GetParam().figure(*this);
    const double start = h.now();
    game().hudSpriteController().animIntroEnemyClanSprites(figure);
    ASSERT_EQ(calls->texts(), kCloseCalls);
    // The clock is not advanced after start is read, so equality means the close ran inside the
    // call itself.
    EXPECT_EQ(calls->calls.back().at, start);
    EXPECT_FALSE(raysShown());
    EXPECT_EQ(storyObjects(), 0);
    // Covers the board figure row too: that sprite is alive when passed in, and it has to be gone
    // along with its sheet.
    EXPECT_EQ(h.live("SpriteGameUIController").total(), 0);
    EXPECT_EQ(h.logLines().back(), "SpriteGameUIController: no intro figure to play; the intro closes at once");
}

INSTANTIATE_TEST_SUITE_P(
    Intro, IntroWithoutItsFigure,
    ::testing::Values(
        MissingRow{"none made", [](FigureTestBase& t) { return t.figures().createIntroEnemyClanSprites("normal").sprite; }},
        MissingRow{"disposed before it plays",
                   [](FigureTestBase& t) {
                       // The handle outlives its sprite: removing the sheet disposes the sprite,
                       // and the copy returned here then reports that it no longer exists.
                       auto sprite = t.figures().createIntroEnemyClanSprites(t.charName(5)).sprite;
                       t.figures().removeCharSpriteSheet();
                       return sprite;
                   }},
        MissingRow{"a board figure", [](FigureTestBase& t) { return t.figures().createWinEnemyClanSprites("normal", 1).sprite; }}),
    CaseName{});

}  // namespace
}  // namespace zandrel::testing
