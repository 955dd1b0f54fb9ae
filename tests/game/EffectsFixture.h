#pragma once
// A run fixture with what the lift, pause board and effect tests share:
// the display module, sampling on the virtual clock from a start moment,
// the sounds played and the children of a group by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/AudioRecorder.h"
#include "game/GameDisplayController.h"

namespace zandrel::testing {

class EffectsTest : public RunTest {
public:
    GameDisplayController& display() { return game().gameDisplayController(); }

    // Marks now as the moment later samples count from.
    void startClock() { t0_ = h.now(); }
    // Advances whole frames until ms have passed since startClock.
    void at(double ms) {
        while (h.now() - t0_ < ms - 1e-6) h.advanceFrames(1);
    }
    double sinceStart() const { return h.now() - t0_; }

    // Plays of sounds whose path begins with prefix.
    int plays(const std::string& prefix) {
        int n = 0;
        for (const auto& c : h.rt().audio().recorder()->callsOf("play")) n += c.path.rfind(prefix, 0) == 0;
        return n;
    }

    std::vector<engine::Handle<engine::DisplayObject>> childrenNamed(engine::Handle<engine::DisplayObject> group,
                                                                     const std::string& name) {
        std::vector<engine::Handle<engine::DisplayObject>> out;
        auto g = group.as<engine::Group>();
        for (int i = 1; i <= g->numChildren(); ++i)
            if (g->child(i)->name == name) out.push_back(g->child(i));
        return out;
    }
    // The place of a top-level object on the stage, 1 at the bottom; 0 if absent.
    int stagePlace(engine::Handle<engine::DisplayObject> object) {
        auto stage = h.rt().display().stage();
        for (int i = 1; i <= stage->numChildren(); ++i)
            if (stage->child(i) == object) return i;
        return 0;
    }

private:
    double t0_ = 0;
};

}  // namespace zandrel::testing
