#include "framing/SpriteGameUIController.h"

#include <string_view>
#include <utility>

#include "engine/Tweens.h"
#include "framing/FigureSheets.h"
#include "sheets/SheetCatalogue.h"
#include "shell/Game.h"

namespace zandrel {

// A figure's one sequence; it runs over all the figure's frames.
struct FigureSequence {
    const char* name;
    double speed;  // ms a pass
    int loop;      // the sequence's loop code
};

namespace {

constexpr FigureSequence kWinAnim{"winAnim", 500, 0};
constexpr FigureSequence kLoseAnim{"loseAnim", 500, 0};
constexpr FigureSequence kIntroAnim{"introAnim", 400, 4};
constexpr FigureSequence kPlay{"play", 400, 1};

constexpr const char* kIntroEndKey = "introEnd";
// The figure's shrink once its sequence is over, after which the intro closes.
constexpr double kShrinkMs = 200;
constexpr double kShrunkScale = 0.01;

}  // namespace

SpriteGameUIController::SpriteGameUIController(Game& game)
    : game_(game),
      scope_(game.rt(), "SpriteGameUIController"),
      neighbours_(std::make_unique<GameFigureNeighbours>(game)) {}

SpriteGameUIController::~SpriteGameUIController() = default;

void SpriteGameUIController::useNeighbours(std::unique_ptr<FigureNeighbours> neighbours) {
    if (neighbours) neighbours_ = std::move(neighbours);
}

SpriteGameUIController::Made SpriteGameUIController::makeFigure(const FigurePick& pick,
                                                                const FigureSequence& sequence,
                                                                const std::string& name) {
    const sheets::SheetEntry* entry = sheets::findSheet(pick.descriptor);
    if (!entry) return {};
    const engine::SheetId sheet = scope_.newSheet(std::string(entry->imagePath), entry->getSpriteSheetData());
    const engine::SequenceSpec spec{sequence.name, 1, pick.frames, sequence.speed, sequence.loop};
    auto sprite = scope_.newSprite({}, scope_.newSet(sheet, pick.frames, {spec}));
    sprite->xScale = sprite->yScale = pick.scale;
    sprite->name = name;
    game_.rt().sprites().prepare(sprite, spec.name);
    return {sheet, sprite};
}

FigureSprite SpriteGameUIController::holdFigure(const std::optional<FigurePick>& pick,
                                                const FigureSequence& sequence, const std::string& name,
                                                const std::string& what) {
    const Made made = pick ? makeFigure(*pick, sequence, name) : Made{};
    if (!made.sprite.exists()) {
        scope_.log().line("SpriteGameUIController: no figure for " + what);
        return {};
    }
    // The new sheet is in before the old one goes.
    removeCharSpriteSheet();
    charSheet_ = made.sheet;
    return {made.sprite, pick->xOffset, pick->yOffset};
}

FigureSprite SpriteGameUIController::createWinEnemyClanSprites(const std::string& kind, int set) {
    return holdFigure(winFigure(game_.constants(), kind, set), kWinAnim, "winFigure",
                      "a won board of " + kind + " set " + std::to_string(set));
}

FigureSprite SpriteGameUIController::createLoseEnemyClanSprites(const std::string& kind) {
    return holdFigure(loseFigure(game_.constants(), kind), kLoseAnim, "loseFigure", "a lost board of " + kind);
}

FigureSprite SpriteGameUIController::createIntroEnemyClanSprites(const std::string& clan) {
    return holdFigure(introFigure(game_.constants(), clan), kIntroAnim, "introFigure", "the intro of " + clan);
}

void SpriteGameUIController::animIntroEnemyClanSprites(engine::Handle<engine::Sprite> sprite) {
    engine::Sprites& sprites = game_.rt().sprites();
    if (sprite.exists()) sprites.prepare(sprite, kIntroAnim.name);
    // A floor never waits on a figure that cannot play.
    if (!sprite.exists() || sprites.sequence(sprite) != kIntroAnim.name) {
        scope_.log().line("SpriteGameUIController: no intro figure to play; the intro closes at once");
        closeIntro();
        return;
    }
    // The end handler and the shrink belong to this module and to the
    // figure: disposing of the figure's sheet takes both away.
    scope_.onSprite(sprite, kIntroEndKey, [this, sprite](const engine::SpriteEvent& ev) {
        if (ev.phase != "end") return;
        scope_.removeSpriteListener(sprite, kIntroEndKey);
        engine::TweenSpec shrink = engine::timed(kShrinkMs);
        shrink.xScale = shrink.yScale = kShrunkScale;
        shrink.onComplete = [this] { closeIntro(); };
        scope_.to(sprite, std::move(shrink));
    });
    sprites.play(sprite);
}

void SpriteGameUIController::closeIntro() {
    // After a teardown the emitters and the story layer may be the menu's by
    // now and there is no floor to hand on; only the figure goes.
    if (neighbours_->runGone()) {
        removeCharSpriteSheet();
        return;
    }
    neighbours_->removeAllEmitters();
    removeCharSpriteSheet();
    neighbours_->removeStoryDisplayed();
    neighbours_->checkGameRound();
}

engine::Handle<engine::Sprite> SpriteGameUIController::createSkillIntroFlipSprites(const std::string& name) {
    const auto pick = previewFigure(name);
    const Made made = pick ? makeFigure(*pick, kPlay, "skillPreview") : Made{};
    if (!made.sprite.exists()) {
        scope_.log().line("SpriteGameUIController: no skill preview " + name);
        return {};
    }
    previewSheets_.push_back(made.sheet);
    return made.sprite;
}

void SpriteGameUIController::removeCharSpriteSheet() {
    if (charSheet_) scope_.dispose(*charSheet_);
    charSheet_.reset();
}

void SpriteGameUIController::removeSkillIntroSpriteSheet() {
    for (engine::SheetId sheet : previewSheets_) scope_.dispose(sheet);
    previewSheets_.clear();
}

}  // namespace zandrel
