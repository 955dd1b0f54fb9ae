// The Old Bird clan's ice wall over the board: the wall picture in its four
// states, the glint bar, the white hit flash, the wall's touch area and the
// snow and fog around it. The clan skill drives it and counts the touches.
#include <array>

#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

// The four pictures are shown at their own size.
struct WallPicture {
    std::string_view path;
    double w, h;
};
constexpr std::array<WallPicture, 4> kWallPictures{{{"inGame/oldBirdIceWallVFX.png", 320, 390},
                                                    {"inGame/oldBirdIceWallVFX2.png", 320, 390},
                                                    {"inGame/oldBirdIceWallVFX3.png", 320, 390},
                                                    {"inGame/oldBirdIceWallVFX4.png", 320, 390}}};

const std::string kWallState = "wallState";

}  // namespace

IceWallDisplay GameDisplayController::displayOldBirdIceWall() {
    iceWallLayer_->removeSelf();
    iceWallLayer_ = scope_.newGroup();
    iceWallLayer_->name = "iceWall";
    game_.particlesController().createParticleGroup(1);
    bringHUDToFront();

    IceWallDisplay wall;
    wall.reflect = scope_.newRect(iceWallLayer_, -30, 100, 600, 50);
    wall.reflect->name = "iceWallReflect";
    wall.reflect->setFillColor(255, 255, 255);
    wall.reflect->rotation = 300;
    wall.reflect->setAlpha(0.9);
    wall.hitEfx = scope_.newRect(iceWallLayer_, 160, 240, 320, 480);
    wall.hitEfx->name = "iceWallHitEfx";
    wall.hitEfx->setFillColor(255, 255, 255);
    wall.hitEfx->setAlpha(0);
    // Transparent, yet it takes touches.
    wall.hitarea = scope_.newRect(iceWallLayer_, 160, 240, 320, 280);
    wall.hitarea->name = "iceWallHitarea";
    wall.hitarea->setFillColor(255, 255, 255, 0);
    wall.iceWall = changeIceWallState({}, 0);
    wall.wallState = 0;
    game_.particlesController().displayIceFog();
    return wall;
}

engine::Handle<engine::Image> GameDisplayController::changeIceWallState(engine::Handle<engine::Image> wall,
                                                                        int state) {
    wall->removeSelf();
    scope_.log().line("iceWall: " + std::to_string(state));
    // No picture for an unknown state, nor once the wall has gone.
    if (state < 0 || state >= static_cast<int>(kWallPictures.size()) || !iceWallLayer_.exists()) return {};
    const WallPicture& picture = kWallPictures[static_cast<std::size_t>(state)];
    scope_.rt().display().declareImageSize(std::string(picture.path), picture.w, picture.h);
    auto image = scope_.newImage(iceWallLayer_, std::string(picture.path));
    image->name = "iceWallPicture";
    image->x = 160;
    image->y = 285;
    image->setAlpha(0.7);
    image->ints[kWallState] = state;
    return image;
}

// Also the end of every other particle effect on show.
void GameDisplayController::removeEnemySkillDisplay() {
    game_.particlesController().removeAllEmitters();
    iceWallLayer_->removeSelf();
    iceWallLayer_.reset();
}

bool GameDisplayController::iceWallTakesTouch() const {
    if (!iceWallLayer_.exists() || !game_.gameController().floorHold().running()) return false;
    const bool liftShown = liftLayer_.exists();
    const bool boardShown = pauseLayer_.exists();
    return !liftShown && !boardShown && !cutInShown();
}

}  // namespace zandrel
