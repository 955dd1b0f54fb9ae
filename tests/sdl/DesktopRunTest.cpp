// The game played with the mouse in the desktop host: from the menu's start
// button through character, mode and stage select, the opening story and
// tutorial 1 onto the first floor, which mouse clicks and drags then win,
// every frame drawn in the window; a fresh record's tutorials and bonus card;
// a lit skill button's cast and its smoke bomb; and the plaque a record one
// stab short of it earns at the first stab, shown over the dimmed floor,
// shared to the outbox and closed with a click.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "DesktopGameFixture.h"
#include "engine/Files.h"
#include "engine/Particles.h"
#include "engine/Sprites.h"
#include "engine/System.h"
#include "engine/sdl/SdlPtr.h"
#include "framing/TutorialController.h"
#include "game/EnemyController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/KillsController.h"
#include "shell/Game.h"
#include "shell/AchievementsController.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace engine::sdl {
namespace {

class DesktopRun : public test::DesktopGame {
protected:
    DesktopRun() : DesktopGame("desktop-run") {}

    // From the menu's start button with the mouse: the character at the
    // front of the ring, easy, the office, a click on the opening story;
    // until the first floor is under way.
    void intoTheOfficeFloor() {
        clickToEasyStages();
        if (HasFatalFailure()) return;
        click({277, 102});  // the office
        zandrel::GameController& run = game_->gameController();
        ASSERT_EQ(run.returnRoundCount(), 1);
        // The opening story listens once it has arrived; a click closes it.
        ASSERT_TRUE(framesUntil([&] { return rt_->live("StoryController").listeners > 0; }, 60))
            << "the opening story never took a click";
        click({160, 240});
        playTutorial(false);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 20 * 30)) << "floor 1 never began";
    }

    // Tutorial 1 or 2 with the mouse: a click on slide 1, a drag across the
    // co-worker in tutorial 2, a click on his back once the hand taps, a
    // click on slide 3; until its layer has gone.
    void playTutorial(bool swipe) {
        zandrel::TutorialController& tutorials = game_->tutorialController();
        ASSERT_TRUE(framesUntil([&] { return tutorials.returnSlideCount() == 1; }, 10 * 30)) << "no tutorial";
        click({160, 100});
        auto hand = named("tutHand").as<Sprite>();
        ASSERT_TRUE(framesUntil([&] { return hand->alpha() == 1; }, 30));
        if (swipe) drag({100, 320}, {200, 320}, 5);
        ASSERT_TRUE(framesUntil([&] { return rt_->sprites().isPlaying(hand); }, 30)) << "the hand never tapped";
        const Bounds b = named("tutCoWorker")->contentBounds();
        click({(b.xMin + b.xMax) / 2, b.yMin + (b.yMax - b.yMin) / 4});
        ASSERT_TRUE(framesUntil([&] { return tutorials.returnSlideCount() == 3; }, 2 * 30)) << "no stab";
        click({160, 100});
        ASSERT_TRUE(framesUntil([&] { return !named("tutorialLayer").exists(); }, 30)) << "the tutorial stayed";
    }
    // Wins the floor on show at once, leaves its won board by Next and waits
    // for the next floor to be counted.
    void winFloor() {
        zandrel::GameController& run = game_->gameController();
        const int floor = run.returnRoundCount();
        const int target = game_->enemyController().returnCurrEnemySet(floor) == 1 ? 40 : 50;
        for (int i = 0; i < target; ++i) game_->killsController().addStabCount();
        ASSERT_TRUE(clickBoardButton("boardNextBtn")) << "no won board after floor " << floor;
        ASSERT_TRUE(framesUntil([&] { return run.returnRoundCount() == floor + 1; }, 5 * 30));
    }
    // The share of pixels that differ clearly between two reads of one box.
    static double changedShare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        if (a.empty() || a.size() != b.size()) return 0;
        int changed = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int most = 0;
            for (int c = 0; c < 3; ++c) {
                const int ca = static_cast<int>((a[i] >> (8 * c)) & 0xff);
                const int cb = static_cast<int>((b[i] >> (8 * c)) & 0xff);
                most = std::max(most, std::abs(ca - cb));
            }
            changed += most > 40;
        }
        return static_cast<double>(changed) / static_cast<double>(a.size());
    }

    // The combo-skill tutorial with the mouse: a click on its skill button,
    // then on each of the two slides after the skill's hit.
    void playComboTutorial() {
        zandrel::TutorialController& tutorials = game_->tutorialController();
        click({190, 444});
        ASSERT_TRUE(framesUntil([&] { return tutorials.returnSlideCount() == 2; }, 5 * 30)) << "the skill never hit";
        click({160, 100});
        ASSERT_TRUE(framesUntil([&] { return tutorials.returnSlideCount() == 3; }, 30));
        click({160, 100});
        ASSERT_TRUE(framesUntil([&] { return game_->gameController().floorHold().running(); }, 30));
    }

    // Waits until a level-end board's button rests in its place and clicks it.
    bool clickBoardButton(const std::string& name) {
        const auto atRest = [&] {
            const auto button = named(name);
            if (!button.exists()) return false;
            const Bounds b = button->contentBounds();
            return std::abs((b.yMin + b.yMax) / 2 - 416) < 1e-6;
        };
        if (!framesUntil(atRest, 10 * 30)) return false;
        const Bounds b = named(name)->contentBounds();
        click({(b.xMin + b.xMax) / 2, 416});
        return true;
    }

    // A click on a turned back, a drag across a face; the combo-skill
    // tutorial when it is up; else a frame passes.
    void mouseMove() {
        if (game_->tutorialController().returnTutorialKind() == "tut6") {
            playComboTutorial();
            return;
        }
        zandrel::EnemyController& board = game_->enemyController();
        for (int n = 1; n <= board.returnTotalSpawnPts(); ++n) {
            const zandrel::EnemyRecord* enemy = board.returnEnemyData(n);
            if (!enemy || enemy->state != "up") continue;
            const auto slot = game_->gameDisplayController().returnDisplayedEnemy(n);
            if (!slot || !slot->hitarea.exists() || !slot->hitarea->isVisible) continue;
            const Bounds b = slot->hitarea->contentBounds();
            const Point at{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
            if (enemy->currFacing == "back") {
                click(at);
            } else {
                drag({at.x - 45, at.y}, {at.x + 45, at.y}, 4);
            }
            return;
        }
        frames(1);
    }
};

