#pragma once
// The story page: ten story pictures turned by a pager, with a row of page
// dots. A per-frame poller follows the pager's page: it moves the highlight
// dot, plays the page sound (not at the first sighting) and, 410 ms later,
// re-windows the pager around the new page. The first arrival at page 9
// marks the story as read and runs the story egg's check.
#include <optional>

#include "engine/Scope.h"
#include "shell/StoryView.h"
#include "shell/pageSwiper.h"

namespace zandrel {

class Game;

class InfoController {
public:
    explicit InfoController(Game& game);

    // Builds the pager over the first three pages and the page's display.
    void storyScreen();
    // Attaches the page poller.
    void setupStoryScreen();
    // Detaches the poller and cancels a pending re-window: a page left
    // before its re-window acts no more, and a page-9 egg waits for the next visit.
    void removeStoryListeners();
    // The pager stops taking touches, rises above everything and folds;
    // at the fold's end its pictures go.
    void animStorySlides();

    pageSwiper& pager() { return pager_; }
    const std::optional<StoryView>& storyView() const { return view_; }

private:
    void pollPage();
    void settlePage(int page);
    void storyRead();

    Game& game_;
    engine::Scope scope_;
    pageSwiper pager_;
    engine::Handle<engine::Group> pagerLayer_;
    std::optional<StoryView> view_;
    int lastSeenPage_ = 0;
    // The re-window of the page last seen; a newer page replaces it.
    engine::TimerSlot settleTimer_;
};

}  // namespace zandrel
