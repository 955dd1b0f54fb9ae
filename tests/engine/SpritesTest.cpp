// Sprites: loop codes and exact timing, frames within a sequence, frame and
// end events, replacement, dispose from a handler, frame boxes, pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

SpriteSheetData sheetOf(int frames, SheetSize box = {100, 100}) {
    SpriteSheetData d;
    for (int i = 0; i < frames; ++i) {
        SpriteFrame f;
        f.name = "f" + std::to_string(i + 1) + ".png";
        f.spriteColorRect = {1, 2, box.width - 2, box.height - 4};
        f.textureRect = {0, i * box.height, box.width - 2, box.height - 4};
        f.spriteSourceSize = box;
        f.spriteTrimmed = true;
        d.frames.push_back(f);
    }
    return d;
}

struct Event {
    std::uint64_t engineFrame;  // counted from the frame in which play() was called
    std::string phase;
    int frame;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << "{" << e.engineFrame << ", " << e.phase << ", " << e.frame << "}";
}

struct SpriteFixture : ::testing::Test {
    Harness h{10000, 1};
    Scope scope{h.rt(), "test"};
    Sprites& sprites = h.rt().sprites();
    std::vector<Event> events;
    std::uint64_t playFrame = 0;

    Handle<Sprite> make(const std::vector<SequenceSpec>& seqs, int frames = 8) {
        const SheetId sheet = scope.newSheet("sheets/test.png", sheetOf(frames));
        return scope.newSprite({}, scope.newSet(sheet, frames, seqs));
    }
    void record(Handle<Sprite> s) {
        scope.onSprite(s, "rec", [this](const SpriteEvent& e) {
            events.push_back({h.rt().frame() - playFrame, e.phase, e.frame});
        });
    }
    void playNow(Handle<Sprite> s) {
        playFrame = h.rt().frame();
        sprites.play(s);
    }
};

// ---- loop codes and timing --------------------------------------------------

struct LoopCase {
    const char* what;
    SequenceSpec seq;
    int fromFrame;  // 0: from the first frame
    std::vector<Event> expected;
    int runFrames;
};

TEST_F(SpriteFixture, LoopCodesShowTheirFramesAtExactTimes) {
    const LoopCase cases[] = {
        {"once: 100 ms a frame", {"a", 1, 3, 300, 1}, 0,
         {{3, "next", 2}, {6, "next", 3}, {9, "end", 3}}, 20},
        {"three passes", {"a", 1, 2, 200, 3}, 0,
         {{3, "next", 2}, {6, "next", 1}, {9, "next", 2}, {12, "next", 1}, {15, "next", 2}, {18, "end", 2}}, 30},
        {"forward and back, the turning frame once", {"a", 1, 3, 300, -1}, 0,
         {{3, "next", 2}, {6, "next", 3}, {9, "next", 2}, {12, "next", 1}, {15, "end", 1}}, 30},
        // 300 ms over 7 frames: frame k of the pass begins at 300k/7 ms; the
        // seventh step lands on 300 ms exactly, frame 9, not one later.
        {"flipback from its 6th frame", {"flipback", 1, 7, 300, -1}, 6,
         {{2, "next", 7}, {3, "next", 6}, {4, "next", 5}, {6, "next", 4}, {7, "next", 3}, {8, "next", 2},
          {9, "next", 1}, {11, "end", 1}}, 20},
        // 10 ms over 2 frames started on frame 2: 2, then 1 at 5 ms, over at 10 ms.
        {"boss hit from its 2nd frame", {"hit", 1, 2, 10, -1}, 2, {{1, "next", 1}, {1, "end", 1}}, 5},
        {"for ever: no end", {"a", 1, 2, 200, 0}, 0,
         {{3, "next", 2}, {6, "next", 1}, {9, "next", 2}, {12, "next", 1}}, 14},
        // A sequence that does not start at the set's first frame counts from 1.
        {"offset sequence", {"attack", 3, 2, 200, 1}, 0, {{3, "next", 2}, {6, "end", 2}}, 10},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        auto s = make({c.seq});
        record(s);
        sprites.prepare(s, c.seq.name);
        if (c.fromFrame) sprites.setFrame(s, c.fromFrame);
        playNow(s);
        h.advanceFrames(c.runFrames);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(sprites.isPlaying(s), c.seq.loop == 0);
        scope.removeAll();
    }
}

