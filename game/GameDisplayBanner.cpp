// The bonus floor's banner: it bursts out of a white flash with the gong,
// stays a moment, swells and shrinks away.
#include "engine/Tweens.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

// Every tween here is timed in milliseconds and chained from the banner's 150 ms growth, so the
// whole show lasts 150 + 1600 + 150 = 1900 ms.
void GameDisplayController::showBonusRoundText() {
    scope_.log().line("GameDisplayController: showBonusRoundText");
    auto banner = scope_.newImageRect({}, "hud/bonusText.png", 295, 159);
    banner->name = "bonusBanner";
    banner->x = 170;
    banner->y = 240;
    banner->xScale = banner->yScale = 0.1;
    banner->setAlpha(0);
    // Made after the banner, the full-screen flash covers it and uncovers it while fading.
    auto flash = scope_.newRect({}, 160, 240, 320, 480);
    flash->name = "bonusFlash";
    flash->setFillColor(255, 255, 255);
    keepOnStage(banner);
    keepOnStage(flash);
    game_.optionsController().playMenuGongSFX();

    engine::TweenSpec fade;
    fade.time = 150;
    fade.alpha = 0;
    scope_.to(flash, fade);
    engine::TweenSpec grow;
    grow.time = 150;
    grow.xScale = grow.yScale = 1;
    grow.alpha = 1;
    grow.onComplete = [this, banner, flash] {
        engine::TweenSpec swell;
        swell.delay = 1500;
        swell.time = 50;
        swell.xScale = swell.yScale = 1.1;
        scope_.to(banner, swell);
        // Both delays count from the end of the growth: the swell runs from 1500 to 1550 and the
        // shrink from 1600 to 1750, so the two never drive the scale at once.
        engine::TweenSpec shrink;
        shrink.delay = 1600;
        shrink.time = 150;
        shrink.xScale = shrink.yScale = 0.01;
        // The flash has been transparent since its fade ended; it is removed here together with
        // the banner.
        shrink.onComplete = [banner, flash] {
            banner->removeSelf();
            flash->removeSelf();
        };
        scope_.to(banner, shrink);
    };
    scope_.to(banner, grow);
}

}  // namespace zandrel
