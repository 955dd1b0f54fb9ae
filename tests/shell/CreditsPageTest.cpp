// The credits page through the menu: the logo opens the portal setting and
// nothing else; the two top corners take no taps.
#include "MenuPagesFixture.h"

#include <filesystem>

#include "engine/Settings.h"
#include "engine/System.h"
#include "shell/CheatController.h"
#include "shell/CreditsController.h"

namespace {

using zandrel::CreditsController;
using zandrel::testing::kCreditsTabX;
using zandrel::testing::MenuPages;

constexpr double kLogoX = 160, kLogoY = 35;

struct CreditsPage : MenuPages {};

TEST_F(CreditsPage, TheLogoOpensThePortalSettingOnceThePageIsWired) {
    h.rt().settings().set(CreditsController::kPortalSetting, "https://portal.example.org/maker");
    h.tap(kCreditsTabX, zandrel::testing::kTabY);
    // The page beneath the fold takes nothing yet.
    h.tap(kLogoX, kLogoY);
    settle();
    EXPECT_TRUE(h.rt().system().openedURLs().empty());
    h.tap(kLogoX, kLogoY);
    EXPECT_EQ(h.rt().system().openedURLs(), (std::vector<std::string>{"https://portal.example.org/maker"}));
}

TEST_F(CreditsPage, AnUnsetPortalOpensNothing) {
    h.rt().settings().set(CreditsController::kPortalSetting, "");
    openTab(kCreditsTabX);
    h.tap(kLogoX, kLogoY);
    EXPECT_TRUE(h.rt().system().openedURLs().empty());
    EXPECT_EQ(logCount(CreditsController::kPortalSetting), 1);
}

TEST_F(CreditsPage, TheTopCornersTakeNoTaps) {
    openTab(kCreditsTabX);
    // As many taps as open the hidden editor, on each corner.
    for (int i = 0; i < zandrel::CheatController::kAccessCount1Default; ++i) h.tap(15, 15);
    for (int i = 0; i < zandrel::CheatController::kAccessCount2Default; ++i) h.tap(305, 15);
    h.advanceMs(500);
    EXPECT_FALSE(game.cheatController().editorOpen());
    EXPECT_TRUE(h.rt().system().openedURLs().empty());
    EXPECT_EQ(menu.returnMenuState(), "credits");
    EXPECT_EQ(h.live("CreditsController").listeners, 1);  // the logo's
}

TEST(CreditsSettings, TheCommittedSettingsFileRepeatsThePortalDefault) {
    const char* source = ZANDREL_SOURCE_DIR;  // set by the build, so the test also runs by hand
    engine::Log log;
    engine::Settings settings(log);
    settings.declare(CreditsController::kPortalSetting, "");
    ASSERT_TRUE(settings.loadFile(std::filesystem::path(source) / "data" / "settings.ini"));
    EXPECT_EQ(settings.get(CreditsController::kPortalSetting), CreditsController::kPortalDefault);
}

}  // namespace
