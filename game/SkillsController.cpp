// The skill slots, a skill's press and use, and what the twelve actions
// share: the enemies they may act on, the marks with their icons and the
// delayed steps that must find the same enemy when they come.
#include "game/SkillsController.h"

#include "engine/Sprites.h"
#include "game/EnemyController.h"
#include "game/EnemySkillController.h"
#include "game/GameController.h"
#include "game/GameDisplayController.h"
#include "shell/Game.h"

namespace zandrel {

using Reason = FloorHold::Reason;

SkillsController::SkillsController(Game& game) : game_(game), scope_(game.rt(), "SkillsController") {}

// Both slots and both actions are cleared first, so an id that matches none of the names leaves
// nothing bound from the character set before.
void SkillsController::setupCharSkill(std::string_view character) {
    const Constants& C = game_.constants();
    slots_ = {};
    actions_ = {};
    struct Pair {
        std::string_view ids[2];
        Action actions[2];
    };
    // The rows stand in the order of charNames, because the index of the matching name picks the
    // row. With a match at index 2 the slots get the third row, initStealCredit and initMultiStab.
    // A change in either order must be made in both.
    const Pair pairs[6] = {
        {{C.SKILLS_OLDBIRD1_NAME, C.SKILLS_OLDBIRD2_NAME},
         {&SkillsController::initReversal, &SkillsController::initInnerPeace}},
        {{C.SKILLS_SHADOW1_NAME, C.SKILLS_SHADOW2_NAME},
         {&SkillsController::initSmokeBomb, &SkillsController::initActBlur}},
        {{C.SKILLS_TWOFACE1_NAME, C.SKILLS_TWOFACE2_NAME},
         {&SkillsController::initStealCredit, &SkillsController::initMultiStab}},
        {{C.SKILLS_PRETENDER1_NAME, C.SKILLS_PRETENDER2_NAME},
         {&SkillsController::initStare, &SkillsController::initFakeCallFromBoss}},
        {{C.SKILLS_BIMBO1_NAME, C.SKILLS_BIMBO2_NAME},
         {&SkillsController::initLoveForYou, &SkillsController::initDropPen}},
        {{C.SKILLS_HYPOCRITE1_NAME, C.SKILLS_HYPOCRITE2_NAME},
         {&SkillsController::initUntouchable, &SkillsController::initSowDiscord}},
    };
    const auto names = C.charNames();
    for (std::size_t i = 0; i < 6; ++i) {
        if (names[i] != character) continue;
        slots_.skill1 = std::string(pairs[i].ids[0]);
        slots_.skill2 = std::string(pairs[i].ids[1]);
        actions_ = {pairs[i].actions[0], pairs[i].actions[1]};
    }
}

// A press on a lit button only comes while the floor runs; anything else
// (an empty slot, a floor held by an overlay or over) would hold a floor
// that no cast ever gives back.
void SkillsController::showSkillAnim(int n) {
    // The range check has to come first, since n - 1 indexes the two actions: n = 1 reads entry 0
    // and n = 2 reads entry 1.
    if ((n != 1 && n != 2) || !actions_[static_cast<std::size_t>(n - 1)]) return;
    GameController& run = game_.gameController();
    const FloorHold& hold = run.floorHold();
    if (hold.phase() != FloorHold::Phase::Playing || hold.held(Reason::Pause) || hold.held(Reason::Award) ||
        hold.held(Reason::ComboTutorial))
        return;
    run.holdFloor(Reason::SkillCast);
    scope_.log().line("SkillsController: showSkillAnim(" + std::to_string(n) + ")");
    freezeBoard();
    game_.gameDisplayController().displayCharSkills(n, false);
}

void SkillsController::useSkill(int n) {
    if (n != 1 && n != 2) return;
    const Action action = actions_[static_cast<std::size_t>(n - 1)];
    if (!action) return;
    scope_.log().line("SkillsController: useSkill(" + std::to_string(n) + ")");
    (this->*action)();
}

void SkillsController::ActivateFakeCallFromBoss(int spawnPt) { skillKill(spawnPt); }

// The pending steps go first, then whatever else the scope holds, and last the handles and leave
// times that spoke of the old board. The slots and actions are left alone, so the skills stay
// bound.
void SkillsController::cancelPlayerSkills() {
    steps_.cancel();
    scope_.removeAll();
    innerPeace_ = {};
    frozenSprites_ = {};
    leaveDue_ = {};
}

// ---- What the actions share ----------------------------------------------------

bool SkillsController::dying(int spawnPt) const {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    // Death is told by the sequence of the sprite on show, which animEnemyDeath sets to "death".
    // The enemy stops counting as dying as soon as another sprite takes its place.
    return shown && game_.rt().sprites().sequence(shown->enemySprite) == "death";
}

// The pointer leads to the record itself, not to a copy. A caller that goes on to something that
// may clear the board must not trust it afterwards; skillKill copies what it needs and compares
// serials instead.
EnemyRecord* SkillsController::enemyAt(int spawnPt) {
    EnemyRecord* r = game_.enemyController().returnEnemyData(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!r || !shown || !shown->enemySprite.exists() || !skillAt(spawnPt) || dying(spawnPt)) return nullptr;
    return r;
}

EnemySkillRecord* SkillsController::skillAt(int spawnPt) {
    return game_.enemySkillController().returnEnemySkillData(spawnPt);
}

// Only the written mark "none" counts as free here. A mark that is unset fails, and so does a
// point without a skill record.
bool SkillsController::markFree(int spawnPt) { return marked(spawnPt, "none"); }

// This looser test also takes a mark that is unset, but it still needs a skill record.
bool SkillsController::markFreeOrCleared(int spawnPt) {
    const EnemySkillRecord* s = skillAt(spawnPt);
    return s && (!s->negEffect || *s->negEffect == "none");
}

bool SkillsController::marked(int spawnPt, std::string_view id) {
    const EnemySkillRecord* s = skillAt(spawnPt);
    return s && s->negEffect && *s->negEffect == id;
}

namespace {

// The mark icon of each skill that marks.
std::string markIconPath(const Constants& C, std::string_view skill) {
    const std::pair<std::string_view, std::string_view> icons[] = {
        {C.SKILLS_OLDBIRD1_NAME, "inGame/skillIcons/greatReversal.png"},
        {C.SKILLS_SHADOW1_NAME, "inGame/skillIcons/smokeBomb.png"},
        {C.SKILLS_SHADOW2_NAME, "inGame/skillIcons/actBlur.png"},
        {C.SKILLS_TWOFACE1_NAME, "inGame/skillIcons/stealCredits.png"},
        {C.SKILLS_TWOFACE2_NAME, "inGame/skillIcons/multiStab.png"},
        {C.SKILLS_PRETENDER1_NAME, "inGame/skillIcons/pretendersStare.png"},
        {C.SKILLS_PRETENDER2_NAME, "inGame/skillIcons/fakeCall.png"},
        {C.SKILLS_BIMBO1_NAME, "inGame/skillIcons/loveForYou.png"},
        {C.SKILLS_BIMBO2_NAME, "inGame/skillIcons/droppedMyPen.png"},
        {C.SKILLS_HYPOCRITE1_NAME, "inGame/skillIcons/untouchables.png"},
        {C.SKILLS_HYPOCRITE2_NAME, "inGame/skillIcons/sowDiscord.png"},
    };
    for (const auto& [id, path] : icons)
        if (id == skill) return std::string(path);
    // An id without a row, such as SKILLS_OLDBIRD2_NAME, gives an empty path, and markEnemy then
    // writes the mark without an icon.
    return {};
}

}  // namespace

void SkillsController::markEnemy(int spawnPt, std::string_view id) {
    EnemySkillRecord* s = skillAt(spawnPt);
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    if (!s || !shown) return;
    s->negEffect = std::string(id);
    // A record never keeps an icon behind its new one.
    s->negIcon->removeSelf();
    // The handle is emptied even when no new icon follows, so markIconShown does not answer for
    // the icon just removed.
    s->negIcon = {};
    const std::string path = markIconPath(game_.constants(), id);
    if (path.empty()) return;
    game_.gameDisplayController().setupClanLogoEffect(path, shown->hitarea->x, shown->hitarea->y, spawnPt, *s);
}

bool SkillsController::markIconShown(int spawnPt) {
    const EnemySkillRecord* s = skillAt(spawnPt);
    return s && s->negIcon.exists();
}

// The point must be 1 to 10, as it indexes the array unchecked. The exists test keeps an empty
// entry from matching an empty sprite handle.
bool SkillsController::frozenSpriteShown(int spawnPt) {
    const auto shown = game_.gameDisplayController().returnDisplayedEnemy(spawnPt);
    const auto& frozen = frozenSprites_[static_cast<std::size_t>(spawnPt - 1)];
    return shown && frozen.exists() && shown->enemySprite == frozen;
}

bool SkillsController::iceWallStands() const {
    return game_.enemySkillController().returnIceWallState() == EnemySkillController::WallState::Standing;
}

// Only the phase is asked, not the holds on the floor. That lets resumeBoard work while the cast
// hold is still on, whereas showSkillAnim also checks the holds that forbid a press.
bool SkillsController::floorPlayed() const {
    return game_.gameController().floorHold().phase() == FloorHold::Phase::Playing;
}

// A serial of 0 never matches, so a step set while the point gave 0 is dropped even if the point
// still gives 0 when it comes due.
bool SkillsController::sameEnemy(int spawnPt, std::uint64_t serial) const {
    return serial != 0 && game_.enemyController().returnEnemySerial(spawnPt) == serial && floorPlayed() &&
           game_.gameDisplayController().returnDisplayedEnemy(spawnPt).has_value();
}

// The serial is read now and compared when the time is up. If the point gives 7 now and 8 after
// the delay, the step is dropped and the newcomer is untouched. The timer sits in steps_, so
// cancelPlayerSkills stops it too.
void SkillsController::later(int spawnPt, double ms, std::function<void()> step) {
    const std::uint64_t serial = game_.enemyController().returnEnemySerial(spawnPt);
    steps_.add(scope_.after(ms, [this, spawnPt, serial, step = std::move(step)] {
        if (sameEnemy(spawnPt, serial)) step();
    }));
}

}  // namespace zandrel
