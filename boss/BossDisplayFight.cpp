// What the fight shows in a standing scene: the state captions, the boss
// sprite's forms, the finish-him background, the boss messages and the Old
// Bird's restacking of his shells.
#include <array>
#include <string_view>
#include <vector>

#include "boss/BossDisplayController.h"
#include "boss/BossSpriteController.h"
#include "game/GameController.h"
#include "shell/Game.h"

namespace zandrel {
namespace {

struct Picture {
    std::string_view path;
    double w, h, x, y;
};

constexpr Picture kReady{"hud/bossHUD/textBossStage.png", 295, 159, 170, 240};
constexpr Picture kFinalBoss{"hud/bossHUD/textFinalBoss.png", 296, 159, 170, 240};
constexpr Picture kFight{"hud/bossHUD/textFight.png", 299, 119, 180, 240};
constexpr Picture kFinishHim{"hud/bossHUD/textFinishHim.png", 296, 159, 170, 240};
constexpr Picture kFinishHer{"hud/bossHUD/textFinishHer.png", 295, 159, 170, 240};

constexpr std::array<Picture, 2> kOldBirdMsgs{{
    {"hud/bossHUD/oldBirdMsg1.png", 320, 51, 160, 455},
    {"hud/bossHUD/oldBirdMsg2.png", 320, 51, 160, 455},
}};
constexpr std::array<Picture, 2> kTwoFaceMsgs{{
    {"hud/bossHUD/twoFaceBossMsg1.png", 250, 50, 195, 455},
    {"hud/bossHUD/twoFaceBossMsg2.png", 250, 50, 195, 455},
}};
constexpr std::array<Picture, 2> kPretenderMsgs{{
    {"hud/bossHUD/pretenderMsg1.png", 320, 51, 160, 455},
    {"hud/bossHUD/pretenderMsg2.png", 320, 51, 160, 455},
}};
constexpr std::array<Picture, 3> kPretenderStates{{
    {"hud/bossHUD/pretenderBossState1.png", 160, 47, 160, 295},
    {"hud/bossHUD/pretenderBossState2.png", 160, 47, 160, 295},
    {"hud/bossHUD/pretenderBossState3.png", 160, 47, 160, 295},
}};

// Number n of the list, if there is one.
template <std::size_t N>
const Picture* numbered(const std::array<Picture, N>& list, std::optional<int> n) {
    if (!n || *n < 1 || *n > static_cast<int>(N)) return nullptr;
    return &list[static_cast<std::size_t>(*n - 1)];
}

// Where each boss stands, by clan order: his idle and attack forms share
// the place. The Two-Face has no idle form, and the Shadow's attack form is
// only ever asked for where his current sprite stands.
constexpr std::array<engine::Point, 6> kBossPlaces{{
    {160, 230}, {160, 240}, {160, 430}, {160, 320}, {160, 240}, {150, 300},
}};

}  // namespace

void BossDisplayController::removeImages(std::initializer_list<engine::Handle<engine::Image>> images) {
    for (auto image : images) image->removeSelf();
}

engine::Handle<engine::Image> BossDisplayController::makeInScene(engine::Handle<engine::Group> layer,
                                                                 std::string_view path, double w, double h,
                                                                 double x, double y, const char* name) {
    if (!layer.exists()) {
        scope_.log().line("BossDisplayController: no scene for " + std::string(path));
        return {};
    }
    return image(layer, std::string(path), w, h, x, y, name);
}

engine::Handle<engine::Image> BossDisplayController::updateBossStateText(const std::string& kind,
                                                                         engine::Handle<engine::Image> current) {
    const Constants& C = game_.constants();
    GameController& run = game_.gameController();
    const Picture* picture = nullptr;
    if (kind == "ready") {
        picture = run.returnRoundCount() >= run.returnTotalLvls() ? &kFinalBoss : &kReady;
    } else if (kind == "fight") {
        picture = &kFight;
    } else if (kind == "finishHim") {
        const std::string& boss = run.returnBossType();
        picture = boss == C.CHAR_NAME2 || boss == C.CHAR_NAME5 ? &kFinishHer : &kFinishHim;
    }
    removeImages({current});
    if (!picture) return {};
    auto caption = makeInScene(hudLayer_, picture->path, picture->w, picture->h, picture->x, picture->y, "stateText");
    // The fight pops it in.
    caption->xScale = caption->yScale = 0.1;
    caption->setAlpha(0);
    return caption;
}

engine::Handle<engine::Sprite> BossDisplayController::makeBossForm(const std::string& form,
                                                                   const std::string& bossType) {
    BossSpriteController& sprites = game_.bossSpriteController();
    if (form == "idle") return sprites.createBossIdleSprites(bossType);
    if (form == "attack") return sprites.createBossAtkSprites(bossType);
    if (form == "hitAndDeath") return sprites.createBossHitDeathSprites(bossType);
    scope_.log().line("BossDisplayController: no boss form \"" + form + "\"");
    return {};
}

engine::Handle<engine::Sprite> BossDisplayController::displayBossSprite(
    const std::string& form, engine::Handle<engine::DisplayObject> reference) {
    if (!bossLayer_.exists()) {
        scope_.log().line("BossDisplayController: no scene for the boss's " + form + " form");
        return {};
    }
    const std::string& bossType = game_.gameController().returnBossType();
    const auto names = game_.constants().charNames();
    engine::Point at{160, 240};
    for (std::size_t i = 0; i < kBossPlaces.size(); ++i)
        if (names[i] == bossType) at = kBossPlaces[i];
    // Read first: the reference is usually the sprite the new one replaces,
    // and it goes with its sheet as the new one is made.
    if (form == "attack" && reference.exists()) at = {reference->x, reference->y};
    if (form == "hitAndDeath") at = {160, 840};

    auto sprite = makeBossForm(form, bossType);
    if (!sprite.exists()) return {};
    if (form == "hitAndDeath") {
        // Above the dark overlay.
        put(sprite, overlayLayer_, at.x, at.y, "bossBackSprite");
    } else {
        // Behind the foreground.
        put(sprite, bossLayer_, at.x, at.y, "bossSprite");
        sprite->toBack();
    }
    bossSprite_ = sprite;
    return sprite;
}

engine::Handle<engine::Image> BossDisplayController::displayFinishHimBG() {
    // Over the boss room exactly, below the rays and the back sprite.
    return makeInScene(objectLayer_, "inGame/bossBG/finishBg1.png", 320, 390, 160, 285, "finishBG");
}

engine::Handle<engine::Image> BossDisplayController::displayOldBirdMsg(engine::Handle<engine::Image> current,
                                                                       std::optional<int> number) {
    removeImages({current});
    const Picture* p = numbered(kOldBirdMsgs, number);
    if (!p) return {};
    return makeInScene(objectLayer_, p->path, p->w, p->h, p->x, p->y, "bossMsg");
}

engine::Handle<engine::Image> BossDisplayController::displayTwoFaceMsg(engine::Handle<engine::Image> current,
                                                                       std::optional<int> number) {
    removeImages({current});
    const Picture* p = numbered(kTwoFaceMsgs, number);
    if (!p) return {};
    auto msg = makeInScene(objectLayer_, p->path, p->w, p->h, p->x, p->y, "bossMsg");
    // Beneath the room and the clock.
    msg->toBack();
    return msg;
}

engine::Handle<engine::Image> BossDisplayController::displayPretenderMsg(engine::Handle<engine::Image> currentMsg,
                                                                         std::optional<int> msgNumber,
                                                                         engine::Handle<engine::Image> currentState,
                                                                         std::optional<int> stateNumber) {
    removeImages({currentMsg, currentState});
    const Picture* p = numbered(kPretenderMsgs, msgNumber);
    if (!p) p = numbered(kPretenderStates, stateNumber);
    if (!p) return {};
    return makeInScene(hudLayer_, p->path, p->w, p->h, p->x, p->y, "bossMsg");
}

void BossDisplayController::sortOldBirdObj() {
    if (!objectLayer_.exists()) return;
    std::vector<engine::Handle<engine::DisplayObject>> children;
    for (int i = 1; i <= objectLayer_->numChildren(); ++i) children.push_back(objectLayer_->child(i));
    // A stable sort: a swap only where the left one lies strictly further right.
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a->x < b->x; });
    for (const auto& child : children) objectLayer_->insert(child);
}

}  // namespace zandrel
