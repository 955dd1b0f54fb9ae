// The device profile, chosen from the platform name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameHarness.h"
#include "engine/Settings.h"
#include "engine/System.h"
#include "shell/DeviceController.h"

using zandrel::DeviceController;
using zandrel::SpecValue;

namespace {

// Each test gets a fresh game, whose profile has not been checked yet. The harness is declared
// before the reference because members are initialized in that order.
struct DeviceProfile : ::testing::Test {
    zandrel::testing::GameHarness h;
    DeviceController& device = h.game().deviceController();

    // The name has to be set first, since checkCurrDevice derives the profile from the platform
    // name in force when it is called.
    void checkOn(const std::string& platform) {
        h.rt().system().setPlatformName(platform);
        device.checkCurrDevice();
    }
};

TEST_F(DeviceProfile, AndroidTakesTheFirstColumnAndEveryOtherNameTheSecond) {
    // Set before any check, so that the profile can pick up these links. Their shared "store.test"
    // is what the log is searched for at the end.
    h.rt().settings().set(DeviceController::kAndroidStoreKey, "https://store.test/android");
    h.rt().settings().set(DeviceController::kIosStoreKey, "https://store.test/ios");
    struct Case {
        const char* platform;
        const char* font1;
        const char* font2;
        const char* store;
        double storySlideY;
        const char* audio;
    } cases[] = {
        {"Android", "goodDog", "Osaka-SansSerif", "https://store.test/android", 5, ".mp3"},
        {"iPhone OS", "GoodDog", "Osaka-Sans Serif", "https://store.test/ios", 38, ".caf"},
        // Only the exact name selects the Android column.
        {"android", "GoodDog", "Osaka-Sans Serif", "https://store.test/ios", 38, ".caf"},
        {"Windows", "GoodDog", "Osaka-Sans Serif", "https://store.test/ios", 38, ".caf"},
    };
    // One controller goes through all the platforms, so each check must replace the previous
    // profile: after Android, the audio format has to turn from .mp3 to .caf.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        checkOn(c.platform);
        // The device type is the platform name unchanged, even for "android", which takes the
        // second column. The explicit std::string makes the expected value hold a text of the type
        // the profile stores.
        EXPECT_EQ(device.returnSpecsVar("deviceType"), SpecValue(std::string(c.platform)));
        EXPECT_EQ(device.returnSpecsVar("font1"), SpecValue(std::string(c.font1)));
        EXPECT_EQ(device.returnSpecsVar("font2"), SpecValue(std::string(c.font2)));
        EXPECT_EQ(device.returnSpecsVar("appStoreLink"), SpecValue(std::string(c.store)));
        EXPECT_EQ(device.returnSpecsVar("storySlideY"), SpecValue(c.storySlideY));
        EXPECT_EQ(device.audioFormat(), c.audio);
    }
    // Store pages are settings: never written to the log.
    EXPECT_FALSE(h.rt().log().contains("store.test"));
}

TEST_F(DeviceProfile, UnknownKeysAndAnUncheckedProfileGiveNothing) {
    // No check has run yet, so even the valid keys give nothing.
    for (const char* key : {"deviceType", "font1", "font2", "appStoreLink", "storySlideY"})
        EXPECT_EQ(device.returnSpecsVar(key), std::nullopt) << key;
    EXPECT_EQ(device.audioFormat(), "");

    checkOn("Android");
    // audioFormat is not a key: that value is reached only through its own method.
    for (const char* key : {"", "font3", "DeviceType", "audioFormat", "storySlideY "})
        EXPECT_EQ(device.returnSpecsVar(key), std::nullopt) << key;
}

// The defaults are kept both in the code and in the file; changing one without the other fails
// here.
TEST(DeviceProfileSettings, TheCommittedSettingsFileRepeatsTheStoreDefaults) {
    // Declared empty here, so only the file can give them their values.
    engine::Log log;
    engine::Settings settings(log);
    settings.declare(DeviceController::kAndroidStoreKey, "");
    settings.declare(DeviceController::kIosStoreKey, "");
    ASSERT_TRUE(settings.loadFile(std::filesystem::path(ZANDREL_SOURCE_DIR) / "data" / "settings.ini"));
    EXPECT_EQ(settings.get(DeviceController::kAndroidStoreKey), DeviceController::kAndroidStoreDefault);
    EXPECT_EQ(settings.get(DeviceController::kIosStoreKey), DeviceController::kIosStoreDefault);
}

}  // namespace
