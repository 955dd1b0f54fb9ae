// The HUD half of the level screen's display: the five HUD layers and the
// redraws the HUD module asks for.
#include <string_view>

#include "game/GameDisplayController.h"
#include "game/HUDController.h"
#include "game/HUDSpriteController.h"
#include "game/SkillIcons.h"
#include "game/SkillsController.h"
#include "framing/CharacterController.h"
#include "shell/DeviceController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

// Takes the difference between two strings instead of the width of a lone "0", so that any fixed
// margin around the text cancels out. With "00" measuring 60 and "0" measuring 32, a digit
// advances 28 and the result is 7: one 0.5 halves the digit, the other brings the measured width
// to the shown one. The text is overwritten for the measuring and put back before returning.
double GameDisplayController::calFontSpaceOffset(engine::Handle<engine::Text> text) {
    const std::string kept = text->text();
    text->setText("00");
    const double two = text->width();
    text->setText("0");
    const double one = text->width();
    text->setText(kept);
    return (two - one) * 0.5 * 0.5;
}

// Built centred, then moved left by half a digit per character, so that
// its right edge lands on rightX.
HudText GameDisplayController::makeHudText(engine::Handle<engine::Group> layer, const std::string& text, double size,
                                           double rightX, double y, int digits) {
    // At first the centre sits on rightX; the position is corrected below, because the offset can
    // only be measured once the text exists.
    const ShadowText made = game_.displayController().setTextShadow(layer, text, size, rightX, y, "center");
    HudText out{made.main, made.shadow, 0};
    out.offset = calFontSpaceOffset(out.main);
    // digits must be the number of characters in the text, a "%" included. With an offset of 8,
    // "0%" built for 262 is centred at 262 - 2 * 8 = 246.
    out.main->x = rightX - digits * out.offset;
    out.shadow->x = out.main->x + 1;
    return out;
}