TEST_F(SpriteFixture, LongSequenceOverSevenFramesEndsExactlyOnItsTime) {
    auto s = make({{"death", 2, 7, 4000, 1}});
    record(s);
    sprites.prepare(s, "death");
    playNow(s);
    h.advanceFrames(119);
    EXPECT_TRUE(sprites.isPlaying(s));
    h.advanceFrames(1);  // 4000 ms
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (Event{120, "end", 7}));
    EXPECT_EQ(events.size(), 7u);
    EXPECT_EQ(s->sheetFrame, 8);  // rests on its last frame
}

// ---- events -----------------------------------------------------------------

TEST_F(SpriteFixture, SeveralFrameEventsInOneEngineFrameEachReportTheirFrame) {
    auto s = make({{"blink", 1, 8, 80, 1}});  // 10 ms a frame
    std::vector<std::pair<int, int>> seen;  // event frame, frame() read in the handler
    scope.onSprite(s, "rec", [&](const SpriteEvent& e) {
        if (e.phase == "next") seen.push_back({e.frame, sprites.frame(s)});
    });
    sprites.prepare(s, "blink");
    sprites.play(s);
    h.advanceFrames(1);  // 33.3 ms: frames 2, 3 and 4 began
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(sprites.frame(s), 4);
    EXPECT_EQ(s->sheetFrame, 4);
}

TEST_F(SpriteFixture, OneEndAndNoneForAReplacedSequence) {
    auto s = make({{"a", 1, 2, 100, 1}, {"b", 3, 2, 100, 2}});  // 50 ms a frame
    record(s);
    sprites.prepare(s, "a");
    playNow(s);
    h.advanceFrames(2);
    sprites.prepare(s, "b");  // "a" replaced 33 ms before its end
    h.advanceFrames(10);
    EXPECT_EQ(events, (std::vector<Event>{{2, "next", 2}}));
    EXPECT_FALSE(sprites.isPlaying(s));
    EXPECT_EQ(sprites.sequence(s), "b");
    EXPECT_EQ(sprites.frame(s), 1);
    EXPECT_EQ(s->sheetFrame, 3);

    events.clear();
    playNow(s);
    h.advanceFrames(30);
    int ends = 0;
    for (const Event& e : events) ends += e.phase == "end";
    EXPECT_EQ(ends, 1);
}

TEST_F(SpriteFixture, PreparingInsideAHandlerDropsTheRestOfThatFramesEvents) {
    auto s = make({{"fast", 1, 8, 80, 1}, {"other", 5, 3, 300, 1}});
    int nexts = 0;
    std::vector<std::string> later;  // what a listener attached after the switcher sees
    scope.onSprite(s, "switch", [&](const SpriteEvent& e) {
        if (e.phase != "next" || e.sequence != "fast") return;
        ++nexts;
        sprites.prepare(s, "other");
        sprites.play(s);
    });
    scope.onSprite(s, "later", [&](const SpriteEvent& e) { later.push_back(e.sequence); });
    sprites.prepare(s, "fast");
    sprites.play(s);
    h.advanceFrames(1);  // "fast" had three frames due in this one
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(sprites.sequence(s), "other");
    EXPECT_EQ(s->sheetFrame, 5);
    h.advanceFrames(3);  // "other" goes on by itself
    EXPECT_EQ(later, (std::vector<std::string>{"other"}));
}

TEST_F(SpriteFixture, SetFrameOnTheWayBackKeepsGoingBack) {
    auto s = make({{"bounce", 1, 4, 400, -1}});  // 1 2 3 4 3 2 1, 100 ms each
    record(s);
    sprites.prepare(s, "bounce");
    playNow(s);
    h.advanceFrames(12);  // 400 ms: on the way back, showing 3
    ASSERT_EQ(sprites.frame(s), 3);
    events.clear();
    sprites.setFrame(s, 2);
    const std::uint64_t at = h.rt().frame() - playFrame;
    h.advanceFrames(10);
    EXPECT_EQ(events, (std::vector<Event>{{at + 3, "next", 1}, {at + 6, "end", 1}}));
}

