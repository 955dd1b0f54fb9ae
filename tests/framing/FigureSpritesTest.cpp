// The won, lost and intro figures and the skill previews: which sheet and
// sequence each is made from, what it shows when played, and how the held
// character sheet and the preview list come and go.
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "FigureFixture.h"

namespace zandrel::testing {
namespace {

// Failures name the case rather than dumping its bytes.
template <class Row>
    requires requires(const Row& r) { r.what; }
// One template serves the four row types below, since each has a what member.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.what;
}

// ---- A figure as its user receives it ---------------------------------------------

struct FigureRow {
    const char* what;
    // Run inside the test body, because character names are read from the game's constants and so
    // need a built fixture.
    std::function<FigureSprite(FigureTestBase&)> make;
    // The image's file name without folder or extension, as sheetOf returns it.
    const char* sheet;
    const char* sequence;
    int frames;  // the sheet frames it cycles through: 1 to frames
    double scale;
    // Handed back beside the sprite and not applied to it: the lost Hypocrite reports -10 while
    // its sprite still stands at x 0. Placing the figure is left to the caller.
    double xOffset, yOffset;
};

class FigureRows : public FigureCaseTest<FigureRow> {};

// The resting state has to be checked before framesShown, which starts the sequence and so changes
// both the playing flag and the frame.
TEST_P(FigureRows, ComeScaledUnplacedAndStillAndCycleTheirFramesOnly) {
    const FigureRow& row = GetParam();
    const FigureSprite figure = row.make(*this);
    ASSERT_TRUE(figure.sprite.exists());
    EXPECT_EQ(sheetOf(figure.sprite), row.sheet);
    EXPECT_EQ(sprites().sequence(figure.sprite), row.sequence);
    EXPECT_FALSE(sprites().isPlaying(figure.sprite));
    EXPECT_EQ(figure.sprite->sheetFrame, 1);
    EXPECT_EQ(figure.sprite->xScale, row.scale);
    EXPECT_EQ(figure.sprite->yScale, row.scale);
    EXPECT_EQ(figure.sprite->x, 0);
    EXPECT_EQ(figure.sprite->y, 0);
    EXPECT_EQ(figure.xOffset, row.xOffset);
    EXPECT_EQ(figure.yOffset, row.yOffset);
    EXPECT_EQ(liveSheets(), 1);
    // Four passes of the slower sequences; the Bimbo's sixth frame never shows.
    EXPECT_EQ(framesShown(figure.sprite, 1600), oneTo(row.frames));
}

// Sheets are named for how the enemy fared, not the player: a won figure comes from a Lose sheet,
// a lost one from a Win sheet. The scales and offsets vary by figure, and for the normal kind by
// floor set too.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureRows,
    ::testing::Values(
        FigureRow{"won normal set 1", [](FigureTestBase& t) { return t.figures().createWinEnemyClanSprites("normal", 1); },
                  "normalLose1", "winAnim", 2, 0.7, -5, 0},
        FigureRow{"won normal set 2", [](FigureTestBase& t) { return t.figures().createWinEnemyClanSprites("normal", 2); },
                  "normalLose2", "winAnim", 2, 0.7, 0, -5},
        FigureRow{"won Shadow set 1",
                  [](FigureTestBase& t) { return t.figures().createWinEnemyClanSprites(t.charName(2), 1); },
                  "shadowLose1", "winAnim", 5, 0.75, 0, 0},
        FigureRow{"lost Hypocrite", [](FigureTestBase& t) { return t.figures().createLoseEnemyClanSprites(t.charName(6)); },
                  "hypocriteWin", "loseAnim", 2, 0.6, -10, 0},
        FigureRow{"intro Bimbo", [](FigureTestBase& t) { return t.figures().createIntroEnemyClanSprites(t.charName(5)); },
                  "introBimbo", "introAnim", 5, 0.65, 0, 2}),
    CaseName{});

// ---- Every figure kind's sheets -----------------------------------------------------

struct KindRow {
    const char* what;
    int charName;  // 0 for "normal", else CHAR_NAMEn
    // Joined with Lose1, Lose2 or Win, so twoFace gives twoFaceLose1. The intro sheet needs a
    // field of its own because the spelling can differ, as in oldbird and introOldBird.
    const char* resultStem;
    const char* introSheet;  // empty for "normal", which has no intro
};

class EveryKind : public FigureCaseTest<KindRow> {
protected:
    std::string kind() {
        const KindRow& row = GetParam();
        // The unqualified charName is the fixture's function, while row.charName is the number in
        // the row.
        return row.charName == 0 ? "normal" : charName(row.charName);
    }
    // The sheet and sequence of a figure, and whether it replaced the one before.
    std::string made(const FigureSprite& figure) {
        const std::string out = sheetOf(figure.sprite) + " " + sprites().sequence(figure.sprite);
        // The sheet count is added only when it is not 1, so a sheet left behind fails the same
        // text comparison, for example as "normalLose2 winAnim (2 sheets)".
        return liveSheets() == 1 ? out : out + " (" + std::to_string(liveSheets()) + " sheets)";
    }
};

