#pragma once
// The game's boss sprite module in the harness, its hooks calling into a
// recording stand-in of the fight, the scene, the mini-games, the floor and
// the sound cues. Every call is kept with the ticks it came at, counted
// from the rig's start.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "boss/BossSpriteController.h"
#include "boss/BossSpriteNeighbours.h"
#include "engine/Sprites.h"
#include "support/GameHarness.h"

namespace zandrel::testing {

struct BossCall {
    std::string text;
    engine::Ticks at;
};

class RecordingBossNeighbours : public BossSpriteNeighbours {
public:
    explicit RecordingBossNeighbours(engine::Runtime& rt) : rt_(rt) {}

    std::string bossType;
    // The bosses whose mini-game is live; every boss unless a test says otherwise.
    std::set<std::string> liveGames{"Old Bird", "Shadow", "Two-Face", "Pretender", "Bimbo", "Hypocrite"};
    int attackDamage = -28;
    std::vector<BossCall> calls;
    engine::Ticks startTicks = 0;
    // Runs after each call is noted, to let a test act as the callee would.
    std::function<void(const std::string&)> onCall;

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const BossCall& c : calls) out.push_back(c.text);
        return out;
    }

    std::string returnBossType() const override { return bossType; }
    void offBGLights() override { note("offBGLights"); }
    void roundEnd() override { note("roundEnd"); }
    void adjustStamina(double amount, bool boss) override {
        note("adjustStamina(" + num(amount) + "," + (boss ? "true" : "false") + ")");
    }
    int returnBossAtkDmg() const override { return attackDamage; }
    void removeFinishHimBG() override { note("removeFinishHimBG"); }
    void removeBossLvl() override { note("removeBossLvl"); }
    bool returnBossGameActive(const std::string& bossId) const override { return liveGames.count(bossId) > 0; }
    void spawnBossAtkObjs(const std::string& bossId, double x, double y) override {
        note("spawnBossAtkObjs(" + bossId + "," + num(x) + "," + num(y) + ")");
    }
    void startTwoFaceGame(bool again, double delay) override {
        note(std::string("startTwoFaceGame(") + (again ? "true" : "false") + "," + num(delay) + ")");
    }
    void startFlash() override { note("startFlash"); }
    void startPretenderGame() override { note("startPretenderGame"); }
    void startBimboHeartAtk() override { note("startBimboHeartAtk"); }
    void startHypocriteGame() override { note("startHypocriteGame"); }
    void playBossSFX(const std::string& cue) override { note("playBossSFX(" + cue + ")"); }
    void playBimboBossSFX(const std::string& cue) override { note("playBimboBossSFX(" + cue + ")"); }
    void playStabsSFX(const std::string& kind) override { note("playStabsSFX(" + kind + ")"); }
    void playBossDeathSFX(const std::string& bossId) override { note("playBossDeathSFX(" + bossId + ")"); }

private:
    static std::string num(double v) {
        const long long whole = std::llround(v);
        return std::to_string(whole);
    }
    void note(const std::string& text) {
        calls.push_back({text, rt_.nowTicks() - startTicks});
        if (onCall) onCall(text);
    }
    engine::Runtime& rt_;
};

// A fresh game whose boss sprite module reports to a recorder.
class BossSpriteRig {
public:
    BossSpriteRig() : sprites(h.game().bossSpriteController()) {
        auto n = std::make_unique<RecordingBossNeighbours>(h.rt());
        fight = n.get();
        sprites.useNeighbours(std::move(n));
    }

    // Times from now on are counted from here.
    void startClock() { fight->startTicks = h.rt().nowTicks(); }
    engine::Ticks elapsed() { return h.rt().nowTicks() - fight->startTicks; }
    engine::LiveCounts live() { return h.live("BossSpriteController"); }
    // The sheet image the sprite is made from, without its folder.
    std::string sheetFile(engine::Handle<engine::Sprite> sprite) {
        if (!sprite.exists()) return "(none)";
        const std::string& path = h.rt().sprites().imagePath(sprite->sheetId);
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    GameHarness h;
    BossSpriteController& sprites;
    RecordingBossNeighbours* fight = nullptr;
};

// The first engine frame at or after `ms` from a start on a frame, in ticks.
inline engine::Ticks frameAtOrAfter(double ms) {
    return static_cast<engine::Ticks>(std::ceil(ms * 3 / 100 - 1e-9)) * 100;
}

struct TimedCall {
    std::string text;
    engine::Ticks at;
};

// The recorder saw exactly these calls, in order, each in its engine frame.
inline void expectCalls(const RecordingBossNeighbours& fight, const std::vector<TimedCall>& expected) {
    std::vector<std::string> want;
    for (const TimedCall& c : expected) want.push_back(c.text);
    ASSERT_EQ(fight.texts(), want);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(fight.calls[i].at, expected[i].at) << expected[i].text;
}

}  // namespace zandrel::testing
