/*
 * Parses argument lists and checks the two outcomes of `parseCommandLine`: a filled `line` with
 * the settings, or an empty `line` with the reason in `error`. Good input is compared field by
 * field, while bad input is a table of argument lists, each with a fragment its message must
 * contain.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "support/TestName.h"

namespace zandrel::app {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
    const auto p = parseCommandLine(
        {"--frames", "12", "--screenshot", "out.png", "--scene", "test", "--window", "600x600", "--software"});
    ASSERT_TRUE(p.line) << p.error;
    EXPECT_EQ(p.line->frames, 12u);
    EXPECT_EQ(p.line->screenshot, "out.png");
    EXPECT_TRUE(p.line->testScene);
    EXPECT_EQ(p.line->window, (engine::sdl::WindowSize{600, 600}));
    EXPECT_TRUE(p.line->software);
}

// Zero frames stands for no limit, which is why `--frames 0` is refused below instead of being
// read as a count.
TEST(CommandLine, NoFlagsPlaysTheGameUntilTheWindowCloses) {
    const auto p = parseCommandLine({});
    ASSERT_TRUE(p.line);
    EXPECT_EQ(p.line->frames, 0u);
    EXPECT_FALSE(p.line->testScene);
    EXPECT_FALSE(p.line->window);
}

// `says` is only part of the message, so the rest of the wording may change freely.
struct BadCase {
    std::vector<std::string> args;
    const char* says;
};

class BadCommandLines : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLines, AreRefusedWithAReason) {
    const auto p = parseCommandLine(GetParam().args);
    EXPECT_FALSE(p.line);
    EXPECT_NE(p.error.find(GetParam().says), std::string::npos) << p.error;
}

INSTANTIATE_TEST_SUITE_P(
    Args, BadCommandLines,
    ::testing::Values(BadCase{{"--frames"}, "needs a value"}, BadCase{{"--frames", "0"}, "whole number"},
                      BadCase{{"--frames", "ten"}, "whole number"}, BadCase{{"--frames", "-3"}, "whole number"},
                      BadCase{{"--screenshot", "a.png"}, "needs --frames"},
                      BadCase{{"--scene", "menu"}, "\"test\" or \"game\""},
                      BadCase{{"--window", "big"}, "540x960"}, BadCase{{"--fullscreen"}, "unknown argument"}),
    [](const auto& info) {
        // The joined arguments differ from row to row, which keeps the test names distinct, as
        // googletest requires.
        std::string line;
        for (const std::string& a : info.param.args) line += a + " ";
        return test_support::testName(line);
    });

}  // namespace
}  // namespace zandrel::app
