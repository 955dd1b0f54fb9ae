/*
 * Runs a swipe pager as a small state machine over a short row of pictures. Creation lays the
 * pictures out and wires the touch area; a drag then moves the current picture and its neighbours,
 * and the release either turns the page or slides them back. A turn sets the slide state, which
 * blocks further touches until the owner re-windows or resets it. All slides share one tween list,
 * cancelled before positions are driven another way.
 */
#include "shell/pageSwiper.h"

#include <algorithm>
#include <cmath>

#include "engine/Touch.h"
#include "shell/Game.h"

namespace zandrel {

namespace {

// Places within the layer: the current picture in the middle of the content,
// the neighbours off-screen with 20 points of gap, so pictures stand 340 apart.
constexpr double kContentWidth = 320;
constexpr double kContentHeight = 480;
constexpr double kCentreX = kContentWidth * 0.5;
// With a width of 320 the places are 160 for the centre, 500 for the right and -180 for the left.
constexpr double kRightX = kContentWidth * 1.5 + 20;
constexpr double kLeftX = -(kContentWidth * 0.5 + 20);
constexpr double kPictureY = kContentHeight * 0.5;
// A swipe must cover more than this to turn the page.
constexpr double kTurnDistance = 40;
constexpr double kSlideMs = 400;

// Whole distances print without decimals, as -41; others get the six decimals of to_string, as
// 40.500000.
std::string points(double v) {
    const double whole = std::round(v);
    if (whole == v) return std::to_string(static_cast<long long>(whole));
    return std::to_string(v);
}

}  // namespace

const char* slideStateName(pageSwiper::SlideState state) {
    switch (state) {
        case pageSwiper::SlideState::Next: return "next";
        case pageSwiper::SlideState::Prev: return "prev";
        case pageSwiper::SlideState::None: break;
    }
    return "none";
}

pageSwiper::pageSwiper(Game& game) : game_(game), scope_(game.rt(), "pageSwiper"), slides_(scope_) {}

// Slides are cancelled before the old layer goes, so no tween is left driving a picture of the
// previous pager.
engine::Handle<engine::Group> pageSwiper::create(const std::vector<std::string>& paths, double w, double h) {
    slides_.cancel();
    layer_->removeSelf();
    window_.clear();
    layer_ = scope_.newGroup();
    layer_->name = "pager";
    touchArea_ = scope_.newRect(layer_, kContentWidth / 2, kContentHeight / 2, kContentWidth, kContentHeight);
    touchArea_->name = "pagerTouchArea";
    // Not drawn, yet still hit by touches.
    touchArea_->isVisible = false;
    touchArea_->isHitTestable = true;
    for (std::size_t i = 0; i < paths.size(); ++i)
        window_.push_back(newPicture(paths[i], w, h, i == 0 ? kCentreX : kRightX));
    windowIndex_ = 1;
    pageNum_ = 1;
    // The slide state is left as it is: a turn left unsettled on an earlier
    // visit keeps touches off until the owner resets it.
    layer_->x = 0;
    layer_->y = game_.rt().display().screen().screenOriginY;
    scope_.onTouch(touchArea_, "swipe", [this](const engine::TouchEvent& e) { return onTouch(e); });
    return layer_;
}

engine::Handle<engine::Image> pageSwiper::newPicture(const std::string& path, double w, double h, double x) {
    auto picture = scope_.newImageRect(layer_, path, w, h);
    picture->name = path;
    const engine::ScreenInfo& screen = game_.rt().display().screen();
    if (w > screen.visibleWidth || h > screen.visibleHeight) {
        // The smaller ratio keeps the proportions: 640 x 480 on a visible 320 x 480 gives min(0.5,
        // 1), so both scales are 0.5.
        const double fit = std::min(screen.visibleWidth / w, screen.visibleHeight / h);
        picture->xScale = picture->yScale = fit;
    }
    picture->x = x;
    picture->y = kPictureY;
    return picture;
}

// The window is forgotten only when the layer is the current one; an empty handle is passed over.
void pageSwiper::remove(engine::Handle<engine::Group> layer) {
    if (layer == layer_) {
        slides_.cancel();
        window_.clear();
    }
    if (engine::Group* g = layer.get()) g->removeChildren();
}

void pageSwiper::removeTouchListener() {
    // Focus is given up only if this pager holds it, so another object's touch is not cut off.
    if (game_.rt().touch().focus() == touchArea_) scope_.setFocus({});
    scope_.removeTouch(touchArea_, "swipe");
}

engine::Handle<engine::Image> pageSwiper::at(int place) const {
    // Places 0 and size + 1 give an empty handle, so callers can ask for neighbours at either end
    // without checking first.
    if (place < 1 || place > static_cast<int>(window_.size())) return {};
    return window_[static_cast<std::size_t>(place - 1)];
}

engine::Result pageSwiper::onTouch(const engine::TouchEvent& event) {
    engine::Log& log = scope_.log();
    log.line("slides " + event.phase + " " + slideStateName(slideState_));
    // Between a turn and its re-window the window must not change.
    if (slideState_ != SlideState::None) return engine::Result::Stop;
    if (event.phase == "began") {
        scope_.setFocus(touchArea_);
        startX_ = lastX_ = event.x;
    }
    // A touch that began while a turn was pending never took the focus, so its later phases are
    // swallowed here even once the state is cleared.
    if (!(game_.rt().touch().focus() == touchArea_)) return engine::Result::Stop;
    if (event.phase == "moved") {
        slides_.cancel();
        // Movement is measured from the last event, while the release below measures from the
        // start of the touch.
        const double dx = event.x - lastX_;
        lastX_ = event.x;
        for (int place : {windowIndex_ - 1, windowIndex_, windowIndex_ + 1})
            if (auto picture = at(place); picture.exists()) picture->x += dx;
        log.line("slides window " + std::to_string(windowIndex_));
    } else if (event.phase == "ended" || event.phase == "cancelled") {
        const double distance = event.x - startX_;
        log.line("dragDistance: " + points(distance));
        // From 200 to 150 is -50 and goes forward; exactly -40 does not. On the last picture of
        // the window the same swipe slides back. A cancelled touch past the limit still turns,
        // since the index has already moved when the pictures are put back.
        if (distance < -kTurnDistance && windowIndex_ < static_cast<int>(window_.size())) {
            nextPage();
        } else if (distance > kTurnDistance && windowIndex_ > 1) {
            prevPage();
        } else {
            snapBack();
        }
        // A touch taken away mid-drag puts every picture where the page says.
        if (event.phase == "cancelled") snapBack();
        scope_.setFocus({});
    }
    return engine::Result::Stop;
}

void pageSwiper::slideTo(engine::Handle<engine::Image> picture, double x) {
    if (!picture.exists()) return;
    engine::TweenSpec spec = engine::timed(kSlideMs);
    spec.easing = engine::Easing::OutExpo;
    spec.x = x;
    slides_.add(scope_.to(picture, spec));
}

// Both slides are aimed with the old index, so they must come before the increments. The picture
// after the new page took no part in the drag or the slides, so it is simply placed off-screen.
void pageSwiper::nextPage() {
    slideState_ = SlideState::Next;
    slides_.cancel();
    slideTo(at(windowIndex_), kLeftX);
    slideTo(at(windowIndex_ + 1), kCentreX);
    // The page number counts along the whole row and is left alone by re-windowing, while the
    // index is a place within the window.
    ++pageNum_;
    ++windowIndex_;
    if (auto after = at(windowIndex_ + 1); after.exists()) after->x = kRightX;
}

void pageSwiper::prevPage() {
    slideState_ = SlideState::Prev;
    slides_.cancel();
    slideTo(at(windowIndex_), kRightX);
    slideTo(at(windowIndex_ - 1), kCentreX);
    --pageNum_;
    --windowIndex_;
    if (auto before = at(windowIndex_ - 1); before.exists()) before->x = kLeftX;
}

void pageSwiper::snapBack() {
    slides_.cancel();
    slideTo(at(windowIndex_), kCentreX);
    slideTo(at(windowIndex_ - 1), kLeftX);
    slideTo(at(windowIndex_ + 1), kRightX);
}

void pageSwiper::addRemoveSlides(const std::optional<std::string>& prevPath,
                                 const std::optional<std::string>& nextPath, double w, double h, SlideState filter) {
    // A turn the filter rejects leaves the window as it is, but the state is still cleared at the
    // end.
    const bool lets = filter == SlideState::None || filter == slideState_;
    if (slideState_ == SlideState::Next && lets && nextPath && !window_.empty()) {
        // Suits a turn that ended on the last of three pictures: A, B, C showing C becomes B, C,
        // D, with C now second. Running slides are not cancelled, so C goes on to the centre.
        window_.front()->removeSelf();
        window_.erase(window_.begin());
        window_.push_back(newPicture(*nextPath, w, h, kRightX));
        windowIndex_ = 2;
    } else if (slideState_ == SlideState::Prev && lets && prevPath && !window_.empty()) {
        // The mirror case: A, B, C showing A becomes Z, A, B, with A second.
        window_.back()->removeSelf();
        window_.pop_back();
        window_.insert(window_.begin(), newPicture(*prevPath, w, h, kLeftX));
        windowIndex_ = 2;
    }
    slideState_ = SlideState::None;
}

}  // namespace zandrel