// Makes one figure after another without removing any in between. This shows that each creation
// releases the sheet held before it, and that the floor set matters to the defeated figure alone.
TEST_P(EveryKind, DefeatedByFloorSetVictoriousWhateverTheFloorOneSheetAtATime) {
    const KindRow& row = GetParam();
    const std::string stem = row.resultStem;
    // Kept so that its handle can be checked once the second figure has taken its place.
    const FigureSprite first = figures().createWinEnemyClanSprites(kind(), 1);
    EXPECT_EQ(made(first), stem + "Lose1 winAnim");
    EXPECT_EQ(made(figures().createWinEnemyClanSprites(kind(), 2)), stem + "Lose2 winAnim");
    EXPECT_FALSE(first.sprite.exists()) << "a new figure takes the one before away";
    EXPECT_EQ(made(figures().createLoseEnemyClanSprites(kind())), stem + "Win loseAnim");
    const FigureSprite intro = figures().createIntroEnemyClanSprites(kind());
    if (*row.introSheet)
        EXPECT_EQ(made(intro), std::string(row.introSheet) + " introAnim");
    else
        EXPECT_FALSE(intro.sprite.exists());
}

INSTANTIATE_TEST_SUITE_P(Figures, EveryKind,
                         ::testing::Values(KindRow{"normal", 0, "normal", ""},
                                           KindRow{"Old Bird", 1, "oldbird", "introOldBird"},
                                           KindRow{"Shadow", 2, "shadow", "introShadow"},
                                           KindRow{"Two-Face", 3, "twoFace", "introTwoFace"},
                                           KindRow{"Pretender", 4, "pretender", "introPretender"},
                                           KindRow{"Bimbo", 5, "bimbo", "introBimbo"},
                                           KindRow{"Hypocrite", 6, "hypocrite", "introHypocrite"}),
                         CaseName{});

// ---- Outside the tables ---------------------------------------------------------------

struct OutsideRow {
    const char* what;
    std::function<FigureSprite(FigureTestBase&)> make;
};

class OutsideTheTables : public FigureCaseTest<OutsideRow> {};

// A refused request must have no side effect apart from one log line. In particular, the lookup
// has to fail before the held sheet is released.
TEST_P(OutsideTheTables, GiveNoFigureAndKeepTheHeldOne) {
    // Gives the refused request something it could wrongly take away.
    const FigureSprite held = figures().createWinEnemyClanSprites("normal", 1);
    // Taken after the held figure is made, so that anything logged while making it is not counted.
    const std::size_t lines = h.logLines().size();
    const FigureSprite figure = GetParam().make(*this);
    EXPECT_FALSE(figure.sprite.exists());
    EXPECT_EQ(figure.xOffset, 0);
    EXPECT_EQ(figure.yOffset, 0);
    EXPECT_TRUE(held.sprite.exists());
    // Still one sheet, so the refused request neither dropped the held one nor left a new one
    // behind.
    EXPECT_EQ(liveSheets(), 1);
    ASSERT_EQ(h.logLines().size(), lines + 1);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(h.logLines().back().rfind("SpriteGameUIController: no ", 0), 0u) << h.logLines().back();
}

// Wraps the bare sprite handle so that previews fit the same row type as figures. The offsets keep
// their defaults, as a preview has none.
FigureSprite previewOf(FigureTestBase& t, const std::string& name) {
    return {t.figures().createSkillIntroFlipSprites(name)};
}

// Mostly near misses: sets 0 and 3 lie just outside 1 and 2, intro6 follows the last preview, and
// the seventh character has a name but no figure. A board kind's name is refused as well, since it
// is not one of the character names.
INSTANTIATE_TEST_SUITE_P(
    Figures, OutsideTheTables,
    ::testing::Values(
        OutsideRow{"won Infected", [](FigureTestBase& t) { return t.figures().createWinEnemyClanSprites(t.charName(7), 1); }},
        OutsideRow{"won bonus floor set", [](FigureTestBase& t) { return t.figures().createWinEnemyClanSprites("normal", 3); }},
        OutsideRow{"won set 0", [](FigureTestBase& t) { return t.figures().createWinEnemyClanSprites(t.charName(1), 0); }},
        OutsideRow{"lost Infected", [](FigureTestBase& t) { return t.figures().createLoseEnemyClanSprites(t.charName(7)); }},
        OutsideRow{"lost board kind name",
                   [](FigureTestBase& t) { return t.figures().createLoseEnemyClanSprites("oldBirds"); }},
        OutsideRow{"intro normal", [](FigureTestBase& t) { return t.figures().createIntroEnemyClanSprites("normal"); }},
        OutsideRow{"intro Infected", [](FigureTestBase& t) { return t.figures().createIntroEnemyClanSprites(t.charName(7)); }},
        OutsideRow{"preview intro6", [](FigureTestBase& t) { return previewOf(t, "intro6"); }},
        OutsideRow{"preview unnamed", [](FigureTestBase& t) { return previewOf(t, ""); }}),
    CaseName{});

