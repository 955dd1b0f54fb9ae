#pragma once
// The achievements page reached the way a player reaches it: start, skip the
// splash, press the main menu's achievements button and let the fold settle.
// Readers for what the page and its detail card show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/System.h"
#include "shell/AchievementsController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "support/GameHarness.h"

namespace zandrel::testing {

inline constexpr double kTabY = 450;
inline constexpr double kHomeTabX = 40, kOptionsTabX = 160, kCreditTabX = 280;

struct ShownLine {
    std::string text;
    bool red = false;
    bool operator==(const ShownLine&) const = default;
};

inline void PrintTo(const ShownLine& l, std::ostream* os) { *os << (l.red ? "red \"" : "\"") << l.text << '"'; }

class AchievementsFixture : public ::testing::Test {
public:
    GameHarness h;
    Game& game = h.game();
    MenuController& menu = game.menuController();
    AchievementsController& awards = game.achievementsController();

    PlayerData& data() { return *game.loadDataController().PLAYER.DATA; }

    // Start to the settled main menu at the given local hour and minute.
    void startToMenu(int hour = 12, int minute = 0) {
        engine::LocalTime t;
        t.hour = hour;
        t.minute = minute;
        h.rt().system().setLocalTime(t);
        game.start();
        h.tap(160, 240);  // skips the splash
        ASSERT_TRUE(menu.mainMenuView().has_value());
        settle();
    }
    // From the settled main menu to the settled page; edit changes the record first.
    void openPage(const std::function<void(PlayerData&)>& edit = {}, int hour = 12, int minute = 0) {
        startToMenu(hour, minute);
        if (edit) edit(data());
        h.tap(160, 260);
        ASSERT_EQ(menu.returnMenuState(), "achievements");
        settle();
    }
    void settle() {
        ASSERT_TRUE(h.runUntil([&] { return !menu.pageAnimBusy() && h.rt().tweens().count("DisplayController") == 0; },
                               90));
    }

    void tapAt(engine::Handle<engine::DisplayObject> obj) {
        ASSERT_TRUE(obj.exists());
        const engine::Bounds b = obj->contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // Taps the page's item of that award key; the card's entrance starts.
    void tapAward(const std::string& key) { tapAt(h.find(key)); }
    void openCard(const std::string& key) {
        tapAward(key);
        ASSERT_TRUE(awards.cardOpen()) << key;
        h.advanceMs(600);
    }
    void closeCard() {
        h.tap(160, 240);
        h.advanceMs(300);
    }

    std::string imagePath(const std::string& name) { return h.find(name).as<engine::Image>()->path; }
    std::string pageBackground() {
        auto page = h.find("achievementsPage").as<engine::Group>();
        return page->child(1).as<engine::Image>()->path;
    }
    std::vector<ShownLine> cardLines() {
        std::vector<ShownLine> out;
        auto layer = h.find("cardLines").as<engine::Group>();
        for (int i = 1; i <= layer->numChildren(); ++i) {
            auto t = layer->child(i).as<engine::Text>();
            const bool red = t->color == engine::Rgb{166, 26, 25};
            EXPECT_TRUE(red || (t->color == engine::Rgb{54, 47, 45})) << t->text();
            out.push_back({t->text(), red});
        }
        return out;
    }
    // The card's images, highest level first (the layer holds them the other way up).
    std::vector<engine::Handle<engine::Image>> cardImages() {
        std::vector<engine::Handle<engine::Image>> out;
        auto layer = h.find("cardImages").as<engine::Group>();
        for (int i = layer->numChildren(); i >= 1; --i) out.push_back(layer->child(i).as<engine::Image>());
        return out;
    }
    bool cardShown() {
        return h.find("cardOverlay").exists() || h.find("card").exists() || h.find("cardLines").exists() ||
               h.find("cardImages").exists();
    }

    // Effects played, by path, since the recorder was last cleared.
    std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const engine::AudioCall& c : h.rt().audio().recorder()->callsOf("play")) out.push_back(c.path);
        return out;
    }
    void clearSounds() { h.rt().audio().recorder()->clearCalls(); }
};

}  // namespace zandrel::testing
