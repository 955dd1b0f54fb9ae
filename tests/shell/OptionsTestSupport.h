#pragma once
// A fresh game with its player record loaded and the audio layer on the
// recording device, plus small readers of what the device was asked to do.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/AudioRecorder.h"
#include "support/GameHarness.h"
#include "shell/LoadDataController.h"
#include "shell/OptionsController.h"

namespace zandrel::testing {

inline constexpr const char* kAudioOwner = "OptionsController";

struct OptionsFixture : ::testing::Test {
    GameHarness h;
    Game& game = h.game();
    OptionsController& oc = game.optionsController();
    engine::Audio& audio = h.rt().audio();
    engine::AudioRecorder& rec = *h.rt().audio().recorder();
    const Constants& C = game.constants();

    OptionsFixture() {
        game.loadDataController().loadDataFile();
        oc.setAudioFormat(".mp3");
    }

    PlayerData& data() { return game.loadDataController().data(); }

    // The paths of one kind of call, in order.
    std::vector<std::string> paths(const std::string& op) const {
        std::vector<std::string> out;
        for (const engine::AudioCall& c : rec.callsOf(op)) out.push_back(c.path);
        return out;
    }
    std::vector<engine::AudioCall> volumesOn(int channel) const {
        std::vector<engine::AudioCall> out;
        for (const engine::AudioCall& c : rec.callsOf("volume"))
            if (c.channel == channel) out.push_back(c);
        return out;
    }
    // Sounds loaded and not released, by path, over every call recorded.
    std::map<std::string, int> heldByPath() const {
        std::map<std::string, int> held;
        for (const engine::AudioCall& c : rec.calls()) {
            if (c.op == "load") ++held[c.path];
            if (c.op == "release" && --held[c.path] == 0) held.erase(c.path);
        }
        return held;
    }
    int ownSounds() const { return audio.countSounds(kAudioOwner); }
};

// "sfx/x" with the test profile's extension.
inline std::string mp3(const std::string& path) { return path + ".mp3"; }

template <class Range>
std::vector<std::string> withExtension(const Range& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(mp3(std::string(p)));
    return out;
}

inline std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace zandrel::testing
