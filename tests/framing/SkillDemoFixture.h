#pragma once
// A skill description board's demo on the virtual clock: the board opened
// at a known moment, the clock moved to a time since then, and the demo's
// actors read as short texts (place, frame, alpha, scale, tint) so that a
// state can be compared with another or with what a step should show.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "SelectFixture.h"
#include "engine/Sprites.h"

namespace zandrel::testing {

// Bottom to top, as the demo stacks them.
inline const std::vector<std::pair<std::string, std::string>> kDemoActors{
    {"s1", "skillDemoSprite1"}, {"i1", "skillDemoIcon1"}, {"h", "skillDemoHand"},
    {"s2", "skillDemoSprite2"}, {"i2", "skillDemoIcon2"}};

class SkillDemoTest : public SelectTest {
protected:
    CharacterDisplayController& descs() { return game().characterDisplayController(); }

    // Opens the board directly, as its two callers do, and starts the clock.
    engine::Handle<engine::Rect> open(const std::string& character, int skill, bool inGame = false) {
        auto area = descs().displaySkillDesc(skill, character, inGame);
        opened_ = h.now();
        return area;
    }
    // Starts the clock at the frame just run (a board opened by a touch).
    void openedNow() { opened_ = h.now(); }
    // Advances whole frames until `ms` have passed since the board opened.
    void at(double ms) {
        while (h.now() < opened_ + ms - 1e-6) h.advanceFrames(1);
    }
    // One frame before `ms`.
    void justBefore(double ms) { at(ms - 100.0 / 3); }

    engine::Handle<engine::Sprite> sprite(const std::string& name) { return h.find(name).as<engine::Sprite>(); }
    int frameOf(const std::string& name) { return game().rt().sprites().frame(sprite(name)); }
    bool playing(const std::string& name) { return game().rt().sprites().isPlaying(sprite(name)); }

    static std::string num(double v) {
        std::ostringstream out;
        out << std::round(v * 100) / 100;
        return out.str();
    }
    // Where the actors stand and what they show: figures by frame, icons by
    // alpha, the hand by both.
    std::string brief() {
        std::string out;
        for (const auto& [label, name] : kDemoActors) {
            auto obj = h.find(name);
            if (!obj.exists()) continue;
            out += (out.empty() ? "" : "; ") + label + " " + num(obj->x) + "," + num(obj->y);
            if (label[0] != 'i') out += " f" + std::to_string(frameOf(name));
            if (label[0] != 's') out += " a" + num(obj->alpha());
        }
        return out;
    }
    // Everything a step may change.
    std::string state() {
        std::string out;
        for (const auto& [label, name] : kDemoActors) {
            auto obj = h.find(name);
            if (!obj.exists()) continue;
            out += label + " " + num(obj->x) + "," + num(obj->y) + " a" + num(obj->alpha()) + " s" +
                   num(obj->xScale) + "," + num(obj->yScale) + " tint" + std::to_string(obj->tint.r) + "," +
                   std::to_string(obj->tint.g) + "," + std::to_string(obj->tint.b);
            if (obj->kind() == engine::Kind::Sprite)
                out += " f" + std::to_string(frameOf(name)) + (playing(name) ? " playing" : "");
            out += "\n";
        }
        return out;
    }
    // The names of the demo layer's children, bottom to top.
    std::vector<std::string> demoLayerNames() {
        std::vector<std::string> out;
        auto layer = h.find("skillDescArea")->parent();
        for (int i = 1; i <= layer->numChildren(); ++i) out.push_back(layer->child(i)->name);
        return out;
    }
    // What the demo and the two sprite modules whose sheets it borrows still hold.
    void expectDemoGone() {
        const engine::LiveCounts own = h.live("CharacterDisplayController");
        EXPECT_EQ(own.timers, 0);
        EXPECT_EQ(own.tweens, 0);
        EXPECT_EQ(h.live("SpriteGameUIController").sheets, 0) << "preview sheets";
        EXPECT_EQ(h.live("SpriteGameUIController").sprites, 0);
        EXPECT_EQ(h.live("BossSpriteController").sheets, 0) << "the hand's sheet";
        for (const auto& actor : kDemoActors) EXPECT_FALSE(h.find(actor.second).exists()) << actor.second;
    }

    double opened_ = 0;
};

}  // namespace zandrel::testing