TEST_F(DesktopRun, TheFirstFloorIsReachedAndWonWithTheMouse) {
    intoTheOfficeFloor();
    if (HasFatalFailure()) return;
    zandrel::GameController& run = game_->gameController();

    const std::uint64_t end = counter_ + 240 * kFreq;
    while (run.floorHold().phase() == zandrel::FloorHold::Phase::Playing && counter_ < end && !HasFatalFailure())
        mouseMove();
    EXPECT_EQ(game_->loadDataController().data().FLAGTUTCOMBOSKILL, 1) << "the tenth kill in a row taught the skill";
    EXPECT_EQ(run.floorHold().phase(), zandrel::FloorHold::Phase::Ended) << "floor 1 was not won";
    EXPECT_GE(game_->killsController().returnStabCount(), 40);
    ASSERT_TRUE(clickBoardButton("boardNextBtn")) << "no won board";
    ASSERT_TRUE(framesUntil([&] { return run.returnRoundCount() == 2; }, 5 * 30)) << "no lift to floor 2";
}

// Shadow's first skill, lit by a combo of ten: a click on its button shows
// the cast's four frames drawn one after another in the cut-in, then the
// aura, and the floor comes back.
TEST_F(DesktopRun, ALitSkillButtonShowsTheCastFramesThenTheAuraAndTheFloorComesBack) {
    intoTheOfficeFloor();
    if (HasFatalFailure()) return;
    zandrel::GameController& run = game_->gameController();
    game_->loadDataController().data().FLAGTUTCOMBOSKILL = 1;
    for (int i = 0; i < 10; ++i) game_->killsController().addComboCount(1);
    frames(10);  // the lit icon grows in
    ASSERT_TRUE(game_->hudController().returnPlayerSkillState(1));

    mouse(SDL_MOUSEBUTTONDOWN, {190, 441});
    frames(1);
    auto cast = named("castSprite").as<Sprite>();
    ASSERT_TRUE(cast.exists());
    // The cast's part of the window as drawn; each frame of the placeholder
    // sheet has a tint of its own.
    const Bounds box = cast->contentBounds();
    const auto drawn = [&] { return meanColourIn(box); };
    std::vector<int> framesShown{cast->sheetFrame};
    std::vector<std::array<double, 3>> pictures{drawn()};
    mouse(SDL_MOUSEBUTTONUP, {190, 441});
    while (cast.exists() && !named("cutInAura").exists()) {
        frames(1);
        if (cast->sheetFrame == framesShown.back()) continue;
        framesShown.push_back(cast->sheetFrame);
        pictures.push_back(drawn());
    }
    EXPECT_EQ(framesShown, (std::vector<int>{1, 2, 3, 4}));
    for (std::size_t i = 1; i < pictures.size(); ++i)
        EXPECT_TRUE(unlike(pictures[i], pictures[i - 1])) << "frame " << i + 1 << " is drawn as it comes";
    EXPECT_TRUE(named("cutInAura").exists());
    const auto beforeAura = pictures.back();
    frames(3);
    EXPECT_TRUE(unlike(drawn(), beforeAura)) << "the aura is drawn over the cast";
    ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 90)) << "the floor never came back";
    EXPECT_FALSE(named("cutInUpper").exists());
}

