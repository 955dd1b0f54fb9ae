/*
 * Turns an award key and the player record into what the achievements page and its detail card
 * show. Each key is tried as an egg, then as a clan, and what is left is taken as the plaque.
 * Saved levels pass through plaqueLevel or trophyLevel first, so table indexes stay in range. For
 * a card, awardCardLayout gives pictures and places, while awardCardText picks the text form and
 * its thresholds; awardCardLines turns that text into lines, so both calls need the same key and
 * record. Nothing is kept between calls.
 */
#include "shell/AwardCard.h"

#include <algorithm>

#include "shell/DisplayController.h"

namespace zandrel {

namespace {

using C_ = Constants;

// Page image, hit area, and the card's start point, offsets and spacing, per clan.
const std::array<ClanAward, 7> kClanAwards{{
    {"oldbird", 0, "oldBird", 87, 110, 98, 260, 50, 70, 98, 250, 98, 260, 55, {-80, -102, -120}, {70, 55, 0}, "",
     "Old Bird Hunter", &C_::TROPHY_OLDBIRD_NAME, &C_::CHAR_NAME1},
    {"shadow", 1, "shadow", 76, 117, 38, 234, 50, 90, 38, 229, 38, 255, 110, {-100, -110, -120}, {70, 65, 0},
     "Shadow", "Sotong Butcher", &C_::TROPHY_SHADOW_NAME, &C_::CHAR_NAME2},
    {"infected", 6, "infected", 81, 131, 261, 231, 50, 80, 261, 216, 261, 250, -100, {-85, -95, -120},
     {-70, -70, 0}, "", "Zombie Killer", &C_::TROPHY_INFECTED_NAME, &C_::CHAR_NAME7},
    {"twoFace", 2, "twoFace", 67, 121, 57, 316, 50, 70, 57, 321, 57, 316, 75, {-85, -105, -125}, {70, 65, 0},
     "Two -", "Face Detester", &C_::TROPHY_TWOFACE_NAME, &C_::CHAR_NAME3},
    {"pretender", 3, "pretender", 58, 110, 290, 324, 50, 85, 290, 319, 290, 324, -95, {-80, -98, -110},
     {-70, -65, 0}, "Pretender", "Murderer", &C_::TROPHY_PRETENDER_NAME, &C_::CHAR_NAME4},
    {"bimbo", 4, "bimbo", 71, 148, 219, 302, 50, 90, 219, 302, 219, 302, -70, {-100, -110, -137}, {-70, -60, 0},
     "Office", "Bimbo Hater", &C_::TROPHY_BIMBO_NAME, &C_::CHAR_NAME5},
    {"hypocrite", 5, "hypocrite", 80, 117, 140, 317, 50, 70, 140, 322, 140, 317, 55, {-100, -110, -125},
     {70, 60, 0}, "Hypocrite", "Loather", &C_::TROPHY_HYPOCRITE_NAME, &C_::CHAR_NAME6},
}};

// The tops must equal the number of thresholds returned below, since leveledText indexes those
// arrays by level; the plaque's rank names and the trophy's banners follow the same levels.
constexpr int kTopPlaque = 5;
constexpr int kTopTrophy = 3;
constexpr double kPlaqueSpacing = 50;
constexpr double kPlaqueStartX = 60, kPlaqueStartY = 80;

// 1 to 3 for "egg1" to "egg3", else 0.
int eggNumber(std::string_view key) {
    if (key == "egg1") return 1;
    if (key == "egg2") return 2;
    if (key == "egg3") return 3;
    return 0;
}

// Negative counts become 0 before the cast, because -1 as an unsigned 64-bit value would print as
// a number of twenty digits.
std::string number(std::int64_t n) {
    return DisplayController::formatNumberText(static_cast<std::uint64_t>(std::max<std::int64_t>(n, 0)), false);
}

std::string str(std::string_view s) { return std::string(s); }

// Index 0 is what level 1 needs, so at level n the entry n is the next target and the entry n - 1
// the one already reached.
std::array<int, 5> plaqueThresholds(const Constants& C) {
    return {C.ACHIEVE_KILLS_RANK1, C.ACHIEVE_KILLS_RANK2, C.ACHIEVE_KILLS_RANK3, C.ACHIEVE_KILLS_RANK4,
            C.ACHIEVE_KILLS_RANK5};
}

std::array<int, 3> trophyThresholds(const Constants& C) {
    return {C.ACHIEVE_CLANKILLS_RANK1, C.ACHIEVE_CLANKILLS_RANK2, C.ACHIEVE_CLANKILLS_RANK3};
}

// The text form of a level out of top: locked at 0, progress between, top at the top.
AwardCardText leveledText(int level, int top, const int* thresholds) {
    // At plaque level 2, for example, the form is 4, prevTarget is thresholds[1] (RANK2) and
    // target is thresholds[2] (RANK3). Level 0 leaves prevTarget empty and the top level leaves
    // target empty, so neither end reads outside the array. The caller passes a level from 0 to
    // top and an array of top entries.
    AwardCardText text;
    text.textLines = level == 0 ? 3 : (level == top ? 5 : 4);
    if (level > 0) text.prevTarget = thresholds[level - 1];
    if (level < top) text.target = thresholds[level];
    return text;
}

}  // namespace

const std::array<ClanAward, 7>& clanAwards() { return kClanAwards; }

// Null means the key is no clan's, which the callers here use as their test. A found row lies in
// the static table, so the pointer stays valid and nobody frees it.
const ClanAward* findClanAward(std::string_view key) {
    for (const ClanAward& a : kClanAwards)
        if (key == a.key) return &a;
    return nullptr;
}

bool isAwardKey(std::string_view key) { return key == "plaque" || eggNumber(key) > 0 || findClanAward(key); }

int plaqueLevel(const PlayerData& data) {
    // Clamped while still 64 bits wide, so a huge saved value cannot wrap when narrowed to int: 7
    // reads as 5 and -1 as 0.
    return static_cast<int>(std::clamp<std::int64_t>(data.KILLTROPHY, 0, kTopPlaque));
}

int trophyLevel(const PlayerData& data, std::size_t clan) {
    return static_cast<int>(std::clamp<std::int64_t>(data.CLANKILLTROPHY.at(clan), 0, kTopTrophy));
}

bool eggEarned(const PlayerData& data, int egg) {
    // Any egg number other than 1 or 2 reads EGG3, so callers must pass 1 to 3. Every value but 0
    // counts as earned.
    const std::int64_t v = egg == 1 ? data.EASTEREGG.EGG1 : egg == 2 ? data.EASTEREGG.EGG2 : data.EASTEREGG.EGG3;
    return v != 0;
}

std::string plaqueImage(int level) {
    // The locked picture is a variant of the first plaque. Levels above the top are not limited
    // here; awardCardLayout passes ones from plaqueLevel.
    if (level <= 0) return "achievements/plaque1Locked.png";
    return "achievements/plaque" + std::to_string(level) + ".png";
}

std::string eggImage(int egg, bool earned) {
    return "achievements/easterEgg" + std::to_string(egg) + (earned ? ".png" : "Locked.png");
}

std::string trophyImage(const ClanAward& award, int level) {
    static constexpr std::array<const char*, 4> kEndings{"BronzeLocked.png", "Bronze.png", "Silver.png", "Gold.png"};
    // The level is the index into the endings, with the locked bronze at 0: the shadow row at
    // level 2 gives "achievements/shadowSilver.png".
    return std::string("achievements/") + award.prefix + kEndings[std::clamp(level, 0, kTopTrophy)];
}

AwardCardLayout awardCardLayout(std::string_view key, const PlayerData& data, const Constants& C) {
    AwardCardLayout layout;
    // eggNumber gives 0 for other keys, which skips this branch; inside it, egg is 1 to 3 and the
    // tables are read at egg - 1. The popout position is left at its default, the centre of the
    // card page.
    if (const int egg = eggNumber(key)) {
        const PagePlace& place = kEggPlaces[egg - 1];
        layout.images = {eggImage(egg, eggEarned(data, egg))};
        layout.rank = str(egg == 1 ? C.EGG1_NAME : egg == 2 ? C.EGG2_NAME : C.EGG3_NAME);
        layout.width = place.width;
        layout.height = place.height;
        layout.posX = place.x;
        layout.posY = place.y;
        layout.spacing = {0};
        layout.title = "achievements/titleEasterEgg.png";
        layout.W = 238;
        layout.H = 55;
        layout.titleOffsetY = -110;
        return layout;
    }
    if (const ClanAward* award = findClanAward(key)) {
        // Both tables are indexed by level. A locked trophy shares the bronze banner and its
        // width.
        static constexpr std::array<const char*, 4> kBanners{
            "achievements/titleBronze.png", "achievements/titleBronze.png", "achievements/titleSilver.png",
            "achievements/titleGold.png"};
        static constexpr std::array<double, 4> kBannerWidths{263, 263, 240, 223};
        const int level = trophyLevel(data, award->clan);
        // A locked trophy shows one picture. Otherwise the loop adds each level held from the
        // highest down, so level 3 gives gold, silver, bronze, and the first picture is the one
        // drawn on top.
        if (level == 0) layout.images = {trophyImage(*award, 0)};
        for (int l = level; l >= 1; --l) layout.images.push_back(trophyImage(*award, l));
        // The row stores a pointer to a member, so the text is read from the Constants passed in
        // and copied into the layout.
        layout.rank = str(C.*(award->rank));
        layout.width = award->width;
        layout.height = award->height;
        layout.posX = award->startX;
        layout.posY = award->startY;
        // One step per picture, taken from the front of the row's three. Shadow at level 2 has two
        // pictures and takes {70, 65}; trophyLevel's limit of 3 keeps this copy inside the array.
        layout.spacing.assign(award->spacing.begin(), award->spacing.begin() + layout.images.size());
        layout.PopoutPosX = award->startX + award->cardDx;
        // Levels 0 and 1 share the first offset. Shadow at level 2 stands at x 38 + 110 = 148 and
        // y 255 - 110 = 145.
        layout.PopoutposY = award->startY + award->cardDy[std::max(level - 1, 0)];
        layout.title = kBanners[level];
        layout.W = kBannerWidths[level];
        layout.H = 55;
        layout.titleOffsetY = -107;
        return layout;
    }
    // The plaque.
    const int level = plaqueLevel(data);
    if (level == 0) layout.images = {plaqueImage(0)};
    for (int l = level; l >= 1; --l) layout.images.push_back(plaqueImage(l));
    const std::array<std::string_view, 5> ranks{C.PLAQUE_RANK1_NAME, C.PLAQUE_RANK2_NAME, C.PLAQUE_RANK3_NAME,
                                                C.PLAQUE_RANK4_NAME, C.PLAQUE_RANK5_NAME};
    // The rank names begin at level 1, so level 0 needs its own text and must not reach ranks[-1].
    layout.rank = level == 0 ? "UnderAchiever" : str(ranks[level - 1]);
    layout.width = kPlaquePlace.width;
    layout.height = kPlaquePlace.height;
    layout.posX = kPlaqueStartX;
    layout.posY = kPlaqueStartY;
    // The plaque fans out evenly, so level 3 gives {50, 50, 50}.
    layout.spacing.assign(layout.images.size(), kPlaqueSpacing);
    layout.title = "achievements/titlePlaque.png";
    layout.W = 239;
    layout.H = 58;
    layout.titleOffsetY = -107;
    return layout;
}

AwardCardText awardCardText(std::string_view key, const PlayerData& data, const Constants& C) {
    if (const int egg = eggNumber(key)) {
        AwardCardText text;
        text.lock = !eggEarned(data, egg);
        // An egg has no thresholds; both targets stay empty and awardCardLines goes by lock, not
        // by this number.
        text.textLines = text.lock ? 3 : 4;
        return text;
    }
    if (const ClanAward* award = findClanAward(key)) {
        const auto thresholds = trophyThresholds(C);
        // Only the form and the thresholds come from leveledText; the clan's names are added after
        // it, for the lines to use.
        AwardCardText text = leveledText(trophyLevel(data, award->clan), kTopTrophy, thresholds.data());
        text.clanName = str(C.*(award->clanName));
        text.trophyName1 = award->trophyName1;
        text.trophyName2 = award->trophyName2;
        return text;
    }
    const auto thresholds = plaqueThresholds(C);
    return leveledText(plaqueLevel(data), kTopPlaque, thresholds.data());
}

std::vector<CardLine> awardCardLines(std::string_view key, const AwardCardText& text, const PlayerData& data,
                                     const Constants& C) {
    // The fallback of 0 keeps an empty threshold from being dereferenced. With text from
    // awardCardText, each form below asks only for thresholds that its level has set.
    const auto target = [&] { return number(text.target.value_or(0)); };
    const auto prev = [&] { return number(text.prevTarget.value_or(0)); };
    if (const int egg = eggNumber(key)) {
        if (text.lock)
            return {{str(C.EGG_TEXT1)}, {str(C.EGG_TEXT2)}, {str(C.EGG_TEXT3)}, {str(C.EGG_TEXT4)}};
        const std::array<std::array<std::string_view, 4>, 3> earned{{
            {C.EGG1_TEXT1, C.EGG1_TEXT2, C.EGG1_TEXT3, C.EGG1_TEXT4},
            {C.EGG2_TEXT1, C.EGG2_TEXT2, C.EGG2_TEXT3, C.EGG2_TEXT4},
            {C.EGG3_TEXT1, C.EGG3_TEXT2, C.EGG3_TEXT3, C.EGG3_TEXT4},
        }};
        const auto& t = earned[egg - 1];
        return {{str(t[0])}, {str(t[1])}, {str(t[2])}, {str(t[3]), true}};
    }
    if (const ClanAward* award = findClanAward(key)) {
        // The count comes from the record, while the form and thresholds come from text. A text
        // made before the record changed would mix an old target with a new count.
        const std::string count = number(data.CLANKILLS.at(award->clan));
        const std::string clan = text.clanName + " ";
        switch (text.textLines) {
        case 3:
            return {{str(C.TROPHY_TEXT1_1)},
                    {clan + target() + str(C.TROPHY_TEXT1_2)},
                    {str(C.TROPHY_TEXT1_3)},
                    {count + "/" + target() + str(C.TROPHY_TEXT1_4), true}};
        case 4:
            return {{str(C.TROPHY_TEXT2_1)},
                    {clan + prev() + str(C.TROPHY_TEXT2_2)},
                    {str(C.TROPHY_TEXT2_3), true},
                    {count + "/" + target() + str(C.TROPHY_TEXT2_4), true}};
        // Reached by form 5. The trophy's name is split over the last two lines: for shadow,
        // "Shadow" ends the fourth and "Sotong Butcher" begins the fifth. A row with an empty
        // first part leaves the fourth line ending in a space.
        default:
            return {{str(C.TROPHY_TEXT3_1)},
                    {prev() + str(C.TROPHY_TEXT3_2)},
                    {str(C.TROPHY_TEXT3_3), true},
                    {str(C.TROPHY_TEXT3_4) + " " + text.trophyName1},
                    {text.trophyName2 + str(C.TROPHY_TEXT3_5)}};
        }
    }
    // The plaque follows the total of stabs over all clans, where a trophy follows its own clan's
    // kills.
    const std::string stabs = number(data.STABS);
    switch (text.textLines) {
    case 3:
        return {{str(C.PLAQUE_TEXT1_1)},
                {target() + str(C.PLAQUE_TEXT1_2)},
                {str(C.PLAQUE_TEXT1_3)},
                {stabs + "/" + target() + str(C.PLAQUE_TEXT1_4), true}};
    case 4:
        return {{str(C.PLAQUE_TEXT2_1)},
                {prev() + str(C.PLAQUE_TEXT2_2)},
                {str(C.PLAQUE_TEXT2_3), true},
                {stabs + "/" + target() + str(C.PLAQUE_TEXT2_4), true}};
    default:
        return {{str(C.PLAQUE_TEXT3_1)},
                {prev() + str(C.PLAQUE_TEXT3_2)},
                {str(C.PLAQUE_TEXT3_3), true},
                {str(C.PLAQUE_TEXT3_4)},
                {str(C.PLAQUE_TEXT3_5)}};
    }
}

}  // namespace zandrel
