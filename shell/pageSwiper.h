#pragma once
// A horizontal pager over a row of pictures, turned by swipes: a window of
// at most three pictures (the current page and its neighbours) stands in one
// layer with a full-screen touch area beneath them. A swipe of more than 40
// points turns the page; the owner then re-windows it (addRemoveSlides),
// and until then the pager takes no touches. One pager exists at a time.
#include <optional>
#include <string>
#include <vector>

#include "engine/Scope.h"

namespace zandrel {

class Game;

class pageSwiper {
public:
    // A page turn made and not yet followed by a re-window. As a filter of
    // addRemoveSlides, None lets both kinds of turn re-window.
    enum class SlideState { None, Next, Prev };

    explicit pageSwiper(Game& game);

    // Builds the pager over the pictures, each w x h (fitted to the visible
    // screen when larger), the first one showing; returns its layer, at x 0
    // and the screen's top edge. A pager built earlier is removed first.
    engine::Handle<engine::Group> create(const std::vector<std::string>& paths, double w, double h);
    // Empties the layer, its touch area and pictures with it; the layer stays.
    void remove(engine::Handle<engine::Group> layer);
    // Stops taking touches (the pager is leaving) and lets go of the finger.
    void removeTouchListener();

    // The current page's number, from 1.
    int returnImgNum() const { return pageNum_; }
    SlideState returnSlideState() const { return slideState_; }
    void resetSlideState() { slideState_ = SlideState::None; }
    // After a turn the filter lets through, drops the picture that fell out
    // of the window and loads the one that enters it off-screen; in every
    // case touches are taken again.
    void addRemoveSlides(const std::optional<std::string>& prevPath, const std::optional<std::string>& nextPath,
                         double w, double h, SlideState filter);

    // The pictures in page order, and which of them is the current page (1-based).
    const std::vector<engine::Handle<engine::Image>>& window() const { return window_; }
    int windowIndex() const { return windowIndex_; }

private:
    engine::Result onTouch(const engine::TouchEvent& event);
    engine::Handle<engine::Image> newPicture(const std::string& path, double w, double h, double x);
    // The window's picture at a 1-based place, or an empty handle.
    engine::Handle<engine::Image> at(int place) const;
    void nextPage();
    void prevPage();
    void snapBack();
    void slideTo(engine::Handle<engine::Image> picture, double x);

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> layer_;
    engine::Handle<engine::Rect> touchArea_;
    std::vector<engine::Handle<engine::Image>> window_;
    int windowIndex_ = 1;
    int pageNum_ = 1;
    SlideState slideState_ = SlideState::None;
    double startX_ = 0;
    double lastX_ = 0;
    // Every slide in flight; a drag stops them all so no picture drifts on.
    engine::TweenList slides_;
};

const char* slideStateName(pageSwiper::SlideState state);

}  // namespace zandrel
