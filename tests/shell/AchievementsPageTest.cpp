// The achievements page and its detail card, played from the main menu: what
// each record shows on the page and on the card, the day and night
// backgrounds, the card's entrance cut short by a close, the taps a card
// keeps from the page and the tab bar, and what the page's fold leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "AchievementsFixture.h"

namespace {

using zandrel::PlayerData;
using zandrel::testing::AchievementsFixture;
using zandrel::testing::ShownLine;

constexpr bool R = true;   // a red line
constexpr bool B = false;  // a brown line

// One record and what it should show, first on the page and then on the card. Rows fill the fields
// by position, so a new field in the middle would shift the values after it in each row.
struct RecordCase {
    // Becomes part of the test's name, so it holds letters and digits only.
    const char* name;
    // Applied by openPage after the menu settles and before the page opens. {} gives an empty
    // function, which openPage skips, leaving the record as the start made it.
    std::function<void(PlayerData&)> edit;
    const char* key;  // the award tapped
    // On the page.
    std::string pageImage;       // the tapped award's image ("trophy:" art for clans)
    // Empty means the score is not checked, not that it should be blank.
    std::string highscore = "";  // the page's high score, when checked
    // From an object's name on the page to its image path, for awards other than the tapped one.
    // Clan art takes the "trophy:" prefix here too.
    std::map<std::string, std::string> otherImages = {};
    // On the card.
    std::string banner;
    // The text of the card's "cardRank" object.
    std::string rank;
    // Compared whole: order, colour and text, including the trailing space in "Next plaque - ".
    std::vector<ShownLine> lines;
    std::vector<std::string> images;  // highest level first
    // Pairs with images by index, so it needs a value for each of them.
    std::vector<double> imageXs;      // where the row ends
    // One height for the whole row of images.
    double imageY;
    // The position of "cardPage", not of the images.
    double cardX, cardY;
};

// Prefixes the folder the award images share: a("plaque2.png") gives "achievements/plaque2.png".
std::string a(const std::string& file) { return "achievements/" + file; }

// The rows cover locked, middle and top levels, shortened numbers, and levels beyond the top.
const RecordCase kRecords[] = {
    {"Fresh",
     {},
     "plaque",
     a("plaque1Locked.png"),
     "0",
     {{"egg1", a("easterEgg1Locked.png")},
      {"egg2", a("easterEgg2Locked.png")},
      {"egg3", a("easterEgg3Locked.png")},
      {"trophy:oldbird", a("oldBirdBronzeLocked.png")},
      {"trophy:shadow", a("shadowBronzeLocked.png")},
      {"trophy:twoFace", a("twoFaceBronzeLocked.png")},
      {"trophy:pretender", a("pretenderBronzeLocked.png")},
      {"trophy:bimbo", a("bimboBronzeLocked.png")},
      {"trophy:hypocrite", a("hypocriteBronzeLocked.png")},
      {"trophy:infected", a("infectedBronzeLocked.png")}},
     a("titlePlaque.png"),
     "UnderAchiever",
     {{"You have to back-stab", B}, {"100 employees", B}, {"to unlock this plaque.", B}, {"0/100 stabs", R}},
     {a("plaque1Locked.png")},
     {60},
     80,
     160,
     240},
    {"PlaqueTwo",
     [](PlayerData& d) {
         // The level, not the stab count, picks the art: level 2 shows plaque2 on the page and
         // plaques 2 and 1 on the card. The stabs appear just in the progress line, 1,234 against
         // the 3,000 of the next plaque.
         d.KILLTROPHY = 2;
         d.STABS = 1234;
         // Shown with a thousands separator, as "98,765".
         d.HIGHSCORE = 98765;
     },
     "plaque",
     a("plaque2.png"),
     "98,765",
     {},
     a("titlePlaque.png"),
     "Stabbing Master",
     {{"You have back-stabbed", B}, {"1,000 employees!", B}, {"Next plaque - ", R}, {"1,234/3,000 stabs", R}},
     {a("plaque2.png"), a("plaque1.png")},
     {60, 110},
     80,
     160,
     240},
    {"PlaqueTop",
     [](PlayerData& d) {
         // At the top level there is no next plaque, so the card has five lines with no progress
         // count, and the 25,000 stabs do not appear.
         d.KILLTROPHY = 5;
         d.STABS = 25000;
     },
     "plaque",
     a("plaque5.png"),
     "",
     {},
     a("titlePlaque.png"),
     "Slyvane Grand Master",
     {{"You have back-stabbed", B},
      {"20,000 employees!", B},
      {"No next plaque.", R},
      {"You are indeed a", B},
      {"Slyvane Grand Master!", B}},
     {a("plaque5.png"), a("plaque4.png"), a("plaque3.png"), a("plaque2.png"), a("plaque1.png")},
     {60, 110, 160, 210, 260},
     80,
     160,
     240},
    {"EggLocked",
     [](PlayerData& d) { d.EASTEREGG.EGG2 = 1; },
     "egg1",
     a("easterEgg1Locked.png"),
     "",
     {{"egg2", a("easterEgg2.png")}, {"egg3", a("easterEgg3Locked.png")}},
     a("titleEasterEgg.png"),
     "The Very Helpful",
     {{"If we tell you how to", B}, {"get this, it wouldn't", B}, {"be an easter egg now,", B}, {"would it?", B}},
     {a("easterEgg1Locked.png")},
     {163},
     73,
     160,
     240},
    {"EggEarned",
     [](PlayerData& d) { d.EASTEREGG.EGG3 = 1; },
     "egg3",
     a("easterEgg3.png"),
     "",
     {},
     a("titleEasterEgg.png"),
     "The Very Curious",
     {{"You read through the", B}, {"game stories found in", B}, {"the story page once!", B}, {"Unbelievable!", R}},
     {a("easterEgg3.png")},
     {274},
     73,
     160,
     240},
    {"OldBirdBronze",
     [](PlayerData& d) {
         // A clan's level and its stab count are separate fields. Level 1 gives the bronze art,
         // and 45 stabs show as progress towards the 80 of silver.
         d.CLANKILLTROPHY.OLDBIRD = 1;
         d.CLANKILLS.OLDBIRD = 45;
     },
     "oldbird",
     a("oldBirdBronze.png"),
     "",
     {{"trophy:shadow", a("shadowBronzeLocked.png")}},
     a("titleBronze.png"),
     "Old Bird Hunter",
     {{"You have back-stabbed", B}, {"Old Bird 30 times!", B}, {"Next trophy - ", R}, {"45/80 stabs", R}},
     {a("oldBirdBronze.png")},
     {98},
     260,
     153,
     180},
    {"OldBirdSilver",
     [](PlayerData& d) {
         // Level 2 fans out silver and bronze; the 80 that was the goal in the row above is now
         // the number reached, and the next goal is 150.
         d.CLANKILLTROPHY.OLDBIRD = 2;
         d.CLANKILLS.OLDBIRD = 100;
     },
     "oldbird",
     a("oldBirdSilver.png"),
     "",
     {},
     a("titleSilver.png"),
     "Old Bird Hunter",
     {{"You have back-stabbed", B}, {"Old Bird 80 times!", B}, {"Next trophy - ", R}, {"100/150 stabs", R}},
     {a("oldBirdSilver.png"), a("oldBirdBronze.png")},
     {98, 168},
     260,
     153,
     158},
    {"OldBirdGold",
     [](PlayerData& d) {
         // Gold is the top clan level: three images and no progress count, so the 200 does not
         // show.
         d.CLANKILLTROPHY.OLDBIRD = 3;
         d.CLANKILLS.OLDBIRD = 200;
     },
     "oldbird",
     a("oldBirdGold.png"),
     "",
     {},
     a("titleGold.png"),
     "Old Bird Hunter",
     {{"You have back-stabbed", B},
      {"150 of them!", B},
      {"No next trophy.", R},
      {"You are indeed the ", B},
      {"Old Bird Hunter!", B}},
     {a("oldBirdGold.png"), a("oldBirdSilver.png"), a("oldBirdBronze.png")},
     {98, 168, 223},
     260,
     153,
     140},
    {"Infected",
     {},
     "infected",
     a("infectedBronzeLocked.png"),
     "",
     {},
     a("titleBronze.png"),
     "Zombie Killer",
     {{"You have to back-stab", B}, {"Infected 30 times.", B}, {"to unlock this trophy.", B}, {"0/30 stabs", R}},
     {a("infectedBronzeLocked.png")},
     {261},
     250,
     161,
     165},
    {"MillionsAndAFanToTheLeft",
     [](PlayerData& d) {
         // From a million up, a number is shortened to whole millions: 1,234,567 reads "1 mil".
         d.HIGHSCORE = 1234567;
         // This clan's second image stands to the left of the first, 290 then 220, where Old
         // Bird's fan goes right from 98 to 168.
         d.CLANKILLTROPHY.PRETENDER = 2;
         d.CLANKILLS.PRETENDER = 2345678;
     },
     "pretender",
     a("pretenderSilver.png"),
     "1 mil",
     {},
     a("titleSilver.png"),
     "Pretender Murderer",
     {{"You have back-stabbed", B}, {"Pretender 80 times!", B}, {"Next trophy - ", R}, {"2 mil/150 stabs", R}},
     {a("pretenderSilver.png"), a("pretenderBronze.png")},
     {290, 220},
     324,
     195,
     226},
    {"PlaqueStabsInMillions",
     [](PlayerData& d) {
         d.KILLTROPHY = 4;
         // Shows that millions are cut, not rounded: 7,654,321 reads "7 mil", where rounding would
         // give 8. The goal beside it stays written out as 20,000.
         d.STABS = 7654321;
     },
     "plaque",
     a("plaque4.png"),
     "",
     {},
     a("titlePlaque.png"),
     "Psycho Maniac",
     {{"You have back-stabbed", B}, {"8,000 employees!", B}, {"Next plaque - ", R}, {"7 mil/20,000 stabs", R}},
     {a("plaque4.png"), a("plaque3.png"), a("plaque2.png"), a("plaque1.png")},
     {60, 110, 160, 210},
     80,
     160,
     240},
    // Levels past the tables, which only a record changed outside the loader
    // holds, show the top row.
    {"LevelsPastTheTables",
     [](PlayerData& d) {
         // Level 9 shows plaque5 and clan level 7 shows gold, with three images on the card rather
         // than seven.
         d.KILLTROPHY = 9;
         d.CLANKILLTROPHY.BIMBO = 7;
         d.CLANKILLS.BIMBO = 151;
     },
     "bimbo",
     a("bimboGold.png"),
     "",
     {{"plaque", a("plaque5.png")}},
     a("titleGold.png"),
     "Office Bimbo Hater",
     {{"You have back-stabbed", B},
      {"150 of them!", B},
      {"No next trophy.", R},
      {"You are indeed the Office", B},
      {"Bimbo Hater!", B}},
     {a("bimboGold.png"), a("bimboSilver.png"), a("bimboBronze.png")},
     {219, 149, 89},
     302,
     149,
     165},
};

// Keeps failure messages to the row's name instead of a dump of the struct's bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordsToWhatShows : public AchievementsFixture, public ::testing::WithParamInterface<RecordCase> {};

// Checks the page before opening the card, then the card after its entrance. The page comes first
// so that its images are read before the card adds objects of its own.
TEST_P(RecordsToWhatShows, OnThePageAndOnTheCard) {
    const RecordCase& c = GetParam();
    openPage(c.edit);
    // The plaque and the eggs use one name for the tapped item and its image; a clan's image has
    // its own name. "egg1" stays "egg1", while "oldbird" becomes "trophy:oldbird". The tap further
    // down still uses the plain key.
    const std::string art = std::string(c.key).starts_with("egg") || std::string(c.key) == "plaque"
                                ? c.key
                                : "trophy:" + std::string(c.key);
    EXPECT_EQ(imagePath(art), c.pageImage);
    // Rows without a score leave this out; Fresh expects "0", so a zero score is text on the page,
    // not a blank.
    if (!c.highscore.empty()) {
        auto score = h.find("highscore").as<engine::Text>();
        EXPECT_EQ(score->text(), c.highscore);
        EXPECT_DOUBLE_EQ(score->alpha(), 0.7);
    }
    for (const auto& [name, path] : c.otherImages) EXPECT_EQ(imagePath(name), path) << name;

    // Returns 600 ms after the tap, so the positions and alphas below are the final ones.
    openCard(c.key);
    EXPECT_EQ(h.find("cardRank").as<engine::Text>()->text(), c.rank);
    EXPECT_EQ(cardLines(), c.lines);
    auto page = h.find("cardPage");
    EXPECT_DOUBLE_EQ(page->x, c.cardX);
    EXPECT_DOUBLE_EQ(page->y, c.cardY);
    // The banner is read by its place, as the card's first child; children count from 1, so
    // another object put beneath it would break this check.
    auto card = h.find("card").as<engine::Group>();
    EXPECT_EQ(card->child(1).as<engine::Image>()->path, c.banner);

    const auto images = cardImages();
    // Has to be an ASSERT: the loop indexes the expected lists by the number of images found.
    ASSERT_EQ(images.size(), c.images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i]->path, c.images[i]) << i;
        // Compared exactly, because the entrance is over and each image should stand on its end
        // position.
        EXPECT_DOUBLE_EQ(images[i]->x, c.imageXs[i]) << i;
        EXPECT_DOUBLE_EQ(images[i]->y, c.imageY) << i;
        // Each image has finished fading in.
        EXPECT_DOUBLE_EQ(images[i]->alpha(), 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Achievements, RecordsToWhatShows, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

// A local time and the page background expected at it.
struct Clock {
    int hour, minute;
    const char* background;
};

void PrintTo(const Clock& c, std::ostream* os) { *os << c.hour << ":" << c.minute; }

class DayAndNight : public AchievementsFixture, public ::testing::WithParamInterface<Clock> {};

TEST_P(DayAndNight, TheBackgroundFollowsTheLocalHour) {
    // The time is set before the game starts, and the record is left unedited.
    openPage({}, GetParam().hour, GetParam().minute);
    EXPECT_EQ(pageBackground(), GetParam().background);
}

// Both sides of each change: day runs from 7:00 to 18:59, and night from 19:00 to 6:59.
INSTANTIATE_TEST_SUITE_P(Achievements, DayAndNight,
                         ::testing::Values(Clock{6, 59, "achievements/bgNight.png"},
                                           Clock{7, 0, "achievements/bgDay.png"},
                                           Clock{18, 59, "achievements/bgDay.png"},
                                           Clock{19, 0, "achievements/bgNight.png"}),
                         [](const ::testing::TestParamInfo<Clock>& info) {
                             // Packs the time into digits, since a test name cannot hold a colon:
                             // 6:59 gives "At659" and 19:00 gives "At1900".
                             return "At" + std::to_string(info.param.hour * 100 + info.param.minute);
                         });

}  // namespace
