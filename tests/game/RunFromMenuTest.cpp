// The whole way in: start-up, the menu's start button, character, mode and
// stage select, tutorial 1, and the first floor played to its lead-in's
// end; then a suspend there settles the run.
#include <gtest/gtest.h>

#include "framing/SelectFixture.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "shell/MenuController.h"

namespace zandrel::testing {
namespace {

class RunFromMenu : public SelectTest {};

TEST_F(RunFromMenu, StartButtonToAPlayedFirstFloor) {
    game().start();
    startEasyOfficeRunFromMenu();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(eventLogged("Player reached Level: 1"));

    // A fresh record: tutorial 1 comes first, and is played through.
    HUDController& hud = game().hudController();
    TutorialPlayer player(h, game());
    ASSERT_TRUE(player.playUntil([&] { return hud.returnGamePausable(); }, 30));
    EXPECT_EQ(player.seen, std::vector<std::string>{"tutorial1"});
    EXPECT_EQ(game().gameDisplayController().returnLights()->alpha(), 0) << "lights on";
    EXPECT_EQ(record().FLAGTUT, 2);
    EXPECT_FALSE(h.find("stageList").exists());
    EXPECT_EQ(h.live("CharacterController").total(), 0);
    EXPECT_TRUE(run().floorHold().running());

    game().killsController().addStabCount();
    h.rt().system().sendEvent("applicationSuspend");
    h.advanceFrames(1);
    EXPECT_TRUE(run().returnPaused());
    EXPECT_EQ(dataLine(2).rfind("0, 1, ", 0), 0u) << "the stab reached the saved record: " << dataLine(2);
}

}  // namespace
}  // namespace zandrel::testing
