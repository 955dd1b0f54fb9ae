// A boss fight from the hand-over to the death, on the virtual clock: the
// states it passes and when, the intro's captions, flashes and music, the
// back phase and its stabs, a back phase that runs out, the finish's points
// and the death's hand-over to the stage's rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BossFightFixture.h"
#include "engine/AudioRecorder.h"
#include "engine/Particles.h"
#include "framing/GameUIController.h"
#include "shell/OptionsController.h"

namespace zandrel::testing {
namespace {

// Drives the Old Bird's fight from the hand-over to its end and checks when its states change and
// what the player sees and hears on the way. One test walks a table of these rows, where the state
// reached by a row is the starting state of the next, so rows cannot be reordered or dropped
// alone. The other tests stop inside a single phase and look at its sprites, veil, sounds and
// health. They share the fixture's player for the moves and its virtual clock for the timing, and
// nothing waits on real time.
struct StateRow {
    const char* state;
    const char* event;
    std::function<void(BossFightTest&)> act;  // none: the clock only
    const char* next;
    double ms;  // from the event to the next state
};

// A failed ASSERT leaves just this helper and not the test that called it, so the table loop looks
// at HasFatalFailure after running an act.
void winFront(BossFightTest& t) { ASSERT_TRUE(t.player.winFront()) << "the front phase was never won"; }

// The taps have to fit in what is left of the 4000 ms back phase. Nine of them take the health
// from 50 to 5 and the tenth starts the finish, so the next state already holds when this returns.
void tenStabs(BossFightTest& t) {
    ASSERT_TRUE(t.player.untilBackStands());
    for (int i = 0; i < 10; ++i) t.player.tapBack();
}

TEST_F(BossFightTest, TheFightGoesThroughItsStatesOnTheClock) {
    const std::vector<StateRow> rows{
        {"", "the hand-over", nullptr, "readyText", 1500},
        {"readyText", "READY pops in", nullptr, "readyTextFinish", 150},
        {"readyTextFinish", "the wait", nullptr, "fightText", 1200},
        {"fightText", "FIGHT pops in", nullptr, "setupBossType", 150},
        {"setupBossType", "the wait", nullptr, "finishSetupBossType", 1200},
        {"finishSetupBossType", "the right shell picked", winFront, "bossBackFace", 0},
        {"bossBackFace", "no stab in the back phase", nullptr, "bossFrontFace", 4000},
        {"bossFrontFace", "the wait, then the right shell picked again", winFront, "bossBackFace", 0},
        {"bossBackFace", "nine stabs to the threshold and a tenth tap", tenStabs, "finishHimText", 0},
        {"finishHimText", "FINISH HIM pops in", nullptr, "finishHimTextFinish", 150},
        {"finishHimTextFinish", "the wait", nullptr, "bossStun", 1500},
        {"bossStun", "the finish countdown of 150 units", nullptr, "bossStunFinish", 2500},
        {"bossStunFinish", "the death and the hand-over", nullptr, "", 5500},
    };
    fight(kOldBirdFloor);
    for (const StateRow& row : rows) {
        SCOPED_TRACE(std::string(row.state) + ": " + row.event);
        // Ties the row to the one before it: a fight that slipped into another state fails here,
        // under the row's own trace, before its act can run in the wrong phase.
        ASSERT_EQ(state(), row.state);
        if (row.act) row.act(*this);
        if (HasFatalFailure()) return;
        // The count starts after the act, so a row of 0 ms demands that the act itself brought the
        // next state. For the rows on the clock the result is rounded up to a frame: a pop due at
        // 150 ms is seen on the fifth frame, at about 166.7 ms, inside the window from 150 to
        // 183.3.
        const double ms = msUntilState(row.next);
        ASSERT_GE(ms, 0) << "never " << row.next;
        // Due at t, it happens in the first frame at or after t.
        EXPECT_GE(ms, row.ms - 1e-6);
        EXPECT_LT(ms, row.ms + kFrameMs - 1e-6);
    }
    EXPECT_TRUE(starBoardShown(h)) << "the stage's rating";
    ASSERT_TRUE(pressBoardButton(h));
    ASSERT_TRUE(h.runUntil([&] { return run().returnRoundCount() == 7; }, 30 * 3)) << "its Next rides on";
}

TEST_F(BossFightTest, TheIntroDimsThenShowsReadyAndFightOverWhiteFlashesToTheBossMusic) {
    engine::AudioRecorder& audio = *h.rt().audio().recorder();
    fight(kOldBirdFloor);
    EXPECT_EQ(game().gameDisplayController().returnLights()->alpha(), 0) << "the level's own dimmer is off";
    auto bgLights = h.find("bgLights");
    EXPECT_EQ(bgLights->alpha(), 1);
    EXPECT_FALSE(game().hudController().returnGamePausable());
    EXPECT_EQ(held("sfx/switchShell"), 1) << "his own sound set";
    EXPECT_TRUE(playing(h.find("bossSprite").as<engine::Sprite>(), "idle"));

    ASSERT_NEAR(msUntilState("readyText"), 1500, 1e-6);
    EXPECT_EQ(bgLights->alpha(), 0);
    EXPECT_TRUE(game().hudController().returnGamePausable());
    // The music channel is silent through both captions; its volume is back at the player's saved
    // setting once the boss music plays, as checked at the end.
    EXPECT_EQ(h.rt().audio().volume(OptionsController::kMusicChannel), 0);
    EXPECT_EQ(plays("sfx/ready"), 1);
    // Both captions of the intro go by the name stateText, so a handle is kept to this one. It has
    // to be dead by the time the same name finds the FIGHT image.
    auto ready = h.find("stateText").as<engine::Image>();
    EXPECT_EQ(ready->path, "hud/bossHUD/textBossStage.png");
    auto veil = overlay().as<engine::Rect>();
    EXPECT_EQ(veil->fill, (engine::Rgb{255, 255, 255}));
    // The pop is caught at its start, with the white veil still more than half opaque and the
    // caption less than half its size; 150 ms later the veil is clear and the caption full size.
    EXPECT_GT(veil->alpha(), 0.5);
    EXPECT_LT(ready->xScale, 0.5);

    h.advanceMs(150);
    EXPECT_EQ(veil->alpha(), 0);
    EXPECT_EQ(ready->xScale, 1);
    EXPECT_EQ(ready->alpha(), 1);

    ASSERT_GE(msUntilState("fightText"), 0);
    EXPECT_FALSE(ready.exists());
    auto fightCaption = h.find("stateText").as<engine::Image>();
    EXPECT_EQ(fightCaption->path, "hud/bossHUD/textFight.png");
    EXPECT_EQ(plays("sfx/fight"), 1);
    EXPECT_GT(veil->alpha(), 0.5);
    EXPECT_EQ(veil->fill, (engine::Rgb{255, 255, 255}));

    ASSERT_GE(msUntilState("setupBossType"), 0);
    // The flashes used this same veil in white. It is turned black while its alpha is 0, so the
    // change is not seen, and it is then ready to darken the scene in the back phase.
    EXPECT_EQ(veil->fill, (engine::Rgb{0, 0, 0}));
    EXPECT_EQ(veil->fillAlpha, 200);
    EXPECT_EQ(veil->alpha(), 0);
    EXPECT_FALSE(game().bossOldBirdController().returnActive());

    ASSERT_GE(msUntilState("finishSetupBossType"), 0);
    EXPECT_FALSE(h.find("stateText").exists());
    EXPECT_TRUE(game().bossOldBirdController().returnActive());
    // Comparing rfind at position 0 with 0 is a test for a prefix, so the rest of the track's path
    // is left open.
    EXPECT_EQ(audio.playing(OptionsController::kMusicChannel).rfind("music/bossInGameMusic", 0), 0u);
    EXPECT_EQ(h.rt().audio().volume(OptionsController::kMusicChannel),
              static_cast<double>(game().loadDataController().data().MUSIC_VOL) / C().MAX_VOLUME);
}

TEST_F(BossFightTest, TheBackSpriteRisesFromBelowTheScreenTheSceneDarkensAndTheHandHintFollows) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.winFront());
    auto backSprite = back();
    ASSERT_TRUE(backSprite.exists());
    EXPECT_EQ(backSprite->parent(), layer("bossOverlayLayer"));
    EXPECT_FALSE(h.find("bossSprite").exists()) << "the back sprite took the boss's place";
    EXPECT_EQ(backSprite->y, 840);
    const double start = h.now();
    // Takes a time since the sprite appeared and advances by what is still missing, so at(400)
    // after at(200) moves the clock by 200. The calls have to come in rising order.
    auto at = [&](double ms) { h.advanceMs(ms - (h.now() - start)); };

