#pragma once
// The social photo post of an award: the share button of an award pop-up
// logs in to the social network with the post permission, the completed
// login posts the award's picture with its caption to the player's photos,
// and the outcome is told in an alert that nobody answers to.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Scope.h"

namespace engine {
struct SocialEvent;
}

namespace zandrel {

class Game;

// What one share posts.
struct AwardShare {
    std::string shareCaption;
    std::string sharePicture;  // relative to the assets root
};

class SocialController {
public:
    // The social network's application identifier, a setting of the build.
    static constexpr const char* kAppIdSetting = "social.app_id";
    static constexpr const char* kAppIdDefault = "100000000000001";
    static constexpr const char* kPostPermission = "publish_stream";
    // The longest network text an "ERROR" alert shows, in characters.
    static constexpr std::size_t kMaxErrorChars = 200;

    // Declares the application identifier.
    explicit SocialController(Game& game);

    // kind: "plaque", "clanTrophy", "egg1", "egg2", "egg3" or "unlockChar";
    // the trophy level and clan only for a clan trophy on screen. An award
    // without a caption posts nothing and logs in to nothing.
    void socialLogin(std::string_view kind, std::optional<int> level, std::optional<std::string> clan,
                     std::optional<std::string> character);

    // Every event of the client for one share: an error shows "ERROR", the
    // completed login posts, the answer to the post shows "Success".
    void onSocialEvent(const engine::SocialEvent& event, const AwardShare& share);
    void postAwardPhoto(const AwardShare& share);

private:
    // The caption and picture of an award, or nothing for an award without
    // a row (plaque level 0, an Infected trophy, a character never announced).
    std::optional<AwardShare> awardShare(std::string_view kind, std::optional<int> level,
                                         const std::optional<std::string>& clan,
                                         const std::optional<std::string>& character) const;

    Game& game_;
    engine::Scope scope_;
};

}  // namespace zandrel
