/*
 * Looks up story pictures in fixed tables by clan or mode index, giving nothing for an index past
 * the table's end.
 */
#include "framing/StoryArt.h"

#include <array>

namespace zandrel {

namespace {

// The position is the clan index, so the order must stay that of the character names, by which the
// story display finds its index.
constexpr std::array<StoryArt, 6> kArt{{
    {"story/storyIntroOldbird.png", "story/storyEndingOldbird.png", "story/introNameOldBird.png"},
    {"story/storyIntroShadow.png", "story/storyEndingShadow.png", "story/introNameShadow.png"},
    {"story/storyIntroTwoface.png", "story/storyEndingTwoface.png", "story/introNameTwoFace.png"},
    {"story/storyIntroPretender.png", "story/storyEndingPretender.png", "story/introNamePretender.png"},
    {"story/storyIntroBimbos.png", "story/storyEndingBimbo.png", "story/introNameBimbo.png"},
    {"story/storyIntroHypocrite.png", "story/storyEndingHypocrite.png", "story/introNameHypocrite.png"},
}};

// Ordered by mode index: 2 gives the hard message.
constexpr std::array<std::string_view, 4> kMessages{
    "story/storyEndingMsgEasy.png",
    "story/storyEndingMsgNormal.png",
    "story/storyEndingMsgHard.png",
    "story/storyEndingMsgInsane.png",
};

}  // namespace

// Index 5 is the last with art; 6 gives nothing, which callers must test before use.
std::optional<StoryArt> storyArt(std::size_t clan) {
    if (clan >= kArt.size()) return std::nullopt;
    return kArt[clan];
}

std::optional<std::string_view> endingMessage(std::size_t mode) {
    if (mode >= kMessages.size()) return std::nullopt;
    return kMessages[mode];
}

}  // namespace zandrel
