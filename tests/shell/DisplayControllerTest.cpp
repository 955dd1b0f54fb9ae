// The display operations every screen shares.
#include <gtest/gtest.h>

#include "support/GameHarness.h"
#include "shell/DisplayController.h"

using zandrel::DisplayController;

namespace {

// From a million upwards the short form divides and drops the remainder without rounding, so
// 1999999 gives "1 mil". The count of millions is itself grouped: 1234567890123 becomes 1234567
// millions, shown as "1,234,567 mil".
TEST(FormatNumberText, GroupsDigitsAndShortensMillions) {
    struct Case {
        std::uint64_t digits;
        bool full;
        const char* text;
    } cases[] = {
        {0, false, "0"},
        {999, false, "999"},
        {1000, false, "1,000"},
        {123456, false, "123,456"},
        {1234567, false, "1 mil"},
        {1234567, true, "1,234,567"},
        {1999999, false, "1 mil"},
        {9999999, false, "9 mil"},
        {987654321, false, "987 mil"},
        {987654321, true, "987,654,321"},
        {1234567890, false, "1,234 mil"},
        // Longer numbers keep every digit rather than dropping the top groups.
        {1234567890, true, "1,234,567,890"},
        {1234567890123ULL, false, "1,234,567 mil"},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayController::formatNumberText(c.digits, c.full), c.text) << c.digits;
}

// The scope is declared after the harness and is therefore destroyed before it, while the runtime
// it refers to still exists.
struct SharedDisplay : ::testing::Test {
    zandrel::testing::GameHarness h;
    DisplayController& display = h.game().displayController();
    engine::Scope scope{h.rt(), "test"};
};

TEST_F(SharedDisplay, RightAlignedShadowTextKeepsItsEdgesAndLiesBeneath) {
    auto layer = scope.newGroup();
    auto t = display.setTextShadow(layer, "12,345", 30, 256, 100, "right");
    EXPECT_DOUBLE_EQ(t.main->contentBounds().xMax, 256);
    // The shadow sits 1 to the right of the main text and, by the next check, 2 further down.
    EXPECT_DOUBLE_EQ(t.shadow->contentBounds().xMax, 257);
    EXPECT_DOUBLE_EQ(t.shadow->y - t.main->y, 2);
    // The product is 54, from the size 30 and the six characters of "12,345" with the comma
    // counted, so the text runs from 202 to 256.
    EXPECT_DOUBLE_EQ(t.main->contentBounds().width(), 0.6 * 30 * 6 * 0.5);
    // Child indices start at 1, and the shadow comes before the main text so that it lies beneath.
    EXPECT_TRUE(layer->child(1) == t.shadow);
    EXPECT_TRUE(layer->child(2) == t.main);
    EXPECT_DOUBLE_EQ(t.shadow->alpha(), 0.5);
    // A new value keeps the right edge in place.
    t.main->setText("1");
    // One character is only 9 wide, so the left edge has to move from 202 to 247 for the right
    // edge to stay.
    EXPECT_DOUBLE_EQ(t.main->contentBounds().xMax, 256);
}

TEST_F(SharedDisplay, RemoveDisplayedEmptiesTheLayerAndIsSafeOnNothing) {
    auto layer = scope.newGroup();
    for (int i = 0; i < 3; ++i) scope.newRect(layer, 0, 0, 1, 1);
    auto cleared = display.removeDisplayed(layer);
    // The returned handle is empty, so a caller can assign it over the handle to what was removed,
    // while the layer itself survives for reuse.
    EXPECT_FALSE(cleared.exists());
    EXPECT_TRUE(layer.exists());
    EXPECT_EQ(layer->numChildren(), 0);
    // An empty handle and an already emptied layer must both be accepted; there is no result to
    // compare, only that the calls return.
    display.removeDisplayed({});
    display.removeDisplayed(layer);
}

}  // namespace