    at(200);
    EXPECT_EQ(overlay()->alpha(), 1);
    at(400);
    EXPECT_EQ(backSprite->y, 840);
    at(800);
    // Smaller y is higher up: the sprite starts to move after 400 ms, overshoots to 280 and
    // settles 50 lower, at 330, by 1000 ms. The hint comes after that, so it does not point at a
    // moving target.
    EXPECT_EQ(backSprite->y, 280);
    EXPECT_EQ(hand()->alpha(), 0);
    at(1000);
    EXPECT_EQ(backSprite->y, 330);
    EXPECT_EQ(hand()->alpha(), 0);
    at(1050);
    EXPECT_EQ(hand()->alpha(), 1);
    EXPECT_TRUE(playing(hand(), "tap"));
}

TEST_F(BossFightTest, AStabTakesTheTapWhileTheBackSpriteStillRises) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.winFront());
    // Its top edge shows from the bottom of the screen.
    ASSERT_TRUE(h.runUntil([&] { return back()->contentBounds().yMin < 470; }, 30));
    // The tap lands at least 5 points below the sprite's top edge, in the strip that has just come
    // into view.
    h.tap(160, 475);
    EXPECT_EQ(fightCtl().returnBossHealth(), 45);
    EXPECT_GT(back()->y, 330) << "still rising";
}

