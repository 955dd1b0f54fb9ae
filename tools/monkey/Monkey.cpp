/*
 * Plays the game from a seed by mixing a bot's sensible moves with random events, until the asked
 * number is done or something throws. The run launches a game on a harness; each event then looks
 * at the screen, brings the tallies up to date and makes one move. Moves pass time through
 * frame(), which prints the screen and faults when input no longer changes it. Leftovers after a
 * teardown, a stuck screen and exceptions from the game end the run alike, as one fault text for
 * the report. The game is built on the harness's runtime, so it must be destroyed first.
 */
#include "monkey/Monkey.h"

#include <bit>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "boss/BossController.h"
#include "engine/Audio.h"
#include "engine/AudioRecorder.h"
#include "engine/Display.h"
#include "engine/Runtime.h"
#include "engine/System.h"
#include "engine/Touch.h"
#include "game/GameController.h"
#include "game/HUDController.h"
#include "monkey/Screens.h"

namespace zandrel::monkey {

namespace {

constexpr double kStartMs = 10000;
// The harness keeps every log line and sound call; a long run forgets them
// every so many events.
constexpr long kForgetEvery = 2000;
// Looks kept for the stuck check before they are forgotten.
constexpr std::size_t kMaxLooks = 4 * Monkey::kStuckFrames;

enum class RandomKind { TapPoint, TapObject, Swipe, Drag, Suspend, Exit, Idle };

// How often each kind of random event comes, per 10,000. Exits start the
// game again, losing the run, so they are rare enough for runs to go on.
constexpr std::pair<RandomKind, int> kRandomEvents[] = {
    {RandomKind::TapPoint, 3200}, {RandomKind::TapObject, 3000}, {RandomKind::Swipe, 1400},
    {RandomKind::Drag, 1000},     {RandomKind::Suspend, 100},    {RandomKind::Exit, 5},
    {RandomKind::Idle, 1295},
};
// Summed at compile time, so that a weight changed without balancing the others stops the build at
// the assert below instead of shifting the odds unseen.
constexpr int kRandomWeightTotal = [] {
    int total = 0;
    for (const auto& [kind, weight] : kRandomEvents) total += weight;
    return total;
}();
static_assert(kRandomWeightTotal == 10000);

// Thrown by the monkey's own checks; run() catches it as a std::exception, together with whatever
// the game or engine throws.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// FNV-1a over 64-bit words.
struct Print {
    // The value depends on the order of the words added, so the same parts in another order give
    // another print.
    std::uint64_t value = 1469598103934665603ull;
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value ^= (word >> (8 * i)) & 0xff;
            value *= 1099511628211ull;
        }
    }
    // The exact bits are taken, with no tolerance: the smallest movement or fade counts as a
    // change.
    void add(double d) { add(std::bit_cast<std::uint64_t>(d)); }
    // std::hash need not give the same value in another program, so prints are for comparing
    // within one process, not for storing.
    void add(const std::string& s) { add(static_cast<std::uint64_t>(std::hash<std::string>{}(s))); }
};

// The modules a run sets going; none may keep anything once the menu is
// back and the way back is over.
constexpr const char* kRunOwners[] = {
    "GameController",     "EnemyController",     "HUDController",         "KillsController",
    "RankController",     "GameDisplayController", "SpriteController",    "EnemySkillController",
    "SkillsController",   "HUDSpriteController", "TutorialController",    "TutorialDisplayController",
    "BossSpriteController"};
// How long after a run's teardown the check waits: the way back has timers.
constexpr long kRunSettleFrames = 150;

std::string describe(const std::string& owner, const engine::LiveCounts& live) {
    std::ostringstream what;
    what << owner << " (objects " << live.objects << ", timers " << live.timers << ", tweens " << live.tweens
         << ", listeners " << live.listeners << ", frame listeners " << live.frameListeners << ", app listeners "
         << live.appListeners << ", sheets " << live.sheets << ", sprites " << live.sprites << ", sounds "
         << live.sounds << ", bodies " << live.bodies << ")";
    return what.str();
}

