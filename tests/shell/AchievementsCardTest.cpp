// The detail card's life on the achievements page: a close during its
// entrance, what a card keeps from the page and the tab bar, the way off the
// page, and the road from a saved record to a fanned-out card.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "AchievementsFixture.h"
#include "shell/DisplayController.h"

namespace {

using zandrel::testing::AchievementsFixture;
using zandrel::testing::kCreditTabX;
using zandrel::testing::kOptionsTabX;
using zandrel::testing::kTabY;

// One frame at 30 frames a second, about 33.3 ms. It turns times into frame counts and serves as
// the tolerance where an event can land only on a frame.
constexpr double kFrameMs = 1000.0 / 30;
constexpr int kPageTaps = 12;  // eleven awards and the back button
constexpr int kTabTaps = 5;

// The midpoint of the drawn bounds, used as a tap point, so it does not depend on where the
// object's own x and y sit.
engine::Point centre(engine::Handle<engine::DisplayObject> obj) {
    const engine::Bounds b = obj->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// The parameter is the time in ms from the card's opening to the close.
class CloseDuringTheEntrance : public AchievementsFixture, public ::testing::WithParamInterface<double> {};

// Opens the card by hand-fed touches rather than openCard, which would wait out the entrance, then
// follows the exit frame by frame to its end.
TEST_P(CloseDuringTheEntrance, StopsTheEntranceAndLeavesIn300Ms) {
    openPage([](zandrel::PlayerData& d) { d.KILLTROPHY = 3; });
    const engine::Point plaque = centre(h.find("plaque"));
    // The close's "ended" lands on the first frame at or after the moment;
    // at 0 the card opens and closes in one frame.
    const int closeFrame = static_cast<int>(std::ceil(GetParam() / kFrameMs - 1e-9));
    h.touch("began", plaque.x, plaque.y);
    h.advanceFrames(1);
    double openedAt = 0;
    // Frame 0 carries the release that opens the card. The parameters 0, 150, 299 and 599 give
    // closeFrame 0, 5, 9 and 18; the 1e-9 keeps a time that falls exactly on a frame from being
    // rounded up to the next one.
    for (int f = 0; f <= closeFrame; ++f) {
        if (f == 0) h.touch("ended", plaque.x, plaque.y);
        // The closing press comes one frame before its release. With closeFrame 0 there is no
        // earlier frame, so it follows the plaque's release within frame 0; the order of these
        // three lines matters there.
        if (f == closeFrame - 1 || (closeFrame == 0 && f == 0)) h.touch("began", 160, 240);
        if (f == closeFrame) h.touch("ended", 160, 240);
        h.advanceFrames(1);
        // Read after the frame has run, so the time measured below is closeFrame whole frames.
        if (f == 0) openedAt = h.now();
    }
    ASSERT_FALSE(awards.cardOpen());
    // The close waits for a frame, so it can be late by less than one: 150 ms is met at frame 5,
    // about 166.7 ms, some 16.7 ms late.
    EXPECT_NEAR(h.now() - openedAt, GetParam(), kFrameMs);
    // Only the exit runs: the card, the overlay and the lines and images layers fading out.
    EXPECT_EQ(h.rt().tweens().count("DisplayController"), 4);

    // Positions and alpha are noted as the exit begins, to show that the entrance no longer moves
    // anything.
    auto card = h.find("card");
    auto images = cardImages();
    const double cardY = card->y;
    std::vector<double> xs;
    for (auto img : images) xs.push_back(img->x);
    double alpha = card->alpha();
    const double closedAt = h.now();
    // Stopping half a frame short of 300 ms keeps rounding in the clock from adding a pass. The
    // checks run at 0, 33.3 and so on up to 266.7 ms, and the last advance lands on 300, where the
    // card must be gone.
    while (h.now() - closedAt < 300 - kFrameMs / 2) {
        ASSERT_TRUE(cardShown()) << "at " << h.now() - closedAt;
        // Not strictly less, since the first pass compares the starting alpha with itself.
        EXPECT_LE(card->alpha(), alpha);
        alpha = card->alpha();
        EXPECT_DOUBLE_EQ(card->y, cardY) << "the rise stops where the close found it";
        for (std::size_t i = 0; i < images.size(); ++i) EXPECT_DOUBLE_EQ(images[i]->x, xs[i]);
        h.advanceFrames(1);
    }
    EXPECT_NEAR(h.now() - closedAt, 300, 0.01);
    EXPECT_FALSE(cardShown());
    // The page and the tab bar keep their own listeners after the exit, and the card leaves no
    // tween behind.
    EXPECT_EQ(h.live("AchievementsController").listeners, kPageTaps);
    EXPECT_EQ(h.live("MenuController").listeners, kTabTaps);
    EXPECT_EQ(h.live("DisplayController").tweens, 0);

    // The page answers again, with one card.
    openCard("egg2");
    // A second opening must not stack on remains of the first.
    EXPECT_EQ(h.findAll("cardOverlay").size(), 1u);
    EXPECT_EQ(h.findAll("cardImages").size(), 1u);
}

// The values cover a close in the opening frame, two during the entrance and one just short of the
// 600 ms that openCard waits.
INSTANTIATE_TEST_SUITE_P(Achievements, CloseDuringTheEntrance, ::testing::Values(0.0, 150.0, 299.0, 599.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             // Test names may hold just letters, digits and underscores, so the
                             // fraction is cut off: 150.0 becomes "At150Ms".
                             return "At" + std::to_string(static_cast<int>(info.param)) + "Ms";
                         });

// The place is a function because the table is built before any fixture exists, and some targets
// belong to the card and exist only once it is up.
struct Target {
    const char* name;
    // Where to tap, once the plaque's card is up.
    std::function<engine::Point(AchievementsFixture&)> at;
};

// Without this, a failure message would show the struct's raw bytes.
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

const Target kTargets[] = {
    {"AnotherAward", [](AchievementsFixture& f) { return centre(f.h.find("egg1")); }},
    {"BackButton", [](AchievementsFixture& f) { return centre(f.h.find("backBtn")); }},
    {"Tab", [](AchievementsFixture&) { return engine::Point{kOptionsTabX, kTabY}; }},
    {"CardPage", [](AchievementsFixture& f) { return centre(f.h.find("cardPage")); }},
    {"Text", [](AchievementsFixture& f) { return centre(f.h.find("cardLines").as<engine::Group>()->child(3)); }},
    {"Image", [](AchievementsFixture& f) { return centre(f.cardImages().back()); }},
};

class WhileACardIsUp : public AchievementsFixture, public ::testing::WithParamInterface<Target> {};

TEST_P(WhileACardIsUp, ATapAnywhereOnlyClosesTheCard) {
    openPage([](zandrel::PlayerData& d) { d.KILLTROPHY = 2; });
    // Drops the sounds made on the way to the page, so the check below sees just the card's own.
    clearSounds();
    openCard("plaque");
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sfx/subMenu.mp3"});
    clearSounds();

    const engine::Point p = GetParam().at(*this);
    // Press and release fall in separate frames so that the pressed flags can be read in between.
    h.touch("began", p.x, p.y);
    h.advanceFrames(1);
    // The overlay covers the press buttons beneath: none lights up.
    EXPECT_FALSE(h.find("backBtn").as<engine::Button>()->pressed);
    EXPECT_FALSE(h.find("optionsTab").as<engine::Button>()->pressed);
    h.touch("ended", p.x, p.y);
    h.advanceFrames(1);

    EXPECT_FALSE(awards.cardOpen());
    // The overlay is still there because the exit has only begun; a count of one also shows that
    // the tap opened no second card.
    EXPECT_EQ(h.findAll("cardOverlay").size(), 1u);
    EXPECT_EQ(menu.returnMenuState(), "achievements");
    EXPECT_FALSE(menu.pageAnimBusy());
    EXPECT_TRUE(effectsPlayed().empty());

    // Nor do the tabs act while the card fades.
    h.tap(kCreditTabX, kTabY);
    EXPECT_EQ(menu.returnMenuState(), "achievements");
    h.advanceMs(300);
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(effectsPlayed().empty());
    // The page still has its content, so the tap did not fold it.
    EXPECT_GT(h.find("achievementsPage").as<engine::Group>()->numChildren(), 0);
}

INSTANTIATE_TEST_SUITE_P(Achievements, WhileACardIsUp, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return info.param.name; });

struct Leave {
    const char* name;
    // A negative x stands for the back button, whose centre can be read only once the page is
    // built.
    engine::Point tap;
    std::vector<std::string> sounds;
    const char* state;
};

void PrintTo(const Leave& l, std::ostream* os) { *os << l.name; }

class LeavingThePage : public AchievementsFixture, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeavingThePage, FoldsAndLeavesNothingOfThePageOrItsCard) {
    openPage();
    openCard("shadow");
    closeCard();
    const Leave& leave = GetParam();
    const engine::Point at = leave.tap.x < 0 ? centre(h.find("backBtn")) : leave.tap;
    clearSounds();
    h.tap(at.x, at.y);
    // The sounds are compared in order: the back button gives the paper sound and then the tab
    // sound, a tab just the latter.
    EXPECT_EQ(effectsPlayed(), leave.sounds);
    EXPECT_EQ(menu.returnMenuState(), leave.state);
    EXPECT_EQ(h.live("AchievementsController").listeners, 0) << "unwired as the fold starts";
    // An award tapped during the fold opens nothing.
    tapAward("plaque");
    EXPECT_FALSE(awards.cardOpen());
    // Waits for the fold to end; the counts below hold only after that.
    settle();

