#pragma once
// The HUD portrait of the character played: a sprite on the character's
// portrait sheet that shows "normal", "dmg" or "happy". The skill-cast
// sprites of the same module come with the player's skills.
#include <optional>
#include <string>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class HUDSpriteController {
public:
    explicit HUDSpriteController(Game& game);

    // The portrait on the character's sheet, scaled and placed, resting on
    // its calm frame; nothing for a character without a portrait. A sheet
    // loaded before goes, with its sprite.
    engine::Handle<engine::Sprite> createPortraitSprites(const std::string& character);
    // Shows the state's look and comes back to "normal" when it is over; a
    // new state replaces the one on show at once.
    void animPortraitSprites(const std::string& state, engine::Handle<engine::Sprite> portrait);
    void removePortraitSpriteSheet();

    // Published here for the clan intro; the figure, its sheet and the
    // intro's close are SpriteGameUIController's.
    void animIntroEnemyClanSprites(engine::Handle<engine::Sprite> sprite);

private:
    Game& game_;
    engine::Scope scope_;
    std::optional<engine::SheetId> portraitSheet_;
};

}  // namespace zandrel
