/*
 * Builds the character select screen in three layers (screen, ring, info), plus a demo layer that
 * may outlive them. displayCharacterScreen makes them afresh and returns handles to their pictures
 * and buttons; the caller swaps a description or skill icons by passing the old handles in and
 * keeping the ones it gets back. The ring's child order doubles as state: sortCharGroup puts the
 * largest card last and returnFrontChar reads the last child, so a sort has to follow a change of
 * scales. The slides move layers that must already exist, and run teardown and the next screen's
 * setup when they end.
 */
#include "framing/CharacterDisplayController.h"

#include <algorithm>

#include "framing/CharacterArt.h"
#include "framing/CharacterController.h"
#include "framing/CharacterIds.h"
#include "game/GameController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"

namespace zandrel {

using engine::placed;

namespace {

constexpr double kSlideMs = 500;
// The background is 480 high and centred at y 240, so it covers 0 to 480; moved by -500 it covers
// -500 to -20, wholly above the screen.
constexpr double kOffScreenY = -500;
// Every card keeps this y at any scale, because scaling happens about the anchor. A large picture
// at scale 1 has its centre at 200 - 85 = 115; at 0.9 the drop shrinks to 76.5 and the centre
// comes down to 123.5.
constexpr double kCardY = 200;
// Each picture is placed and scaled about a point straight below its centre.
constexpr double kLargeAnchorDrop = 85;
constexpr double kSmallAnchorDrop = 60;

// Left to right on the ring as built, and the order the ring layer's
// children are made in (Shadow last, on top), by clan index.
constexpr std::array<std::size_t, 7> kRingOrder{4, 5, 6, 1, 0, 2, 3};
// Slot by slot with kRingOrder: slot 3 pairs clan 1 with x 160, the front position. kBuildOrder
// then runs from the outermost cards (x 250 and 70) inwards to that one, so nearer cards overlap
// farther ones.
constexpr std::array<double, 7> kRingX{70, 100, 130, 160, 190, 220, 250};
constexpr std::array<std::size_t, 7> kBuildOrder{3, 4, 2, 5, 0, 6, 1};

}  // namespace

// The timer slots are tied to scope_, which is declared before them and so is constructed first
// and destroyed after them. Keep that order in the class.
CharacterDisplayController::CharacterDisplayController(Game& game)
    : game_(game), scope_(game.rt(), "CharacterDisplayController"),
      demoLeadIn_(scope_),
      demoFirstStage_(scope_),
      demoSecondStageOrHold_(scope_),
      demoTwoStageHold_(scope_),
      demoFlicker_(scope_),
      demoFlickerRestore_(scope_) {}

CharacterDisplayController::~CharacterDisplayController() = default;

// The reverse of clanIndexOf: turns a clan index into the character id, as a string of its own.
std::string CharacterDisplayController::clanId(std::size_t clan) const {
    return std::string(game_.constants().charNames().at(clan));
}

// Takes the member by reference, so the reset empties the controller's own handle and not a copy.
void CharacterDisplayController::removeLayer(engine::Handle<engine::Group>& layer) {
    layer->removeSelf();
    layer.reset();
}

CharSelectScreen CharacterDisplayController::displayCharacterScreen(bool fromStageList) {
    // The layers are made afresh for every visit.
    removeLayer(screenLayer_);
    removeLayer(ringLayer_);
    removeLayer(infoLayer_);
    // A demo layer that still has children belongs to an open skill description, so it is kept and
    // reused below; an empty one is replaced.
    if (auto* demo = demoLayer_.get(); demo && demo->numChildren() == 0) removeLayer(demoLayer_);
    screenLayer_ = scope_.newGroup();
    screenLayer_->name = "charScreen";
    ringLayer_ = scope_.newGroup();
    ringLayer_->name = "charRing";
    infoLayer_ = scope_.newGroup();
    infoLayer_->name = "charInfo";
    if (!demoLayer_.exists()) demoLayer_ = scope_.newGroup();
    demoLayer_->name = "charDemo";
    // Coming from the menu, its page and tabs must cover the new layers. Coming from the stage
    // list, the new screen has to cover the list instead, which animCharScreenDown removes only
    // after the slide.
    if (!fromStageList) game_.displayController().bringMainAndTabsFront();

    CharSelectScreen s;
    placed(scope_.newImageRect(screenLayer_, "selectChars/selectCharBG.png", 320, 480), 160, 240, "charSelectBG");
    s.hitarea = placed(scope_.newRect(screenLayer_, 160, 140, 320, 200), 160, 140, "hitarea");
    // The area is made invisible through its fill colour; its object alpha is left alone.
    s.hitarea->setFillColor(0, 0, 0, 0);
    s.homeBtn = placed(scope_.newButton(screenLayer_, "selectChars/homeBtn.png", "selectChars/homeBtnOver.png", 42, 53),
                       40, 27, "homeBtn");
    s.selectBtn =
        placed(scope_.newButton(screenLayer_, "selectChars/selectBtn.png", "selectChars/selectBtnOver.png", 183, 53),
               160, 425, "selectBtn");
    // Clan 1 starts in front, so the first description and skill icons are made for it and must
    // agree with the card that makeCard leaves visible.
    const CharacterArt& shadow = characterArt(1);
    s.charDesc =
        scope_.newImageRect(screenLayer_, std::string(shadow.desc.path), shadow.desc.width, shadow.desc.height);
    // Descriptions differ in height; hanging each from its top edge makes them all begin at y 210.
    // displayCharDesc has to place its replacement the same way.
    s.charDesc->setReferencePoint(engine::RefPoint::TopCenter);
    placed(s.charDesc, 160, 210, "charDesc");
    s.skill1Btn =
        placed(scope_.newButton(screenLayer_, "selectChars/skillBtn.png", "selectChars/skillBtnOver.png", 110, 115),
               120, 345, "skill1Btn");
    s.skill2Btn =
        placed(scope_.newButton(screenLayer_, "selectChars/skillBtn.png", "selectChars/skillBtnOver.png", 110, 115),
               200, 345, "skill2Btn");
    // Empty handles mean there are no old icons to remove. The call draws into screenLayer_, so it
    // has to come after that layer is made, and after the buttons the icons lie on.
    const SkillIcons icons = updateCharSkills({}, {}, clanId(1));
    s.skill1 = icons.skill1;
    s.skill2 = icons.skill2;

    const PlayerData& data = game_.loadDataController().data();
    std::array<CharacterCard, 7> cards;
    std::array<double, 7> cardX{};
    // Walks the slots but stores by clan index, so makeCard can look a card up by clan whatever
    // order it is built in. A saved lock state of 0 means locked.
    for (std::size_t slot = 0; slot < kRingOrder.size(); ++slot) {
        cardX[kRingOrder[slot]] = kRingX[slot];
        cards[kRingOrder[slot]].name = clanId(kRingOrder[slot]);
        cards[kRingOrder[slot]].lockState = data.CHARLOCKSTATE.at(kRingOrder[slot]) == 0;
    }
    auto makeCard = [&](std::size_t clan) {
        const CharacterArt& art = characterArt(clan);
        CharacterCard& card = cards[clan];
        // These are the values ringScale gives at the starting positions: 1 at x 160 and 0.9 at
        // the six others.
        const double scale = clan == 1 ? 1 : 0.9;
        card.selected = scope_.newImageRect(ringLayer_, std::string(card.lockState ? art.lock : art.select), 185, 210);
        card.selected->setAnchorOffset(0, kLargeAnchorDrop);
        card.unselected = scope_.newImageRect(ringLayer_, std::string(art.unselect), 120, 125);
        card.unselected->setAnchorOffset(0, kSmallAnchorDrop);
        // Both pictures get the same x, y and scale. sortCharGroup relies on the equal scales to
        // keep the pair next to each other.
        for (auto pic : {card.selected, card.unselected}) {
            pic->x = cardX[clan];
            pic->y = kCardY;
            pic->xScale = pic->yScale = scale;
        }
        card.selected->name = "card:" + card.name;
        card.unselected->name = "smallCard:" + card.name;
        // One picture of each pair shows at a time: the large one for the front card, the small
        // one for the rest.
        card.selected->isVisible = clan == 1;
        card.unselected->isVisible = clan != 1;
    };
    // Six cards make 12 children, the grid is the 13th and the front card's two pictures are the
    // 14th and 15th. sortCharGroup restores this same layout.
    for (std::size_t i = 0; i + 1 < kBuildOrder.size(); ++i) makeCard(kBuildOrder[i]);
    s.gridOverlay =
        placed(scope_.newImageRect(ringLayer_, "selectChars/gridOverlay.png", 300, 125), 160, 145, "gridOverlay");
    makeCard(kBuildOrder.back());
    // The handles are copied here, so this must wait until the last makeCard has filled its entry.
    for (std::size_t clan : kRingOrder) s.characters.push_back(cards[clan]);

    s.leftBtn = placed(scope_.newButton(infoLayer_, "selectChars/leftBtn.png", "selectChars/leftBtnOver.png", 35, 35),
                       18, 145, "leftBtn");
    s.rightBtn =
        placed(scope_.newButton(infoLayer_, "selectChars/rightBtn.png", "selectChars/rightBtnOver.png", 35, 35), 302,
               145, "rightBtn");
    s.infoText2 = placed(scope_.newImageRect(infoLayer_, "selectChars/textInfo2.png", 58, 71), 55, 368, "infoText2");
    s.lockDescBoard =
        placed(scope_.newImageRect(infoLayer_, "selectChars/descBoard.png", 254, 138), 160, 390, "lockDescBoard");
    // Board and text start at alpha 0, so the text picture chosen here is only a first one;
    // displayLockDesc replaces it with the one for a given character.
    s.lockDescBoard->setAlpha(0);
    s.lockDesc =
        placed(scope_.newImageRect(infoLayer_, "selectChars/charLockTwoFaceDesc.png", 190, 112), 160, 389, "lockDesc");
    s.lockDesc->setAlpha(0);
    game_.displayController().bringBordersFront();
    return s;
}

// The old picture goes before the id is looked up, so an unknown id leaves no description and
// returns an empty handle. The caller must replace its old handle with the result either way.
engine::Handle<engine::Image> CharacterDisplayController::displayCharDesc(const std::string& character,
                                                                          engine::Handle<engine::Image> oldImage) {
    oldImage->removeSelf();
    const auto clan = clanIndexOf(game_.constants(), character);
    if (!clan) return {};
    const ImageSpec& desc = characterArt(*clan).desc;
    auto img = scope_.newImageRect(screenLayer_, std::string(desc.path), desc.width, desc.height);
    img->setReferencePoint(engine::RefPoint::TopCenter);
    return placed(img, 160, 210, "charDesc");
}

SkillIcons CharacterDisplayController::updateCharSkills(engine::Handle<engine::Image> oldIcon1,
                                                        engine::Handle<engine::Image> oldIcon2,
                                                        const std::string& character) {
    // Old icons are removed as a pair, only when both still exist.
    if (oldIcon1.exists() && oldIcon2.exists()) {
        oldIcon1->removeSelf();
        oldIcon2->removeSelf();
    }
    const auto clan = clanIndexOf(game_.constants(), character);
    // An unknown id, or a character whose art has no skill icons, gives two empty handles; callers
    // have to expect that.
    if (!clan || !characterArt(*clan).skillIcons) return {};
    const auto& paths = *characterArt(*clan).skillIcons;
    SkillIcons icons;
    icons.skill1 = placed(scope_.newImageRect(screenLayer_, std::string(paths[0]), 52, 48), 119, 352, "skill1");
    icons.skill2 = placed(scope_.newImageRect(screenLayer_, std::string(paths[1]), 52, 48), 199, 352, "skill2");
    return icons;
}

// Works like displayCharDesc, but draws into infoLayer_ and also returns an empty handle for a
// character whose art has no lock text.
engine::Handle<engine::Image> CharacterDisplayController::displayLockDesc(const std::string& character,
                                                                          engine::Handle<engine::Image> oldImage) {
    oldImage->removeSelf();
    const auto clan = clanIndexOf(game_.constants(), character);
    if (!clan || !characterArt(*clan).lockDesc) return {};
    return placed(scope_.newImageRect(infoLayer_, std::string(*characterArt(*clan).lockDesc), 190, 112), 160, 389,
                  "lockDesc");
}

bool CharacterDisplayController::sortCharGroup(engine::Handle<engine::Image> gridOverlay) {
    engine::Group* ring = ringLayer_.get();
    if (!ring || ring->numChildren() == 0) return true;
    std::vector<engine::Handle<engine::DisplayObject>> children;
    // Child positions count from 1. The list is copied first because inserting again below changes
    // the group's order while it is being walked.
    for (int i = 1; i <= ring->numChildren(); ++i) children.push_back(ring->child(i));
    // Stable, so equal scales keep their order and a card's two pictures stay together.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a->xScale < b->xScale; });
    // Inserting each child again moves it to the top, so going from smallest to largest leaves the
    // largest last.
    for (const auto& child : children) ring->insert(child);
    // The grid was sorted by its own scale and may be anywhere. With 15 children it goes to
    // position 15 - 2 = 13, leaving the front card's two pictures above it. A grid that is gone or
    // has another parent is left alone.
    if (gridOverlay.exists() && gridOverlay->parent() == ringLayer_)
        ring->insertAt(ring->numChildren() - 2, gridOverlay);
    return false;
}

// The last child is the topmost. While a card's two pictures keep equal scales this is the small
// one, since makeCard adds it second, so its name starts with "smallCard:" even though the large
// picture is the one showing. An empty or missing ring gives an empty handle.
engine::Handle<engine::DisplayObject> CharacterDisplayController::returnFrontChar() const {
    const engine::Group* ring = ringLayer_.get();
    if (!ring || ring->numChildren() == 0) return {};
    return ring->child(ring->numChildren());
}

// Empties the ring, grid included, but keeps the layer; from then on sortCharGroup returns true
// and returnFrontChar an empty handle.
void CharacterDisplayController::removeSelectChars() {
    if (auto* ring = ringLayer_.get()) ring->removeChildren();
}

void CharacterDisplayController::removeCharacterScreen() {
    removeLayer(screenLayer_);
    removeLayer(ringLayer_);
    removeLayer(infoLayer_);
    // An empty demo layer has nothing left to show; one holding a skill
    // description stays until the description closes.
    if (auto* demo = demoLayer_.get(); demo && demo->numChildren() == 0) removeLayer(demoLayer_);
}

// Jumps the three layers to fromY, then moves them together. The demo layer does not take part.
void CharacterDisplayController::slideLayers(double fromY, double toY, std::function<void()> done) {
    for (auto layer : {screenLayer_, ringLayer_, infoLayer_}) {
        layer->y = fromY;
        engine::TweenSpec slide;
        slide.time = kSlideMs;
        slide.y = toY;
        // Only one of the three tweens carries the callback, so done runs once per slide and not
        // three times.
        if (layer == ringLayer_) slide.onComplete = done;
        scope_.to(layer, slide);
    }
}

void CharacterDisplayController::animCharScreenUp() {
    slideLayers(0, kOffScreenY, [this] {
        // The layers go first, so the handles the caller got from displayCharacterScreen are dead
        // before the next screens are set up.
        removeCharacterScreen();
        game_.gameController().setupGameScreen();
        game_.characterController().setupStageSelectScreen();
    });
}

// The character screen must have been built before this call, as slideLayers moves existing
// layers. The stage list stays until the slide ends, so it remains visible below the incoming
// screen.
void CharacterDisplayController::animCharScreenDown() {
    slideLayers(kOffScreenY, 0, [this] {
        removeLayer(stageLayer_);
        game_.characterController().setupCharacterScreen();
    });
}

}  // namespace zandrel
