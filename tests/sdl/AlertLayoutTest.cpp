/*
 * Lays out alerts and wraps text with a width model in place of a real font, so positions and line
 * breaks can be checked by arithmetic. `layoutAlert` turns an alert into a panel, text lines,
 * buttons and labels, and `buttonAt` maps a point in that layout back to a button. `wrapText` is
 * also tested alone, for its breaks and for words that don't fit.
 */
#include <gtest/gtest.h>

#include "engine/sdl/AlertLayout.h"
#include "support/TestName.h"

namespace engine::sdl {
namespace {

// The fixed width model makes every width exact: 0.6 x size per character.
const TextMeasurer kModel = headlessTextSize;

struct ButtonsCase {
    std::vector<std::string> buttons;
};

class AlertButtons : public ::testing::TestWithParam<ButtonsCase> {};

// Runs for one, two and three buttons. The centre (160, 240) is that of a 320 by 480 screen.
TEST_P(AlertButtons, SitInOneRowInsideTheCentredPanelInTheirOrder) {
    const Alert alert{"ERROR", "Something went wrong.", GetParam().buttons};
    const AlertLayout L = layoutAlert(alert, kModel);
    EXPECT_DOUBLE_EQ((L.panel.xMin + L.panel.xMax) / 2, 160);
    EXPECT_DOUBLE_EQ((L.panel.yMin + L.panel.yMax) / 2, 240);
    ASSERT_EQ(L.buttons.size(), alert.buttons.size());
    for (std::size_t k = 0; k < L.buttons.size(); ++k) {
        const Bounds& b = L.buttons[k];
        EXPECT_GE(b.xMin, L.panel.xMin);
        EXPECT_LE(b.xMax, L.panel.xMax);
        EXPECT_LE(b.yMax, L.panel.yMax);
        EXPECT_GT(b.yMin, L.lines.back().y + L.lines.back().height) << "below the text";
        EXPECT_DOUBLE_EQ(b.yMin, L.buttons[0].yMin);
        if (k > 0) {
            EXPECT_GT(b.xMin, L.buttons[k - 1].xMax);
        }
        // The 1-based index under the button's centre, and none in the gaps.
        EXPECT_EQ(buttonAt(L, {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}), static_cast<int>(k) + 1);
        // One unit left of a button is the gap after its neighbour or, for the first, the space
        // before the row. Indices start at 1 so that 0 can mean no button.
        EXPECT_EQ(buttonAt(L, {b.xMin - 1, (b.yMin + b.yMax) / 2}), 0);
        EXPECT_EQ(L.labels[k].text, alert.buttons[k]);
    }
    EXPECT_EQ(buttonAt(L, {160, L.panel.yMin + 2}), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, AlertButtons,
                         ::testing::Values(ButtonsCase{{"OK"}}, ButtonsCase{{"Cancel", "Learn More"}},
                                           ButtonsCase{{"Rate", "Later", "Never"}}),
                         [](const auto& info) {
                             std::string labels;
                             for (const std::string& b : info.param.buttons) labels += b + " ";
                             return test_support::testName(labels);
                         });

// At size 10 a character is 6 wide. "Achievements unlocked:" has 22 characters, 132 wide, so it
// breaks after the first word.
TEST(AlertText, WrapsBetweenWordsWithinTheWidthAndKeepsLineBreaks) {
    const std::string text = "Achievements unlocked: 3\nLatest scores:\nHigh score 12000 with a long tail of words here";
    const auto lines = wrapText(text, 120, "", 10, kModel);  // 20 characters a line
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Achievements");
    EXPECT_EQ(lines[1], "unlocked: 3");
    EXPECT_EQ(lines[2], "Latest scores:");
    for (const auto& l : lines) EXPECT_LE(kModel("", 10, l).width, 120) << l;
    std::string joined;
    // Joining the lines with single spaces shows that wrapping lost and repeated no word.
    for (std::size_t i = 2; i < lines.size(); ++i) joined += (i > 2 ? " " : "") + lines[i];
    EXPECT_EQ(joined, "Latest scores: High score 12000 with a long tail of words here");
    // Its 20 characters are 120 wide, twice the limit, yet the word is not split.
    EXPECT_EQ(wrapText("Supercalifragilistic word", 60, "", 10, kModel).front(), "Supercalifragilistic")
        << "a word wider than the line gets a line of its own";
}

// A hundred lines force the cut. The button must still clear the last line kept, which carries the
// dots.
TEST(AlertText, AMessageTooLongForTheScreenIsCutAndSaysSo) {
    std::string message;
    for (int i = 0; i < 100; ++i) message += "score line " + std::to_string(i) + "\n";
    const AlertLayout L = layoutAlert(Alert{"Game Network", message, {"OK"}}, kModel);
    EXPECT_LE(L.panel.height(), kAlertMaxHeight);
    EXPECT_GE(L.panel.yMin, 0);
    EXPECT_NE(L.lines.back().text.find("..."), std::string::npos);
    EXPECT_GT(L.buttons[0].yMin, L.lines.back().y + L.lines.back().height);
}

}  // namespace
}  // namespace engine::sdl
