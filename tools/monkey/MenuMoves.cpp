// The bot on the menu and on the road into a run.
#include <algorithm>
#include <cctype>

#include "monkey/Moves.h"
#include "shell/DisplayController.h"
#include "shell/MenuController.h"

namespace zandrel::monkey {

namespace {

// An empty name must be refused here, since all_of is true of an empty range. The unsigned char
// keeps isdigit defined for bytes above 127.
bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

void leaveMainMenu(Play& play) {
    const MenuController& menu = play.game().menuController();
    // The view and the tab bar are dereferenced below, so both must stand before a move is chosen.
    if (menu.pageAnimBusy() || !menu.mainMenuView() || !menu.tabBar()) return play.frames(5);
    if (play.chance(0.7)) return play.tapOn(menu.mainMenuView()->start);
    const TabBarView& tabs = *menu.tabBar();
    // The five cases share the remaining 30 percent, so each comes about 6 times in 100 moves.
    switch (play.pick(1, 5)) {
        case 1: return play.tapOn(tabs.hiscore);
        case 2: return play.tapOn(tabs.options);
        case 3: return play.tapOn(tabs.story);
        case 4: return play.tapOn(tabs.credit);
        default: return play.tapOn(menu.mainMenuView()->achieve);
    }
}

void leaveMenuPage(Play& play) {
    const MenuController& menu = play.game().menuController();
    if (menu.pageAnimBusy()) return play.frames(5);
    // With nothing to tap, this falls through to the moves below instead of ending the turn.
    if (play.chance(0.4) && play.tapAnyListening()) return;
    if (play.sight().has("storyPage") && play.chance(0.5)) {
        // The swipe is centred on x 160: 120 goes from 100 to 220, -120 from 220 back to 100.
        const double dx = play.chance(0.5) ? 120 : -120;
        return play.swipe(160 - dx / 2, 240, 160 + dx / 2, 240, 5);
    }
    if (menu.tabBar() && menu.tabBar()->home.exists() && play.sight().has("tabs")) return play.tapOn(menu.tabBar()->home);
    if (!play.tapNamed("backBtn")) play.tapAnyListening();
}

void chooseCharacter(Play& play) {
    const int choice = play.pick(1, 10);
    if (choice <= 2) return play.tap(choice == 1 ? 18 : 302, 145);  // the arrows
    if (choice == 3) return play.tap(play.chance(0.5) ? 120 : 200, 345);  // a skill's description
    play.tap(160, 425);  // select
}

void chooseMode(Play& play) {
    const auto buttons = play.sight().startingWith("mode");
    std::vector<engine::Handle<engine::DisplayObject>> modes;
    for (const auto& b : buttons)
        if (b->name.ends_with("Btn")) modes.push_back(b);
    if (modes.empty()) return play.frames(5);
    // Easy more often than the others: it ends soonest.
    if (play.chance(0.25)) return play.tapNamed("modeEasyBtn") ? void() : play.frames(1);
    play.tapOn(modes[static_cast<std::size_t>(play.pick(0, static_cast<int>(modes.size()) - 1))]);
}

void chooseStage(Play& play) {
    // Playable stages are named after their first floor.
    std::vector<engine::Handle<engine::DisplayObject>> stages;
    for (const auto& o : play.sight().startingWith(""))
        if (o->kind() == engine::Kind::Button && allDigits(o->name)) stages.push_back(o);
    // One time in twenty the bot goes back although stages are there to play.
    if (stages.empty() || play.chance(0.05)) {
        if (!play.tapNamed("stageBackBtn")) play.frames(5);
        return;
    }
    // Sorted as numbers, because as text "101" would come before "21". The filter above lets only
    // digits through to stoi, and back() is then the highest floor.
    std::sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) {
        return std::stoi(a->name) < std::stoi(b->name);
    });
    // The furthest stage mostly, so that runs reach the last bosses.
    if (play.chance(0.75)) return play.tapOn(stages.back());
    // Both ends of pick count, hence the size less one; the list is not empty here.
    play.tapOn(stages[static_cast<std::size_t>(play.pick(0, static_cast<int>(stages.size()) - 1))]);
}

}  // namespace zandrel::monkey