// ---- Skill previews -------------------------------------------------------------------

struct PreviewRow {
    // Also the name passed to createSkillIntroFlipSprites, so it cannot be reworded like the
    // labels of the other rows.
    const char* what;
    const char* sheet;
    // Both the number of frames shown and the frame the preview rests on.
    int frames;
};

class Previews : public FigureCaseTest<PreviewRow> {};

TEST_P(Previews, PlayOnceThroughTheirSheetAndRestOnTheLastFrame) {
    const PreviewRow& row = GetParam();
    const auto preview = figures().createSkillIntroFlipSprites(row.what);
    ASSERT_TRUE(preview.exists());
    EXPECT_EQ(sheetOf(preview), row.sheet);
    EXPECT_EQ(sprites().sequence(preview), "play");
    EXPECT_FALSE(sprites().isPlaying(preview));
    EXPECT_EQ(preview->xScale, 0.75);
    EXPECT_EQ(preview->yScale, 0.75);
    // The window has to outlast one full pass, because the next check expects the sequence to have
    // stopped by itself.
    EXPECT_EQ(framesShown(preview, 400 + 100), oneTo(row.frames));
    EXPECT_FALSE(sprites().isPlaying(preview));
    // A further second shows that the preview neither loops nor returns to its first frame: intro1
    // must still stand on frame 9.
    h.advanceMs(1000);
    EXPECT_EQ(preview->sheetFrame, row.frames);
}

INSTANTIATE_TEST_SUITE_P(Figures, Previews,
                         ::testing::Values(PreviewRow{"intro1", "skillIntro1", 9}, PreviewRow{"intro2", "skillIntro2", 6},
                                           PreviewRow{"intro3", "skillIntro3", 9}, PreviewRow{"intro4", "skillIntro4", 3},
                                           PreviewRow{"intro5", "skillIntro5", 2}),
                         CaseName{});

// Unlike the character figures, a new preview does not replace the one before. Sheets add up until
// a single removal clears them all, so the caller has to make that call.
TEST_F(FigureTest, EachPreviewHasASheetOfItsOwnAndOneRemovalTakesThemAll) {
    const auto first = figures().createSkillIntroFlipSprites("intro1");
    const auto second = figures().createSkillIntroFlipSprites("intro3");
    EXPECT_EQ(liveSheets(), 2);
    // Different ids show that the two sheets are separate and not one sheet counted twice.
    EXPECT_NE(first->sheetId, second->sheetId);
    figures().removeSkillIntroSpriteSheet();
    EXPECT_FALSE(first.exists());
    EXPECT_FALSE(second.exists());
    EXPECT_EQ(h.live("SpriteGameUIController").total(), 0);
    figures().removeSkillIntroSpriteSheet();  // nothing left: does nothing
    EXPECT_TRUE(figures().createSkillIntroFlipSprites("intro1").exists());
    EXPECT_EQ(liveSheets(), 1) << "the list starts again from empty";
}

// The character figure and the previews are held separately. Each removal is run while the other
// kind is alive, so one that reached too far would be seen.
TEST_F(FigureTest, TheBoardFigureAndThePreviewsComeAndGoApart) {
    const FigureSprite figure = figures().createLoseEnemyClanSprites("normal");
    const auto preview = figures().createSkillIntroFlipSprites("intro2");
    figures().removeSkillIntroSpriteSheet();
    EXPECT_TRUE(figure.sprite.exists()) << "the previews' removal leaves the board figure";
    // The first preview is gone by now, so another is needed to outlive the character figure's
    // removal.
    const auto next = figures().createSkillIntroFlipSprites("intro2");
    figures().removeCharSpriteSheet();
    EXPECT_FALSE(figure.sprite.exists());
    EXPECT_TRUE(next.exists()) << "the board figure's removal leaves the previews";
    figures().removeCharSpriteSheet();  // nothing held: does nothing
    EXPECT_TRUE(next.exists());
    // Making a preview of the same name again does not bring the old handle back to life.
    EXPECT_FALSE(preview.exists());
    EXPECT_EQ(liveSheets(), 1);
}

}  // namespace
}  // namespace zandrel::testing