HudDisplay GameDisplayController::displayHUD() {
    const Constants& C = game_.constants();
    HudDisplay hud;
    // A HUD left from an earlier build goes first, so a second call never stacks two. On the first
    // build the handles are still empty and this does nothing.
    hudLayer_->removeSelf();
    for (auto& layer : hudUpperLayers_) layer->removeSelf();

    // Creation order is stacking order. The member handles are set along with the returned record,
    // since the later calls here work on the members.
    hud.bottomGroup = hudLayer_ = scope_.newGroup();
    hud.charge1Group = hudUpperLayers_[0] = scope_.newGroup();
    hud.charge2Group = hudUpperLayers_[1] = scope_.newGroup();
    hud.comboGroup = hudUpperLayers_[2] = scope_.newGroup();
    hud.topGroup = hudUpperLayers_[3] = scope_.newGroup();
    hud.bottomGroup->name = "hudBottom";
    hud.charge1Group->name = "hudCharge1";
    hud.charge2Group->name = "hudCharge2";
    hud.comboGroup->name = "hudCombo";
    hud.topGroup->name = "hudTop";

    auto image = [&](engine::Handle<engine::Group> layer, const std::string& path, double w, double h, double x,
                     double y, bool shown = true) {
        auto im = scope_.newImageRect(layer, path, w, h);
        im->x = x;
        im->y = y;
        if (!shown) im->setAlpha(0);
        return im;
    };
    // Made clear through its fill; the object's own alpha stays as it was.
    auto area = [&](engine::Handle<engine::Group> layer, double x, double y, double w, double h) {
        auto r = scope_.newRect(layer, x, y, w, h);
        r->setFillColor(0, 0, 0, 0);
        return r;
    };

    // Bottom bar.
    const auto bottom = hud.bottomGroup;
    // First into the layer, so it lies behind the bar art; updateComboDisplay sends its badges to
    // the back for the same place.
    hud.combo = image(bottom, "hud/comboText1.png", 172, 158, 160, 384, false);
    image(bottom, "hud/bottomUI.png", 320, 70, 160, 445);
    image(bottom, "hud/skillBtn.png", 85, 72, 190, 444);
    hud.skill1 = image(bottom, "hud/skillBtnOver.png", 85, 72, 190, 444, false);
    image(bottom, "hud/skillBtn.png", 85, 72, 265, 443);
    hud.skill2 = image(bottom, "hud/skillBtnOver.png", 85, 72, 265, 443, false);
    const SkillSlots& slots = game_.skillsController().returnSkillSlots();
    hud.skillIcons.skill1 = image(bottom, skillIconPath(C, slots.skill1), 52, 48, 188, 438, false);
    hud.skillIcons.skill2 = image(bottom, skillIconPath(C, slots.skill2), 52, 48, 263, 438, false);
    hud.skill1Btn = area(bottom, 190, 441, 60, 60);
    hud.skill2Btn = area(bottom, 265, 440, 60, 60);
    hud.skill1Btn->name = "skill1Btn";
    hud.skill2Btn->name = "skill2Btn";

    // The two charge bars, segment 1 lowest.
    for (int i = 0; i < 5; ++i) {
        const std::string path = "hud/skillBtnCharge" + std::to_string(i + 1) + ".png";
        // Segments climb by 13, their own height, so they touch: the first bar runs from 467 up to
        // 415. The second bar sits one point higher, as its button does.
        hud.skillBar1[i] = image(hud.charge1Group, path, 65, 13, 190, 467 - 13 * i, false);
        hud.skillBar2[i] = image(hud.charge2Group, path, 65, 13, 265, 466 - 13 * i, false);
    }

    // The combo counter.
    const auto font2 = game_.deviceController().returnSpecsVar("font2");
    // A missing setting, or one that holds something other than a string, falls back to the fixed
    // font.
    const std::string font = font2 && std::holds_alternative<std::string>(*font2) ? std::get<std::string>(*font2)
                                                                                  : std::string("Osaka-Sans Serif");
    // Built around the group's own origin and then placed by moving the group, so that scaling the
    // group leaves the counter centred on (70, 449). At scale 0.5 the size 64 shows as 32 and the
    // outline distance 3 as 1.5.
    hud.comboText = createOutlineText(hud.comboGroup, "0", {179, 19, 27}, 64, font, 0, 0, 3);
    hud.comboGroup->x = 70;
    hud.comboGroup->y = 449;
    hud.comboGroup->xScale = hud.comboGroup->yScale = 0.5;

    // Top bar.
    const auto top = hud.topGroup;
    // Covers the whole 320 by 480 screen and goes in first, so that the pause button and
    // everything else in this layer lie in front of it.
    hud.hitarea = area(top, 160, 240, 320, 480);
    hud.hitarea->name = "hudHitarea";
    image(top, "hud/staminaBar.png", 195, 21, 175, 53);
    hud.stamina = createStaminaBar(top, 272, 52, 1);
    hud.timerBG = image(top, "hud/hudTimer.png", 140, 43, 160, 110, false);
    // Added after the stamina bar and the timer picture because it overlaps both: it reaches down
    // to y 96, while the timer picture starts at 88.5.
    image(top, "hud/topUI.png", 320, 96, 160, 48);
    hud.pauseBtn = scope_.newButton(top, "hud/pauseBtn.png", "hud/pauseBtnOver.png", 45, 50);
    hud.pauseBtn->x = 298;
    hud.pauseBtn->y = 25;
    hud.pauseBtn->name = "pauseBtn";
    hud.portrait = game_.hudSpriteController().createPortraitSprites(
        game_.characterController().returnCharSelected());
    if (hud.portrait.exists()) top->insert(hud.portrait);
    hud.score = makeHudText(top, "0", 56, 186, 21, 1);
    hud.done = makeHudText(top, "0%", 48, 262, 21, 2);
    hud.done.shadow->y = hud.done.main->y + 1;
    // Centred on the screen, so it needs no measured offset and doesn't go through makeHudText. It
    // stays hidden by alpha until shown.
    hud.bonus = game_.displayController().setTextShadow(top, "00:00", 70, 160, 108, "center");
    hud.bonus.main->setAlpha(0);
    hud.bonus.shadow->setAlpha(0);
    hud.score.main->name = "hudScore";
    hud.done.main->name = "hudDone";
    hud.bonus.main->name = "hudBonus";

    // Last into the front layer, so raising its alpha dims the whole HUD as well as the level. The
    // skill cut-in sets it to 0.7 and back to 0.
    blackOverlay_ = scope_.newRect(top, 160, 240, 320, 480);
    blackOverlay_->setFillColor(0, 0, 0);
    blackOverlay_->setAlpha(0);
    blackOverlay_->name = "blackOverlay";
    return hud;
}

