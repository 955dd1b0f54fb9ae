/*
 * Ties the credits page's logo to a web address held in the settings. The constructor declares
 * that setting, creditsScreen stores the built page, and the attach and detach steps both work on
 * that stored record. So creditsScreen has to come first: without a record the other two return
 * having done nothing.
 */
#include "shell/CreditsController.h"

#include "engine/Settings.h"
#include "engine/System.h"
#include "shell/CheatController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

CreditsController::CreditsController(Game& game) : game_(game), scope_(game.rt(), "CreditsController") {
    game_.rt().settings().declare(kPortalSetting, kPortalDefault);
}

void CreditsController::creditsScreen() { view_ = game_.displayController().displayCredits(); }

void CreditsController::setupCreditsScreen() {
    if (!view_) return;
    scope_.onTap(view_->logoBtn, "portal", [this](const engine::TapEvent&) {
        onLogoBtnTap();
        return engine::Result::Stop;
    });
}

void CreditsController::removeCreditsListeners() {
    if (view_) scope_.removeTap(view_->logoBtn, "portal");
}

void CreditsController::onLogoBtnTap() {
    const std::string address = game_.rt().settings().get(kPortalSetting);
    // An empty setting is logged and ends the tap here, so openURL is not called with an empty
    // address.
    if (address.empty()) {
        scope_.log().line(std::string("credits: the setting ") + kPortalSetting + " is not set; nothing opens");
        return;
    }
    game_.rt().system().openURL(address);
}

void CreditsController::onCheatArea1Tap() { game_.cheatController().addCount1(); }

void CreditsController::onCheatArea2Tap() { game_.cheatController().addCount2(); }

}  // namespace zandrel
