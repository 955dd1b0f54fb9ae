// The skill-cast half of the HUD sprite module: the character casting skill
// 1 or 2 in the cut-in. The end of the cast's one sequence brings the aura;
// the cast's own 500 ms step then closes the cut-in and fires the skill.
#include <array>

#include "engine/Sprites.h"
#include "framing/TutorialController.h"
#include "game/GameDisplayController.h"
#include "game/HUDSpriteController.h"
#include "game/SkillsController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {

constexpr const char* kCastKey = "cast";
constexpr double kAuraToSkillMs = 500;

// One cast: the sheet, the set over its frames 1..frames and the one
// sequence "skill" from frame 1, with its scale and place in the cut-in.
struct Cast {
    std::string_view descriptor;
    int frames, animFrames;
    double speed;
    int loop;
    double scale, x, y;
};

// By character in clan order, skill 1 then skill 2.
constexpr std::array<std::array<Cast, 2>, 6> kCasts{{
    {{{"oldBirdSkill1", 5, 5, 275, 1, 0.7, 155, 235}, {"oldBirdSkill2", 4, 4, 200, 2, 0.7, 160, 250}}},
    {{{"shadowSkill1", 4, 4, 200, 1, 0.65, 155, 250}, {"shadowSkill2", 4, 4, 400, 1, 0.6, 160, 245}}},
    {{{"twoFaceSkill1", 4, 4, 200, 2, 0.65, 158, 248}, {"twoFaceSkill2", 4, 4, 150, 2, 0.65, 160, 252}}},
    {{{"pretenderSkill1", 4, 4, 200, 2, 0.65, 160, 242}, {"pretenderSkill2", 4, 4, 300, 2, 0.65, 150, 248}}},
    {{{"bimboSkill1", 4, 4, 400, 1, 0.65, 160, 250}, {"bimboSkill2", 4, 4, 300, 2, 0.7, 175, 267}}},
    {{{"hypocriteSkill1", 5, 5, 400, 1, 0.65, 160, 252}, {"hypocriteSkill2", 4, 4, 400, 1, 0.65, 155, 252}}},
}};

}  // namespace

engine::Handle<engine::Sprite> HUDSpriteController::createSkill1Sprites(const std::string& character) {
    return createCastSprite(character, 1);
}

engine::Handle<engine::Sprite> HUDSpriteController::createSkill2Sprites(const std::string& character) {
    return createCastSprite(character, 2);
}

engine::Handle<engine::Sprite> HUDSpriteController::createCastSprite(const std::string& character, int skillSlot) {
    const auto who = characterIndex(character);
    if (!who) return {};
    const Cast& cast = kCasts[*who][static_cast<std::size_t>(skillSlot - 1)];
    const auto sheet = loadIntoSlot(castSheet_, cast.descriptor);
    if (!sheet) return {};
    // The old cast went with its sheet; its end must not fire either.
    castStep_.cancel();
    lastCastSlot_ = skillSlot;
    auto sprite = scope_.newSprite(
        {}, scope_.newSet(*sheet, cast.frames, {{"skill", 1, cast.animFrames, cast.speed, cast.loop}}));
    sprite->xScale = sprite->yScale = cast.scale;
    sprite->x = cast.x;
    sprite->y = cast.y;
    sprite->name = "castSprite";
    return sprite;
}

void HUDSpriteController::animCharSkillSprites(engine::Handle<engine::Sprite> cast, bool tutorial) {
    if (!cast.exists()) return;
    game_.optionsController().playSkillSFX("charge");
    engine::Sprites& sprites = game_.rt().sprites();
    sprites.prepare(cast, "skill");
    sprites.play(cast);
    scope_.onSprite(cast, kCastKey, [this, cast, tutorial](const engine::SpriteEvent& ev) {
        if (ev.phase != "end") return;
        scope_.removeSpriteListener(cast, kCastKey);
        game_.optionsController().playSkillSFX("aura");
        game_.gameDisplayController().displayCharAura(cast);
        castStep_.set(scope_.after(kAuraToSkillMs, [this, tutorial] { endCast(tutorial); }));
    });
}

void HUDSpriteController::endCast(bool tutorial) {
    game_.gameDisplayController().removeCharSkills();
    if (tutorial)
        game_.tutorialController().applyTutSkillOnEnemy();
    else
        game_.skillsController().useSkill(lastCastSlot_);
}

void HUDSpriteController::removeCharSkillSpriteSheet() {
    castStep_.cancel();
    if (castSheet_) scope_.dispose(*castSheet_);
    castSheet_.reset();
}

}  // namespace zandrel