TEST_F(BossFightTest, EachStabHurtsFlashesRedShakesAndShowsTheNextStabEffect) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.untilBackStands());
    h.advanceMs(100);  // the hand hint shows
    ASSERT_EQ(hand()->alpha(), 1);
    auto effects = h.findAll("stabsEfx");
    ASSERT_EQ(effects.size(), 3u);
    std::reverse(effects.begin(), effects.end());  // found front first
    const double total = C().HUD_TOTAL_STAMINA;

    player.tapBack();
    auto backSprite = back();
    EXPECT_EQ(fightCtl().returnBossHealth(), 45);
    // One stab of 5 from 50 leaves nine tenths of the health, so a tenth of the bar is lost,
    // whatever its full length in points.
    EXPECT_DOUBLE_EQ(healthLost(), total - 45.0 / 50 * total);
    EXPECT_EQ(h.rt().sprites().sequence(backSprite), "hit");
    EXPECT_EQ(backSprite->tint, (engine::Rgb{175, 1, 1}));
    EXPECT_EQ(plays("sfx/hitSFX"), 1);
    EXPECT_EQ(hand()->alpha(), 0) << "the hint goes at the first stab";
    EXPECT_EQ(h.rt().sprites().frame(hand()), 1);
    EXPECT_EQ(effects[0]->alpha(), 1);
    EXPECT_TRUE(playing(effects[0].as<engine::Sprite>(), "hitEfx"));
    EXPECT_EQ(backSprite->x, 160) << "the shake is over within the frame after";
    h.advanceMs(100);
    EXPECT_EQ(backSprite->tint, (engine::Rgb{255, 255, 255}));

    // The effects take turns, one stab each.
    for (std::size_t expected : {1u, 2u, 0u}) {
        player.tapBack();
        EXPECT_EQ(effects[expected]->alpha(), 1) << "effect " << expected + 1;
    }
    EXPECT_EQ(fightCtl().returnBossHealth(), 30);
    EXPECT_EQ(score(), 0) << "stabs earn nothing";
}

TEST_F(BossFightTest, TheStabToTheThresholdOnlyHurtsAndTheNextTapFinishes) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.untilBackStands());
    for (int i = 0; i < 9; ++i) player.tapBack();
    EXPECT_EQ(fightCtl().returnBossHealth(), 5);
    EXPECT_EQ(state(), "bossBackFace");
    h.advanceMs(100);  // the last stab's effect has ended
    // At health 5 a tap no longer hurts: it changes the state, leaves the health at 5 and shows no
    // stab effect.
    player.tapBack();
    EXPECT_EQ(state(), "finishHimText");
    EXPECT_EQ(fightCtl().returnBossHealth(), 5);
    for (auto effect : h.findAll("stabsEfx")) EXPECT_EQ(effect->alpha(), 0);
    EXPECT_EQ(h.find("stateText").as<engine::Image>()->path, "hud/bossHUD/textFinishHim.png");
}

TEST_F(BossFightTest, ABackPhaseThatRunsOutSendsTheBossAwayAndTheHealthCarriesOver) {
    fight(kOldBirdFloor);
    ASSERT_TRUE(player.untilBackStands());
    for (int i = 0; i < 9; ++i) player.tapBack();
    auto backSprite = back();
    ASSERT_GE(msUntilState("bossFrontFace"), 0);
    EXPECT_TRUE(playing(backSprite, "hitDown"));
    EXPECT_EQ(plays("sfx/inGameOuchOldBirds"), 1) << "the stab cry of his clan";
    EXPECT_EQ(hand()->alpha(), 0);
    h.advanceMs(1000);
    EXPECT_FALSE(backSprite.exists()) << "he stands again in its place";
    // The front sprite was removed when the back one took its place, so it has to be looked up
    // afresh here.
    auto boss = h.find("bossSprite").as<engine::Sprite>();
    ASSERT_TRUE(boss.exists());
    EXPECT_TRUE(playing(boss, "idle"));
    EXPECT_EQ(boss->alpha(), 1);

    // The next back phase begins where the health stood: its first tap, long
    // before the hand hint, finishes, and the hint waits for the points taps.
    ASSERT_TRUE(player.winFront());
    EXPECT_EQ(fightCtl().returnBossHealth(), 5);
    ASSERT_TRUE(h.runUntil([&] { return back()->contentBounds().yMin < 470; }, 30));
    h.tap(160, 475);
    EXPECT_EQ(state(), "finishHimText");
    // The hint was due 1050 ms into the back phase, and that time passes here. The caption's 150
    // ms pop and 1500 ms wait are not over yet, so a hint that ignored the finish would show now.
    h.advanceMs(1500);
    EXPECT_EQ(hand()->alpha(), 0);
    ASSERT_GE(msUntilState("bossStun"), 0);
    EXPECT_EQ(hand()->alpha(), 1);
}

}  // namespace
}  // namespace zandrel::testing
