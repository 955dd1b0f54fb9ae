#pragma once
// The device profile: fonts, the store page, the story slide's offset and
// the audio file extension, chosen once at start-up from the platform name
// ("Android" or any other).
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zandrel {

class Game;

using SpecValue = std::variant<std::string, double>;

class DeviceController {
public:
    // The game's pages in the two stores, as settings.
    static constexpr const char* kAndroidStoreKey = "store.android_page";
    static constexpr const char* kIosStoreKey = "store.ios_page";
    static constexpr const char* kAndroidStoreDefault = "https://example.com/store/android/zandrel-slyvane";
    static constexpr const char* kIosStoreDefault = "https://example.com/store/ios/zandrel-slyvane";

    // Declares the store-page settings.
    explicit DeviceController(Game& game);

    // Reads the platform name and fixes the profile.
    void checkCurrDevice();

    // "deviceType", "font1", "font2", "appStoreLink" (texts) and
    // "storySlideY" (a number); nothing for any other key, or before
    // checkCurrDevice.
    std::optional<SpecValue> returnSpecsVar(std::string_view key) const;

    // ".mp3" on Android, ".caf" elsewhere; empty before checkCurrDevice.
    const std::string& audioFormat() const { return audioFormat_; }

private:
    struct Profile {
        std::string deviceType;
        std::string font1;
        std::string font2;
        std::string appStoreLink;
        double storySlideY = 0;
    };

    Game& game_;
    std::optional<Profile> profile_;
    std::string audioFormat_;
};

}  // namespace zandrel