// A fresh record shows tutorial 1 before floor 1, tutorial 2 before floor 2
// and the bonus card before the bonus floor; each is drawn and played with
// the mouse.
TEST_F(DesktopRun, AFreshRecordShowsBothTutorialsAndTheBonusCard) {
    intoTheOfficeFloor();
    if (HasFatalFailure()) return;
    zandrel::GameController& run = game_->gameController();
    zandrel::PlayerData& record = game_->loadDataController().data();
    EXPECT_EQ(record.FLAGTUT, 2);
    record.FLAGTUTCOMBOSKILL = 1;  // no combo-skill tutorial in between
    winFloor();
    if (HasFatalFailure()) return;
    playTutorial(true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(record.FLAGTUT, 3);
    ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 5 * 30)) << "floor 2 never began";
    winFloor();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(framesUntil([&] { return named("bossCardLayer").exists(); }, 10 * 30)) << "no bonus card";
    auto picture = named("tutSlide").as<Image>();
    EXPECT_EQ(picture->path, "tutorial/bossTutBonus.png");
    ASSERT_TRUE(framesUntil([&] { return rt_->live("TutorialController").listeners > 0; }, 2 * 30));
    click({160, 100});
    ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 10 * 30)) << "the bonus floor never began";
    EXPECT_FALSE(named("bossCardLayer").exists());
    zandrel::LoadDataController saved(*game_);
    saved.loadDataFile();
    EXPECT_EQ(saved.data().FLAGTUT, 3);
    EXPECT_EQ(saved.data().FLAGBOSSTUT.BONUS, 1);
}

