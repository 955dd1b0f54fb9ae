// One engine frame of a busy floor: about 300 display objects, 40 running
// tweens, 20 timers and a touch dispatched every frame.
#include <benchmark/benchmark.h>

#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

// Ten rows of 29 rects and 11 groups make 301 objects. The callbacks hold this, so a scene must
// stay where it was built, and the harness is declared before the scope that uses its runtime.
struct BusyScene {
    Harness h{0, 3};
    Scope scope{h.rt(), "bench"};
    int counter = 0;

    BusyScene() {
        auto layer = scope.newGroup();
        for (int row = 0; row < 10; ++row) {
            auto g = scope.newGroup(layer);
            for (int i = 0; i < 29; ++i) {
                auto r = scope.newRect(g, 10 + i * 10, 20 + row * 40, 30, 30);
                // Per row, 10 rects listen for taps and 8 for touches; columns 0, 12 and 24 do
                // both.
                if (i % 3 == 0)
                    scope.onTap(r, "tap", [this](const TapEvent&) {
                        ++counter;
                        return Result::Stop;
                    });
                if (i % 4 == 0)
                    scope.onTouch(r, "swipe", [this](const TouchEvent&) {
                        ++counter;
                        return Result::Pass;
                    });
            }
        }
        scope.onScreenTouch("trail", [this](const TouchEvent&) { ++counter; });
        for (int i = 0; i < 20; ++i) restartTimer(i);
        for (int i = 0; i < 40; ++i) startTween(i);
    }
    // Each timer sets itself again when it fires, after 100 to 803 ms, so 20 are always waiting.
    void restartTimer(int i) {
        scope.after(100 + i * 37, [this, i] { restartTimer(i); });
    }
    // Children count from 1, and the stage's first is the layer. The two remainders give the 40
    // tweens different rects: 0 takes row 1, child 1, and 30 takes row 1, child 2. Each starts
    // again on completion, which keeps the number steady.
    void startTween(int i) {
        auto g = h.rt().display().stage()->child(1).as<Group>();
        auto row = g->child(1 + i % 10).as<Group>();
        TweenSpec s;
        s.x = (i * 13) % 320;
        s.alpha = 0.5;
        s.time = 400 + i * 11;
        s.onComplete = [this, i] { startTween(i); };
        scope.to(row->child(1 + i % 29), s);
    }
};

// The scene is built outside the loop, so its set-up is not timed. Touches alternate between began
// and ended at (100, 140), the centre of a rect in the fourth row.
void BM_EngineFrame(benchmark::State& state) {
    BusyScene scene;
    bool down = false;
    for (auto _ : state) {
        scene.h.touch(down ? "ended" : "began", 100, 140);
        down = !down;
        scene.h.rt().advanceFrame();
    }
    benchmark::DoNotOptimize(scene.counter);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
