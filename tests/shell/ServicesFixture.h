#pragma once
// A fresh game whose social-network client or game network can be swapped
// for scripted fakes before it starts, with pictures put in its assets and
// the alerts it showed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameNetwork.h"
#include "engine/SocialClient.h"
#include "engine/System.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "shell/PlayerData.h"
#include "support/GameHarness.h"

namespace zandrel::testing {

inline constexpr double kServicesTabY = 450;
inline constexpr double kHiscoreTabX = 100;

class ServicesGame : public ::testing::Test {
public:
    ServicesGame() { game().loadDataController().loadDataFile(); }

    Game& game() { return h.game(); }
    PlayerData& record() { return game().loadDataController().data(); }

    engine::FakeSocialClient& fakeSocial() {
        auto fake = std::make_unique<engine::FakeSocialClient>(poster());
        auto& ref = *fake;
        h.rt().setSocialClient(std::move(fake));
        return ref;
    }
    engine::FakeGameNetwork& fakeNetwork(engine::FakeGameNetwork::Mode mode) {
        auto fake = std::make_unique<engine::FakeGameNetwork>(mode);
        auto& ref = *fake;
        h.rt().setGameNetwork(std::move(fake));
        return ref;
    }

    // A picture in the assets whose bytes are its own name, so a copy tells
    // which picture it came from.
    void putPicture(const std::string& name) {
        const std::filesystem::path path = h.rt().config().assets / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << name;
    }
    std::string documentText(const std::string& name) {
        std::ifstream in(h.documents() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // From a fresh start (the splash skipped by a tap) to the settled menu,
    // whose last step is the registration with the game network.
    void startToMenu() {
        game().start();
        h.advanceFrames(2);
        h.tap(160, 240);
        MenuController& menu = game().menuController();
        ASSERT_TRUE(h.runUntil([&] { return menu.mainMenuView() && menu.mainMenuView()->start.exists(); }, 400));
        ASSERT_TRUE(h.runUntil([&] { return h.live("DisplayController").tweens == 0; }, 60));
    }
    void tapHiscoreTab() {
        h.tap(kHiscoreTabX, kServicesTabY);
        h.advanceFrames(1);
    }

    const std::vector<engine::Alert>& alerts() { return h.rt().system().alertHistory(); }

    GameHarness h;

private:
    engine::Poster poster() {
        return [&rt = h.rt()](std::function<void()> fn) { rt.post(std::move(fn)); };
    }
};

}  // namespace zandrel::testing
