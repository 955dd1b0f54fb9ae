// The pause board: its two layouts (the skill buttons off boss floors, the
// title, desk objects and a word to the player on boss floors), its drop-in
// under the dimmer and its fly-out, after which the run goes on or leaves.
#include <array>

#include "engine/Tweens.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/SkillIcons.h"
#include "game/SkillsController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"

namespace zandrel {

using engine::placed;

// An empty bossType picks the skill layout, and other text picks the desk layout, where skill1 and
// skill2 of the returned board are not set. No tap is attached here: the handles go back to the
// caller. iceWallTakesTouch reads pauseLayer_ as the sign that the board is up, so the layer
// should exist only while a pause lasts.
PauseBoard GameDisplayController::displayPauseScreen(const std::string& bossType) {
    scope_.log().line("GameDisplayController: displayPauseScreen(" + bossType + ")");
    pauseLayer_->removeSelf();
    pauseLayer_ = scope_.newGroup();
    pauseLayer_->name = "pauseBoard";
    // The fresh layer lands in front of the borders, so they are raised again or the board would
    // cover them.
    game_.displayController().bringBordersFront();

    placed(scope_.newImageRect(pauseLayer_, "inGameUI/BGString.png", 10, 60), 160, 20, "pauseString");
    PauseBoard board;
    // Both buttons are made before the board picture, which therefore lies over their tops: 358
    // high and centred on y 223, it reaches down to 402, while the buttons begin near 352.
    board.playBtn = placed(scope_.newButton(pauseLayer_, "inGameUI/playBtn.png", "inGameUI/playBtnOver.png", 78, 129),
                           276, 416, "pausePlayBtn");
    board.homeBtn = placed(scope_.newButton(pauseLayer_, "inGameUI/homeBtn.png", "inGameUI/homeBtnOver.png", 78, 129),
                           56, 416, "pauseHomeBtn");
    if (bossType.empty()) {
        placed(scope_.newImageRect(pauseLayer_, "inGameUI/pauseBG.png", 320, 358), 160, 223, "pauseBG");
        board.skill1 = placed(
            scope_.newButton(pauseLayer_, "selectChars/skillBtn.png", "selectChars/skillBtnOver.png", 110, 115), 105,
            265, "pauseSkill1Btn");
        board.skill2 = placed(
            scope_.newButton(pauseLayer_, "selectChars/skillBtn.png", "selectChars/skillBtnOver.png", 110, 115), 215,
            265, "pauseSkill2Btn");
        const SkillSlots& skills = game_.skillsController().returnSkillSlots();
        const std::array<std::pair<const std::string*, double>, 2> icons{{{&skills.skill1, 104}, {&skills.skill2, 215}}};
        for (const auto& [skill, x] : icons) {
            // A skill without a picture leaves its button bare. The icons come after the buttons
            // so that they lie on top of them.
            const std::string path = skillIconPath(game_.constants(), *skill);
            if (path.empty()) continue;
            placed(scope_.newImageRect(pauseLayer_, path, 52, 48), x, 271, "pauseSkillIcon");
        }
    } else {
        placed(scope_.newImageRect(pauseLayer_, "inGameUI/BG.png", 320, 355), 160, 223, "pauseBG");
        placed(scope_.newImageRect(pauseLayer_, "inGameUI/titlePause.png", 198, 58), 160, 73, "pauseTitle");
        placed(scope_.newImageRect(pauseLayer_, "inGameUI/objStain.png", 50, 150), 265, 200, "pauseStain");
        placed(scope_.newImageRect(pauseLayer_, "inGameUI/objPencil.png", 55, 95), 293, 265, "pausePencil");
        placed(scope_.newImageRect(pauseLayer_, "inGameUI/objClips.png", 50, 65), 60, 312, "pauseClips");
        const std::array<std::pair<const char*, double>, 4> lines{{{"We haven't got", 162},
                                                                   {"all day, let's get", 192},
                                                                   {"back to stabbing", 222},
                                                                   {"people in the back!", 252}}};
        for (const auto& [text, y] : lines) {
            ShadowText line = game_.displayController().setTextShadow(pauseLayer_, text, 60, 160, y, "center");
            line.main->setTextColor(254, 254, 252);
            line.main->name = "pauseText";
        }
    }
    return board;
}

// The buttons take taps already while the board drops in.
void GameDisplayController::animPauseScreenIn() {
    scope_.log().line("GameDisplayController: animPauseScreenIn");
    // One screen height up, so the board starts out of sight.
    pauseLayer_->y = -480;
    // The dimmer darkens from 0 to 500 ms and the sound follows at its end. The board falls from
    // 800 to 1000 ms, 20 points past its place, and settles by 1100. Each tween of y starts where
    // the one before it ends, so a change to one delay or length has to be carried into the next.
    auto dim = engine::timed(500);
    dim.alpha = 0.7;
    dim.onComplete = [this] { game_.optionsController().playDropMenuSFX(); };
    scope_.to(returnBlackOverlay(), dim);
    auto drop = engine::timed(200, 800);
    drop.y = 20;
    scope_.to(pauseLayer_, drop);
    auto land = engine::timed(100, 1000);
    land.y = 0;
    scope_.to(pauseLayer_, land);
}

// The board dips 10 points in the first 100 ms, waits, and flies off between 300 and 500. The
// dimmer clears from 700 to 1200 ms, and only then is the action carried out, so play does not go
// on under a dark screen.
void GameDisplayController::animPauseScreenOut(const std::string& action) {
    scope_.log().line("GameDisplayController: animPauseScreenOut(" + action + ")");
    auto rise = engine::timed(100);
    rise.y = 10;
    scope_.to(pauseLayer_, rise);
    auto away = engine::timed(200, 300);
    away.y = -480;
    scope_.to(pauseLayer_, away);
    auto light = engine::timed(500, 700);
    light.alpha = 0;
    scope_.to(returnBlackOverlay(), light);
    // Bound to the board rather than the dimmer, so that a board torn down
    // with the level screen does nothing more.
    auto done = engine::timed(500, 700);
    // The board's alpha is already 1, so this tween changes nothing on screen and serves as a
    // timer of 1200 ms.
    done.alpha = 1;
    done.onComplete = [this, action] {
        // Made afresh for every pause, so it goes whole.
        pauseLayer_->removeSelf();
        // The layer goes before the floor is released, since touches on the ice wall are refused
        // while it exists. An action other than these two just removes the board and leaves the
        // floor held.
        if (action == "continue") {
            game_.gameController().releaseFloor(FloorHold::Reason::Pause);
        } else if (action == "home") {
            game_.menuController().tabsMenu();
            game_.menuController().mainMenu(true);
        }
    };
    scope_.to(pauseLayer_, done);
}

}  // namespace zandrel
