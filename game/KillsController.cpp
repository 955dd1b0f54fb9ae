#include "game/KillsController.h"

#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {
constexpr const char* kCheckKey = "killsCheck";
}

KillsController::KillsController(Game& game) : game_(game), scope_(game.rt(), "KillsController") {}

void KillsController::note(const std::string& call) { scope_.log().line("KillsController: " + call); }

void KillsController::startKillsCheck(int floor, bool noCheck) {
    floor_ = floor;
    if (const int set = game_.enemyController().returnCurrEnemySet(floor); set > 0) set_ = set;
    if (!noCheck) scope_.onFrame(kCheckKey, [this] { checkKills(); });
    note("startKillsCheck(" + std::to_string(floor) + (noCheck ? ", true)" : ")"));
}

void KillsController::stopKillsCheck() {
    scope_.removeFrame(kCheckKey);
    note("stopKillsCheck");
}

bool KillsController::returnKillsCheckOn() const { return scope_.hasFrame(kCheckKey); }

void KillsController::updateRoundCounter(int floor) {
    floor_ = floor;
    note("updateRoundCounter(" + std::to_string(floor) + ")");
}

// The bonus floor has no target, so it never counts as reached.
int KillsController::killTarget() const {
    if (set_ == 1) return 40;
    if (set_ == 2) return 50;
    return 0;
}

void KillsController::checkKills() {
    const int target = killTarget();
    if (target == 0 || floorKills_ < target) return;
    floorKills_ = 0;
    roundEnded_ = true;
    scope_.removeFrame(kCheckKey);
    HUDController& hud = game_.hudController();
    hud.stopStaminaBar();
    hud.stopUpdateHUD(true);
    game_.enemyController().removeAllEnemies();
    hud.setDonePercentText(100);
    game_.gameController().floorEnded();
    scope_.after(1000, [this] { game_.gameController().offBGLights(); });
    scope_.after(1500, [this] {
        roundEnded_ = false;
        game_.gameController().roundEnd();
    });
}

void KillsController::addStabCount() {
    ++runStabs_;
    if (floor_ != game_.constants().STAGE_LVLS) ++floorKills_;
}

void KillsController::resetStabCount(bool keepFloor) {
    runStabs_ = 0;
    if (!keepFloor) {
        floorKills_ = 0;
        set_ = 1;
    }
    note(std::string("resetStabCount(") + (keepFloor ? "true" : "false") + ")");
}

void KillsController::resetMissCount() {
    runMisses_ = 0;
    note("resetMissCount");
}

void KillsController::resetComboCount(bool) { note("resetComboCount"); }

}  // namespace zandrel
