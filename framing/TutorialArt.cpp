/*
 * Serves tutorial pictures from constant tables: slides by tutorial and slide number, cards by
 * clan index, and one bonus card. The lookups hand out pointers or references into these tables,
 * so nothing is copied and the results stay valid for the whole run. A slide outside the table
 * gives a null pointer, whereas a clan outside it throws.
 */
#include "framing/TutorialArt.h"

#include <array>

namespace zandrel {

namespace {

// The rows are tutorials 1, 2 and 6, in that order; tutorialSlideArt holds the matching row
// numbers, so both must change together.
constexpr std::array<std::array<TutorialSlideArt, 3>, 3> kSlides{{
    {{{"tutorial/tut1_1.png", 235, 365, 142, 298},
      {"tutorial/tut1_2.png", 282, 229, 142, 326},
      {"tutorial/tut1_3.png", 260, 365, 130, 298}}},
    {{{"tutorial/tut2_1.png", 282, 349, 140, 305},
      {"tutorial/tut2_2.png", 303, 264, 152, 348},
      {"tutorial/tut2_3.png", 260, 365, 130, 297}}},
    {{{"tutorial/tut6_1.png", 250, 347, 158, 306},
      {"tutorial/tut6_2.png", 260, 365, 130, 298},
      {"tutorial/tut6_3.png", 203, 340, 158, 232}}},
}};

constexpr std::array<TutorialCardArt, 6> kClanCards{{
    {"tutorial/tutOldbirdTitle.png", "tutorial/tutOldbird.png", true},
    {"tutorial/tutShadowTitle.png", "tutorial/tutShadow.png", true},
    {"tutorial/tutTwofaceTitle.png", "tutorial/tutTwoface.png", true},
    {"tutorial/tutPretenderTitle.png", "tutorial/tutPretender.png", true},
    {"tutorial/tutBimboTitle.png", "tutorial/tutBimbo.png", true},
    {"tutorial/tutHypocriteTitle.png", "tutorial/tutHypocrite.png", true},
}};

constexpr TutorialCardArt kBonusCard{"tutorial/bossTutBonusTitle.png", "tutorial/bossTutBonus.png", false};

// Keeps the same clan order as kClanCards, so one clan index serves both tables.
constexpr std::array<TutorialCardArt, 6> kBossCards{{
    {"tutorial/bossTutOldBirdTitle.png", "tutorial/bossTutOldBird.png", false},
    {"tutorial/bossTutShadowTitle.png", "tutorial/bossTutShadow.png", false},
    {"tutorial/bossTutTwoFaceTitle.png", "tutorial/bossTutTwoFace.png", false},
    {"tutorial/bossTutPretenderTitle.png", "tutorial/bossTutPretender.png", false},
    {"tutorial/bossTutBimboTitle.png", "tutorial/bossTutBimbo.png", false},
    {"tutorial/bossTutHypocriteTitle.png", "tutorial/bossTutHypocrite.png", false},
}};

}  // namespace

// Tutorial 6, slide 2 becomes row 2, column 1: tut6_2.png. Tutorial 3 or slide 0 gives null, which
// the caller must check.
const TutorialSlideArt* tutorialSlideArt(int tutorial, int slideNo) {
    const int row = tutorial == 1 ? 0 : tutorial == 2 ? 1 : tutorial == 6 ? 2 : -1;
    if (row < 0 || slideNo < 1 || slideNo > 3) return nullptr;
    return &kSlides[static_cast<std::size_t>(row)][static_cast<std::size_t>(slideNo - 1)];
}

// A negative clan turns into a huge index in the cast, so at() throws for it just as it does for
// 6.
const TutorialCardArt& clanCardArt(int clan) { return kClanCards.at(static_cast<std::size_t>(clan)); }

const TutorialCardArt& bonusCardArt() { return kBonusCard; }

const TutorialCardArt& bossCardArt(int clan) { return kBossCards.at(static_cast<std::size_t>(clan)); }

}  // namespace zandrel
