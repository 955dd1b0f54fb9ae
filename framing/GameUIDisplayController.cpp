// The won and lost boards, and the drop-in and fly-out that every level-end
// board shares.
#include "framing/GameUIDisplayController.h"

#include <optional>
#include <utility>

#include "engine/Tweens.h"
#include "framing/CharacterIds.h"
#include "framing/GameUIController.h"
#include "framing/SpriteGameUIController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"
#include "shell/MenuController.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"
#include "shell/PlayerData.h"

namespace zandrel {

using engine::placed;

namespace {

constexpr double kOffTop = -480;
// The board falls a little past its place and settles back.
constexpr double kFallY = 20;
constexpr double kDipY = 10;
constexpr double kDimAlpha = 0.7;
constexpr double kTextSize = 50;

// The key part of a board text: the clan's record key, or NORMAL for the
// first stage's employees.
std::optional<std::string> textKeyOf(const Constants& C, const std::string& kind) {
    if (kind == "normal") return "NORMAL";
    const auto clan = clanIndexOf(C, kind);
    // The last entry of kClanKeys is refused as well: with n entries only indexes 0 to n - 2 give
    // a key, and boardLines logs the rest.
    if (!clan || *clan + 1 >= kClanKeys.size()) return std::nullopt;
    return std::string(kClanKeys[*clan]);
}

}  // namespace

GameUIDisplayController::GameUIDisplayController(Game& game)
    : game_(game), scope_(game.rt(), "GameUIDisplayController") {}

// ---- Shared pieces ------------------------------------------------------------

GameUIDisplayController::BoardBack GameUIDisplayController::addBoardBack(engine::Handle<engine::Group> group,
                                                                         bool withHome) {
    // Later pieces are drawn over earlier ones, so the order of creation is the layering. Without
    // Home its handle in the result stays empty.
    BoardBack back;
    placed(scope_.newImageRect(group, "inGameUI/BGString.png", 10, 60), 160, 20, "boardString");
    if (withHome)
        back.homeBtn = placed(scope_.newButton(group, "inGameUI/homeBtn.png", "inGameUI/homeBtnOver.png", 78, 129), 56,
                              416, "boardHomeBtn");
    back.nextBtn = placed(scope_.newButton(group, "inGameUI/nextBtn.png", "inGameUI/nextBtnOver.png", 78, 129), 276,
                          416, "boardNextBtn");
    // Above the buttons, whose upper ends it hides.
    back.page = placed(scope_.newImageRect(group, "inGameUI/BG.png", 320, 355), 160, 223, "boardPage");
    return back;
}

void GameUIDisplayController::makeResultLayers(engine::Handle<engine::Group>& back,
                                               engine::Handle<engine::Group>& front, const std::string& name) {
    // back and front refer to the members, so the fresh groups are found there by the moves in and
    // out. The order of creation sets the depth: the effect layer has to be made between the two
    // groups, and the borders are raised last because a new group would otherwise lie over them.
    back->removeSelf();
    front->removeSelf();
    back = scope_.newGroup();
    back->name = name + "Back";
    game_.particlesController().createParticleGroup(2);
    front = scope_.newGroup();
    front->name = name + "Front";
    game_.displayController().bringBordersFront();
}

void GameUIDisplayController::addResultFront(engine::Handle<engine::Group> front,
                                             engine::Handle<engine::Sprite> figure, double xOffset, double yOffset,
                                             const std::string& line1, const std::string& line2) {
    // Without a figure the board still gets its pen, tacks and texts. The offsets shift the figure
    // from the screen's centre, (160, 240).
    if (figure.exists()) {
        front->insert(figure);
        figure->x = 160 + xOffset;
        figure->y = 240 + yOffset;
        game_.rt().sprites().play(figure);
    }
    placed(scope_.newImageRect(front, "inGameUI/objPen.png", 60, 90), 293, 265, "boardPen");
    placed(scope_.newImageRect(front, "inGameUI/objTacks.png", 45, 55), 43, 323, "boardTacks");
    DisplayController& display = game_.displayController();
    const std::pair<const std::string*, double> lines[] = {{&line1, 118}, {&line2, 142}};
    for (const auto& [text, y] : lines) {
        ShadowText t = display.setTextShadow(front, *text, kTextSize, 160, y, "center");
        t.main->setTextColor(253, 251, 200);
        t.main->name = "boardText";
    }
}

std::string GameUIDisplayController::boardText(const std::string& key) {
    const auto text = game_.constants().text(key);
    // A missing text costs only its own line: the log names the key and the board is built with an
    // empty string.
    if (!text) {
        scope_.log().line("GameUIDisplayController: no board text " + key);
        return "";
    }
    return std::string(*text);
}

std::pair<std::string, std::string> GameUIDisplayController::boardLines(const std::string& kind,
                                                                     const std::string& prefix,
                                                                     const std::string& infix) {
    const auto key = textKeyOf(game_.constants(), kind);
    if (!key) {
        scope_.log().line("GameUIDisplayController: no board texts for " + kind);
        return {};
    }
    // Kind "normal" with "WIN_" and "_TEXT2_" gives the keys WIN_NORMAL_TEXT2_1 and
    // WIN_NORMAL_TEXT2_2; with "LOSE_" and "_TEXT" it gives LOSE_NORMAL_TEXT1 and
    // LOSE_NORMAL_TEXT2.
    const std::string stem = prefix + *key + infix;
    return {boardText(stem + "1"), boardText(stem + "2")};
}

void GameUIDisplayController::dropIn(const std::vector<engine::Handle<engine::Group>>& groups,
                                     std::function<void()> landed) {
    // Counted from the call, the overlay dims until 500 ms and the drop sound plays, then the
    // groups fall from 800 to 1000 ms and settle until 1100 ms. The groups share one timing, so
    // back and front move as one board. Each tween goes into entry_, which lets liftOut stop an
    // entry still under way.
    entry_.cancel();
    auto dim = engine::timed(500);
    dim.alpha = kDimAlpha;
    dim.onComplete = [this] { game_.optionsController().playDropMenuSFX(); };
    entry_.add(scope_.to(game_.gameDisplayController().returnBlackOverlay(), dim));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i]->y = kOffTop;
        auto fall = engine::timed(200, 800);
        fall.y = kFallY;
        entry_.add(scope_.to(groups[i], fall));
        auto settle = engine::timed(100, 1000);
        settle.y = 0;
        // Only the first group carries landed, so it runs once per board however many groups there
        // are, and moving it inside the loop loses nothing.
        if (i == 0 && landed) settle.onComplete = std::move(landed);
        entry_.add(scope_.to(groups[i], settle));
    }
}

