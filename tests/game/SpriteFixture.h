#pragma once
// The enemy sprite module in the harness, its hooks calling back into a
// recording stand-in of the board, the scene, the thrown objects and the
// clan skills. Every call is kept with the virtual time it came at.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/Sprites.h"
#include "game/SpriteController.h"
#include "game/SpriteNeighbours.h"
#include "support/GameHarness.h"

namespace zandrel::testing {

inline constexpr double kFrameTicks = 100;  // one engine frame

// The file name of the sheet a sprite is made from.
inline std::string sheetFile(engine::Runtime& rt, engine::Handle<engine::Sprite> sprite) {
    if (!sprite.exists()) return "(none)";
    const std::string& path = rt.sprites().imagePath(sprite->sheetId);
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Call {
    std::string text;
    engine::Ticks at;
};

class RecordingSpriteNeighbours : public SpriteNeighbours {
public:
    explicit RecordingSpriteNeighbours(engine::Runtime& rt) : rt_(rt) {}

    std::map<int, SpriteEnemy> enemies;  // points not listed: an office worker facing front
    std::map<int, std::string> negEffect;
    std::map<int, engine::Handle<engine::DisplayObject>> negIcon;
    std::map<int, DisplayedEnemy> shown;
    std::string clan = "normal";
    DelaySet delays{1000, 3000, 2500};
    std::function<void(int)> onRespawn;  // what the board does on a respawn
    std::vector<Call> calls;
    // The sheets alive whenever the scene was told to note a sprite's place.
    std::vector<int> sheetsAtKeep;
    engine::Ticks startTicks = 0;

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.text);
        return out;
    }
    const Call* find(const std::string& text) const {
        for (const Call& c : calls)
            if (c.text == text) return &c;
        return nullptr;
    }

    SpriteEnemy returnEnemyData(int n) const override {
        auto it = enemies.find(n);
        return it != enemies.end() ? it->second : SpriteEnemy{"enemy", "normal", "front"};
    }
    engine::Point returnSpawnPtPosition(int n) const override { return {10.0 * n, 300.0 + n}; }
    DelaySet returnEnemiesDelaySet() const override { return delays; }
    std::string returnCurrSpecialEnemy() const override { return clan; }
    void onOffHealthDisplay(int n, int on) override { note("onOffHealthDisplay(" + num(n) + "," + num(on) + ")"); }
    void setEnemyMoveDown(int n, double delay, double y, bool noTest) override {
        note("setEnemyMoveDown(" + num(n) + "," + num(static_cast<int>(delay)) + "," + num(static_cast<int>(y)) + "," +
             (noTest ? "true" : "false") + ")");
    }
    void respawnEnemy(int n) override {
        note("respawnEnemy(" + num(n) + ")");
        if (onRespawn) onRespawn(n);
    }

    void replaceNewSprites(int n, engine::Handle<engine::Sprite> sprite, double shift) override {
        // Like the placing code: the sprite learns its spawn point.
        sprite->ints["spawnPt"] = n;
        note("replaceNewSprites(" + num(n) + "," + sheetFile(rt_, sprite) + "," + num(static_cast<int>(shift)) + ")");
    }
    void removeEnemyEffect(int n) override { note("removeEnemyEffect(" + num(n) + ")"); }
    std::optional<DisplayedEnemy> returnDisplayedEnemy(int n) const override {
        auto it = shown.find(n);
        if (it == shown.end()) return std::nullopt;
        return it->second;
    }
    void keepSpritePlace(int) override { sheetsAtKeep.push_back(rt_.live("SpriteController").sheets); }

    void spawnEnemyAtkObjs(const std::string& kind, double x, double y) override {
        note("spawnEnemyAtkObjs(" + kind + "," + num(static_cast<int>(x)) + "," + num(static_cast<int>(y)) + ")");
    }
    std::string returnNegEffect(int n) const override {
        auto it = negEffect.find(n);
        return it != negEffect.end() ? it->second : std::string();
    }
    engine::Handle<engine::DisplayObject> returnNegIcon(int n) const override {
        auto it = negIcon.find(n);
        return it != negIcon.end() ? it->second : engine::Handle<engine::DisplayObject>{};
    }
    void checkSkillData(int n) override { note("checkSkillData(" + num(n) + ")"); }
    void initHypoThrow(int n) override { note("initHypoThrow(" + num(n) + ")"); }

private:
    static std::string num(int v) { return std::to_string(v); }
    void note(const std::string& text) { calls.push_back({text, rt_.nowTicks() - startTicks}); }
    engine::Runtime& rt_;
};

// A sprite module on a fresh game, with its hooks recorded.
class SpriteRig {
public:
    SpriteRig() : sprites(h.game()) {
        auto n = std::make_unique<RecordingSpriteNeighbours>(h.rt());
        board = n.get();
        sprites.useNeighbours(std::move(n));
    }

    // Places a sprite at spawn point n as the scene would.
    engine::Handle<engine::Sprite> place(engine::Handle<engine::Sprite> sprite, int n) {
        EXPECT_TRUE(sprite.exists());
        if (sprite.exists()) sprite->ints["spawnPt"] = n;
        return sprite;
    }
    // Times from now on are counted from here.
    void startClock() { board->startTicks = h.rt().nowTicks(); }
    engine::Ticks elapsed() { return h.rt().nowTicks() - board->startTicks; }
    // Every frame shown by a sprite's frame events, as (frame, ticks from the start).
    void watch(engine::Handle<engine::Sprite> sprite) {
        watcher.onSprite(sprite, "watch", [this](const engine::SpriteEvent& ev) {
            if (ev.phase == "next") shownFrames.push_back(ev.frame);
        });
    }
    int sheets() { return h.live("SpriteController").sheets; }

    GameHarness h;
    SpriteController sprites;
    RecordingSpriteNeighbours* board = nullptr;
    engine::Scope watcher{h.rt(), "SpriteTestWatch"};
    std::vector<int> shownFrames;
};

// The first engine frame at or after `ms` from a start on a frame, in ticks.
inline engine::Ticks frameAtOrAfter(double ms) {
    return static_cast<engine::Ticks>(std::ceil(ms * 3 / kFrameTicks - 1e-9)) * 100;
}

struct TimedCallAt {
    std::string text;
    engine::Ticks at;  // ticks from the start of the clock
};

// The board saw exactly these calls, in order, each in its engine frame.
inline void expectCalls(const SpriteRig& rig, const std::vector<TimedCallAt>& expected) {
    std::vector<std::string> texts, want;
    for (const Call& c : rig.board->calls) texts.push_back(c.text);
    for (const TimedCallAt& c : expected) want.push_back(c.text);
    ASSERT_EQ(texts, want);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rig.board->calls[i].at, expected[i].at) << expected[i].text;
}

}  // namespace zandrel::testing