// The layers are made afresh by each build, so they go whole.
void GameDisplayController::removeHUD() {
    game_.hudSpriteController().removePortraitSpriteSheet();
    game_.hudController().clearHUD();
    DisplayController& shared = game_.displayController();
    for (auto& layer : hudUpperLayers_) {
        shared.removeDisplayed(layer);
        layer->removeSelf();
    }
    shared.removeDisplayed(hudLayer_);
    hudLayer_->removeSelf();
}

// Each call puts its layer on top of the previous one, so going from back to front keeps the
// layers' order among themselves. The top bar, with the black overlay, must come last.
void GameDisplayController::bringHUDToFront() {
    hudLayer_->toFront();
    for (auto& layer : hudUpperLayers_) layer->toFront();
}

void GameDisplayController::hideUnhideBottomHUD(bool visible) {
    scope_.log().line(std::string("GameDisplayController: hideUnhideBottomHUD(") + (visible ? "true" : "false") + ")");
    hudLayer_->isVisible = visible;
    // Index 3 is the top bar and is left out. Switching the layers leaves the alpha of their
    // contents alone, so pieces hidden by alpha are still hidden when the layers return.
    for (int i = 0; i < 3; ++i) hudUpperLayers_[static_cast<std::size_t>(i)]->isVisible = visible;
}

// The anchor is where the old string's right edge was taken to be; the new
// string is centred that far left of it again.
void GameDisplayController::updateHUDText(HudText* done, HudText* score, const std::string& doneText,
                                          const std::string& scoreText) {
    // Both steps use the same half-offset correction for strings longer than one character, so the
    // anchor doesn't drift over repeated redraws. With an offset of 8 and the score "0" at 178,
    // the anchor is 186 and "250" goes to 186 - 24 + 4 = 166; the next redraw finds 166 + 24 - 4 =
    // 186 again. This relies on nothing else moving the text or changing its string in between.
    auto redraw = [](HudText& t, const std::string& shown) {
        const double n = static_cast<double>(t.main->text().size());
        const double anchor = t.main->x + n * t.offset - (n != 1 ? t.offset / 2 : 0);
        t.main->setText(shown);
        t.shadow->setText(shown);
        const double m = static_cast<double>(shown.size());
        t.main->x = anchor - m * t.offset + (m != 1 ? t.offset / 2 : 0);
        t.shadow->x = t.main->x + 1;
    };
    if (done && done->main.exists()) redraw(*done, doneText + "%");
    if (score && score->main.exists()) redraw(*score, scoreText);
}

// The main text and its four outline copies must always carry the same string; their positions are
// left alone.
void GameDisplayController::updateComboText(const OutlineText& text, const std::string& shown) {
    for (auto t : {text.main, text.right, text.left, text.down, text.up}) t->setText(shown);
}

// For a count outside the list the returned handle is empty while the current badge stays on show,
// so the caller must not take an empty result to mean that the badge is gone.
engine::Handle<engine::Image> GameDisplayController::updateComboDisplay(engine::Handle<engine::Image> current,
                                                                        int count) {
    const auto& list = game_.constants().KILLS_COMBO_LIST;
    engine::Handle<engine::Image> badge;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k] != count) continue;
        current->removeSelf();
        // Matters only if the list holds the count twice: the later entry's badge then replaces
        // the earlier one. Otherwise the handle is still empty here.
        badge->removeSelf();
        badge = scope_.newImageRect(hudLayer_, "hud/comboText" + std::to_string(k + 1) + ".png", 172, 158);
        badge->toBack();
        // Starts at a tenth of its size, about 17 by 16 points. Neither its position nor its
        // growth is set here.
        badge->xScale = badge->yScale = 0.1;
        badge->name = "comboBadge";
    }
    return badge;
}

}  // namespace zandrel
