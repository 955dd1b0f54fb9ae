// The pause board: its two layouts, its drop-in under the dimmer and its
// fly-out on the virtual clock, play and home, and a skill description over
// it that closes on a touch which presses nothing beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "game/SkillsController.h"
#include "shell/MenuController.h"

namespace zandrel::testing {
namespace {

// Opens the pause board in two ways: the layout tests call displayPauseScreen() directly and read
// the pieces it made, while the timing and touch tests pause a played floor and tap the board.
// kBoardDown is the time in ms from pauseRound() until the board rests at y 0, so tests let it
// pass before they tap. After Play or Home the times count from the logged animPauseScreenOut
// call, which both buttons lead to. The board is removed at the end of that animation, and then
// the floor resumes or the menu opens.
constexpr double kBoardDown = 1100;

class PauseBoardTest : public EffectsTest {
public:
    // The board shows the character's skills, so these are set up before a test displays it.
    // Shadow's give the smoke bomb and blur icons expected below.
    PauseBoardTest() { game().skillsController().setupCharSkill("Shadow"); }
    // The board is looked up by name on each call, so the tests need not keep a handle across its
    // removal.
    engine::Handle<engine::DisplayObject> board() { return h.find("pauseBoard"); }
    // The names come in drawing order, back to front, so comparing them also checks what covers
    // what.
    std::vector<std::string> childNames() {
        std::vector<std::string> out;
        auto group = board().as<engine::Group>();
        for (int i = 1; i <= group->numChildren(); ++i) out.push_back(group->child(i)->name);
        return out;
    }
    double dimmer() { return display().returnBlackOverlay()->alpha(); }
    // The board's first call after `from` with that name, as the clock starts.
    void startAtCall(std::size_t from, const std::string& call) {
        // The clock waits for the call itself and does not start at the tap, because the
        // animation's times run from the call.
        ASSERT_TRUE(h.runUntil([&] { return countSince(from, call) == 1; }, 5));
        startClock();
    }
};

TEST_F(PauseBoardTest, OffBossFloorsTheBoardOffersBothSkillsWithTheirIcons) {
    prepare();
    const PauseBoard pause = display().displayPauseScreen("");
    EXPECT_EQ(childNames(), (std::vector<std::string>{"pauseString", "pausePlayBtn", "pauseHomeBtn", "pauseBG",
                                                      "pauseSkill1Btn", "pauseSkill2Btn", "pauseSkillIcon",
                                                      "pauseSkillIcon"}))
        << "the board covers the buttons' tops; the skill buttons and icons lie over it";
    EXPECT_EQ(h.find("pauseBG").as<engine::Image>()->path, "inGameUI/pauseBG.png");
    EXPECT_EQ(h.find("pauseBG")->height(), 358);
    ASSERT_TRUE(pause.skill1.exists());
    ASSERT_TRUE(pause.skill2.exists());
    EXPECT_EQ(pause.skill1->x, 105);
    EXPECT_EQ(pause.skill2->x, 215);
    EXPECT_EQ(pause.playBtn->x, 276);
    EXPECT_EQ(pause.homeBtn->x, 56);
    const auto icons = childrenNamed(board(), "pauseSkillIcon");
    ASSERT_EQ(icons.size(), 2u);
    // The pairs follow the order of the icons on the board: skill 1 first, at 104 where its button
    // is at 105, then skill 2.
    const std::vector<std::pair<std::string, double>> want{{"hud/skillIconSmokeBomb.png", 104},
                                                           {"hud/skillIconActBlur.png", 215}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto icon = icons[i].as<engine::Image>();
        EXPECT_EQ(icon->path, want[i].first);
        EXPECT_EQ(icon->x, want[i].second);
        EXPECT_EQ(icon->y, 271);
        EXPECT_EQ(icon->width(), 52);
        EXPECT_EQ(icon->height(), 48);
        EXPECT_EQ(icon->alpha(), 1);
    }
}

TEST_F(PauseBoardTest, OnBossFloorsTheBoardHasTheTitleTheDeskObjectsAndFourLinesButNoSkills) {
    prepare();
    const PauseBoard pause = display().displayPauseScreen("Old Bird");
    EXPECT_FALSE(pause.skill1.exists());
    EXPECT_FALSE(pause.skill2.exists());
    EXPECT_TRUE(pause.playBtn.exists());
    EXPECT_TRUE(pause.homeBtn.exists());
    const auto names = childNames();
    const std::vector<std::string> first{"pauseString", "pausePlayBtn", "pauseHomeBtn", "pauseBG",
                                         "pauseTitle",  "pauseStain",   "pausePencil",  "pauseClips"};
    // Without this check, begin() + 8 below could run past the end of a shorter list. The text
    // lines that follow the first eight names are checked on their own.
    ASSERT_GE(names.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8), first);
    EXPECT_EQ(h.find("pauseBG").as<engine::Image>()->path, "inGameUI/BG.png");
    EXPECT_EQ(h.find("pauseBG")->height(), 355);
    EXPECT_EQ(h.find("pauseTitle")->y, 73);
    EXPECT_TRUE(childrenNamed(board(), "pauseSkillIcon").empty());

