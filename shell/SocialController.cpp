#include "shell/SocialController.h"

#include <algorithm>
#include <array>

#include "engine/Settings.h"
#include "engine/SocialClient.h"
#include "engine/System.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/SocialPictures.h"

namespace zandrel {

namespace {

constexpr std::array<std::string_view, 3> kTrophyWords{"Bronze ", "Silver ", "Gold "};

// The index of a character id in clan order, or nothing.
std::optional<std::size_t> clanIndex(const Constants& C, std::string_view id) {
    const auto names = C.charNames();
    const auto it = std::find(names.begin(), names.end(), id);
    if (it == names.end()) return std::nullopt;
    return static_cast<std::size_t>(it - names.begin());
}

std::optional<AwardShare> plaqueShare(const Constants& C, std::int64_t level) {
    const std::array<std::string_view, 5> names{C.PLAQUE_RANK1_NAME, C.PLAQUE_RANK2_NAME, C.PLAQUE_RANK3_NAME,
                                                C.PLAQUE_RANK4_NAME, C.PLAQUE_RANK5_NAME};
    if (level < 1 || level > 5) return std::nullopt;
    const auto n = static_cast<std::size_t>(level - 1);
    return AwardShare{"Achievement awarded: Plaque of " + std::string(names[n]) + ".",
                      std::string(kPlaquePictures[n])};
}

std::optional<AwardShare> trophyShare(const Constants& C, std::optional<int> level,
                                      const std::optional<std::string>& clan) {
    const std::array<std::string_view, 6> names{C.TROPHY_OLDBIRD_NAME,   C.TROPHY_SHADOW_NAME,
                                                C.TROPHY_TWOFACE_NAME,   C.TROPHY_PRETENDER_NAME,
                                                C.TROPHY_BIMBO_NAME,     C.TROPHY_HYPOCRITE_NAME};
    if (!level || *level < 1 || *level > 3 || !clan) return std::nullopt;
    const auto c = clanIndex(C, *clan);
    if (!c || *c >= names.size()) return std::nullopt;
    const auto l = static_cast<std::size_t>(*level - 1);
    return AwardShare{"Achievement awarded: " + std::string(kTrophyWords[l]) + std::string(names[*c]) + " Trophy.",
                      std::string(kTrophyPictures[*c][l])};
}

std::optional<AwardShare> eggShare(const Constants& C, int egg) {
    const std::array<std::string_view, 3> names{C.EGG1_NAME, C.EGG2_NAME, C.EGG3_NAME};
    const auto n = static_cast<std::size_t>(egg - 1);
    return AwardShare{"Achievement awarded: Easter Egg of " + std::string(names[n]) + ".",
                      std::string(kEggPictures[n])};
}

std::optional<AwardShare> unlockShare(const Constants& C, const std::optional<std::string>& character) {
    if (!character) return std::nullopt;
    const auto c = clanIndex(C, *character);
    if (!c || kUnlockPictures[*c].empty()) return std::nullopt;
    return AwardShare{"Character Unlocked: " + *character + ".", std::string(kUnlockPictures[*c])};
}

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The next code point of well-formed UTF-8 at text[i], advancing i; nothing
// (i past the bad byte) for a byte that starts no well-formed sequence.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    std::size_t more = 0;
    char32_t cp = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) more = 1, cp = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) more = 2, cp = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) more = 3, cp = lead & 0x07, least = 0x10000;
    else return std::nullopt;
    if (i + more > text.size()) return std::nullopt;
    for (std::size_t k = 0; k < more; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += more;
    return cp;
}

// The network's text as an alert may show it: plain characters only (tabs
// and line breaks become blanks, other control characters and broken bytes
// are dropped), at most `most` of them.
std::string plainAlertText(std::string_view text, std::size_t most) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size() && shown < most;) {
        const auto cp = nextCodePoint(text, i);
        if (!cp) continue;
        if (*cp == '\t' || *cp == '\n' || *cp == '\r') {
            out += ' ';
        } else if (*cp < 0x20 || (*cp >= 0x7F && *cp <= 0x9F) || *cp == 0x2028 || *cp == 0x2029) {
            continue;
        } else {
            appendUtf8(out, *cp);
        }
        ++shown;
    }
    return out;
}

}  // namespace

SocialController::SocialController(Game& game) : game_(game), scope_(game.rt(), "SocialController") {
    game_.rt().settings().declare(kAppIdSetting, kAppIdDefault);
}

std::optional<AwardShare> SocialController::awardShare(std::string_view kind, std::optional<int> level,
                                                       const std::optional<std::string>& clan,
                                                       const std::optional<std::string>& character) const {
    const Constants& C = game_.constants();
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
    game_.rt().social().login(game_.rt().settings().get(kAppIdSetting), {kPostPermission},
                              [this, share = std::move(*share)](const engine::SocialEvent& event) {
                                  onSocialEvent(event, share);
                              });
}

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

void SocialController::postAwardPhoto(const AwardShare& share) {
    game_.rt().social().request("me/photos", "POST", {share.shareCaption, share.sharePicture});
}

}  // namespace zandrel
