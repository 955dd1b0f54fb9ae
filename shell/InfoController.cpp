#include "shell/InfoController.h"

#include <string>
#include <variant>

#include "shell/AchievementsController.h"
#include "shell/DeviceController.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"
#include "shell/PageFold.h"

namespace zandrel {

namespace {

constexpr int kLastPage = 10;
// Reaching this page counts as having read the story.
constexpr int kStoryReadPage = 9;
constexpr double kPageWidth = 320;
constexpr double kPageHeight = 365;
// From the poller's sighting of a new page to its re-window: the turn's
// 400 ms slide has ended by then.
constexpr double kSettleMs = 410;

std::string pagePath(int page) { return "story/page" + std::to_string(page) + ".png"; }

}  // namespace

InfoController::InfoController(Game& game)
    : game_(game), scope_(game.rt(), "InfoController"), pager_(game), settleTimer_(scope_) {}

void InfoController::storyScreen() {
    pagerLayer_ = pager_.create({pagePath(1), pagePath(2), pagePath(3)}, kPageWidth, kPageHeight);
    const auto slideY = game_.deviceController().returnSpecsVar("storySlideY");
    if (slideY && std::holds_alternative<double>(*slideY)) pagerLayer_->y -= std::get<double>(*slideY);
    lastSeenPage_ = 0;
    view_ = game_.displayController().displayStoryScreen(pagerLayer_);
}

void InfoController::setupStoryScreen() {
    scope_.onFrame("storyPagePoller", [this] { pollPage(); });
}

void InfoController::removeStoryListeners() {
    scope_.removeFrame("storyPagePoller");
    settleTimer_.cancel();
}

void InfoController::pollPage() {
    const int page = pager_.returnImgNum();
    if (page == lastSeenPage_) return;
    if (lastSeenPage_ != 0) game_.optionsController().playPageFlipSFX();
    if (view_ && page >= 1 && page <= static_cast<int>(view_->pagination.dotsOut.size()))
        view_->pagination.dotOver->x = view_->pagination.dotsOut[static_cast<std::size_t>(page - 1)]->x;
    lastSeenPage_ = page;
    // Only a reset of pages 1 or 10 can still be pending here (a turn waits
    // for its re-window); the newer page's step replaces it, so two steps
    // never re-window one turn.
    settleTimer_.set(scope_.after(kSettleMs, [this, page] { settlePage(page); }));
}

void InfoController::settlePage(int page) {
    using Slide = pageSwiper::SlideState;
    if (page <= 1 || page >= kLastPage) {
        pager_.resetSlideState();
        return;
    }
    // The window keeps the current page's neighbours: none before page 1, none after the last.
    const std::optional<std::string> prev =
        page + 1 == kLastPage ? std::nullopt : std::optional<std::string>(pagePath(page - 1));
    const std::optional<std::string> next = page == 2 ? std::nullopt : std::optional<std::string>(pagePath(page + 1));
    const Slide filter = page == 2 ? Slide::Prev : page + 1 == kLastPage ? Slide::Next : Slide::None;
    pager_.addRemoveSlides(prev, next, kPageWidth, kPageHeight, filter);
    if (page == kStoryReadPage && game_.loadDataController().PLAYER.DATA->STORY_READ == 0) storyRead();
}

void InfoController::storyRead() {
    LoadDataController& data = game_.loadDataController();
    data.PLAYER.DATA->STORY_READ = 1;
    data.saveData();
    scope_.log().line("story: read to page " + std::to_string(kStoryReadPage) + ", story egg checked");
    game_.achievementsController().checkStoryReadEggAchievements();
}

void InfoController::animStorySlides() {
    // A swipe during the fold would turn pictures the fold's end removes.
    pager_.removeTouchListener();
    pagerLayer_->toFront();
    engine::TweenSpec fold = pageFoldSpec();
    auto layer = pagerLayer_;
    fold.onComplete = [this, layer] { pager_.remove(layer); };
    scope_.to(pagerLayer_, fold);
}

}  // namespace zandrel
