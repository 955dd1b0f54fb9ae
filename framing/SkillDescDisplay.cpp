// The skill description board of CharacterDisplayController and its demo.
#include <string>

#include "framing/CharacterArt.h"
#include "framing/CharacterDisplayController.h"
#include "framing/CharacterIds.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"

namespace zandrel {

namespace {

constexpr double kLeadInMs = 500;
constexpr double kStageMs = 800;
constexpr double kHoldMs = 3000;
constexpr double kPopMs = 100;
constexpr double kInGameRaise = 84;

// Shadow's Act Blur, Pretender's Fake Call and Bimbo's Dropped My Pen play
// a second stage before the hold.
bool twoStageDemo(std::size_t clan, int skillNo) { return skillNo == 2 && (clan == 1 || clan == 3 || clan == 4); }

}  // namespace

engine::Handle<engine::Rect> CharacterDisplayController::displaySkillDesc(int skillNo, const std::string& character,
                                                                          bool inGame) {
    if (auto* demo = demoLayer_.get(); demo && demo->numChildren() > 0) displaySkillDesc();
    if (inGame) removeLayer(demoLayer_);
    if (!demoLayer_.exists()) {
        demoLayer_ = scope_.newGroup();
        demoLayer_->name = "charDemo";
    }
    demoStopped_ = false;

    auto area = scope_.newRect(demoLayer_, 0, 0, 320, 480);
    area->setFillColor(0, 0, 0, 0);
    area->setReferencePoint(engine::RefPoint::TopLeft);
    area->x = 0;
    area->y = 0;
    area->name = "skillDescArea";
    auto image = [this](const std::string& path, double w, double h, double x, double y) {
        auto img = scope_.newImageRect(demoLayer_, path, w, h);
        img->x = x;
        img->y = y;
        return img;
    };
    image("selectChars/descBoardTop.png", 224, 143, 160, 150);
    const auto clan = clanIndexOf(game_.constants(), character);
    SkillDemo demo;
    if (clan) demo = createSkillDemo(skillNo, *clan);
    image("selectChars/descBoardBottom.png", 253, 116, 160, 275);
    const std::string word = clan ? std::string(characterArt(*clan).skillWord) : std::string();
    const std::string number = std::to_string(skillNo);
    image("selectChars/skill" + word + "Title" + number + ".png", 167, 22, 160, 102)->name = "skillTitle";
    image("selectChars/skill" + word + "Desc" + number + ".png", 175, 66, 160, 274)->name = "skillDesc";
    if (inGame) {
        demoLayer_->y -= kInGameRaise;
        area->y += kInGameRaise;
    }
    game_.displayController().bringBordersFront();
    animSkillDemo(demo);
    return area;
}

void CharacterDisplayController::displaySkillDesc() {
    cancelSkillDemo();
    removeLayer(demoLayer_);
    demoStopped_ = true;
}

CharacterDisplayController::SkillDemo CharacterDisplayController::createSkillDemo(int skillNo, std::size_t clan) {
    SkillDemo demo;
    demo.skillNo = skillNo;
    demo.clan = clan;
    const auto icon = skillDemoIcon(clan, skillNo);
    if (!icon) return demo;
    demo.icon1 = scope_.newImageRect(demoLayer_, std::string(icon->path), icon->width, icon->height);
    demo.icon1->x = icon->x;
    demo.icon1->y = icon->y;
    demo.icon1->name = "skillDemoIcon";
    demo.icon1->setAlpha(0);
    return demo;
}

void CharacterDisplayController::animSkillDemo(const SkillDemo& demo) {
    if (!demo.icon1.exists()) return;
    const auto place = skillDemoIcon(demo.clan, demo.skillNo);
    if (!place) return;
    const bool twoStage = twoStageDemo(demo.clan, demo.skillNo);
    auto hide = [this, demo] {
        if (!demoStopped_) demo.icon1->setAlpha(0);
    };
    auto hold = [this, demo, place = *place] {
        demoTimer_.set(scope_.after(kHoldMs, [this, demo, place] {
            if (demoStopped_) return;
            demo.icon1->x = place.x;
            demo.icon1->y = place.y;
            animSkillDemo(demo);
        }));
    };
    demoTimer_.set(scope_.after(kLeadInMs, [this, demo, place = *place, twoStage, hide, hold] {
        if (demoStopped_) return;
        engine::TweenSpec show;
        show.time = kPopMs;
        show.alpha = 1;
        if (place.flies) {
            demo.icon1->toFront();
            show.x = 125;
            show.y = 190;
            demoTweens_[0] = scope_.to(demo.icon1, show);
        } else {
            show.xScale = show.yScale = 1.1;
            demoTweens_[0] = scope_.to(demo.icon1, show);
            engine::TweenSpec settle;
            settle.time = kPopMs;
            settle.delay = kPopMs;
            settle.xScale = settle.yScale = 1;
            demoTweens_[1] = scope_.to(demo.icon1, settle);
        }
        demoTimer_.set(scope_.after(kStageMs, [this, twoStage, hide, hold] {
            if (demoStopped_) return;
            if (!twoStage) {
                hide();
                hold();
                return;
            }
            demoTimer_.set(scope_.after(kStageMs, [this, hide, hold] {
                if (demoStopped_) return;
                hide();
                hold();
            }));
        }));
    }));
}

void CharacterDisplayController::cancelSkillDemo() {
    demoTimer_.cancel();
    for (engine::TweenId& id : demoTweens_) {
        scope_.cancel(id);
        id = {};
    }
}

}  // namespace zandrel
