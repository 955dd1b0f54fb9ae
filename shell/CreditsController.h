#pragma once
// The credits page: its picture, a logo button that opens the maker's web
// portal (a setting, and the only address the page opens), and the two
// top-corner areas that count taps towards the hidden cheat editor. As the
// page is wired, nothing listens on the corners.
#include <optional>

#include "engine/Scope.h"
#include "shell/CreditsView.h"

namespace zandrel {

class Game;

class CreditsController {
public:
    static constexpr const char* kPortalSetting = "credits.portal_page";
    static constexpr const char* kPortalDefault = "https://example.com/zandrel-slyvane";

    // Declares the portal setting.
    explicit CreditsController(Game& game);

    void creditsScreen();
    // Attaches the logo's tap.
    void setupCreditsScreen();
    void removeCreditsListeners();
    void onLogoBtnTap();
    // The corners' handlers, attached nowhere.
    void onCheatArea1Tap();
    void onCheatArea2Tap();

    const std::optional<CreditsView>& creditsView() const { return view_; }

private:
    Game& game_;
    engine::Scope scope_;
    std::optional<CreditsView> view_;
};

}  // namespace zandrel
