#include "framing/CharacterArt.h"

#include <stdexcept>

namespace zandrel {

namespace {

using Icons = std::array<std::string_view, 2>;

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

constexpr std::array<std::string_view, 6> kClanStageImages{
    "stageSelect/oldBirdStage.png",   "stageSelect/sotongStage.png", "stageSelect/twoFaceStage.png",
    "stageSelect/pretenderStage.png", "stageSelect/bimboStage.png",  "stageSelect/hypocriteStage.png"};

struct DemoPlace {
    std::string_view path;
    double dx;          // of the first figure from x 160
    double iconOffset;  // of the icon from the first figure
};

// By clan, then skill 1 and 2.
constexpr std::array<std::array<DemoPlace, 2>, 6> kDemo{{
    {{{"inGame/skillIcons/greatReversal.png", -12, 10}, {"hud/skillIconInnerPeace.png", 0, 0}}},
    {{{"inGame/skillIcons/smokeBomb.png", -50, 10}, {"inGame/skillIcons/actBlur.png", -12, 10}}},
    {{{"inGame/skillIcons/stealCredits.png", 0, 0}, {"inGame/skillIcons/multiStab.png", -12, 10}}},
    {{{"inGame/skillIcons/pretendersStare.png", 0, 0}, {"inGame/skillIcons/fakeCall.png", -12, 10}}},
    {{{"inGame/skillIcons/loveForYou.png", -12, 10}, {"inGame/skillIcons/droppedMyPen.png", -12, 10}}},
    {{{"inGame/skillIcons/untouchables.png", -12, 10}, {"inGame/skillIcons/sowDiscord.png", -50, 10}}},
}};

}  // namespace

const CharacterArt& characterArt(std::size_t clan) { return kArt.at(clan); }

std::string_view clanStageImage(std::size_t clan) { return kClanStageImages.at(clan); }

std::optional<SkillDemoIcon> skillDemoIcon(std::size_t clan, int skillNo) {
    if (clan >= kDemo.size() || (skillNo != 1 && skillNo != 2)) return std::nullopt;
    const DemoPlace& p = kDemo[clan][static_cast<std::size_t>(skillNo - 1)];
    SkillDemoIcon icon;
    icon.path = p.path;
    if (clan == 0 && skillNo == 2) {  // Inner Peace waits near its select-screen icon
        icon.width = 52;
        icon.height = 48;
        icon.x = 198;
        icon.y = 350;
        icon.flies = true;
        return icon;
    }
    icon.x = 160 + p.dx + p.iconOffset;
    return icon;
}

}  // namespace zandrel
