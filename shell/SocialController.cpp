#include "shell/SocialController.h"

#include "shell/Game.h"

namespace zandrel {

SocialController::SocialController(Game& game) : game_(game), scope_(game.rt(), "SocialController") {}

void SocialController::socialLogin(std::string_view kind, std::optional<int>, std::optional<std::string>,
                                   std::optional<std::string>) {
    scope_.log().line("SocialController: socialLogin(" + std::string(kind) + ")");
}

}  // namespace zandrel
