/*
 * Checks an audio device class against the real SDL_mixer library, running on SDL's dummy driver.
 * A fixture test gets short WAV tones in a fresh folder, an SDL session and an opened device. It
 * drives the device through 1-based channels and reads the outcome back from SDL_mixer's 0-based
 * ones, so device channel 3 is looked up as mixer channel 2. The session comes up before the
 * device and goes down after it. The last test builds its own pair with sound off and expects the
 * calls to do nothing.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include "SdlTestSupport.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlSession.h"

namespace engine::sdl {
namespace {

// A mono 16-bit tone of the given length.
void writeWav(const std::filesystem::path& path, int ms) {
    std::filesystem::create_directories(path.parent_path());
    // 2000 ms gives 22050 * 2000 / 1000 = 44100 samples, or 88200 bytes at two bytes each.
    // Multiplying first keeps lengths under a second from becoming zero, but the 32-bit product
    // wraps above about 194 seconds.
    const std::uint32_t rate = 22050, samples = rate * static_cast<std::uint32_t>(ms) / 1000;
    const std::uint32_t bytes = samples * 2;
    std::ofstream f(path, std::ios::binary);
    // Writes the bytes as they lie in memory, which gives the little-endian order of WAV on a
    // little-endian host.
    const auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the samples,
    // so 88236 for 2000 ms.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets_ = test::freshDir("audio");
        // Two seconds is long enough for a test to find its sound still playing when it checks.
        writeWav(assets_ / "sfx/stab.wav", 2000);
        writeWav(assets_ / "music/menu.ogg", 2000);  // a WAV under another name still decodes
        writeWav(assets_ / "sfx/exact.mp3", 2000);
        // SDL picks its drivers when it starts, so this has to come before the session is made.
        test::useHeadlessDrivers();
        session_ = std::make_unique<SdlSession>(log_, false, true);
        device_ = std::make_unique<SdlAudioDevice>(assets_, log_);
        ASSERT_TRUE(device_->open()) << "the dummy audio driver should open (SDL_AUDIODRIVER=dummy)";
    }
    void TearDown() override {
        device_.reset();
        session_.reset();
    }
    int load(const std::string& path) {
        const auto h = device_->load(path, false);
        EXPECT_TRUE(h) << path;
        // EXPECT doesn't end the test, so a failed load goes on with handle 0.
        return h.value_or(0);
    }

    Log log_;
    std::filesystem::path assets_;
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<SdlAudioDevice> device_;
};

TEST_F(SdlAudioDeviceTest, AMissingFileIsTriedAsWavThenOgg) {
    struct Case {
        const char* asked;
        const char* found;  // "" when nothing loads
    };
    for (const Case c : {Case{"sfx/exact.mp3", "sfx/exact.mp3"}, Case{"sfx/stab.mp3", "sfx/stab.wav"},
                         Case{"sfx/stab.caf", "sfx/stab.wav"}, Case{"music/menu.mp3", "music/menu.ogg"},
                         Case{"sfx/none.mp3", ""}, Case{"../audio/sfx/stab.wav", ""},
                         Case{"/etc/passwd", ""}}) {
        // Joining assets_ with an absolute path would give that absolute path, so the last case
        // also shows that resolve() does more than join.
        EXPECT_EQ(device_->resolve(c.asked), *c.found ? assets_ / c.found : std::filesystem::path{}) << c.asked;
        EXPECT_EQ(device_->load(c.asked, true).has_value(), *c.found != 0) << c.asked;
    }
}

TEST_F(SdlAudioDeviceTest, ChannelKPlaysOnMixerChannelKMinusOne) {
    const int h = load("sfx/stab.mp3");
    for (int ch : {1, 17, 32, 0, 33}) device_->play(ch, h, 1);
    std::vector<int> playing;
    for (int m = 0; m < 32; ++m)
        if (Mix_Playing(m)) playing.push_back(m);
    EXPECT_EQ(playing, (std::vector<int>{0, 16, 31})) << "channels 0 and 33 are refused";
}

TEST_F(SdlAudioDeviceTest, OnlyPlaysThatEndedByThemselvesAreReportedOnce) {
    const int h = load("sfx/stab.wav");
    device_->play(3, h, 1);
    device_->play(4, h, 0);
    device_->play(5, h, 2);
    EXPECT_TRUE(device_->pollFinished().empty());
    // The mixer ending a channel on its own runs the same callback as halting it behind our back.
    Mix_HaltChannel(2);
    // This silences a mixer channel just as the halt above does, so the device has to tell its own
    // stop from an ending it did not ask for.
    device_->stop(4);  // asked for: not an ending to report
    EXPECT_EQ(device_->pollFinished(), std::vector<int>{3});
    EXPECT_TRUE(device_->pollFinished().empty());
    // A replay of the channel starts a fresh report.
    device_->play(3, h, 1);
    EXPECT_TRUE(device_->pollFinished().empty());
    Mix_HaltChannel(2);
    Mix_HaltChannel(4);
    // Mixer channels 2 and 4 are device channels 3 and 5; 5 has been playing since the first
    // round.
    EXPECT_EQ(device_->pollFinished(), (std::vector<int>{3, 5}));
}

TEST_F(SdlAudioDeviceTest, VolumeIsPerChannelAndHoldsAcrossPlays) {
    const int h = load("sfx/stab.wav");
    device_->setVolume(6, 0.5);
    device_->setVolume(7, 2.0);
    device_->setVolume(8, -1);
    device_->play(6, h, 1);
    device_->stop(6);
    device_->play(6, h, 1);
    // A volume of -1 only queries the mixer. 0.5 of its maximum of 128 is 64, while 2.0 and -1 are
    // clamped to the two ends.
    EXPECT_EQ(Mix_Volume(5, -1), 64);
    EXPECT_EQ(Mix_Volume(6, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(7, -1), 0);
}

TEST_F(SdlAudioDeviceTest, ASuspendHoldsTheMixAndKeepsTheGamesOwnPauses) {
    const int h = load("sfx/stab.wav");
    device_->play(1, h, 0);
    device_->play(2, h, 0);
    device_->pause(2);  // the game's pause
    device_->setSuspended(true);
    EXPECT_EQ(Mix_Paused(0), 1);
    // The mixer's flag reads the same for both kinds of pause, so it can't show which channels
    // should stay paused later.
    EXPECT_EQ(Mix_Paused(1), 1);
    device_->play(3, h, 0);  // started during the suspend: held too
    EXPECT_EQ(Mix_Paused(2), 1);
    device_->setSuspended(false);
    EXPECT_EQ(Mix_Paused(0), 0);
    EXPECT_EQ(Mix_Paused(1), 1) << "paused by the game, so still paused";
    EXPECT_EQ(Mix_Paused(2), 0);
    device_->resume(2);
    EXPECT_EQ(Mix_Paused(1), 0);
}

TEST_F(SdlAudioDeviceTest, ReleasingASoundStopsItsChannelsWithoutReportingAnEnd) {
    const int h = load("sfx/stab.wav");
    const int other = load("music/menu.ogg");
    device_->play(9, h, 0);
    device_->play(10, other, 0);
    device_->release(h);
    EXPECT_EQ(Mix_Playing(8), 0);
    EXPECT_EQ(Mix_Playing(9), 1);
    EXPECT_TRUE(device_->pollFinished().empty());
    device_->release(h);  // twice is harmless
    device_->play(11, h, 1);
    EXPECT_EQ(Mix_Playing(10), 0) << "a released handle plays nothing";
}

TEST(SdlAudioDeviceWithoutSound, EveryCallIsAQuietNoOp) {
    Log log;
    // The last argument is false here and true in the fixture; with it false, open() is expected
    // to fail.
    SdlSession session(log, false, false);
    SdlAudioDevice device(test::freshDir("nosound"), log);
    EXPECT_FALSE(device.open());
    EXPECT_FALSE(device.load("sfx/stab.wav", false));
    device.play(1, 1, 1);
    device.setVolume(1, 0.5);
    device.setSuspended(true);
    EXPECT_TRUE(device.pollFinished().empty());
    EXPECT_TRUE(log.contains("sounds are silent"));
}

}  // namespace
}  // namespace engine::sdl
