/*
 * Shares an award in two steps: log in, then post a picture with its caption. The caption and
 * picture are worked out first, and without them no login starts. The finished pair travels inside
 * the login callback, so no member holds a pending share, and each event arrives together with the
 * share it belongs to. A login event triggers the post, while an error or the answer to the post
 * ends in an alert. Captions take their names from the constants, and the pictures come from
 * tables in the same order.
 */
#include "shell/SocialController.h"

#include <algorithm>
#include <array>

#include "engine/Settings.h"
#include "engine/SocialClient.h"
#include "engine/System.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/PlainAlertText.h"
#include "shell/SocialPictures.h"

namespace zandrel {

namespace {

// Indexed by trophy level minus one; the trailing space separates the word from the trophy name
// that follows it.
constexpr std::array<std::string_view, 3> kTrophyWords{"Bronze ", "Silver ", "Gold "};

// The index of a character id in clan order, or nothing.
std::optional<std::size_t> clanIndex(const Constants& C, std::string_view id) {
    const auto names = C.charNames();
    const auto it = std::find(names.begin(), names.end(), id);
    if (it == names.end()) return std::nullopt;
    return static_cast<std::size_t>(it - names.begin());
}

// The range test must precede the subtraction, because level 0 is an ordinary state with no plaque
// to share. Level 3 takes index 2, which is PLAQUE_RANK3_NAME and "social/plaque3.jpg".
std::optional<AwardShare> plaqueShare(const Constants& C, std::int64_t level) {
    const std::array<std::string_view, 5> names{C.PLAQUE_RANK1_NAME, C.PLAQUE_RANK2_NAME, C.PLAQUE_RANK3_NAME,
                                                C.PLAQUE_RANK4_NAME, C.PLAQUE_RANK5_NAME};
    if (level < 1 || level > 5) return std::nullopt;
    const auto n = static_cast<std::size_t>(level - 1);
    return AwardShare{"Achievement awarded: Plaque of " + std::string(names[n]) + ".",
                      std::string(kPlaquePictures[n])};
}

// The names here, the rows of kTrophyPictures and the order of charNames must agree, since one
// clan index serves all three. Level 2 with the first clan gives "Silver ", TROPHY_OLDBIRD_NAME
// and "social/oldBirdSilver.jpg".
std::optional<AwardShare> trophyShare(const Constants& C, std::optional<int> level,
                                      const std::optional<std::string>& clan) {
    const std::array<std::string_view, 6> names{C.TROPHY_OLDBIRD_NAME,   C.TROPHY_SHADOW_NAME,
                                                C.TROPHY_TWOFACE_NAME,   C.TROPHY_PRETENDER_NAME,
                                                C.TROPHY_BIMBO_NAME,     C.TROPHY_HYPOCRITE_NAME};
    if (!level || *level < 1 || *level > 3 || !clan) return std::nullopt;
    const auto c = clanIndex(C, *clan);
    // charNames may list a clan beyond the six that have trophies; it is turned away here, before
    // either table is indexed.
    if (!c || *c >= names.size()) return std::nullopt;
    const auto l = static_cast<std::size_t>(*level - 1);
    return AwardShare{"Achievement awarded: " + std::string(kTrophyWords[l]) + std::string(names[*c]) + " Trophy.",
                      std::string(kTrophyPictures[*c][l])};
}

// Does not check egg, which must be 1 to 3; awardShare passes only these constants.
std::optional<AwardShare> eggShare(const Constants& C, int egg) {
    const std::array<std::string_view, 3> names{C.EGG1_NAME, C.EGG2_NAME, C.EGG3_NAME};
    const auto n = static_cast<std::size_t>(egg - 1);
    return AwardShare{"Achievement awarded: Easter Egg of " + std::string(names[n]) + ".",
                      std::string(kEggPictures[n])};
}

std::optional<AwardShare> unlockShare(const Constants& C, const std::optional<std::string>& character) {
    if (!character) return std::nullopt;
    const auto c = clanIndex(C, *character);
    // An empty picture marks a character that is never announced, so it counts as no award. The
    // index is used on kUnlockPictures directly, so charNames must not outgrow that table.
    if (!c || kUnlockPictures[*c].empty()) return std::nullopt;
    return AwardShare{"Character Unlocked: " + *character + ".", std::string(kUnlockPictures[*c])};
}

}  // namespace

SocialController::SocialController(Game& game) : game_(game), scope_(game.rt(), "SocialController") {
    game_.rt().settings().declare(kAppIdSetting, kAppIdDefault);
}

std::optional<AwardShare> SocialController::awardShare(std::string_view kind, std::optional<int> level,
                                                       const std::optional<std::string>& clan,
                                                       const std::optional<std::string>& character) const {
    const Constants& C = game_.constants();
    // The plaque level is read from the player's record at the moment of sharing; the level
    // argument matters only to a clan trophy.
    if (kind == "plaque") return plaqueShare(C, game_.loadDataController().data().KILLTROPHY);
    if (kind == "clanTrophy") return trophyShare(C, level, clan);
    if (kind == "egg1") return eggShare(C, 1);
    if (kind == "egg2") return eggShare(C, 2);
    if (kind == "egg3") return eggShare(C, 3);
    if (kind == "unlockChar") return unlockShare(C, character);
    return std::nullopt;
}

// Every share logs in anew, and the share rides with its own login: two
// shares in quick succession post two captions, each with its picture.
void SocialController::socialLogin(std::string_view kind, std::optional<int> level, std::optional<std::string> clan,
                                   std::optional<std::string> character) {
    std::optional<AwardShare> share = awardShare(kind, level, clan, character);
    if (!share) {
        scope_.log().line("SocialController: the award \"" + std::string(kind) + "\" has no post; nothing is shared");
        return;
    }
    // The callback owns its share, moved in here, so a later share or a change to the player's
    // record cannot alter what this login posts. It holds a bare pointer to the controller, which
    // must therefore still exist when the client reports back.
    game_.rt().social().login(game_.rt().settings().get(kAppIdSetting), {kPostPermission},
                              [this, share = std::move(*share)](const engine::SocialEvent& event) {
                                  onSocialEvent(event, share);
                              });
}

// Event names other than these three are ignored without an alert or a log line.
void SocialController::onSocialEvent(const engine::SocialEvent& event, const AwardShare& share) {
    engine::System& system = game_.rt().system();
    if (event.name == "error") {
        // The text comes from outside: shown plain and short, never logged.
        scope_.log().line("SocialController: the social network answered with an error");
        system.showAlert("ERROR", plainAlertText(event.response, kMaxErrorChars), {"OK"}, nullptr);
    } else if (event.name == "login") {
        postAwardPhoto(share);
    } else if (event.name == "request") {
        system.showAlert("Success", "The photo has been uploaded.", {"OK"}, nullptr);
    }
}

// To be called once the login has completed. No callback is given here; the outcome is handled as
// a "request" event in onSocialEvent.
void SocialController::postAwardPhoto(const AwardShare& share) {
    game_.rt().social().request("me/photos", "POST", {share.shareCaption, share.sharePicture});
}

}  // namespace zandrel
