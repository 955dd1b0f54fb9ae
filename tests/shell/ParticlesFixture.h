#pragma once
// A fresh game with the in-game sounds loaded, for the particle effects:
// the live particles of an emitter by picture, sampling on the virtual clock
// from a start moment, and a timeline of the star cues (sounds played and
// stars shown) frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/Particles.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"
#include "shell/ParticlesController.h"
#include "support/GameHarness.h"

namespace zandrel::testing {

class ParticlesTest : public ::testing::Test {
public:
    GameHarness h;
    Game& game = h.game();
    ParticlesController& pc = game.particlesController();
    engine::Particles& particles = h.rt().particles();

    ParticlesTest() {
        game.loadDataController().loadDataFile();
        game.optionsController().setAudioFormat(".mp3");
        game.optionsController().loadInGameSFX();
    }

    std::vector<engine::ParticleView> views(const std::string& emitter) const {
        std::vector<engine::ParticleView> out;
        if (const engine::Emitter* e = particles.emitter(emitter).get())
            particles.forEachParticle(*e, [&](const engine::ParticleView& v) { out.push_back(v); });
        return out;
    }
    // Live particles of the emitter showing the picture (any picture when empty).
    int count(const std::string& emitter, const std::string& image = "") const {
        int n = 0;
        for (const auto& v : views(emitter)) n += image.empty() || *v.image == image;
        return n;
    }
    // Live particles of the emitter within radius of (x, y).
    int countNear(const std::string& emitter, double x, double y, double radius) const {
        int n = 0;
        for (const auto& v : views(emitter)) n += (v.x - x) * (v.x - x) + (v.y - y) * (v.y - y) <= radius * radius;
        return n;
    }

    // Marks now as the moment later samples count from.
    void startClock() { t0_ = h.now(); }
    double sinceStart() const { return h.now() - t0_; }
    // Advances whole frames until ms have passed since startClock.
    void at(double ms) {
        while (sinceStart() < ms - 1e-6) h.advanceFrames(1);
    }

    // What the star cues did in one frame: "show N" for a star shown, else
    // the sound played ("sfx/starExplode", "sfx/inGameStarAward2", ...).
    struct Cue {
        double ms;
        std::string what;
        bool operator==(const Cue&) const = default;
    };
    // The cues of every frame until ms since startClock, from the cues seen so far.
    std::vector<Cue> cuesUntil(double ms) {
        std::vector<Cue> out;
        while (sinceStart() < ms - 1e-6) {
            h.advanceFrames(1);
            collectCues(out);
        }
        return out;
    }
    // The cues since the last look, at the current moment.
    std::vector<Cue> cuesNow() {
        std::vector<Cue> out;
        collectCues(out);
        return out;
    }

private:
    void collectCues(std::vector<Cue>& out) {
        const double now = std::round(sinceStart());
        const auto& lines = h.logLines();
        const std::string shown = "GameUIController: showStarsAwarded(";
        for (; seenLines_ < lines.size(); ++seenLines_)
            if (lines[seenLines_].rfind(shown, 0) == 0)
                out.push_back({now, "show " + lines[seenLines_].substr(shown.size(), 1)});
        const auto plays = h.rt().audio().recorder()->callsOf("play");
        for (; seenPlays_ < plays.size(); ++seenPlays_) {
            std::string path = plays[seenPlays_].path;
            if (path.size() > 4 && path.ends_with(".mp3")) path.resize(path.size() - 4);
            out.push_back({now, path});
        }
    }

    double t0_ = 0;
    std::size_t seenLines_ = 0, seenPlays_ = 0;
};

inline void PrintTo(const ParticlesTest::Cue& c, std::ostream* os) { *os << c.ms << " ms " << c.what; }

}  // namespace zandrel::testing
