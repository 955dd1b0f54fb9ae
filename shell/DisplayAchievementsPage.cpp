// The achievements page and its detail card: every award in the look of its
// saved level, and a card of one award's progress over the darkened screen.
#include <algorithm>

#include "engine/System.h"
#include "shell/AchievementsController.h"
#include "shell/AwardCard.h"
#include "shell/DisplayController.h"
#include "shell/Game.h"
#include "shell/LoadDataController.h"
#include "shell/MenuController.h"

namespace zandrel {

namespace {

// One time value serves every tween of the card, in and out, so a change here alters the entrance
// and the exit together.
constexpr double kCardMs = 300;
constexpr double kCardRise = 50;       // the card and its lines come up from this far below
constexpr double kLineStep = 22;       // between the card's lines
constexpr double kRankAbove = 68;      // rank text above the card centre
constexpr double kLinesBelow = 14;     // the lines' centre below the card centre
constexpr int kOverlayOpacity = 200;   // of 255
constexpr engine::Rgb kBrown{54, 47, 45};
constexpr engine::Rgb kRed{166, 26, 25};
constexpr engine::Rgb kRankColour{250, 255, 254};

// The start hour counts as day and the end hour as night: 7:00 and 18:59 give true, 19:00 gives
// false.
bool daytime(int hour) { return hour >= 7 && hour < 19; }

}  // namespace

AchievementsView DisplayController::displayAchievementsScreen() {
    // The saved player data has to be loaded before the page is built, because DATA is
    // dereferenced here without a test.
    const PlayerData& data = *game_.loadDataController().PLAYER.DATA;
    buildPage(achievementsDisplayGroup_,
              daytime(game_.rt().system().localTime().hour) ? "achievements/bgDay.png" : "achievements/bgNight.png");
    achievementsDisplayGroup_->name = "achievementsPage";
    auto layer = achievementsDisplayGroup_;

    AchievementsView view;
    view.backBtn = scope_.newButton(layer, "main/backBtn.png", "main/backBtnOver.png", 45, 49);
    view.backBtn->name = "backBtn";
    view.backBtn->x = 35;
    view.backBtn->y = 25;

    const std::string font = font1();
    // Text is made at size 50 and scaled by half, so it shows at 25; a new size has to allow for
    // both numbers.
    auto scoreText = [&](const std::string& text, double y) {
        auto t = scope_.newText(layer, text, font, 50);
        t->xScale = t->yScale = 0.5;
        t->setTextColor(0, 0, 0);
        t->setAlpha(0.7);
        t->x = 165;
        t->y = y;
        return t;
    };
    scoreText("Highscore", 184);
    // The clamp comes before the cast because a negative score would wrap round in the unsigned
    // type: -1 would show as 18446744073709551615, whereas now it shows as 0.
    scoreText(formatNumberText(std::uint64_t(std::max<std::int64_t>(data.HIGHSCORE, 0)), false), 208)->name =
        "highscore";

    auto placed = [&](const std::string& path, const PagePlace& at, const std::string& key) {
        auto img = scope_.newImageRect(layer, path, at.width, at.height);
        img->x = at.x;
        img->y = at.y;
        img->name = key;
        return img;
    };
    view.plaque = placed(plaqueImage(plaqueLevel(data)), kPlaquePlace, "plaque");
    view.egg1 = placed(eggImage(1, eggEarned(data, 1)), kEggPlaces[0], "egg1");
    view.egg2 = placed(eggImage(2, eggEarned(data, 2)), kEggPlaces[1], "egg2");
    view.egg3 = placed(eggImage(3, eggEarned(data, 3)), kEggPlaces[2], "egg3");

    for (const ClanAward& a : clanAwards()) {
        auto img = scope_.newImageRect(layer, trophyImage(a, trophyLevel(data, a.clan)), a.width, a.height);
        img->x = a.x;
        img->y = a.y;
        // The prefix keeps the picture's name apart from that of its hit area, which carries the
        // bare key.
        img->name = std::string("trophy:") + a.key;
    }
    // The hit areas lie above every trophy, so overlapping art never takes a neighbour's tap.
    const std::array<engine::Handle<engine::Rect> AchievementsView::*, 7> areas{
        &AchievementsView::oldbird, &AchievementsView::shadow,    &AchievementsView::infected,
        &AchievementsView::twoFace, &AchievementsView::pretender, &AchievementsView::bimbo,
        &AchievementsView::hypocrite};
    // Areas and awards are paired by index alone, so the member list above must follow the order
    // of clanAwards(), with infected third and not last as in the character ids. A swap on one
    // side would put an area into another clan's member, and an eighth award would read past the
    // array.
    for (std::size_t i = 0; i < clanAwards().size(); ++i) {
        const ClanAward& a = clanAwards()[i];
        auto area = scope_.newRect(layer, a.hitX, a.hitY, a.hitWidth, a.hitHeight);
        // The area is not drawn but still has to take taps, hence the two flags together.
        area->isVisible = false;
        area->isHitTestable = true;
        area->name = a.key;
        view.*(areas[i]) = area;
    }

    auto tips = scope_.newImageRect(layer, "achievements/tipsText.png", 122, 45);
    tips->x = 197;
    tips->y = 396;
    bringBordersFront();
    return view;
}

// Builds the card at its resting place and returns what the caller needs next: the overlay as the
// tap target, and the image row for animateAchievementDetailsIn. Only the overlay starts
// transparent; the layers are hidden and shifted by that second call, which should follow
// directly.
AchievementPopout DisplayController::displayAchievementDetails(const std::string& awardKey) {
    const PlayerData& data = *game_.loadDataController().PLAYER.DATA;
    const Constants& C = game_.constants();
    if (!isAwardKey(awardKey))
        scope_.log().line("achievements: no award \"" + awardKey + "\"; the plaque's card shows");
    const AwardCardLayout layout = awardCardLayout(awardKey, data, C);
    const AwardCardText text = awardCardText(awardKey, data, C);

    // One card at a time: what is left of an earlier one goes first.
    for (auto layer : {cardLayer_, cardLinesLayer_, cardImagesLayer_}) layer->removeSelf();
    cardOverlay_->removeSelf();
    cardEntrance_.cancel();

    // Made on the stage, so it lies above everything on screen, the tab bar included.
    cardOverlay_ = scope_.newRect({}, 160, 240, 320, 480);
    cardOverlay_->name = "cardOverlay";
    // Two opacities multiply here. The fill stays at 200 of 255, about 78 percent, while the
    // object's alpha goes from 0 to 1 in the entrance, so the screen ends darkened and not black.
    cardOverlay_->setFillColor(0, 0, 0, kOverlayOpacity);
    cardOverlay_->setAlpha(0);
    // It covers the screen for touches too: no press button beneath lights up.
    scope_.onTouch(cardOverlay_, "cover", [](const engine::TouchEvent&) { return engine::Result::Stop; });
    // Three groups, because the parts move differently: card and lines rise as wholes, while the
    // images fan out one by one. Their order of creation puts the lines above the card and the
    // images above both.
    cardLayer_ = scope_.newGroup();
    cardLayer_->name = "card";
    cardLinesLayer_ = scope_.newGroup();
    cardLinesLayer_->name = "cardLines";
    cardImagesLayer_ = scope_.newGroup();
    cardImagesLayer_->name = "cardImages";

    const double cardX = layout.PopoutPosX, cardY = layout.PopoutposY;
    const std::string font = font1();
    auto banner = scope_.newImageRect(cardLayer_, layout.title, layout.W, layout.H);
    banner->x = cardX;
    banner->y = cardY + layout.titleOffsetY;
    auto page = scope_.newImageRect(cardLayer_, "achievements/popOutPage.png", 254, 183);
    page->name = "cardPage";
    page->x = cardX;
    page->y = cardY;
    auto rank = scope_.newText(cardLayer_, layout.rank, font, 40);
    rank->name = "cardRank";
    rank->xScale = rank->yScale = 0.5;
    rank->setTextColor(kRankColour.r, kRankColour.g, kRankColour.b);
    rank->x = cardX;
    rank->y = cardY - kRankAbove;

    const std::vector<CardLine> lines = awardCardLines(awardKey, text, data, C);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto t = scope_.newText(cardLinesLayer_, lines[i].text, font, 40);
        t->xScale = t->yScale = 0.5;
        const engine::Rgb c = lines[i].red ? kRed : kBrown;
        t->setTextColor(c.r, c.g, c.b);
        t->y = kLineStep * static_cast<double>(i);
    }
    // Measured after the last line is added, since the bounds depend on every text's width.
    // Subtracting the middle of the bounds centres the block whatever its line count: with y
    // bounds of -10 and 54 the middle is 22, so the layer goes to cardY + 14 - 22 = cardY - 8, and
    // the block's middle lands at cardY + 14.
    const engine::Bounds b = cardLinesLayer_->contentBoundsLocal();
    cardLinesLayer_->x = cardX - (b.xMin + b.xMax) / 2;
    cardLinesLayer_->y = cardY + kLinesBelow - (b.yMin + b.yMax) / 2;

