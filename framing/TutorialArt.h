#pragma once
// The pictures of the tutorials and cards: each tutorial's three slides and
// each card's title and picture, with their sizes and places.
#include <string_view>

namespace zandrel {

struct TutorialSlideArt {
    std::string_view path;
    double width, height, x, y;
};

// Slide 1 to 3 of tutorial 1, 2 or 6 (the combo-skill tutorial); none for
// any other pair.
const TutorialSlideArt* tutorialSlideArt(int tutorial, int slideNo);

struct TutorialCardArt {
    std::string_view title;
    std::string_view picture;
    bool clan;  // a clan card; else the bonus card or a boss card
};

// Clan cards by clan index (0 for the Old Bird clan), then the bonus card,
// then the boss cards by clan index.
const TutorialCardArt& clanCardArt(int clan);
const TutorialCardArt& bonusCardArt();
const TutorialCardArt& bossCardArt(int clan);

}  // namespace zandrel
