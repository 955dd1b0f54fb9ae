// The options, story and credits pages of the menu: their builds and folds.
#include "shell/DisplayController.h"

#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"
#include "shell/OptionsPageControls.h"
#include "shell/PageFold.h"

namespace zandrel {

namespace {

// Sets how many dots the story page shows; the pager's own layer is passed in from outside.
constexpr int kStoryPages = 10;
// Ten dots 15 apart run from x 92 to 92 + 135 = 227, so the row is centred at 159.5, about the
// middle of the 320-point stage.
constexpr double kDotsX = 92;
constexpr double kDotsY = 400;
constexpr double kDotSpacing = 15;
constexpr double kDotSize = 12;

}  // namespace

OptionsView DisplayController::displayOptionsScreen() {
    buildPage(optionsDisplayGroup_, "main/mainBG.png");
    optionsDisplayGroup_->name = "optionsPage";
    auto title = scope_.newImageRect(optionsDisplayGroup_, "options/title1.png", 260, 55);
    title->x = 160;
    title->y = 52;
    // PLAYER.DATA is dereferenced here, so the player record must be present before the page is
    // built.
    OptionsView view = buildOptionsPageControls(scope_, optionsDisplayGroup_, *game_.loadDataController().PLAYER.DATA);
    bringBordersFront();
    return view;
}

void DisplayController::animOptionsScreen() {
    // The volumes and switches changed on the page survive from here on.
    game_.loadDataController().saveData();
    foldPage(optionsDisplayGroup_);
}

StoryView DisplayController::displayStoryScreen(engine::Handle<engine::Group> pagerLayer) {
    // The layers of the last visit were emptied by its fold; they go now.
    storyBGDisplayGroup_->removeSelf();
    storyPaginationGroup_->removeSelf();
    storyBGDisplayGroup_ = scope_.newGroup();
    storyBGDisplayGroup_->name = "storyPage";
    storyPaginationGroup_ = scope_.newGroup();
    storyPaginationGroup_->name = "storyDots";
    // The pager goes above the two groups just made. bringCurrentPageFront must follow, because it
    // then lifts the page named by the menu state and the tabs over all of these.
    pagerLayer->toFront();
    bringCurrentPageFront();
    showBackground("main/mainBG.png", storyBGDisplayGroup_);
    StoryView view;
    view.pagination = displayPagination(storyPaginationGroup_, kStoryPages);
    // The dots are laid out from the group's origin, and moving the group afterwards places the
    // whole row.
    storyPaginationGroup_->x = kDotsX;
    storyPaginationGroup_->y = kDotsY;
    bringBordersFront();
    return view;
}

// With a count of 10 the last dot stands at 15 * 9 = 135. A count of zero or less makes no dots;
// the highlight is still created but gets no position here.
Pagination DisplayController::displayPagination(engine::Handle<engine::Group> layer, int count) {
    Pagination dots;
    for (int i = 1; i <= count; ++i) {
        auto dot = scope_.newImageRect(layer, "story/paginationOut.png", kDotSize, kDotSize);
        dot->x = kDotSpacing * (i - 1);
        dot->y = 0;
        dots.dotsOut.push_back(dot);
    }
    // Created after the plain dots so that it is drawn over the one it marks.
    dots.dotOver = scope_.newImageRect(layer, "story/paginationOver.png", kDotSize, kDotSize);
    dots.dotOver->name = "storyDotOver";
    if (!dots.dotsOut.empty()) {
        dots.dotOver->x = dots.dotsOut.front()->x;
        dots.dotOver->y = dots.dotsOut.front()->y;
    }
    return dots;
}

void DisplayController::animStoryScreen() {
    // The dots fold with the background; the background's fold ends the page.
    engine::TweenSpec fold = pageFoldSpec();
    auto dots = storyPaginationGroup_;
    // Only empties the dots. The call to checkMenuState is left to foldPage below, so the menu is
    // told once although two layers fold.
    fold.onComplete = [this, dots] { removeDisplayed(dots); };
    scope_.to(storyPaginationGroup_, fold);
    foldPage(storyBGDisplayGroup_);
}

CreditsView DisplayController::displayCredits() {
    buildPage(creditsDisplayGroup_, "main/mainBG.png");
    creditsDisplayGroup_->name = "creditsPage";
    auto picture = scope_.newImageRect(creditsDisplayGroup_, "credits/creditPage.png", 300, 385);
    picture->x = 160;
    picture->y = 202;
    CreditsView view;
    // Added after the picture, which covers about y 10 to 394, so the button at y 35 lies on top
    // of it.
    view.logoBtn = scope_.newButton(creditsDisplayGroup_, "credits/creditLogoBtnOut.png",
                                    "credits/creditLogoBtnOver.png", 70, 50);
    view.logoBtn->name = "creditsLogo";
    view.logoBtn->x = 160;
    view.logoBtn->y = 35;
    // Makes an unseen square that still takes touches. Centred at y 15, the squares at x 15 and
    // 305 fill the top corners: x 0 to 30 and 290 to 320, both from y 0 to 30.
    auto corner = [this](double x) {
        auto area = scope_.newRect(creditsDisplayGroup_, x, 15, 30, 30);
        area->isVisible = false;
        area->isHitTestable = true;
        return area;
    };
    view.cheatAreas.cheatArea1 = corner(15);
    view.cheatAreas.cheatArea2 = corner(305);
    bringBordersFront();
    return view;
}

void DisplayController::animCreditsScreen() { foldPage(creditsDisplayGroup_); }

}  // namespace zandrel