    const auto achievements = h.live("AchievementsController");
    EXPECT_EQ(achievements.listeners, 0);
    EXPECT_EQ(achievements.tweens, 0);
    EXPECT_EQ(achievements.timers, 0);
    const auto display = h.live("DisplayController");
    EXPECT_EQ(display.listeners, 0);
    EXPECT_EQ(display.tweens, 0);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(h.find("achievementsPage").as<engine::Group>()->numChildren(), 0);
    EXPECT_FALSE(menu.pageAnimBusy());
}

INSTANTIATE_TEST_SUITE_P(
    Achievements, LeavingThePage,
    ::testing::Values(Leave{"ByTheBackButton", {-1, -1}, {"sfx/menuPaperBtn.mp3", "sfx/menuTabBtn.mp3"}, "home"},
                      Leave{"ByATab", {kCreditTabX, kTabY}, {"sfx/menuTabBtn.mp3"}, "credits"}),
    [](const ::testing::TestParamInfo<Leave>& info) { return info.param.name; });

class FromTheMenu : public AchievementsFixture {};

// The record is loaded, changed and saved before the game starts, whereas openPage edits it once
// the main menu has settled. The load comes first because data() dereferences the loaded record.
TEST_F(FromTheMenu, ASavedSecondPlaqueFansOutTwoPlaquesAndAnyTapClosesTheCard) {
    auto& ldc = game.loadDataController();
    ldc.loadDataFile();
    data().KILLTROPHY = 2;
    data().STABS = 1500;
    ldc.saveData();
    startToMenu();
    tapAt(menu.mainMenuView()->achieve);
    settle();
    EXPECT_EQ(imagePath("plaque"), "achievements/plaque2.png");

    tapAward("plaque");
    // The overlay darkens everything, the tab bar included.
    auto overlay = h.find("cardOverlay").as<engine::Rect>();
    auto stage = h.rt().display().stage();
    // Children count from 1, so 0 means not found, and an overlay missing from the stage fails the
    // comparison.
    int overlayPlace = 0, tabsPlace = 0;
    for (int i = 1; i <= stage->numChildren(); ++i) {
        if (stage->child(i) == overlay) overlayPlace = i;
        if (stage->child(i) == game.displayController().tabsLayer()) tabsPlace = i;
    }
    EXPECT_GT(overlayPlace, tabsPlace);
    EXPECT_EQ(overlay->fillAlpha, 200);
    // The fade runs on the object's alpha, from 0 to 1 in 300 ms, apart from the fill's own alpha
    // of 200.
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0);
    h.advanceMs(300);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 1);
    // Brings the wait to 600 ms in all, when the two images have reached their places 50 points
    // apart.
    h.advanceMs(300);

    const auto images = cardImages();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_DOUBLE_EQ(images[0]->x, 60);
    EXPECT_DOUBLE_EQ(images[1]->x, 110);
    const auto lines = cardLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].text, "Next plaque - ");
    EXPECT_EQ(lines[3].text, "1,500/3,000 stabs");
    // The lines stand centred on the card, 14 points below its middle.
    const engine::Bounds b = h.find("cardLines")->contentBounds();
    EXPECT_NEAR((b.xMin + b.xMax) / 2, 160, 1e-9);
    EXPECT_NEAR((b.yMin + b.yMax) / 2, 254, 1e-9);

    h.tap(310, 470);  // over the tab bar
    h.advanceMs(300);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(menu.returnMenuState(), "achievements");
    // With the card gone the tab bar answers again.
    h.tap(kCreditTabX, kTabY);
    EXPECT_EQ(menu.returnMenuState(), "credits");
}

}  // namespace