TEST_F(SpriteFixture, DisposingTheSheetInsideItsOwnHandlerStopsEverything) {
    const SheetId sheet = scope.newSheet("sheets/test.png", sheetOf(8));
    const SpriteSet set = scope.newSet(sheet, 8, {{"fast", 1, 8, 80, 1}});
    auto first = scope.newSprite({}, set);
    auto second = scope.newSprite({}, set);  // later in creation order, same sheet
    int calls = 0, secondCalls = 0;
    scope.onSprite(first, "a", [&](const SpriteEvent&) {
        ++calls;
        scope.dispose(sheet);
    });
    scope.onSprite(first, "b", [&](const SpriteEvent&) { ++calls; });  // after the disposer: never called
    scope.onSprite(second, "c", [&](const SpriteEvent&) { ++secondCalls; });
    for (auto s : {first, second}) {
        sprites.prepare(s, "fast");
        sprites.play(s);
    }
    EXPECT_EQ(scope.live().sprites, 2);
    h.advanceFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_FALSE(first.exists());
    EXPECT_FALSE(second.exists());
    const LiveCounts live = scope.live();
    EXPECT_EQ(live.sheets, 0);
    EXPECT_EQ(live.sprites, 0);
    EXPECT_EQ(live.listeners, 0);
    EXPECT_EQ(live.objects, 0);
    scope.dispose(sheet);  // twice: nothing
    sprites.play(first);   // on a removed sprite: nothing
    EXPECT_EQ(sprites.frame(first), 0);
}

TEST_F(SpriteFixture, PlayAfterPauseResumesWhereItStood) {
    auto s = make({{"walk", 1, 4, 400, 1}});  // 100 ms a frame
    record(s);
    sprites.prepare(s, "walk");
    playNow(s);
    h.advanceFrames(5);  // 166.7 ms: on frame 2, 66.7 ms into it
    sprites.pause(s);
    h.advanceFrames(30);
    EXPECT_EQ(events, (std::vector<Event>{{3, "next", 2}}));
    EXPECT_FALSE(sprites.isPlaying(s));
    sprites.play(s);
    sprites.play(s);  // already playing: nothing
    const std::uint64_t resumed = h.rt().frame() - playFrame;
    h.advanceFrames(20);
    // Frame 3 was 33.3 ms away at the pause: it shows in the first frame after the resume.
    EXPECT_EQ(events, (std::vector<Event>{{3, "next", 2}, {resumed + 1, "next", 3}, {resumed + 4, "next", 4},
                                         {resumed + 7, "end", 4}}));
}

TEST_F(SpriteFixture, ListenersAreKeyedAndCounted) {
    auto s = make({{"a", 1, 2, 100, 0}});
    int calls = 0;
    scope.onSprite(s, "k", [&](const SpriteEvent&) { ++calls; });
    scope.onSprite(s, "k", [&](const SpriteEvent&) { calls += 100; });  // same key: ignored
    EXPECT_EQ(scope.live().listeners, 1);
    sprites.prepare(s, "a");
    sprites.play(s);
    h.advanceFrames(2);  // one frame step at 50 ms
    EXPECT_EQ(calls, 1);
    scope.removeSpriteListener(s, "k");
    scope.removeSpriteListener(s, "k");  // missing: nothing
    EXPECT_EQ(scope.live().listeners, 0);
    h.advanceFrames(6);
    EXPECT_EQ(calls, 1);
    scope.removeAll();
    EXPECT_EQ(scope.live().total(), 0);
}

// ---- frames, sets and sequences ---------------------------------------------

TEST_F(SpriteFixture, FramesCountWithinTheSequenceOrTheSetUnderDefault) {
    auto s = make({{"attack", 3, 4, 400, 1}});
    EXPECT_EQ(sprites.sequence(s), "default");
    EXPECT_EQ(s->sheetFrame, 1);
    sprites.setFrame(s, 6);
    EXPECT_EQ(sprites.frame(s), 6);
    EXPECT_EQ(s->sheetFrame, 6);
    sprites.prepare(s, "attack");
    EXPECT_EQ(sprites.frame(s), 1);
    EXPECT_EQ(s->sheetFrame, 3);
    sprites.setFrame(s, 4);
    EXPECT_EQ(s->sheetFrame, 6);
    sprites.setFrame(s, 5);  // outside the sequence: logged, nothing changes
    EXPECT_EQ(sprites.frame(s), 4);
    EXPECT_TRUE(h.rt().log().contains("outside sequence"));
}

