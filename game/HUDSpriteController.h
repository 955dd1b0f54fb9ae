#pragma once
// The two animated sprites of the HUD that show the character played: the
// portrait, on the character's portrait sheet, that shows "normal", "dmg"
// or "happy"; and the skill-cast sprite of the skill cut-in, whose end fires
// the skill. Each has a sheet slot of its own holding at most one sheet.
#include <optional>
#include <string>
#include <string_view>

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
    // new state replaces the one on show at once and runs its own full time.
    void animPortraitSprites(const std::string& state, engine::Handle<engine::Sprite> portrait);
    void removePortraitSpriteSheet();

    // The cast sprite of the character's skill 1 or 2 on a sheet of its own,
    // scaled and placed, named "castSprite"; nothing for a character without
    // casts. A cast sheet still held goes, with its sprite and its pending
    // end. The skill slot is kept for the cast's end.
    engine::Handle<engine::Sprite> createSkill1Sprites(const std::string& character);
    engine::Handle<engine::Sprite> createSkill2Sprites(const std::string& character);
    // Plays the cast with its charge cue. At its end the aura cue and the
    // cut-in's aura; 500 ms later the cut-in goes and the kept slot's skill
    // is used, or in the tutorial the tutorial's own demonstration runs.
    void animCharSkillSprites(engine::Handle<engine::Sprite> cast, bool tutorial);
    // Disposes the cast sheet with its sprite and drops the cast's pending
    // end, so a cut-in removed early never fires its skill. Harmless when
    // no cast sheet is held.
    void removeCharSkillSpriteSheet();
    // Published here for the clan intro; the figure, its sheet and the
    // intro's close are SpriteGameUIController's.
    void animIntroEnemyClanSprites(engine::Handle<engine::Sprite> sprite);

private:
    // The character's place in clan order, by which both sprite tables go;
    // none for the seventh character or an unknown id.
    std::optional<std::size_t> characterIndex(const std::string& character) const;
    engine::Handle<engine::Sprite> createCastSprite(const std::string& character, int skillSlot);
    // Loads the descriptor's sheet, then disposes the one the slot held (its
    // sprite goes with it) and keeps the new one there; nothing for an
    // unknown descriptor.
    std::optional<engine::SheetId> loadIntoSlot(std::optional<engine::SheetId>& slot, std::string_view descriptor);
    void endCast(bool tutorial);

    Game& game_;
    engine::Scope scope_;
    std::optional<engine::SheetId> portraitSheet_;
    std::optional<engine::SheetId> castSheet_;
    // The skill slot of the last cast sprite made, 1 or 2.
    int lastCastSlot_ = 0;
    // The 500 ms from the cast's end to the skill.
    engine::TimerSlot castStep_{scope_};
};

}  // namespace zandrel
