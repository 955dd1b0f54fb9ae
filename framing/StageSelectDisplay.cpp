// The mode board and the stage list of CharacterDisplayController.
#include <string>

#include "framing/CharacterArt.h"
#include "framing/CharacterDisplayController.h"
#include "framing/CharacterIds.h"
#include "framing/StageRows.h"
#include "game/GameController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"

namespace zandrel {

namespace {

// Rows are placed by their centre: stage 1 at 104, stage 3 at 104 + 55 * 2 = 214.
constexpr double kRowTop = 104;
constexpr double kRowHeight = 55;
constexpr double kSlideMs = 500;
constexpr double kOffScreenY = -500;

}  // namespace

// Takes away a board still held before building the new one, so repeated calls do not stack
// boards.
ModeBoard CharacterDisplayController::displayModeSelectScreen() {
    removeLayer(modeLayer_);
    modeLayer_ = scope_.newGroup();
    modeLayer_->name = "modeBoard";
    auto shade = scope_.newRect(modeLayer_, 160, 240, 320, 480);
    shade->setFillColor(0, 0, 0, 200);
    const Constants& C = game_.constants();
    struct Spec {
        // A pointer to member lets the one loop below store each button in its own field of the
        // board.
        engine::Handle<engine::Button> ModeBoard::*button;
        std::string_view mode;
        const char* image;
        double y;
    };
    const Spec specs[] = {{&ModeBoard::easyBtn, C.MODE_EASY, "Easy", 155},
                          {&ModeBoard::normalBtn, C.MODE_NORMAL, "Normal", 210},
                          {&ModeBoard::hardBtn, C.MODE_HARD, "Hard", 265},
                          {&ModeBoard::insaneBtn, C.MODE_INSANE, "Insane", 320}};
    ModeBoard board;
    for (const Spec& s : specs) {
        // The image word gives both pictures and the button's name: "Easy" makes modeEasyBtn.png,
        // modeEasyBtnOver.png and the name modeEasyBtn.
        const std::string base = std::string("selectChars/mode") + s.image + "Btn";
        auto b = scope_.newButton(modeLayer_, base + ".png", base + "Over.png", 214, 54);
        b->x = 160;
        b->y = s.y;
        b->name = std::string("mode") + s.image + "Btn";
        // The mode id from the constants travels on the button, apart from the image word, so a
        // handler need not derive it from the name.
        b->strings["modeName"] = std::string(s.mode);
        board.*(s.button) = b;
    }
    game_.displayController().bringBordersFront();
    return board;
}

void CharacterDisplayController::removeModeSelectScreen() { removeLayer(modeLayer_); }

// An unknown character or mode leaves the rows empty; the list then shows just its background,
// title and back button.
StageList CharacterDisplayController::displayStageScreen(const std::string& character) {
    const Constants& C = game_.constants();
    removeLayer(stageLayer_);
    stageLayer_ = scope_.newGroup();
    stageLayer_->name = "stageList";
    StageList list;
    const auto clan = clanIndexOf(C, character);
    const auto mode = modeIndexOf(C, game_.gameController().returnGameMode());

    auto image = [this](const std::string& path, double w, double h, double x, double y) {
        auto img = scope_.newImageRect(stageLayer_, path, w, h);
        img->x = x;
        img->y = y;
        return img;
    };
    image("selectChars/selectCharBG.png", 320, 480, 160, 240);
    image("stageSelect/title.png", 255, 53, 160, 48);

    std::vector<StageRow> rows;
    if (clan && mode) rows = stageRows(C, game_.loadDataController().data(), *clan, *mode);
    auto rowY = [](const StageRow& r) { return kRowTop + kRowHeight * (r.stage - 1); };
    for (const StageRow& r : rows) {
        const double y = rowY(r);
        image("stageSelect/stageNum" + std::to_string(r.stage) + ".png", 25, 30, 30, y);
        const std::string stageName = r.clan ? std::string(clanStageImage(*r.clan)) : "stageSelect/officeStage.png";
        auto label = image(stageName, 134, 32, 0, y);
        // The reference point is changed before x is set, so 47 places the left edge and labels
        // line up.
        label->setReferencePoint(engine::RefPoint::CenterLeft);
        label->x = 47;
        auto divider = image("stageSelect/stageDivider.png", 203, 6, 0, y + 28);
        divider->setReferencePoint(engine::RefPoint::CenterLeft);
        divider->x = 47;
        // A clear touch area from x 25 to 245; the button, 50 wide around 277, starts at 252 and
        // so stays clear of it.
        auto area = scope_.newRect(stageLayer_, 135, y, 220, 50);
        area->setFillColor(0, 0, 0, 0);
        list.rows.push_back(area);
    }
    // A second pass, so that stars and buttons are made after the touch areas and lie above them
    // in the layer.
    for (const StageRow& r : rows) {
        const double y = rowY(r);
        // Stars stand at x 196, 216 and 236; a row with two stars shows full, full, empty.
        for (int star = 0; star < 3; ++star)
            image(star < r.stars ? "stageSelect/starFull.png" : "stageSelect/starEmpty.png", 23, 21, 196 + 20 * star,
                  y - 3);
        // The base handle type lets a play button and a plain lock picture share one list.
        engine::Handle<engine::DisplayObject> button;
        if (r.playable)
            button = scope_.newButton(stageLayer_, "stageSelect/playBtn.png", "stageSelect/playBtnOver.png", 50, 50);
        else
            button = scope_.newImageRect(stageLayer_, "stageSelect/lockBtn.png", 50, 50);
        button->x = 277;
        button->y = y - 2;
        button->name = r.name;
        list.buttons.push_back(button);
    }
    // Both loops walk the same rows in the same order, so equal indexes belong to one stage and
    // its two parts carry one name.
    for (std::size_t i = 0; i < list.rows.size(); ++i) list.rows[i]->name = list.buttons[i]->name;
    list.backBtn = scope_.newButton(stageLayer_, "stageSelect/backBtn.png", "stageSelect/backBtnOver.png", 104, 54);
    list.backBtn->x = 70;
    list.backBtn->y = 444;
    list.backBtn->name = "stageBackBtn";

    // The list waits hidden beneath the character screen.
    screenLayer_->toFront();
    ringLayer_->toFront();
    infoLayer_->toFront();
    // The three layers raised just above would otherwise cover the borders.
    game_.displayController().bringBordersFront();
    return list;
}

// Slides the list off the top in half a second and then discards it; a stage layer must be there
// when this is called.
void CharacterDisplayController::animStageScreenUp() {
    engine::TweenSpec slide;
    slide.time = kSlideMs;
    slide.y = kOffScreenY;
    // The callback keeps its own handle to the layer that slid. The member is cleared only if it
    // still refers to that layer, so a list built meanwhile is not forgotten.
    slide.onComplete = [this, layer = stageLayer_] {
        layer->removeSelf();
        if (stageLayer_ == layer) stageLayer_.reset();
    };
    scope_.to(stageLayer_, slide);
}

// Lifts the list over the character layers that displayStageScreen stacked on top of it.
void CharacterDisplayController::StageScreenBringFront() { stageLayer_->toFront(); }

}  // namespace zandrel
