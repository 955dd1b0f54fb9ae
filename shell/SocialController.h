#pragma once
// The social photo post of an award. Until it is built, sharing an award
// posts nothing: the call is only written to the console.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class SocialController {
public:
    explicit SocialController(Game& game);

    // kind: "plaque", "clanTrophy", "egg1", "egg2", "egg3" or "unlockChar";
    // the trophy level and clan only for a clan trophy on screen.
    void socialLogin(std::string_view kind, std::optional<int> level, std::optional<std::string> clan,
                     std::optional<std::string> character);

private:
    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
