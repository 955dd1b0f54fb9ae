#pragma once
// The leaderboard and achievement service: registration at every start, and
// the hiscore tab, which opens the service's own screen, unlocks the
// achievements the player record holds and, with no cheat on, submits the
// high score, the total stabs and the total misses. The product key and
// secret, the identifiers and the developer page are settings of the build.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class HiscoreController {
public:
    static constexpr const char* kProvider = "gamenetwork";
    static constexpr const char* kTitle = "Zandrel: Slyvane";
    static constexpr const char* kProductKeySetting = "gamenetwork.product_key";
    static constexpr const char* kProductSecretSetting = "gamenetwork.product_secret";
    static constexpr const char* kAppIdSetting = "gamenetwork.app_id";
    static constexpr const char* kDeveloperPageSetting = "gamenetwork.developer_page";
    static constexpr const char* kHighScoreBoardSetting = "gamenetwork.leaderboard.highscore";
    static constexpr const char* kStabsBoardSetting = "gamenetwork.leaderboard.stabs";
    static constexpr const char* kMissesBoardSetting = "gamenetwork.leaderboard.misses";

    // The settings with their committed placeholder values.
    struct SettingDefault {
        std::string key;
        std::string value;
        bool secret = false;
    };
    static std::vector<SettingDefault> settingDefaults();
    // The achievement identifiers' settings: a plaque level 1..5, a clan in
    // clan order with a trophy level 1..3, an egg 1..3.
    static std::string plaqueAchievementSetting(int level);
    static std::string clanAchievementSetting(std::size_t clan, int level);
    static std::string eggAchievementSetting(int egg);

    // Declares the settings.
    explicit HiscoreController(Game& game);

    // Registration with the leaderboard service, once per start.
    void connectToGameNetwork();
    // Sends nothing unless the registration was made.
    void hiscoreScreen();

    bool registered() const { return registered_; }

private:
    void unlock(const std::string& setting);
    void submit(const char* setting, std::int64_t score);
    void openDeveloperPage();

    Game& game_;
    engine::Scope scope_;
    bool registered_ = false;
};

}  // namespace zandrel
