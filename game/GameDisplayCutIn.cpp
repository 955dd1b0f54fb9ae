// The skill cut-in: the dimmed level, a band with the skill's title and
// speed lines, the character casting, and the aura that closes the cast.
// The cast sprite and the cast's timing belong to the HUD sprite module.
#include <array>

#include "engine/Sprites.h"
#include "engine/Tweens.h"
#include "framing/CharacterController.h"
#include "game/GameDisplayController.h"
#include "game/HUDSpriteController.h"
#include "shell/Game.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

struct CutInArt {
    std::array<std::string_view, 2> titles;
    std::string_view aura;
    double auraW, auraH, auraDx, auraDy;
};

// By character, in clan order; the seventh character never reaches a floor.
constexpr std::array<CutInArt, 6> kCutInArt{{
    {{"hud/skillOldBirdTitle1.png", "hud/skillOldBirdTitle2.png"}, "hud/skillAuraOldBird.png", 237, 241, -10, 0},
    {{"hud/skillShadowTitle1.png", "hud/skillShadowTitle2.png"}, "hud/skillAuraShadow.png", 236, 237, 0, 0},
    {{"hud/skillTwoFaceTitle1.png", "hud/skillTwoFaceTitle2.png"}, "hud/skillAuraTwoFace.png", 250, 250, 0, 0},
    {{"hud/skillPretenderTitle1.png", "hud/skillPretenderTitle2.png"}, "hud/skillAuraPretender.png", 205, 250, 0, -30},
    {{"hud/skillBimboTitle1.png", "hud/skillBimboTitle2.png"}, "hud/skillAuraBimbo.png", 210, 197, 0, 0},
    {{"hud/skillHypocriteTitle1.png", "hud/skillHypocriteTitle2.png"}, "hud/skillAuraHypocrite.png", 226, 223, 0,
     0},
}};

// The clan index of the character played, or none for one without a cut-in.
std::optional<std::size_t> castingCharacter(Game& game) {
    const auto names = game.constants().charNames();
    const std::string& character = game.characterController().returnCharSelected();
    for (std::size_t i = 0; i < kCutInArt.size(); ++i)
        if (names[i] == character) return i;
    return std::nullopt;
}

}  // namespace

bool GameDisplayController::cutInShown() const { return cutInLower_.exists() || cutInUpper_.exists(); }

void GameDisplayController::displayCharSkills(int n, bool tutorial) {
    scope_.log().line("GameDisplayController: displayCharSkills(" + std::to_string(n) + ")");
    const auto who = castingCharacter(game_);
    if (!who || (n != 1 && n != 2)) return;
    // A cut-in still on show goes first: one cast at a time.
    removeCharSkills();
    ParticlesController& particles = game_.particlesController();
    cutInLower_ = scope_.newGroup();
    cutInLower_->name = "cutInLower";
    particles.createParticleGroup(ParticlesController::kSkillLayer);
    cutInUpper_ = scope_.newGroup();
    cutInUpper_->name = "cutInUpper";
    returnBlackOverlay()->setAlpha(0.7);

    const CutInArt& art = kCutInArt[*who];
    auto band = scope_.newImageRect(cutInLower_, "hud/skillAnimBG.png", 320, 222);
    band->name = "cutInBG";
    band->x = 160;
    band->y = 240;
    auto title = scope_.newImageRect(cutInLower_, std::string(art.titles[static_cast<std::size_t>(n - 1)]), 291, 81);
    title->name = "cutInTitle";
    title->x = 160;
    title->y = 170;

    particles.displaySkillBGLineRays();
    particles.playSkillBGLineRays();

    HUDSpriteController& sprites = game_.hudSpriteController();
    const std::string& character = game_.characterController().returnCharSelected();
    auto cast = n == 1 ? sprites.createSkill1Sprites(character) : sprites.createSkill2Sprites(character);
    if (cast.exists()) cutInUpper_->insert(cast);
    sprites.animCharSkillSprites(cast, tutorial);
}

void GameDisplayController::displayCharAura(engine::Handle<engine::Sprite>) {
    const auto who = castingCharacter(game_);
    if (!who || !cutInShown()) return;
    auto flash = scope_.newRect(cutInLower_, 160, 240, 320, 480);
    flash->name = "cutInFlash";
    flash->setFillColor(255, 255, 255);
    engine::TweenSpec fade;
    fade.time = 150;
    fade.alpha = 0;
    scope_.to(flash, fade);

    const CutInArt& art = kCutInArt[*who];
    auto aura = scope_.newImageRect(cutInUpper_, std::string(art.aura), art.auraW, art.auraH);
    aura->name = "cutInAura";
    aura->x = 160 + art.auraDx;
    aura->y = 240 + art.auraDy;
    aura->xScale = aura->yScale = 0.1;
    engine::TweenSpec grow;
    grow.time = 300;
    grow.xScale = grow.yScale = 3.5;
    scope_.to(aura, grow);
    engine::TweenSpec vanish;
    vanish.delay = 200;
    vanish.time = 300;
    vanish.alpha = 0;
    scope_.to(aura, vanish);
}

// Harmless with no cut-in on show. The cast sheet goes with the cut-in and
// takes the cast's pending end along, so an early removal fires no skill.
void GameDisplayController::removeCharSkills() {
    game_.hudSpriteController().removeCharSkillSpriteSheet();
    if (!cutInShown()) return;
    returnBlackOverlay()->setAlpha(0);
    game_.particlesController().removeAllEmitters();
    // Made afresh for every cut-in, so they go whole.
    cutInLower_->removeSelf();
    cutInUpper_->removeSelf();
    cutInLower_.reset();
    cutInUpper_.reset();
}

}  // namespace zandrel
