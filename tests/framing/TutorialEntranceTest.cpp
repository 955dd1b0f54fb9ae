// Every tutorial's slide 1 and every card's picture enters alike: from 500 px
// left of its place, 20 px past it at 900 ms, settled at 1100 ms, over an
// overlay that fades in over 500 ms. A tutorial takes taps only once slide
// 1 has settled, a card only after its own 1000 ms.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TutorialFixture.h"

namespace zandrel::testing {
namespace {

constexpr double kFrame = 1000.0 / 30;

struct EntranceCase {
    const char* what;
    std::function<void(TutorialTest&)> open;
    const char* layerName;
    const char* picture;
    double place;  // the picture's settled x
    bool card;
};

class TutorialEntrance : public TutorialTest, public ::testing::WithParamInterface<EntranceCase> {};

void openCard(TutorialTest& t, int floor) {
    t.prepare();
    t.run().startGameScreen(floor);
}

TEST_P(TutorialEntrance, SlidesInOvershootsAndSettlesOverAFadingOverlay) {
    const EntranceCase& c = GetParam();
    c.open(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.runUntil([&] { return h.find(c.layerName).exists(); }, 30 * 10)) << "nothing opened";
    const double start = h.now();
    auto picture = h.find("tutSlide").as<engine::Image>();
    auto overlay = h.find("tutOverlay");
    ASSERT_EQ(picture->path, c.picture);
    EXPECT_EQ(picture->x, c.place - 500);
    EXPECT_EQ(overlay->alpha(), 0);

    until(start, 500 - kFrame);
    EXPECT_LT(overlay->alpha(), 1);
    EXPECT_EQ(picture->x, c.place - 500) << "the picture waits 600 ms";
    until(start, 500);
    EXPECT_EQ(overlay->alpha(), 1);
    if (c.card) {
        EXPECT_EQ(h.find("tutTitle")->alpha(), 1) << "the title fades in with the overlay";
    }

    // A tap before the picture has settled does nothing.
    h.tap(160, 100);
    until(start, 900);
    EXPECT_EQ(picture->x, c.place + 20);
    EXPECT_TRUE(picture.exists());
    if (!c.card) {
        EXPECT_EQ(tutorials().returnSlideCount(), 0) << "not armed yet";
    }
    until(start, 1100 - kFrame);
    EXPECT_NE(picture->x, c.place);
    until(start, 1100);
    EXPECT_EQ(picture->x, c.place);
    if (!c.card) {
        EXPECT_EQ(tutorials().returnSlideCount(), 1) << "armed as slide 1 settles";
    }
    EXPECT_TRUE(h.find(c.layerName).exists());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TutorialEntrance,
    ::testing::Values(
        EntranceCase{"tutorial1", [](TutorialTest& t) { t.openTutorial(1); }, "tutorialLayer",
                     "tutorial/tut1_1.png", 142, false},
        EntranceCase{"tutorial2", [](TutorialTest& t) { t.openTutorial(2); }, "tutorialLayer",
                     "tutorial/tut2_1.png", 140, false},
        EntranceCase{"comboSkill", [](TutorialTest& t) { t.openComboTutorial(); }, "tutorialLayer",
                     "tutorial/tut6_1.png", 158, false},
        EntranceCase{"clanCard",
                     [](TutorialTest& t) {
                         t.record().FLAGCLANTUT.OLDBIRD = 0;
                         openCard(t, 4);
                     },
                     "clanCardLayer", "tutorial/tutOldbird.png", 156, true},
        EntranceCase{"bonusCard",
                     [](TutorialTest& t) {
                         t.record().FLAGBOSSTUT.BONUS = 0;
                         openCard(t, 3);
                     },
                     "bossCardLayer", "tutorial/bossTutBonus.png", 156, true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zandrel::testing
