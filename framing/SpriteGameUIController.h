#pragma once
// The animated figures that frame a floor: the enemy on the won and lost
// boards, the clan figure of a clan stage's intro and the small sprites of
// the skill previews. A board or intro figure lives on the one character
// sheet the module holds; each preview has a sheet of its own, kept in a
// list until the previews close. The module also plays the intro figure and
// closes the intro when the figure is done.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/Sprites.h"
#include "framing/FigureNeighbours.h"

namespace zandrel {

class Game;
struct FigurePick;
struct FigureSequence;

// A board or intro figure; its user places it at the screen centre plus the offsets.
struct FigureSprite {
    engine::Handle<engine::Sprite> sprite;
    double xOffset = 0, yOffset = 0;
};

class SpriteGameUIController {
public:
    explicit SpriteGameUIController(Game& game);
    ~SpriteGameUIController();
    SpriteGameUIController(const SpriteGameUIController&) = delete;
    SpriteGameUIController& operator=(const SpriteGameUIController&) = delete;

    // Replaces the modules the intro's close calls (tests).
    void useNeighbours(std::unique_ptr<FigureNeighbours> neighbours);

    // Each makes its figure on a fresh sheet that becomes the held character
    // sheet (the one held before goes, with its figure) and returns it
    // unplaced, uniformly scaled, resting on the first frame of its one
    // sequence. A kind, set or clan outside the tables gives no sprite, no
    // offsets and leaves the held sheet as it was.
    //
    // The defeated pose of the floor's enemy kind ("normal" or a clan's id)
    // and set (1 or 2): "winAnim", for ever.
    FigureSprite createWinEnemyClanSprites(const std::string& kind, int set);
    // The victorious pose of the kind: "loseAnim", for ever.
    FigureSprite createLoseEnemyClanSprites(const std::string& kind);
    // The clan's figure for its stage's intro: "introAnim", four passes.
    FigureSprite createIntroEnemyClanSprites(const std::string& clan);

    // Plays the intro figure from its first frame; when the sequence is over
    // the figure shrinks away in 200 ms and the intro closes: the particle
    // effects go, then the figure with its sheet, then the story layer, and
    // the floor goes on to its tutorial gate. Without a figure to play the
    // intro closes at once. Once the run is torn down the close only takes
    // the figure away.
    void animIntroEnemyClanSprites(engine::Handle<engine::Sprite> sprite);

    // A skill preview "intro1" to "intro5": "play" once, at scale 0.75, on a
    // sheet of its own added to the preview list. Nothing for another name.
    engine::Handle<engine::Sprite> createSkillIntroFlipSprites(const std::string& name);

    // Each does nothing when it holds nothing.
    void removeCharSpriteSheet();
    void removeSkillIntroSpriteSheet();

private:
    // The sheet and the scaled sprite on its one sequence; an empty sprite
    // when the catalogue has no such sheet.
    struct Made {
        engine::SheetId sheet;
        engine::Handle<engine::Sprite> sprite;
    };
    Made makeFigure(const FigurePick& pick, const FigureSequence& sequence, const std::string& name);
    FigureSprite holdFigure(const std::optional<FigurePick>& pick, const FigureSequence& sequence,
                            const std::string& name, const std::string& what);
    void closeIntro();

    Game& game_;
    engine::Scope scope_;
    std::unique_ptr<FigureNeighbours> neighbours_;
    std::optional<engine::SheetId> charSheet_;
    std::vector<engine::SheetId> previewSheets_;
};

}  // namespace zandrel