    AchievementPopout card;
    card.hitarea = cardOverlay_;
    card.trophySet.spacing = layout.spacing;
    // Made from the last to the first, so the highest level lies on top.
    card.trophySet.images.resize(layout.images.size());
    // The index is tested before it is lowered, so five images run from 4 to 0 and an empty list
    // is skipped; an unsigned i >= 0 would never end. Storing by index keeps the returned list in
    // layout order despite the reversed creation.
    for (std::size_t i = layout.images.size(); i-- > 0;) {
        auto img = scope_.newImageRect(cardImagesLayer_, layout.images[i], layout.width, layout.height);
        img->x = layout.posX;
        img->y = layout.posY;
        card.trophySet.images[i] = img;
    }
    bringBordersFront();
    return card;
}

void DisplayController::animateAchievementDetailsIn(const TrophySet& trophySet) {
    cardEntrance_.cancel();
    // Each entrance tween is collected in cardEntrance_, so a single cancel stops them all if the
    // card is closed midway.
    auto fade = [this](engine::Handle<engine::DisplayObject> obj, engine::TweenSpec spec) {
        cardEntrance_.add(scope_.to(obj, std::move(spec)));
    };
    engine::TweenSpec overlay = engine::timed(kCardMs);
    overlay.alpha = 1;
    fade(cardOverlay_, overlay);
    for (auto layer : {cardLayer_, cardLinesLayer_}) {
        // The layer's present y is taken as its goal, so run this once for each built card: a
        // second call while a layer is still 30 below its place would leave it 30 too low.
        const double restY = layer->y;
        layer->setAlpha(0);
        layer->y = restY + kCardRise;
        engine::TweenSpec rise = engine::timed(kCardMs, kCardMs);
        rise.alpha = 1;
        rise.y = restY;
        fade(layer, rise);
    }
    // The row fans out from its start: the lower levels slide from under the highest.
    const double x1 = trophySet.images.empty() ? 0 : trophySet.images.front()->x;
    double x = x1;
    // Each gap is added to the running x. With a start of 100 and spacing 40, 30 the images end at
    // 100, 140 and 170. The first one only fades in, and a missing gap counts as 0, which leaves
    // that image on top of its neighbour's position.
    for (std::size_t i = 0; i < trophySet.images.size(); ++i) {
        auto img = trophySet.images[i];
        img->setAlpha(0);
        engine::TweenSpec in = engine::timed(kCardMs, kCardMs);
        in.alpha = 1;
        if (i > 0) {
            x += i - 1 < trophySet.spacing.size() ? trophySet.spacing[i - 1] : 0;
            in.x = x;
        }
        fade(img, in);
    }
}

