/*
 * Turns the platform name into one profile and answers lookups by key from it. The constructor
 * declares both store settings, and checkCurrDevice reads the one that fits and copies it into the
 * profile. A setting changed after that call therefore shows only when the call is made again.
 */
#include "shell/DeviceController.h"

#include "engine/Settings.h"
#include "engine/System.h"
#include "shell/Game.h"
#include "shell/OptionsController.h"

namespace zandrel {

DeviceController::DeviceController(Game& game) : game_(game) {
    engine::Settings& settings = game_.rt().settings();
    settings.declare(kAndroidStoreKey, kAndroidStoreDefault);
    settings.declare(kIosStoreKey, kIosStoreDefault);
}

void DeviceController::checkCurrDevice() {
    const std::string platform = game_.rt().system().platformName();
    // The match is exact: "android" in lower case would get ".caf" and the 38 offset.
    const bool android = platform == "Android";
    const engine::Settings& settings = game_.rt().settings();
    profile_ = Profile{
        .deviceType = platform,
        .font1 = android ? "goodDog" : "GoodDog",
        .font2 = android ? "Osaka-SansSerif" : "Osaka-Sans Serif",
        .appStoreLink = settings.get(android ? kAndroidStoreKey : kIosStoreKey),
        .storySlideY = android ? 5.0 : 38.0,
    };
    audioFormat_ = android ? ".mp3" : ".caf";
    game_.optionsController().setAudioFormat(audioFormat_);
}

// A caller has to read the matching alternative: double for storySlideY, std::string for the other
// keys.
std::optional<SpecValue> DeviceController::returnSpecsVar(std::string_view key) const {
    if (!profile_) return std::nullopt;
    if (key == "deviceType") return profile_->deviceType;
    if (key == "font1") return profile_->font1;
    if (key == "font2") return profile_->font2;
    if (key == "appStoreLink") return profile_->appStoreLink;
    if (key == "storySlideY") return profile_->storySlideY;
    return std::nullopt;
}

}  // namespace zandrel