    const auto lines = childrenNamed(board(), "pauseText");
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::pair<std::string, double>> want{{"We haven't got", 162},
                                                           {"all day, let's get", 192},
                                                           {"back to stabbing", 222},
                                                           {"people in the back!", 252}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto text = lines[i].as<engine::Text>();
        EXPECT_EQ(text->text(), want[i].first);
        EXPECT_EQ(text->x, 160);
        EXPECT_EQ(text->y, want[i].second);
        EXPECT_EQ(text->size, 60);
        EXPECT_EQ(text->color, (engine::Rgb{254, 254, 252}));
    }
}

TEST_F(PauseBoardTest, TheBoardDropsInUnderTheDimmerAndFliesOutBeforeTheFloorResumes) {
    playFloor(1);
    startClock();
    run().pauseRound();
    EXPECT_EQ(board()->y, -480);
    // Looking one frame early pins the cue to 500 ms, and the look just before 1200 does the same
    // for the board's removal.
    at(500 - kFrameMs);
    EXPECT_EQ(plays("sfx/dropMenu"), 0);
    at(500);
    EXPECT_EQ(dimmer(), 0.7);
    EXPECT_EQ(plays("sfx/dropMenu"), 1) << "the drop cue when the dimmer is down";
    // The board is still waiting above the screen 300 ms after the dimmer is down. It then falls
    // 20 points too far by 1000 and settles by 1100.
    at(800);
    EXPECT_EQ(board()->y, -480);
    at(1000);
    EXPECT_EQ(board()->y, 20);
    at(kBoardDown);
    EXPECT_EQ(board()->y, 0);

    const auto from = mark();
    h.tap(276, 416);
    startAtCall(from, "GameDisplayController: animPauseScreenOut(continue)");
    // The board first sinks to 10 and holds there until 300, then is up at -480 by 500. The dimmer
    // is still at full strength at 700 and has lifted by 1200.
    at(100);
    EXPECT_EQ(board()->y, 10);
    at(300);
    EXPECT_EQ(board()->y, 10);
    at(500);
    EXPECT_EQ(board()->y, -480);
    at(700);
    EXPECT_EQ(dimmer(), 0.7);
    // The resume belongs to the same moment as the removal: none while the dimmer is still
    // lifting, then exactly one.
    at(1200 - kFrameMs);
    EXPECT_TRUE(board().exists());
    EXPECT_EQ(resumesSince(from), 0);
    at(1200);
    EXPECT_EQ(dimmer(), 0);
    EXPECT_FALSE(board().exists());
    EXPECT_EQ(resumesSince(from), 1);
    EXPECT_TRUE(run().floorHold().running());
}

TEST_F(PauseBoardTest, HomeLeavesForTheMenuOnceTheBoardHasGone) {
    playFloor(1);
    run().pauseRound();
    h.advanceMs(kBoardDown);
    const auto from = mark();
    h.tap(56, 416);
    startAtCall(from, "GameDisplayController: animPauseScreenOut(home)");
    // The menu must not be built while the board is still flying out, so there is no view yet.
    EXPECT_FALSE(game().menuController().mainMenuView().has_value());
    at(1200 - kFrameMs);
    EXPECT_TRUE(board().exists());
    at(1200);
    EXPECT_FALSE(board().exists());
    EXPECT_TRUE(game().menuController().mainMenuView().has_value());
    EXPECT_EQ(resumesSince(from), 0) << "home never resumes the floor";
}

// The touch that closes a description must not go on to press what lies
// beneath it, be it Home, Play or the other skill button.
struct UnderCase {
    const char* what;
    double x, y;
};

class PauseDescription : public PauseBoardTest, public ::testing::WithParamInterface<UnderCase> {};

TEST_P(PauseDescription, TheTouchThatClosesTheDescriptionPressesNothingBeneath) {
    const UnderCase& c = GetParam();
    playFloor(1);
    run().pauseRound();
    h.advanceMs(kBoardDown);
    // This opens the description of the first skill. The touch under test then lands on one of the
    // other buttons.
    h.tap(105, 265);
    ASSERT_TRUE(h.find("skillDescArea").exists());
    // A description logs this event when it opens, so the count tells whether a skill button
    // acted.
    const auto descs = [&] {
        int n = 0;
        for (const auto& e : h.analyticsEvents()) n += e == "See Skill Intro on pause";
        return n;
    };
    ASSERT_EQ(descs(), 1);
    const auto from = mark();
    // The phases are sent one by one with a frame between them. The description goes at "began",
    // so "moved" and "ended" arrive with the buttons uncovered and must still not count as a
    // press.
    h.touch("began", c.x, c.y);
    h.advanceFrames(1);
    EXPECT_FALSE(h.find("skillDescArea").exists()) << "closed on the touch's first phase";
    h.touch("moved", c.x, c.y);
    h.advanceFrames(1);
    h.touch("ended", c.x, c.y);
    // This is longer than the 1200 ms of the fly-out, so a press on Play or Home would have taken
    // the board away by now.
    h.advanceMs(1500);
    EXPECT_EQ(callsSince(from), std::vector<std::string>{}) << "no board button acted";
    EXPECT_EQ(descs(), 1);
    EXPECT_TRUE(run().returnPaused());
    EXPECT_TRUE(board().exists());

    h.tap(c.x, c.y);  // the next touch acts again
    h.advanceMs(100);
    // Home and Play leave a logged call and the other skill a second description event, so either
    // one shows that the button heard the tap.
    EXPECT_TRUE(!callsSince(from).empty() || descs() == 2) << "the board's buttons listen again";
}

// The points lie on the buttons that the layout test finds at x 56, 276 and 215.
INSTANTIATE_TEST_SUITE_P(Buttons, PauseDescription,
                         ::testing::Values(UnderCase{"home", 56, 416}, UnderCase{"play", 276, 416},
                                           UnderCase{"otherSkill", 215, 265}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zandrel::testing
