/*
 * Reports the player record to the leaderboard and achievement service. The constructor declares
 * the settings which the later steps read back. connectToGameNetwork then takes the keys from them
 * and raises registered_, the gate that hiscoreScreen checks before it sends anything.
 * Achievements and boards are addressed by setting name, and the identifier is looked up at the
 * moment of sending. The same name builders serve the declaration and the lookup, so both sides
 * agree on the spelling.
 */
#include "shell/HiscoreController.h"

#include <array>

#include "engine/GameNetwork.h"
#include "engine/Settings.h"
#include "engine/System.h"
#include "shell/CheatController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/PlayerData.h"

namespace zandrel {

namespace {

constexpr const char* kInitFailedTitle = "Game Network Init Failed";
constexpr const char* kNoKeysMessage =
    "To use the game network in your game, you need to get a product key and product secret. This can be done on "
    "the game network's website.";
constexpr const char* kNoClientMessage =
    "This feature is currently supported on iOS only. To test the game network, create a build for an iOS device or "
    "the device simulator.";

// Indexed by trophy level minus one, so level 1 is "bronze" and level 3 is "gold".
constexpr std::array<const char*, 3> kTrophyLevelKeys{"bronze", "silver", "gold"};

// Changes only the ASCII letters A to Z, whatever the locale; other bytes pass through as they
// are.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string HiscoreController::plaqueAchievementSetting(int level) {
    return "gamenetwork.achievement.plaque" + std::to_string(level);
}

// Both lookups use at(), so a clan or level out of range throws instead of yielding a wrong name.
// Level 2 reads index 1, "silver"; level 0 becomes a huge index after the cast and throws too.
std::string HiscoreController::clanAchievementSetting(std::size_t clan, int level) {
    return "gamenetwork.achievement." + lower(kClanKeys.at(clan)) + "_" +
           kTrophyLevelKeys.at(static_cast<std::size_t>(level - 1));
}

std::string HiscoreController::eggAchievementSetting(int egg) {
    return "gamenetwork.achievement.egg" + std::to_string(egg);
}

// Placeholders of the forms the service issues: a key of 22 letters and
// digits, a secret of 43, identifiers of digits. A release build brings its
// own settings file.
std::vector<HiscoreController::SettingDefault> HiscoreController::settingDefaults() {
    std::vector<SettingDefault> all{
        {kProductKeySetting, "PLACEHOLDERPRODUCTKEY1", true},
        {kProductSecretSetting, "PLACEHOLDERPRODUCTSECRET0000000000000000001", true},
        {kAppIdSetting, "900000001"},
        {kDeveloperPageSetting, "https://example.com/gamenetwork/developers"},
    };
    // One counter runs through the three loops, so each default depends on the order: the plaques
    // take 8100001 to 8100005, the first clan 8100006 to 8100008, and the eggs follow the last
    // clan. Moving a loop or adding a clan shifts the defaults after it.
    int id = 8100001;
    auto achievement = [&](std::string key) { all.push_back({std::move(key), std::to_string(id++)}); };
    for (int level = 1; level <= 5; ++level) achievement(plaqueAchievementSetting(level));
    for (std::size_t clan = 0; clan < kClanKeys.size(); ++clan)
        for (int level = 1; level <= 3; ++level) achievement(clanAchievementSetting(clan, level));
    for (int egg = 1; egg <= 3; ++egg) achievement(eggAchievementSetting(egg));
    all.push_back({kHighScoreBoardSetting, "8200001"});
    all.push_back({kStabsBoardSetting, "8200002"});
    all.push_back({kMissesBoardSetting, "8200003"});
    return all;
}

HiscoreController::HiscoreController(Game& game) : game_(game), scope_(game.rt(), "HiscoreController") {
    engine::Settings& settings = game_.rt().settings();
    for (const SettingDefault& s : settingDefaults()) settings.declare(s.key, s.value, s.secret);
}

// The alerts name no key: a missing one is only said to be missing.
void HiscoreController::connectToGameNetwork() {
    engine::Runtime& rt = game_.rt();
    engine::GameNetwork& network = rt.gameNetwork();
    if (!network.available()) {
        rt.system().showAlert(kInitFailedTitle, kNoClientMessage, {"OK"}, nullptr);
        return;
    }
    const engine::Settings& settings = rt.settings();
    const std::string key = settings.get(kProductKeySetting);
    const std::string secret = settings.get(kProductSecretSetting);
    // Both values are needed for init, so one empty setting is enough to stop here with
    // registered_ still false.
    if (key.empty() || secret.empty()) {
        rt.system().showAlert(kInitFailedTitle, kNoKeysMessage, {"Learn More"},
                              [this](const engine::AlertAnswer& answer) {
                                  if (answer.kind == "clicked") openDeveloperPage();
                              });
        return;
    }
    network.init(kProvider, key, secret, kTitle, settings.get(kAppIdSetting));
    // Records that init was called, which is what hiscoreScreen waits for; the two early returns
    // above leave it false.
    registered_ = true;
}

void HiscoreController::openDeveloperPage() {
    const std::string page = game_.rt().settings().get(kDeveloperPageSetting);
    if (page.empty()) {
        scope_.log().line(std::string("HiscoreController: the setting ") + kDeveloperPageSetting +
                          " is not set; nothing opens");
        return;
    }
    game_.rt().system().openURL(page);
}

// Everything is sent again at every opening; the service is never asked
// what it already holds.
void HiscoreController::hiscoreScreen() {
    // A cheat state without a value counts as no cheat.
    const bool cheat = game_.cheatController().returnCheatState().value_or(false);
    if (!registered_) {
        scope_.log().line("HiscoreController: not registered with the game network; the hiscore tab sends nothing");
        return;
    }
    game_.rt().gameNetwork().showDashboard();

    const PlayerData& record = game_.loadDataController().data();
    // Only the level now held is sent: a record at 3 unlocks plaque 3, not 1 and 2. The range test
    // keeps 0, or a value above 5, from forming a setting name that was never declared.
    if (record.KILLTROPHY >= 1 && record.KILLTROPHY <= 5)
        unlock(plaqueAchievementSetting(static_cast<int>(record.KILLTROPHY)));
    for (std::size_t clan = 0; clan < kClanKeys.size(); ++clan) {
        // The 64-bit level is range-checked before it is narrowed to int, so a large stored value
        // cannot wrap into 1 to 3.
        const std::int64_t level = record.CLANKILLTROPHY.at(clan);
        if (level >= 1 && level <= 3) unlock(clanAchievementSetting(clan, static_cast<int>(level)));
    }
    const std::array<std::int64_t, 3> eggs{record.EASTEREGG.EGG1, record.EASTEREGG.EGG2, record.EASTEREGG.EGG3};
    // Eggs are numbered from 1 and the array from 0, so index 0 stands for egg 1. A value other
    // than exactly 1 unlocks nothing.
    for (std::size_t egg = 0; egg < eggs.size(); ++egg)
        if (eggs[egg] == 1) unlock(eggAchievementSetting(static_cast<int>(egg + 1)));

    // A cheat holds back the three scores only; the unlocks above have already gone out.
    if (cheat) return;
    submit(kHighScoreBoardSetting, record.HIGHSCORE);
    submit(kStabsBoardSetting, record.STABS);
    submit(kMissesBoardSetting, record.MISSES);
}

void HiscoreController::unlock(const std::string& setting) {
    game_.rt().gameNetwork().unlockAchievement(game_.rt().settings().get(setting));
}

void HiscoreController::submit(const char* setting, std::int64_t score) {
    // The text is built from an unsigned number, where -5 would turn into a huge value, so a
    // negative score is shown as "0 pts". The score argument itself is passed on unchanged.
    const std::uint64_t shown = score < 0 ? 0 : static_cast<std::uint64_t>(score);
    game_.rt().gameNetwork().submitScore(game_.rt().settings().get(setting), score,
                                         DisplayController::formatNumberText(shown, false) + " pts");
}

}  // namespace zandrel