void DisplayController::animateAchievementDetailsOut() {
    // Once a close has finished, the overlay handle is empty, so a further call ends here.
    if (!cardOverlay_.exists()) return;
    // A close during the entrance stops it where it is; the card then leaves in the usual 300 ms.
    cardEntrance_.cancel();
    auto out = [this](engine::Handle<engine::DisplayObject> obj, std::function<void()> done = {}) {
        engine::TweenSpec spec = engine::timed(kCardMs);
        spec.alpha = 0;
        spec.onComplete = std::move(done);
        scope_.to(obj, spec);
    };
    out(cardOverlay_);
    out(cardLayer_);
    out(cardLinesLayer_);
    // The four fades have the same length, so the clean-up hangs on just the last one started and
    // runs once for the set.
    out(cardImagesLayer_, [this] {
        for (auto layer : {cardLayer_, cardLinesLayer_, cardImagesLayer_}) {
            removeDisplayed(layer);
            layer->removeSelf();
        }
        // Emptied handles mark that no card is open, which the test at the top of this method
        // relies on.
        cardLayer_ = cardLinesLayer_ = cardImagesLayer_ = {};
        cardOverlay_->removeSelf();
        cardOverlay_ = {};
        // The page and the tab bar get their listeners back last, when nothing of the card is left
        // covering them.
        game_.achievementsController().setupAchievementScreen();
        game_.menuController().setupTabsMenu();
    });
}

void DisplayController::animAchievementsScreen() {
    // Removing the listeners is passed to foldPage as a callback, so foldPage decides when it
    // happens.
    foldPage(achievementsDisplayGroup_, [this] { game_.achievementsController().removeAchievementListeners(true); });
}

}  // namespace zandrel
