// The pause board: its two layouts (the skill buttons off boss floors, the
// title, desk objects and a word to the player on boss floors), its drop-in
// under the dimmer and its fly-out, after which the run goes on or leaves.
#include <array>

#include "engine/Tweens.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "game/SkillsController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"

namespace zandrel {

namespace {

engine::TweenSpec move(double delay, double time) {
    engine::TweenSpec spec;
    spec.delay = delay;
    spec.time = time;
    return spec;
}

template <typename T>
engine::Handle<T> place(engine::Handle<T> object, double x, double y, const char* name) {
    object->x = x;
    object->y = y;
    object->name = name;
    return object;
}

// The HUD's icon of a skill, by skill id; empty for an unknown id.
std::string skillIconPath(const Constants& C, const std::string& skill) {
    const std::array<std::pair<std::string_view, std::string_view>, 12> icons{{
        {C.SKILLS_OLDBIRD1_NAME, "hud/skillIconGreatReversal.png"},
        {C.SKILLS_OLDBIRD2_NAME, "hud/skillIconInnerPeace.png"},
        {C.SKILLS_SHADOW1_NAME, "hud/skillIconSmokeBomb.png"},
        {C.SKILLS_SHADOW2_NAME, "hud/skillIconActBlur.png"},
        {C.SKILLS_TWOFACE1_NAME, "hud/skillIconStealCredits.png"},
        {C.SKILLS_TWOFACE2_NAME, "hud/skillIconMultiStab.png"},
        {C.SKILLS_PRETENDER1_NAME, "hud/skillIconPretendersStare.png"},
        {C.SKILLS_PRETENDER2_NAME, "hud/skillIconFakeCall.png"},
        {C.SKILLS_BIMBO1_NAME, "hud/skillIconLoveForYou.png"},
        {C.SKILLS_BIMBO2_NAME, "hud/skillIconDroppedMyPen.png"},
        {C.SKILLS_HYPOCRITE1_NAME, "hud/skillIconUntouchables.png"},
        {C.SKILLS_HYPOCRITE2_NAME, "hud/skillIconSowDiscord.png"},
    }};
    for (const auto& [id, path] : icons)
        if (id == skill) return std::string(path);
    return {};
}

}  // namespace

PauseBoard GameDisplayController::displayPauseScreen(const std::string& bossType) {
    scope_.log().line("GameDisplayController: displayPauseScreen(" + bossType + ")");
    pauseLayer_->removeSelf();
    pauseLayer_ = scope_.newGroup();
    pauseLayer_->name = "pauseBoard";
    game_.displayController().bringBordersFront();

    place(scope_.newImageRect(pauseLayer_, "inGameUI/BGString.png", 10, 60), 160, 20, "pauseString");
    PauseBoard board;
    board.playBtn = place(scope_.newButton(pauseLayer_, "inGameUI/playBtn.png", "inGameUI/playBtnOver.png", 78, 129),
                          276, 416, "pausePlayBtn");
    board.homeBtn = place(scope_.newButton(pauseLayer_, "inGameUI/homeBtn.png", "inGameUI/homeBtnOver.png", 78, 129),
                          56, 416, "pauseHomeBtn");
    if (bossType.empty()) {
        place(scope_.newImageRect(pauseLayer_, "inGameUI/pauseBG.png", 320, 358), 160, 223, "pauseBG");
        board.skill1 = place(
            scope_.newButton(pauseLayer_, "selectChars/skillBtn.png", "selectChars/skillBtnOver.png", 110, 115), 105,
            265, "pauseSkill1Btn");
        board.skill2 = place(
            scope_.newButton(pauseLayer_, "selectChars/skillBtn.png", "selectChars/skillBtnOver.png", 110, 115), 215,
            265, "pauseSkill2Btn");
        const SkillSlots& skills = game_.skillsController().returnSkillSlots();
        const std::array<std::pair<const std::string*, double>, 2> icons{{{&skills.skill1, 104}, {&skills.skill2, 215}}};
        for (const auto& [skill, x] : icons) {
            const std::string path = skillIconPath(game_.constants(), *skill);
            if (path.empty()) continue;
            place(scope_.newImageRect(pauseLayer_, path, 52, 48), x, 271, "pauseSkillIcon");
        }
    } else {
        place(scope_.newImageRect(pauseLayer_, "inGameUI/BG.png", 320, 355), 160, 223, "pauseBG");
        place(scope_.newImageRect(pauseLayer_, "inGameUI/titlePause.png", 198, 58), 160, 73, "pauseTitle");
        place(scope_.newImageRect(pauseLayer_, "inGameUI/objStain.png", 50, 150), 265, 200, "pauseStain");
        place(scope_.newImageRect(pauseLayer_, "inGameUI/objPencil.png", 55, 95), 293, 265, "pausePencil");
        place(scope_.newImageRect(pauseLayer_, "inGameUI/objClips.png", 50, 65), 60, 312, "pauseClips");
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
    pauseLayer_->y = -480;
    auto dim = move(0, 500);
    dim.alpha = 0.7;
    dim.onComplete = [this] { game_.optionsController().playDropMenuSFX(); };
    scope_.to(returnBlackOverlay(), dim);
    auto drop = move(800, 200);
    drop.y = 20;
    scope_.to(pauseLayer_, drop);
    auto land = move(1000, 100);
    land.y = 0;
    scope_.to(pauseLayer_, land);
}

void GameDisplayController::animPauseScreenOut(const std::string& action) {
    scope_.log().line("GameDisplayController: animPauseScreenOut(" + action + ")");
    auto rise = move(0, 100);
    rise.y = 10;
    scope_.to(pauseLayer_, rise);
    auto away = move(300, 200);
    away.y = -480;
    scope_.to(pauseLayer_, away);
    auto light = move(700, 500);
    light.alpha = 0;
    scope_.to(returnBlackOverlay(), light);
    // Bound to the board rather than the dimmer, so that a board torn down
    // with the level screen does nothing more.
    auto done = move(700, 500);
    done.alpha = 1;
    done.onComplete = [this, action] {
        // Made afresh for every pause, so it goes whole.
        pauseLayer_->removeSelf();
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
