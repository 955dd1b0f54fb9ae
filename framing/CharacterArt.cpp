/*
 * Looks up picture paths by clan index in two constant tables. Both lookups go through at(), so an
 * index past the end throws std::out_of_range. The tables differ in length: the character art
 * covers indices 0 to 6, the stage pictures only 0 to 5.
 */
#include "framing/CharacterArt.h"

#include <stdexcept>

namespace zandrel {

namespace {

using Icons = std::array<std::string_view, 2>;

// The row number is the clan index, so moving a row changes the character that callers get. Each
// row follows the field order of CharacterArt. Two fields can be std::nullopt, so lockDesc and
// skillIcons must be tested before use.
constexpr std::array<CharacterArt, 7> kArt{{
    {"selectChars/selectOldbird.png",
     "selectChars/lockOldbird.png",
     "selectChars/unSelectOldbird.png",
     {"selectChars/descOldbird.png", 243, 105},
     "selectChars/charLockOldBirdDesc.png",
     Icons{"hud/skillIconGreatReversal.png", "hud/skillIconInnerPeace.png"},
     "OldBird"},
    {"selectChars/selectShadow.png",
     "selectChars/lockShadow.png",
     "selectChars/unSelectShadow.png",
     {"selectChars/descShadow.png", 279, 107},
     std::nullopt,
     Icons{"hud/skillIconSmokeBomb.png", "hud/skillIconActBlur.png"},
     "Shadow"},
    {"selectChars/selectTwoFace.png",
     "selectChars/lockTwoFace.png",
     "selectChars/unSelectTwoface.png",
     {"selectChars/descTwoFace.png", 232, 107},
     "selectChars/charLockTwoFaceDesc.png",
     Icons{"hud/skillIconStealCredits.png", "hud/skillIconMultiStab.png"},
     "TwoFace"},
    {"selectChars/selectPretender.png",
     "selectChars/lockPretender.png",
     "selectChars/unSelectPretender.png",
     {"selectChars/descPretender.png", 267, 109},
     "selectChars/charLockPretenderDesc.png",
     Icons{"hud/skillIconPretendersStare.png", "hud/skillIconFakeCall.png"},
     "Pretender"},
    {"selectChars/selectBimbo.png",
     "selectChars/lockBimbo.png",
     "selectChars/unSelectBimbo.png",
     {"selectChars/descBimbo.png", 245, 108},
     "selectChars/charLockBimboDesc.png",
     Icons{"hud/skillIconLoveForYou.png", "hud/skillIconDroppedMyPen.png"},
     "Bimbo"},
    {"selectChars/selectHypocrite.png",
     "selectChars/lockHypocrite.png",
     "selectChars/unSelectHypocrite.png",
     {"selectChars/descHypocrite.png", 259, 109},
     "selectChars/charLockHypocriteDesc.png",
     Icons{"hud/skillIconUntouchables.png", "hud/skillIconSowDiscord.png"},
     "Hypocrite"},
    {"selectChars/selectInfected.png",
     "selectChars/lockInfected.png",
     "selectChars/unSelectInfected.png",
     {"selectChars/descInfected.png", 225, 108},
     "selectChars/charLockInfectedDesc.png",
     std::nullopt,
     ""},
}};

// Same order as the first six rows of kArt; sotongStage.png stands at index 1, the row that holds
// the Shadow art.
constexpr std::array<std::string_view, 6> kClanStageImages{
    "stageSelect/oldBirdStage.png",   "stageSelect/sotongStage.png", "stageSelect/twoFaceStage.png",
    "stageSelect/pretenderStage.png", "stageSelect/bimboStage.png",  "stageSelect/hypocriteStage.png"};

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run.
const CharacterArt& characterArt(std::size_t clan) { return kArt.at(clan); }

// Index 5 gives hypocriteStage.png; index 6 throws here although characterArt accepts it.
std::string_view clanStageImage(std::size_t clan) { return kClanStageImages.at(clan); }

}  // namespace zandrel