// Counts 30 frames to the second and drops the rest: 200,000 frames are 6,666 seconds, shown as
// 1h51m06s.
std::string gameTime(long frames) {
    const long seconds = frames / 30;
    char text[32];
    std::snprintf(text, sizeof text, "%ldh%02ldm%02lds", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed) {}

// The order matters: the game holds on to the harness's runtime and has to go while that still
// stands.
Monkey::~Monkey() {
    game_.reset();
    harness_.reset();
}

// ---- Launch and teardown ----------------------------------------------------

void Monkey::launch() {
    ++launches_;
    // Each start gets its own seed, derived from the run's: with seed 7 the first launch uses 7
    // and the second 8. A replay thus repeats every launch.
    auto next = std::make_unique<engine::Harness>(kStartMs, options_.seed + static_cast<std::uint64_t>(launches_ - 1));
    if (harness_) {
        // The program starts again on the documents the last one left.
        namespace fs = std::filesystem;
        // Must come before harness_ is replaced below, while the old harness still owns its
        // documents. Overwriting lets the saved files win over any the new harness already holds.
        fs::copy(harness_->documents(), next->documents(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    harness_ = std::move(next);
    game_ = std::make_unique<Game>(harness_->rt());
    game_->start();
    // The index points into the alert history of one runtime, so it starts over with the new one.
    alertsSeen_ = 0;
    // -1 stands for no phase seen yet. It keeps the first look after a launch from counting as the
    // start or the end of a run.
    lastPhase_ = -1;
    lastBossState_.clear();
    runGoneAt_ = -1;
    looks_.clear();
    unchangedFrames_ = 0;
    inputSinceChange_ = false;
}

void Monkey::teardown() {
    game_.reset();
    std::string held;
    for (const std::string& owner : harness_->rt().owners()) {
        const engine::LiveCounts live = harness_->live(owner);
        // Noted before the check throws, so the report also shows the counts that caused the
        // fault. The largest count over all starts is kept.
        liveAfterTeardown_[owner] = std::max(liveAfterTeardown_[owner], live.total());
        // All owners are gathered into one message before throwing, so a single fault names every
        // one that held something.
        if (live.total() > 0) held += (held.empty() ? "" : "; ") + describe(owner, live);
    }
    if (!held.empty()) throw Fault("live after the game was destroyed: " + held);
}

// ---- The run ------------------------------------------------------------------

bool Monkey::run() {
    started_ = std::chrono::steady_clock::now();
    try {
        launch();
        // The member itself is the loop counter, so that where() can name the event at which an
        // exception came.
        for (event_ = 0; event_ < options_.events; ++event_) {
            if (options_.onEvent) options_.onEvent(event_);
            event();
            // True at events 1999, 3999 and so on, that is after each full 2000.
            if (event_ % kForgetEvery == kForgetEvery - 1) {
                harness_->rt().log().clear();
                if (auto* recorder = harness_->rt().audio().recorder()) recorder->clearCalls();
            }
        }
        event_ = options_.events;
        // The teardown can throw too, and the fault text should then not blame the last move.
        doing_ = "destroying the game";
        teardown();
    } catch (const std::exception& e) {
        // A fault ends the loop for good; the tallies up to that point stay for the report.
        fault_ = e.what();
    }
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    return fault_.empty();
}

void Monkey::event() {
    // The look comes before the move, so the tallies show the state the previous event left and
    // the move is chosen from what is on screen now.
    look();
    if (random_.real() < options_.bot) {
        ++botEvents_;
        botMove();
    } else {
        randomEvent();
    }
}

// What is on screen: the screens shown, the floor of the run, the alerts.
void Monkey::look() {
    sight_.take(harness_->rt());
    for (const Screen& screen : screens())
        if (screen.shown(*this)) reached_.emplace(screen.name, event_);
    const GameController& run = game_->gameController();
    const int phase = static_cast<int>(run.floorHold().phase());
    constexpr int kGone = static_cast<int>(FloorHold::Phase::Gone);
    if (phase != lastPhase_) {
        // Each comparison adds 0 or 1, and only when the phase has changed, so a floor that stays
        // won over many looks is counted once. A run starts with any step out of Gone.
        floorsWon_ += phase == static_cast<int>(FloorHold::Phase::Ended);
        runsLost_ += phase == static_cast<int>(FloorHold::Phase::Lost);
        runsStarted_ += lastPhase_ == kGone;
        // The clock for the teardown check starts here, but not when a fresh launch shows Gone at
        // its first look, as no run has been played then.
        if (phase == kGone && lastPhase_ >= 0) runGoneAt_ = frames_;
        lastPhase_ = phase;
    }
    // 150 frames are five seconds of game time. Any screen besides the menu puts the check off to
    // a later look, and resetting runGoneAt_ makes it happen once for each run that ended.
    if (phase == kGone && runGoneAt_ >= 0 && frames_ - runGoneAt_ >= kRunSettleFrames && onlyMenuShown()) {
        runGoneAt_ = -1;
        checkRunTornDown();
    }
    const std::string& fight = game_->bossController().returnBossState();
    // The tallies are kept by boss type, so a change seen while the type is empty is not counted.
    // A fight begins when the state was empty before; the other two count on entering their state.
    if (fight != lastBossState_ && !run.returnBossType().empty()) {
        BossTally& boss = bosses_[run.returnBossType()];
        boss.fights += lastBossState_.empty();
        boss.frontsWon += fight == "bossBackFace";
        boss.beaten += fight == "bossStunFinish";
    }
    lastBossState_ = fight;
    if (!run.returnGameMode().empty()) {
        int& floor = furthest_[run.returnGameMode()];
        floor = std::max(floor, run.returnRoundCount());
    }
    const auto& history = harness_->rt().system().alertHistory();
    // Goes on from the last alert counted, so each is counted once even when several came between
    // two looks.
    for (; alertsSeen_ < history.size(); ++alertsSeen_) ++alerts_[history[alertsSeen_].title];
}

// False both when another screen shows beside the menu and when no known screen shows at all.
bool Monkey::onlyMenuShown() {
    bool menu = false;
    for (const Screen& screen : screens()) {
        if (!screen.shown(*this)) continue;
        if (screen.name != "mainMenu") return false;
        menu = true;
    }
    return menu;
}

// Back at the menu a while after a run, nothing of the run is left.
void Monkey::checkRunTornDown() {
    std::string held;
    for (const char* owner : kRunOwners) {
        // A module the runtime does not know yet has nothing to count and is passed over.
        if (!harness_->rt().knownOwner(owner)) continue;
        const engine::LiveCounts live = harness_->live(owner);
        if (live.total() > 0) held += (held.empty() ? "" : "; ") + describe(owner, live);
    }
    // Counted before the throw, so a check that fails is among those reported.
    ++runTeardownsChecked_;
    if (!held.empty()) throw Fault("live at the menu after the run was torn down: " + held);
}

void Monkey::botMove() {
    // The first shown screen that has a move gets it, so the order of screens() decides when
    // several show at once. Screens without a move are skipped.
    for (const Screen& screen : screens()) {
        if (!screen.move || !screen.shown(*this)) continue;
        trace("bot move on " + screen.name);
        // Set before the move runs, because a fault thrown inside it is reported with this text.
        doing_ = "the bot's move on " + screen.name;
        screen.move(*this);
        return;
    }
    trace("bot waits");
    doing_ = "the bot's wait";
    frames(1);
}

void Monkey::randomEvent() {
    // An open alert takes the whole event, and none of the weighted kinds is rolled.
    if (harness_->rt().system().currentAlert()) {
        trace("answers the alert");
        doing_ = "a random answer to the alert";
        return answerAlert();
    }
    // The roll walks down the table, taking off each weight it passes. A roll of 7000 leaves 3800
    // after TapPoint and 800 after TapObject, which is within Swipe's 1400.
    int r = random_.integer(1, kRandomWeightTotal);
    RandomKind kind = RandomKind::Idle;
    for (const auto& [k, weight] : kRandomEvents) {
        if (r <= weight) {
            kind = k;
            break;
        }
        r -= weight;
    }
    engine::System& system = harness_->rt().system();
    switch (kind) {
        case RandomKind::TapPoint: {
            const double x = random_.integer(0, 320), y = random_.integer(0, 480);
            doing_ = "a tap at (" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ")";
            trace(doing_);
            return tap(x, y);
        }
        case RandomKind::TapObject:
            doing_ = "a tap on a random listening object";
            trace(doing_);
            // When nothing listens, the event is still used, on a random point.
            if (!tapAnyListening()) tap(random_.integer(0, 320), random_.integer(0, 480));
            return;
        case RandomKind::Swipe:
            doing_ = "a swipe";
            trace(doing_);
            return swipe(random_.integer(0, 320), random_.integer(0, 480), random_.integer(0, 320),
                         random_.integer(0, 480), random_.integer(1, 6));
        case RandomKind::Drag: {
            doing_ = "a drag";
            trace(doing_);
            // Starts on a listening object when there is one, so that the drag has something to
            // pull. The fallback point is drawn from the random numbers either way, which a replay
            // depends on.
            const auto from = randomListeningPoint().value_or(engine::Point{
                static_cast<double>(random_.integer(0, 320)), static_cast<double>(random_.integer(0, 480))});
            return swipe(from.x, from.y, from.x + random_.integer(-120, 120), from.y + random_.integer(-120, 120),
                         random_.integer(6, 20));
        }
        case RandomKind::Suspend:
            doing_ = "suspend and resume";
            trace(doing_);
            system.sendEvent("applicationSuspend");
            // The system event does not go through touch(), so it is marked as input here; a game
            // that stays frozen after resuming is then found stuck.
            inputSinceChange_ = true;
            frames(random_.integer(1, 30));
            system.sendEvent("applicationResume");
            return frames(1);
        case RandomKind::Exit:
            doing_ = "an exit and a new start";
            trace(doing_);
            return exitAndRelaunch();
        case RandomKind::Idle:
            doing_ = "idle frames";
            trace(doing_);
            return frames(random_.integer(1, 90));
    }
}

void Monkey::exitAndRelaunch() {
    // The exit event comes first and gets a frame, so the game can act on it before it is
    // destroyed. teardown() leaves the harness standing, and launch() then copies its documents to
    // the next start.
    harness_->rt().system().sendEvent("applicationExit");
    frame();
    teardown();
    launch();
}

// ---- Input and frames -------------------------------------------------------------

void Monkey::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void Monkey::frame() {
    // Moves let time pass through here, so that no frame escapes the count and the stuck check.
    harness_->rt().advanceFrame();
    ++frames_;
    // A look not seen before is a change; one that comes back (a looping
    // animation, a button pressed and let go) is not.
    if (looks_.size() > kMaxLooks) looks_.clear();
    // insert tells whether the look is new. Right after looks_ was cleared any look is, which
    // restarts the count: a stuck screen is then found later, but not missed.
    if (looks_.insert(screenPrint()).second) {
        unchangedFrames_ = 0;
        inputSinceChange_ = false;
        return;
    }
    // Without input a still screen is no fault, however long it lasts, since a menu may simply
    // wait for the player.
    if (++unchangedFrames_ >= kStuckFrames && inputSinceChange_) {
        // sight_ dates from the start of the event, many frames ago perhaps, so it is taken again
        // to name the screens shown now.
        sight_.take(harness_->rt());
        std::string shown;
        for (const Screen& screen : screens())
            if (screen.shown(*this)) shown += (shown.empty() ? "" : ", ") + screen.name;
        throw Fault("stuck: nothing changed on screen for " + std::to_string(kStuckFrames) +
                    " frames while input was given (shown: " + (shown.empty() ? "no known screen" : shown) + ")");
    }
}

void Monkey::touch(const std::string& phase, double x, double y) {
    harness_->touch(phase, x, y);
    inputSinceChange_ = true;
}

void Monkey::tap(double x, double y) {
    // Press and release fall in different frames, so the game runs once with the finger down. A
    // tap costs two frames.
    touch("began", x, y);
    frame();
    touch("ended", x, y);
    frame();
}

void Monkey::swipe(double x0, double y0, double x1, double y1, int steps) {
    // At least one step keeps the division below from being by zero and makes sure the finger
    // moves to the end point before it lifts.
    steps = std::max(steps, 1);
    touch("began", x0, y0);
    frame();
    for (int i = 1; i <= steps; ++i) {
        // From 100 to 220 in 5 steps the finger passes 124, 148, 172, 196 and 220. The whole swipe
        // takes steps + 2 frames.
        const double f = static_cast<double>(i) / steps;
        touch("moved", x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
        frame();
    }
    touch("ended", x1, y1);
    frame();
}

// Gives the middle of one listening object, each equally likely, in whole points. Objects that
// cannot be hit now are left out, as are lines and emitters. Another object may lie above the
// point and get the touch instead.
std::optional<engine::Point> Monkey::randomListeningPoint() {
    engine::Runtime& rt = harness_->rt();
    std::vector<engine::Point> points;
    for (const auto& object : rt.touch().listening()) {
        if (!object.exists() || !rt.display().eligibleForHits(object.id())) continue;
        if (object->kind() == engine::Kind::Line || object->kind() == engine::Kind::Emitter) continue;
        const engine::Bounds b = object->contentBounds();
        points.push_back({std::round((b.xMin + b.xMax) / 2), std::round((b.yMin + b.yMax) / 2)});
    }
    // Returning here keeps the pick below from being asked for an index between 0 and -1.
    if (points.empty()) return std::nullopt;
    return points[static_cast<std::size_t>(random_.integer(0, static_cast<int>(points.size()) - 1))];
}

bool Monkey::tapAnyListening() {
    const auto point = randomListeningPoint();
    // No frame has passed in this case, so the caller has to make some other move.
    if (!point) return false;
    tap(point->x, point->y);
    return true;
}

void Monkey::answerAlert() {
    engine::System& system = harness_->rt().system();
    const engine::Alert* alert = system.currentAlert();
    // Still lets a frame pass, so that a call without an alert uses up time.
    if (!alert) return frame();
    const int buttons = static_cast<int>(alert->buttons.size());
    // One time in ten the alert is cancelled without a choice; otherwise a button is picked,
    // counted from 1.
    if (random_.real() < 0.1)
        system.cancelAlert();
    else
        system.answerAlert(random_.integer(1, buttons));
    inputSinceChange_ = true;
    frame();
}

// Everything drawn, as one number: what each shown object is, where, how
// opaque, what it shows; and the alert on top. A press button's pressed
// image is left out: it shows the finger, not the game.
std::uint64_t Monkey::screenPrint() const {
    Print p;
    engine::Runtime& rt = harness_->rt();
    rt.display().paintOrder([&](const engine::DisplayObject& o, const engine::Affine& t, double alpha) {
        // The id is part of the print, so an object replaced by one that looks just like it counts
        // as a change.
        p.add((static_cast<std::uint64_t>(o.id().index) << 32) | o.id().gen);
        p.add(static_cast<std::uint64_t>(o.kind()));
        for (double v : {t.a, t.b, t.c, t.d, t.tx, t.ty, alpha}) p.add(v);
        switch (o.kind()) {
            case engine::Kind::Image: p.add(static_cast<const engine::Image&>(o).path); break;
            case engine::Kind::Text: p.add(static_cast<const engine::Text&>(o).text()); break;
            // The frame number makes a running animation show as new looks until it begins to
            // repeat.
            case engine::Kind::Sprite: p.add(static_cast<std::uint64_t>(static_cast<const engine::Sprite&>(o).sheetFrame)); break;
            case engine::Kind::Rect: {
                const auto& r = static_cast<const engine::Rect&>(o);
                p.add(static_cast<std::uint64_t>(r.fill.r << 24 | r.fill.g << 16 | r.fill.b << 8 | r.fillAlpha));
                break;
            }
            default: break;
        }
    });
    // The alert is not part of the paint order and is added apart, so one opening over a still
    // scene is a change.
    if (const engine::Alert* alert = rt.system().currentAlert()) p.add(alert->title + "\n" + alert->message);
    return p.value;
}

// ---- Report -------------------------------------------------------------------------

std::string Monkey::where() const {
    std::ostringstream out;
    // Events are counted from 0 while --events is a number of events, so a fault at event 41 is
    // replayed with 42.
    out << "seed " << options_.seed << ", event " << event_ << " (" << doing_ << "); replay: monkey --seed "
        << options_.seed << " --events " << event_ + 1 << " --bot " << options_.bot;
    return out.str();
}

void Monkey::trace(const std::string& what) {
    // A negative traceFrom turns tracing off; otherwise lines are printed from that event on.
    if (options_.traceFrom < 0 || event_ < options_.traceFrom) return;
    std::string shown;
    for (const Screen& screen : screens())
        if (screen.shown(*this)) shown += (shown.empty() ? "" : ",") + screen.name;
    // Indexed by the value of FloorHold::Phase, so the words must keep to the order of that enum.
    static const char* const kPhases[] = {"starting", "played", "won", "lost", "none"};
    const GameController& run = game_->gameController();
    std::printf("event %ld, frame %ld: %s [%s] floor %d %s, stamina %d\n", event_, frames_, what.c_str(),
                shown.c_str(), run.returnRoundCount(), kPhases[static_cast<int>(run.floorHold().phase())],
                game_->hudController().returnStaminaPts());
}

int Monkey::furthestFloor() const {
    // 0 when no run was seen in any mode.
    int best = 0;
    for (const auto& [mode, floor] : furthest_) best = std::max(best, floor);
    return best;
}

void Monkey::report(std::ostream& out) const {
    out << "monkey --seed " << options_.seed << " --events " << options_.events << " --bot " << options_.bot << "\n";
    out << "events " << event_ << " (" << botEvents_ << " bot moves), frames " << frames_ << " (" << gameTime(frames_)
        << " of game time), starts " << launches_ << "\n";
    char speed[160];
    // The rates fall back to 0 when no wall time was measured, which avoids dividing by zero.
    std::snprintf(speed, sizeof speed, "wall time %.1f s: %.0f events/s, %.0f frames/s\n", wallSeconds_,
                  wallSeconds_ > 0 ? event_ / wallSeconds_ : 0.0, wallSeconds_ > 0 ? frames_ / wallSeconds_ : 0.0);
    out << speed;

    std::string reached, missed;
    // Each known screen lands in exactly one of the two lists, so a screen the monkey cannot get
    // to stands out.
    for (const Screen& screen : screens()) {
        const auto it = reached_.find(screen.name);
        if (it == reached_.end())
            missed += (missed.empty() ? "" : ", ") + screen.name;
        else
            reached += (reached.empty() ? "" : ", ") + screen.name + " (" + std::to_string(it->second) + ")";
    }
    out << "screens reached (first event): " << (reached.empty() ? "none" : reached) << "\n";
    out << "screens never reached: " << (missed.empty() ? "none" : missed) << "\n";

    out << "runs " << runsStarted_ << ", floors won " << floorsWon_ << ", runs lost " << runsLost_
        << ", returns to the menu checked for leftovers " << runTeardownsChecked_ << "\n";
    out << "furthest floor:";
    if (furthest_.empty()) out << " no run";
    for (const auto& [mode, floor] : furthest_) out << " " << mode << " " << floor << ";";
    out << "\n";
    out << "boss fights (begun, front phases won, beaten):";
    if (bosses_.empty()) out << " none";
    for (const auto& [boss, n] : bosses_) out << " " << boss << " " << n.fights << ", " << n.frontsWon << ", " << n.beaten << ";";
    out << "\n";
    if (!alerts_.empty()) {
        out << "alerts:";
        for (const auto& [title, n] : alerts_) out << " \"" << title << "\" x" << n << ";";
        out << "\n";
    }
    out << "live after the game was destroyed (most of any start), by owner:";
    for (const auto& [owner, n] : liveAfterTeardown_) out << " " << owner << " " << n << ";";
    out << "\n";
    // The line appears only after a fault and carries the command that replays it.
    if (!fault_.empty()) out << "FAULT at " << where() << ":\n  " << fault_ << "\n";
}

}  // namespace zandrel::monkey