TEST_F(SpriteFixture, UnknownAndOverlongSequencesAreLoggedNoOps) {
    // A set of 5 of a sheet's 6 frames: a sequence over all 6 is left out.
    const SheetId sheet = scope.newSheet("sheets/intro.png", sheetOf(6));
    auto s = scope.newSprite({}, scope.newSet(sheet, 5, {{"all", 1, 6, 600, 1}, {"five", 1, 5, 500, 0}}));
    EXPECT_TRUE(h.rt().log().contains("\"all\""));
    sprites.prepare(s, "five");
    sprites.play(s);
    sprites.prepare(s, "all");
    sprites.prepare(s, "nope");
    EXPECT_TRUE(h.rt().log().contains("no sequence \"nope\""));
    EXPECT_EQ(sprites.sequence(s), "five");
    EXPECT_TRUE(sprites.isPlaying(s));
    sprites.setFrame(s, 6);  // frame 6 is out of reach
    EXPECT_NE(s->sheetFrame, 6);
}

TEST_F(SpriteFixture, LoadingLogsFramesWhoseColourAndTextureSizesDiffer) {
    SpriteSheetData d = sheetOf(3);
    d.frames[1].textureRect.width += 1;
    scope.newSheet("sheets/odd.png", d);
    EXPECT_TRUE(h.rt().log().contains("sheets/odd.png frame 2"));
    EXPECT_FALSE(h.rt().log().contains("sheets/odd.png frame 1"));
}

TEST_F(SpriteFixture, EachFrameHasItsOwnBoxAndTheReferencePointStays) {
    // Two narrow frames, then wider ones, as in a boss's back-and-death sheet.
    SpriteSheetData d = sheetOf(8, {249, 300});
    for (int i = 2; i < 8; ++i) d.frames[static_cast<std::size_t>(i)].spriteSourceSize = {278, 300};
    d.frames[2].spriteColorRect = {5, 7, 270, 295};  // overhangs the box by 2 at the bottom
    d.frames[2].textureRect = {0, 0, 270, 295};
    const SheetId sheet = scope.newSheet("sheets/boss.png", d);
    auto s = scope.newSprite({}, scope.newSet(sheet, 8, {{"death", 2, 7, 700, 1}}));
    s->setReferencePoint(RefPoint::BottomCenter);
    s->x = 160;
    s->y = 400;
    s->xScale = s->yScale = 0.85;
    auto feet = [&] {
        const Bounds b = s->contentBounds();
        return std::pair<double, double>{(b.xMin + b.xMax) / 2, b.yMax};
    };
    EXPECT_DOUBLE_EQ(s->width(), 249);
    const auto before = feet();
    sprites.prepare(s, "death");
    sprites.setFrame(s, 2);  // sheet frame 3, the first wide one
    EXPECT_DOUBLE_EQ(s->width(), 278);
    const auto after = feet();
    EXPECT_NEAR(after.first, before.first, 1e-9);
    EXPECT_NEAR(after.second, before.second, 1e-9);
    EXPECT_NEAR(after.first, 160, 1e-9);
    EXPECT_NEAR(after.second, 400, 1e-9);
    // The hit box follows the wide frame.
    const double edge = 160 + 0.85 * 278 / 2 - 1;
    EXPECT_TRUE(h.rt().display().hits(s.id(), {edge, 390}));
    const SpriteFrame* shown = sprites.shownFrame(*s);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->spriteColorRect, (SheetRect{5, 7, 270, 295}));
    EXPECT_EQ(sprites.imagePath(s->sheetId), "sheets/boss.png");
    sprites.prepare(s, "default");
    EXPECT_DOUBLE_EQ(s->width(), 249);
    EXPECT_NEAR(feet().first, 160, 1e-9);
}

TEST_F(SpriteFixture, FinishedSequencePlaysAgainFromItsStart) {
    auto s = make({{"hitEfx", 1, 3, 100, 1}});
    record(s);
    sprites.prepare(s, "hitEfx");
    playNow(s);
    h.advanceFrames(4);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().phase, "end");
    EXPECT_EQ(sprites.frame(s), 3);
    events.clear();
    playNow(s);
    EXPECT_EQ(sprites.frame(s), 1);
    h.advanceFrames(4);
    EXPECT_EQ(events, (std::vector<Event>{{1, "next", 2}, {2, "next", 3}, {3, "end", 3}}));
}

}  // namespace
