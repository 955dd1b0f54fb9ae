// Audio channels: automatic choice, reserved and busy channels, the none
// result, kept volumes, refused channel numbers, endings on the virtual
// clock, idempotent controls, disposal and missing files.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/AudioRecorder.h"
#include "engine/Scope.h"
#include "engine/headless/Harness.h"

using namespace engine;

namespace {

// Plays sounds through a headless harness whose audio device is a recorder, so a test can compare
// two views: the channel states that the audio object reports and the calls that reached the
// device. A scope loads one sound and one stream for every test, and plays end as the test
// advances the harness. The record keeps growing, so tests that look at exact calls clear it once
// their setup is done.
struct AudioFixture : ::testing::Test {
    // Members are built in the order written and destroyed in reverse. The harness must stay
    // first, since the scope, the references and both sound ids are made from it.
    Harness h{10000, 1};
    Scope scope{h.rt(), "options"};
    Audio& audio = h.rt().audio();
    AudioRecorder& rec = *h.rt().audio().recorder();
    SoundId pop = scope.loadSound("sfx/pop.mp3");
    SoundId music = scope.loadStream("music/menu.mp3");

    // Looping forever by default keeps the channel busy until the test stops it, however far the
    // clock moves.
    std::optional<int> playOn(int channel, Loops loops = Loops::forever()) {
        return audio.play(music, {channel, loops});
    }
    // Counts from the last clearCalls, or from the start of the test if there was none.
    int deviceCalls(const std::string& op) const { return static_cast<int>(rec.callsOf(op).size()); }
};

struct ChoiceCase {
    const char* what;
    int reserved;
    std::set<int> busy;    // taken by plays on given channels
    std::set<int> paused;  // of the busy ones
    std::optional<int> expected;
};

// Both ends are included, so range(3, 32) holds 30 channels; a start above the end gives an empty
// set.
std::set<int> range(int from, int to) {
    std::set<int> s;
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}

TEST_F(AudioFixture, AutomaticChoiceTakesTheLowestChannelNeitherReservedNorBusy) {
    const ChoiceCase cases[] = {
        {"all free", 0, {}, {}, 1},
        {"two reserved", 2, {}, {}, 3},
        {"reserved and busy skipped", 2, {1, 3, 4}, {}, 5},
        {"a paused channel is busy", 2, {3}, {3}, 4},
        {"everything reserved", 32, {}, {}, std::nullopt},
        {"every free channel busy", 2, range(3, 32), {}, std::nullopt},
        {"only reserved ones idle", 2, range(3, 32), range(3, 32), std::nullopt},
        {"a gap high up", 0, range(1, 31), {}, 32},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves all the cases, so channels left busy by the last case must be freed
        // first.
        audio.stopAll();
        audio.reserveChannels(c.reserved);
        // Naming a channel works even when it is reserved, which lets a case occupy channel 1 with
        // two reserved.
        for (int ch : c.busy) ASSERT_EQ(playOn(ch), ch);
        for (int ch : c.paused) audio.pause(ch);
        // With two reserved and 1, 3 and 4 busy, channels 1 and 2 are passed over as reserved, 3
        // and 4 as busy, and 5 is taken.
        EXPECT_EQ(audio.play(pop), c.expected);
    }
}

TEST_F(AudioFixture, AFullPoolGivesNoneUntilASoundEnds) {
    audio.reserveChannels(2);
    // Thirty plays fill every channel that is not reserved, so the next one finds none although 1
    // and 2 are idle.
    for (int i = 3; i <= 32; ++i) ASSERT_EQ(audio.play(pop), i);
    EXPECT_EQ(audio.play(pop), std::nullopt);
    h.advanceMs(500);  // the nominal length of every play
    EXPECT_EQ(audio.play(pop), 3);
    EXPECT_FALSE(audio.isBusy(4));
}

TEST_F(AudioFixture, AGivenChannelIsStoppedFirstAndIsTheWayOntoAReservedOne) {
    audio.reserveChannels(2);
    EXPECT_EQ(playOn(1), 1);
    rec.clearCalls();
    EXPECT_EQ(playOn(1, Loops::once()), 1);
    ASSERT_EQ(rec.calls().size(), 2u);
    // The stop has to reach the device before the play, or it would cut off the new sound.
    EXPECT_EQ(rec.calls()[0], (AudioCall{"stop", 1, "", 0, 0}));
    EXPECT_EQ(rec.calls()[1], (AudioCall{"play", 1, "music/menu.mp3", 1, 0}));
    EXPECT_EQ(audio.soundOn(1), music);
}

TEST_F(AudioFixture, VolumeIsClampedAndKeptAcrossPlays) {
    const struct {
        double given, kept;
    } cases[] = {{0.3, 0.3}, {1.7, 1}, {-0.2, 0}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        audio.setVolume(c.given, 1);
        EXPECT_DOUBLE_EQ(audio.volume(1), c.kept);
        EXPECT_DOUBLE_EQ(rec.calls().back().value, c.kept);
    }
    audio.setVolume(0.25, 1);
    // Cleared after the volume is set, so that a volume call found later could only come from the
    // plays.
    rec.clearCalls();
    playOn(1, Loops::once());
    // 600 ms outlasts the nominal 500, so the second play starts on a channel that has gone idle
    // in between.
    h.advanceMs(600);
    playOn(1);
    EXPECT_DOUBLE_EQ(audio.volume(1), 0.25);
    EXPECT_EQ(deviceCalls("volume"), 0);  // the device keeps it; nothing resets it
    EXPECT_DOUBLE_EQ(audio.volume(2), 1);
}

TEST_F(AudioFixture, ChannelZeroAndBeyond32AreLoggedNoOpsNeverAllChannels) {
    // Two looping sounds are running so that a number mistaken for all channels would show up as
    // device calls.
    playOn(5);
    playOn(6);
    rec.clearCalls();
    for (int ch : {0, 33, -1}) {
        EXPECT_EQ(audio.play(pop, {ch, Loops::once()}), std::nullopt);
        audio.stop(ch);
        audio.pause(ch);
        audio.resume(ch);
        audio.setVolume(0.5, ch);
    }
    EXPECT_TRUE(rec.calls().empty());
    EXPECT_TRUE(audio.isPlaying(5));
    EXPECT_TRUE(audio.isPlaying(6));
    EXPECT_TRUE(h.rt().log().contains("channel 0 ignored"));
    EXPECT_TRUE(h.rt().log().contains("channel 33 ignored"));
}

TEST_F(AudioFixture, AChannelFreesWhenItsPlaysEndOnTheVirtualClock) {
    rec.setLength("sfx/pop.mp3", 1000);
    const auto ch = audio.play(pop, {std::nullopt, Loops::times(2)});
    ASSERT_EQ(ch, 1);
    h.advanceFrames(59);  // 1966.7 ms
    EXPECT_TRUE(audio.isPlaying(1));
    h.advanceFrames(1);  // 2000 ms: both plays over
    EXPECT_FALSE(audio.isBusy(1));

    // Paused time does not count.
    audio.play(pop, {1, Loops::once()});
    h.advanceMs(500);
    audio.pause(1);
    // The pause is longer than the whole 1000 ms sound; if it counted, the channel would be free
    // by now. After the resume, 500 and 466.7 ms make 966.7, and one more frame completes the
    // 1000.
    h.advanceMs(3000);
    EXPECT_TRUE(audio.isPaused(1));
    audio.resume(1);
    h.advanceFrames(14);  // 466.7 ms more
    EXPECT_TRUE(audio.isPlaying(1));
    h.advanceFrames(1);
    EXPECT_FALSE(audio.isBusy(1));
}

TEST_F(AudioFixture, StopPauseAndResumeAreIdempotent) {
    playOn(3);
    playOn(4);
    audio.pause(3);
    audio.pause(3);
    audio.pauseAll();  // 3 already paused: only 4
    audio.resume(3);
    audio.resume(3);
    audio.resumeAll();  // only 4
    audio.stop(3);
    audio.stop(3);
    audio.stopAll();  // only 4
    audio.stop(7);    // idle
    // Each total is one call for channel 3 and one for channel 4; the repeats and the idle channel
    // 7 add nothing.
    EXPECT_EQ(deviceCalls("pause"), 2);
    EXPECT_EQ(deviceCalls("resume"), 2);
    EXPECT_EQ(deviceCalls("stop"), 2);
    EXPECT_FALSE(audio.isBusy(3));
    EXPECT_FALSE(audio.isBusy(4));
    audio.resume(3);  // resuming a stopped channel plays nothing
    EXPECT_FALSE(audio.isBusy(3));
}

TEST_F(AudioFixture, DisposeStopsItsChannelsAndIsSafeTwice) {
    playOn(1);
    // The stream holds channel 1, so these two plays take 2 and 3, and disposing of the one sound
    // has to free both.
    audio.play(pop);
    audio.play(pop);
    ASSERT_TRUE(audio.isBusy(3));
    scope.dispose(pop);
    scope.dispose(pop);
    EXPECT_FALSE(audio.isBusy(2));
    EXPECT_FALSE(audio.isBusy(3));
    EXPECT_TRUE(audio.isPlaying(1));  // the stream plays on
    // One release for two disposals: the second finds nothing left to give back.
    EXPECT_EQ(deviceCalls("release"), 1);
    EXPECT_EQ(audio.play(pop), std::nullopt);
    EXPECT_TRUE(h.rt().log().contains("not loaded"));
    EXPECT_EQ(scope.live().sounds, 1);
    scope.removeAll();
    EXPECT_EQ(scope.live().sounds, 0);
    EXPECT_FALSE(audio.isBusy(1));
}

TEST_F(AudioFixture, AMissingFileGivesASilentPlaceholder) {
    // The file must be marked missing before it is loaded, since the placeholder is chosen at
    // loading.
    rec.setMissing("sfx/none.mp3");
    const SoundId none = scope.loadSound("sfx/none.mp3");
    EXPECT_FALSE(none.isNull());
    EXPECT_TRUE(audio.isPlaceholder(none));
    EXPECT_TRUE(h.rt().log().contains("sfx/none.mp3 not found"));
    rec.clearCalls();
    const auto ch = audio.play(none);
    EXPECT_EQ(ch, 1);  // the caller can still set its volume
    audio.setVolume(0.5, *ch);
    EXPECT_EQ(deviceCalls("play"), 0);
    // The number is handed out without the channel being held.
    EXPECT_FALSE(audio.isBusy(1));
    scope.dispose(none);
    // The device never received this sound, so it has nothing to release.
    EXPECT_EQ(deviceCalls("release"), 0);
}

TEST_F(AudioFixture, TheDeviceCannotChangeOnceSoundsAreLoaded) {
    // The fixture has already loaded two sounds, so the swap is refused and the first recorder
    // stays in place.
    EXPECT_FALSE(audio.setDevice(std::make_unique<AudioRecorder>([] { return Ticks{0}; })));
    EXPECT_EQ(audio.recorder(), &rec);

    Harness fresh;
    fresh.rt().audio().setVolume(0.4, 2);
    auto next = std::make_unique<AudioRecorder>([&] { return fresh.rt().nowTicks(); });
    // Ownership moves into the audio object on the next line, so a plain pointer is kept to read
    // the recorder afterwards.
    AudioRecorder* raw = next.get();
    EXPECT_TRUE(fresh.rt().audio().setDevice(std::move(next)));
    EXPECT_EQ(fresh.rt().audio().recorder(), raw);
    // Volumes set before the swap reach the new device.
    EXPECT_EQ(raw->callsOf("volume"), (std::vector<AudioCall>{{"volume", 2, "", 0, 0.4}}));
}

TEST_F(AudioFixture, SuspendHoldsTheMixWithoutChangingChannelStates) {
    playOn(1, Loops::once());
    audio.setSuspended(true);
    // Four times the nominal length passes while suspended, yet the channel still reports playing.
    // The full 500 ms are left to run afterwards.
    h.advanceMs(2000);
    EXPECT_TRUE(audio.isPlaying(1));
    audio.setSuspended(false);
    h.advanceMs(500);
    EXPECT_FALSE(audio.isBusy(1));
}

}  // namespace
