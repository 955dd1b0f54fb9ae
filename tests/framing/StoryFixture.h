#pragma once
// The story sequences in a run: readers of the sequence on show, of what is
// drawn above what, of the jingle streams held and of the level screen
// left; and helpers that play a run's floors to the next one, to its last
// and through the ending the way a player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/AudioRecorder.h"
#include "framing/StoryController.h"
#include "framing/StoryDisplayController.h"
#include "game/CaseName.h"
#include "game/RunFixture.h"
#include "shell/AchievementsController.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"
#include "support/BossFightPlayer.h"
#include "support/LevelEndBoards.h"
#include "support/StoryTaps.h"

namespace zandrel::testing {

// Failures name the case rather than dumping its bytes.
template <class Row>
    requires requires(const Row& r) { r.what; }
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.what;
}

template <class Base>
class WithStories : public Base {
public:
    StoryController& story() { return this->game().storyController(); }
    StoryDisplayController& storyDisplay() { return this->game().storyDisplayController(); }
    const StoryScreen& screen() { return *story().returnStoryScreen(); }
    bool storyShown() { return storyDisplay().storyLayer().exists(); }
    // The picture of the opening or ending on show, empty without one.
    std::string picture() {
        const auto& s = story().returnStoryScreen();
        return s && s->story.exists() ? s->story->path : "";
    }
    bool introShown() { return this->h.find("introBand").exists(); }
    bool liftShown() { return this->h.find("liftScreen").exists(); }

    // The object's place in the drawing, 0 the first drawn; -1 when gone.
    int drawnAt(engine::Handle<engine::DisplayObject> obj) {
        std::vector<engine::ObjId> frontFirst;
        this->h.rt().display().frontToBack([&](engine::DisplayObject& o) { frontFirst.push_back(o.id()); });
        const auto it = std::find(frontFirst.begin(), frontFirst.end(), obj.id());
        if (!obj.exists() || it == frontFirst.end()) return -1;
        return static_cast<int>(frontFirst.end() - it) - 1;
    }
    int drawnAt(const std::string& name) { return drawnAt(this->h.find(name)); }

    engine::AudioRecorder& audio() { return *this->h.rt().audio().recorder(); }
    // Streams of the path loaded and not yet released.
    int streamsHeld(const std::string& path) {
        int held = 0;
        for (const engine::AudioCall& c : audio().calls()) {
            if (c.path.rfind(path, 0) != 0) continue;
            held += c.op == "load" ? 1 : (c.op == "release" ? -1 : 0);
        }
        return held;
    }
    int plays(const std::string& path) {
        int n = 0;
        for (const auto& c : audio().callsOf("play")) n += c.path.rfind(path, 0) == 0;
        return n;
    }
    double musicVolume() { return this->h.rt().audio().volume(OptionsController::kMusicChannel); }
    double playerMusic() {
        return static_cast<double>(this->record().MUSIC_VOL) / this->game().constants().MAX_VOLUME;
    }

    int logged(const std::string& line) {
        const auto& lines = this->h.logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    bool menuAskedFor() { return this->game().menuController().mainMenuView().has_value(); }
    bool menuListens() {
        const auto& view = this->game().menuController().mainMenuView();
        return view && view->start.exists() && this->h.live("MenuController").listeners > 0;
    }

    // Plays the floor on show to the next one: its kill target reached, the
    // bonus floor's countdown run out, a boss stabbed to death, then its
    // board left by Next; the opening story is tapped away, an intro waited
    // for and an award's pop-up closed.
    void playToNextFloor() {
        GameController& run = this->game().gameController();
        const int floor = run.returnRoundCount();
        auto next = [&] { return run.returnRoundCount() != floor || storyEnding(); };
        ASSERT_TRUE(this->h.runUntil(
            [&] {
                if (storyPictureListens(this->h) && picture().find("storyIntro") != std::string::npos)
                    this->h.tap(160, 240);
                return run.floorHold().running() || next();
            },
            30 * 20))
            << "floor " << floor << " never got under way";
        if (next()) return;
        if (!run.returnBossType().empty()) {
            ASSERT_TRUE(BossFightPlayer(this->h, this->game()).win()) << "floor " << floor << "'s boss stood";
            bool rated = false;
            ASSERT_TRUE(this->h.runUntil(
                [&] {
                    if (!rated) rated = tapBoardButtonAtRest(this->h);
                    return next();
                },
                30 * 10))
                << "floor " << floor << " never ended";
            return;
        }
        const int set = this->game().enemyController().returnCurrEnemySet(floor);
        if (set == 1 || set == 2)
            for (int i = 0; i < (set == 1 ? 40 : 50); ++i) this->game().killsController().addStabCount();
        // An award the kills earn is closed as soon as it listens, and the
        // floor's board is left by Next once it rests.
        bool boardLeft = false;
        ASSERT_TRUE(this->h.runUntil(
            [&] {
                if (run.floorHold().held(FloorHold::Reason::Award) &&
                    this->h.live("AchievementsController").listeners > 0)
                    this->h.tap(160, 215);
                if (!boardLeft) boardLeft = tapBoardButtonAtRest(this->h);
                return next();
            },
            30 * 60))
            << "floor " << floor << " never ended";
    }
    // The ending's picture is on show.
    bool storyEnding() { return picture().find("storyEnding") != std::string::npos; }
    void playToTheEnding() {
        for (int i = 0; i < 20 && !storyEnding(); ++i) {
            playToNextFloor();
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(storyEnding()) << "no ending";
    }
};

using StoryTest = WithStories<RunTest>;

template <class P>
class StoryCaseTest : public StoryTest, public ::testing::WithParamInterface<P> {};

}  // namespace zandrel::testing