// One seed for the start-up's generator, so that the board, and with it
// what overlaps on screen, is the same in every run.
class DesktopSkill : public DesktopRun {
protected:
    void beforeStart() override { rt_->system().setWallSeconds(1'700'000'000); }
};

// The same skill's action as drawn: its mark over every employee standing
// at the click, then each of them sunk out of where he stood.
TEST_F(DesktopSkill, TheSmokeBombIsDrawnOverEveryStandingEmployeeWhoThenSinksOutOfSight) {
    intoTheOfficeFloor();
    if (HasFatalFailure()) return;
    zandrel::EnemyController& board = game_->enemyController();
    auto standing = [&] {
        std::vector<int> out;
        for (int n = 1; n <= board.returnTotalSpawnPts(); ++n)
            if (board.returnEnemyData(n) && board.returnEnemyData(n)->state == "up") out.push_back(n);
        return out;
    };
    ASSERT_TRUE(framesUntil([&] { return standing().size() >= 3; }, 5 * 30));
    game_->loadDataController().data().FLAGTUTCOMBOSKILL = 1;
    for (int i = 0; i < 10; ++i) game_->killsController().addComboCount(1);
    frames(10);
    // The top of each standing body, as high as he will sink, as drawn
    // before the cut-in covers the board.
    const std::vector<int> atClick = standing();
    ASSERT_FALSE(atClick.empty());
    auto body = [&](int n) { return game_->gameDisplayController().returnDisplayedEnemy(n)->enemySprite; };
    std::vector<Bounds> strips;
    std::vector<std::vector<Uint32>> before;
    for (int n : atClick) {
        Bounds strip = body(n)->contentBounds();
        strip.yMax = std::min(strip.yMax, strip.yMin + board.returnPopOutPos(n));
        strips.push_back(strip);
        before.push_back(pixelsIn(strip));
    }
    click({190, 441});
    // The freeze keeps them standing, and puts any still rising at the top.
    const std::vector<int> marked = standing();
    for (int n : atClick) ASSERT_NE(std::find(marked.begin(), marked.end(), n), marked.end()) << n;
    ASSERT_TRUE(framesUntil([&] { return named("skillMarkIcon").exists(); }, 3 * 30)) << "no mark came";
    frames(1);
    int marksDrawn = 0;
    rt_->display().frontToBack([&](DisplayObject& o) {
        if (o.name == "skillMarkIcon" && o.isVisible) ++marksDrawn;
    });
    EXPECT_EQ(marksDrawn, static_cast<int>(marked.size()));
    frames(25);  // past the 500 ms wait and the 200 ms sink
    for (std::size_t i = 0; i < atClick.size(); ++i) {
        EXPECT_EQ(board.returnEnemyData(atClick[i])->state, "down") << atClick[i];
        EXPECT_GT(changedShare(pixelsIn(strips[i]), before[i]), 0.05)
            << "point " << atClick[i] << " has left his place";
    }
    EXPECT_FALSE(named("skillMarkIcon").exists()) << "the marks go as they sink";
}

class DesktopAward : public DesktopRun {
protected:
    // One stab short of the first plaque, whose post picture is the one the
    // build generated.
    void beforeStart() override {
        zandrel::LoadDataController& data = game_->loadDataController();
        data.loadDataFile();
        data.data().STABS = 99;
        data.saveData();
        std::filesystem::create_directories(dir_ / "assets" / "social");
        std::filesystem::copy_file(std::filesystem::path(ZANDREL_ASSETS) / "social" / "plaque1.jpg",
                                   dir_ / "assets" / "social" / "plaque1.jpg");
    }
    bool popupShown() {
        const auto& popup = game_->achievementsController().returnAwardPopup();
        return popup && popup->cert.exists();
    }
    // Plays the first floor until its first stab has brought the plaque and
    // the pop-up takes clicks.
    void untilThePlaqueListens() {
        intoTheOfficeFloor();
        if (HasFatalFailure()) return;
        const std::uint64_t end = counter_ + 60 * kFreq;
        while (!popupShown() && counter_ < end) mouseMove();
        ASSERT_TRUE(popupShown()) << "the first stab brought no plaque";
        ASSERT_TRUE(framesUntil([&] { return rt_->live("AchievementsController").listeners > 0; }, 60));
    }
};

TEST_F(DesktopAward, TheFirstStabHoldsTheFloorUnderThePlaqueAndAClickBringsAFreshBoard) {
    const auto file = rt_->files().readLines(zandrel::LoadDataController::kFileName);
    ASSERT_GE(file.lines.size(), 2u);
    ASSERT_EQ(file.lines[1].rfind("0, 99, ", 0), 0u) << file.lines[1];
    untilThePlaqueListens();
    if (HasFatalFailure()) return;
    zandrel::GameController& run = game_->gameController();
    zandrel::AchievementsController& awards = game_->achievementsController();
    EXPECT_TRUE(run.floorHold().held(zandrel::FloorHold::Reason::Award));
    EXPECT_EQ(game_->enemyController().returnEnemyRecordCount(), 0);
    EXPECT_EQ(game_->killsController().returnStabCount(), 1);

    // Over the dimmed floor: the rays turning behind the plaque, its name on
    // the plate, the share button and the continue sign.
    EXPECT_TRUE(named("awardDimmer").exists());
    EXPECT_GT(rt_->particles().particleCount("rayEmitter"), 0);
    const auto name = named("awardName").as<Text>();
    ASSERT_TRUE(name.exists());
    EXPECT_EQ(name->text(), "Slyvaner");
    EXPECT_TRUE(named("awardShare").exists());
    EXPECT_TRUE(named("awardContinue").exists());

    // A click closes it with its shrink and fade, and the floor rises afresh.
    const auto cert = awards.returnAwardPopup()->cert;
    const auto front = named("awardPopupFront");
    click({160, 300});
    frames(12);
    EXPECT_LT(cert->xScale, 1) << "shrinking";
    EXPECT_LT(front->alpha(), 1) << "fading";
    ASSERT_TRUE(framesUntil([&] { return run.floorHold().running(); }, 60)) << "the floor never came back";
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(game_->enemyController().returnEnemyRecordCount(), 10);
}

// The share button posts the plaque's picture with its caption into the
// outbox and says so in a "Success" panel over the pop-up, which stays.
TEST_F(DesktopAward, ThePlaquesShareBringsSuccessAndAnOutboxPictureWithItsCaption) {
    untilThePlaqueListens();
    if (HasFatalFailure()) return;
    click({82, 450});
    ASSERT_TRUE(framesUntil([&] { return rt_->system().modalOpen(); }, 10)) << "no answer to the share";
    EXPECT_EQ(rt_->system().currentAlert()->title, "Success");
    EXPECT_EQ(rt_->system().currentAlert()->message, "The photo has been uploaded.");
    const auto caption = rt_->files().readLines("outbox/0001.txt");
    EXPECT_EQ(caption.lines, std::vector<std::string>{"Achievement awarded: Plaque of Slyvaner."});
    const SurfacePtr picture(IMG_Load((dir_ / "documents" / "outbox" / "0001.jpg").c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 320);

    clickAlertButton(1);
    EXPECT_FALSE(rt_->system().modalOpen());
    EXPECT_TRUE(popupShown()) << "the pop-up stays open";
    click({160, 300});
    ASSERT_TRUE(framesUntil([&] { return game_->gameController().floorHold().running(); }, 60));
}

}  // namespace
}  // namespace engine::sdl
