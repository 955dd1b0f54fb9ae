#include "game/RankController.h"

#include <array>

#include "shell/Game.h"
#include "shell/LoadDataController.h"

namespace zandrel {

namespace {
constexpr std::array<std::string_view, 26> kTitles{
    "A Nobody",       "Greenhorn",      "Intern Slave",   "Intern Star",    "Employee Minor", "Employee Grunt",
    "Model Employee", "Office Hero",    "New Supervisor", "Supervisor Ace", "Supervisor X",   "Super-Visor",
    "Print Manager",  "Table Manager",  "Space Manager",  "Manager Head",   "Lowly Director", "Great Director",
    "Genius Director", "Director Lord", "Undermined VP",  "Incredible VP",  "VP Master",      "Ultimate VP",
    "Ultra CEO",      "CEO Omega"};
}

RankController::RankController(Game& game) : game_(game), scope_(game.rt(), "RankController") {}

int RankController::gainScorePts(std::string_view kind) {
    int points = 0;
    if (kind == "back") points = 100;
    if (kind == "front") points = 300;
    if (kind == "special") points = 600;
    if (kind == "boss") points = 200;
    score_ += points;
    return points;
}

void RankController::resetScorePts() {
    score_ = 0;
    scope_.log().line("RankController: resetScorePts");
}

void RankController::changePlayerTitle(int floor) {
    scope_.log().line("RankController: changePlayerTitle(" + std::to_string(floor) + ")");
    if (floor < 1 || floor > static_cast<int>(kTitles.size())) return;
    LoadDataController& record = game_.loadDataController();
    record.data().TITLE = std::string(kTitles[static_cast<std::size_t>(floor - 1)]);
    record.saveData();
}

}  // namespace zandrel
