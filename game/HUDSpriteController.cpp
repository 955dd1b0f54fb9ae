/*
 * Builds the portrait of the character played, switches its looks, and supplies the character
 * lookup and sheet loading that the skill casts share. A character id becomes a table index, the
 * index picks a sheet descriptor and a position, and the loaded sheet goes into a slot before the
 * sprite is made on it. A look is then played on that sprite, and its end event puts the portrait
 * back to rest. The sheet slot outlives each call, so a later portrait replaces the earlier one.
 */
#include "game/HUDSpriteController.h"

#include <array>

#include "framing/SpriteGameUIController.h"
#include "sheets/SheetCatalogue.h"
#include "shell/Game.h"

namespace zandrel {

namespace {
constexpr const char* kPortraitKey = "portrait";
constexpr double kPortraitScale = 0.7;

struct Portrait {
    std::string_view sheet;
    double x, y;
};

// By character, in clan order.
constexpr std::array<Portrait, 6> kPortraits{{{"oldBirdPortrait", 42, 41},
                                              {"shadowPortrait", 42, 42},
                                              {"twoFacePortrait", 42, 42},
                                              {"pretenderPortrait", 42, 42},
                                              {"bimboPortrait", 42, 42},
                                              {"hypocritePortrait", 42, 42}}};
}  // namespace

HUDSpriteController::HUDSpriteController(Game& game) : game_(game), scope_(game.rt(), "HUDSpriteController") {}

// The index also picks the row in the cast table, so both tables must keep six rows in the order
// of charNames(). The search stops at the shorter list: a name at index 6 gives none instead of
// reading past the tables.
std::optional<std::size_t> HUDSpriteController::characterIndex(const std::string& character) const {
    const auto names = game_.constants().charNames();
    for (std::size_t i = 0; i < kPortraits.size() && i < names.size(); ++i)
        if (names[i] == character) return i;
    return std::nullopt;
}

std::optional<engine::SheetId> HUDSpriteController::loadIntoSlot(std::optional<engine::SheetId>& slot,
                                                                  std::string_view descriptor) {
    const sheets::SheetEntry* entry = sheets::findSheet(descriptor);
    // Leaving here keeps the slot as it was, so an unknown descriptor doesn't cost the sheet
    // already held.
    if (!entry) return std::nullopt;
    const engine::SheetId sheet = scope_.newSheet(std::string(entry->imagePath), entry->getSpriteSheetData());
    if (slot) scope_.dispose(*slot);
    slot = sheet;
    return sheet;
}

engine::Handle<engine::Sprite> HUDSpriteController::createPortraitSprites(const std::string& character) {
    const auto who = characterIndex(character);
    if (!who) return {};
    const Portrait& pick = kPortraits[*who];
    const auto sheet = loadIntoSlot(portraitSheet_, pick.sheet);
    if (!sheet) return {};
    // Each look is a single frame played once: "dmg" holds frame 2 for its time of 1000, then
    // ends.
    const std::vector<engine::SequenceSpec> sequences{
        {"normal", 1, 1, 400, 1}, {"dmg", 2, 1, 1000, 1}, {"happy", 3, 1, 1000, 1}};
    auto sprite = scope_.newSprite({}, scope_.newSet(*sheet, 3, sequences));
    sprite->xScale = sprite->yScale = kPortraitScale;
    sprite->x = pick.x;
    sprite->y = pick.y;
    sprite->name = "portrait";
    game_.rt().sprites().prepare(sprite, "normal");
    return sprite;
}

void HUDSpriteController::animPortraitSprites(const std::string& state, engine::Handle<engine::Sprite> portrait) {
    if (!portrait.exists() || (state != "normal" && state != "dmg" && state != "happy")) return;
    engine::Sprites& sprites = game_.rt().sprites();
    // Preparing drops the end of a look still on show, so the new one runs
    // its own full time.
    sprites.prepare(portrait, state);
    sprites.play(portrait);
    scope_.onSprite(portrait, kPortraitKey, [this, portrait](const engine::SpriteEvent& ev) {
        if (ev.phase != "end") return;
        // The listener goes first, so it serves one end only and resting on "normal" can't set it
        // off again.
        scope_.removeSpriteListener(portrait, kPortraitKey);
        game_.rt().sprites().prepare(portrait, "normal");
    });
}

void HUDSpriteController::removePortraitSpriteSheet() {
    if (portraitSheet_) scope_.dispose(*portraitSheet_);
    // Emptying the slot keeps the next load from disposing the same sheet twice.
    portraitSheet_.reset();
}

void HUDSpriteController::animIntroEnemyClanSprites(engine::Handle<engine::Sprite> sprite) {
    game_.spriteGameUIController().animIntroEnemyClanSprites(sprite);
}

}  // namespace zandrel
