/*
 * Adds up the run's score and writes the title earned by a floor into the saved record. The combo
 * bonus is read from the kills controller at the moment of scoring, so a combo step made before
 * the call already counts.
 */
#include "game/RankController.h"

#include "game/KillsController.h"
#include "game/PlayerTitles.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"

namespace zandrel {

namespace {
int basePoints(std::string_view kind) {
    if (kind == "back") return 100;
    if (kind == "front") return 300;
    if (kind == "special") return 600;
    if (kind == "boss") return 200;
    return 0;
}
}  // namespace

RankController::RankController(Game& game) : game_(game), scope_(game.rt(), "RankController") {}

int RankController::gainScorePts(std::string_view kind) {
    const int base = basePoints(kind);
    // At combo 20 a "front" kill adds 300 * 2 = 600 to the score, yet 300 is returned.
    const int multiplier = kind == "boss" ? 1 : game_.killsController().returnComboBonus();
    score_ += static_cast<long long>(base) * multiplier;
    return base;
}

void RankController::resetScorePts() {
    score_ = 0;
    scope_.log().line("RankController: resetScorePts");
}

void RankController::changePlayerTitle(int floor) {
    scope_.log().line("RankController: changePlayerTitle(" + std::to_string(floor) + ")");
    const auto title = playerTitle(floor);
    // Leaves the old title in place and skips the save.
    if (!title) return;
    LoadDataController& record = game_.loadDataController();
    record.data().TITLE = std::string(*title);
    record.saveData();
}

}  // namespace zandrel