// A board left while it is still dropping in goes from where it is, rather
// than falling back in over its own exit.
void GameUIDisplayController::liftOut(const std::vector<engine::Handle<engine::Group>>& groups,
                                      std::function<void()> gone) {
    // The dip takes 100 ms, the rise runs from 300 to 500 ms and the overlay clears from 700 to
    // 1200 ms, when gone is called too. groups must not be empty, since the last tween is bound to
    // its first entry. The exit tweens stay out of entry_, so a later dropIn does not cancel them.
    entry_.cancel();
    for (const auto& group : groups) {
        auto dip = engine::timed(100);
        dip.y = kDipY;
        scope_.to(group, dip);
        auto rise = engine::timed(200, 300);
        rise.y = kOffTop;
        scope_.to(group, rise);
    }
    auto light = engine::timed(500, 700);
    light.alpha = 0;
    scope_.to(game_.gameDisplayController().returnBlackOverlay(), light);
    // Bound to the board rather than to the overlay, so that nothing follows
    // a board that is gone.
    auto done = engine::timed(500, 700);
    // This tween serves as a timer: a board at full alpha does not change, and gone runs when the
    // overlay has cleared.
    done.alpha = 1;
    done.onComplete = std::move(gone);
    scope_.to(groups.front(), done);
}

void GameUIDisplayController::removeResultBoard(engine::Handle<engine::Group>& back,
                                                engine::Handle<engine::Group>& front) {
    // Called at the end of liftOut, when the board is already off the screen. The handles refer to
    // the members, which are left empty so that they do not keep pointing at deleted groups.
    game_.spriteGameUIController().removeCharSpriteSheet();
    // Made afresh for every board, so they go whole.
    back->removeSelf();
    front->removeSelf();
    back = {};
    front = {};
}

// ---- Won board -------------------------------------------------------------------

ResultBoard GameUIDisplayController::displayWinClanScreen(const std::string& kind, int set) {
    // The layers come first: addBoardBack and addResultFront fill the groups made here, and the
    // particle layer is renewed before the effect is prepared.
    makeResultLayers(winBack_, winFront_, "winBoard");
    const BoardBack back = addBoardBack(winBack_, true);
    placed(scope_.newImageRect(winBack_, "inGameUI/titleWin.png", 199, 59), 160, 72, "boardTitle");
    game_.particlesController().displayWinEnemyParticles(kind);

    const FigureSprite figure = game_.spriteGameUIController().createWinEnemyClanSprites(kind, set);
    const auto [line1, line2] = boardLines(kind, "WIN_", "_TEXT" + std::to_string(set) + "_");
    addResultFront(winFront_, figure.sprite, figure.xOffset, figure.yOffset, line1, line2);
    return {back.homeBtn, back.nextBtn};
}

void GameUIDisplayController::animWinClanScreenIn() { dropIn({winBack_, winFront_}); }

void GameUIDisplayController::animWinClanScreenOut(bool home) {
    // Runs 1200 ms after the call, so home is captured by value. The board is removed before the
    // menu or the next round is set up.
    liftOut({winBack_, winFront_}, [this, home] {
        removeResultBoard(winBack_, winFront_);
        if (home) {
            game_.menuController().tabsMenu();
            game_.menuController().mainMenu(true);
        } else {
            game_.gameController().setupCurrentRound();
        }
    });
}

// ---- Lost board ------------------------------------------------------------------

ResultBoard GameUIDisplayController::displayLoseClanScreen(const std::string& kind) {
    makeResultLayers(loseBack_, loseFront_, "loseBoard");
    const BoardBack back = addBoardBack(loseBack_, false);
    placed(scope_.newImageRect(loseBack_, "inGameUI/titleLose.png", 199, 59), 160, 72, "boardTitle");
    game_.particlesController().displayLoseEnemyParticles(kind);

    const FigureSprite figure = game_.spriteGameUIController().createLoseEnemyClanSprites(kind);
    const auto [line1, line2] = boardLines(kind, "LOSE_", "_TEXT");
    addResultFront(loseFront_, figure.sprite, figure.xOffset, figure.yOffset, line1, line2);
    // homeBtn is empty here, as addBoardBack was told to leave Home out.
    return {{}, back.nextBtn};
}

void GameUIDisplayController::animLoseClanScreenIn() { dropIn({loseBack_, loseFront_}); }

void GameUIDisplayController::animLoseClanScreenOut() {
    // The level stays in place under the game-over screen until that screen has landed; its
    // arrival then tears the run down.
    liftOut({loseBack_, loseFront_}, [this] {
        removeResultBoard(loseBack_, loseFront_);
        game_.gameUIController().gameoverScreen();
    });
}

}  // namespace zandrel
