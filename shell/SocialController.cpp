#include "shell/SocialController.h"

#include "shell/Game.h"

namespace zandrel {

SocialController::SocialController(Game& game) : game_(game), scope_(game.rt(), "SocialController") {}

void SocialController::socialLogin(std::string_view kind, std::optional<int> level, std::optional<std::string> clan,
                                   std::optional<std::string> character) {
    scope_.log().line("SocialController: socialLogin(" + std::string(kind) + ", " +
                      (level ? std::to_string(*level) : "") + ", " + clan.value_or("") + ", " +
                      character.value_or("") + ")");
}

}  // namespace zandrel
