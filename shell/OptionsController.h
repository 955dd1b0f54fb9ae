#pragma once
// The one owner of every sound of the game and the logic of the options
// page. Channel 1 carries the music (one looping stream at a time), channel
// 2 the win and lose jingles; effects take any other free channel. Effect
// sounds are loaded per screen family (menu, in-game, plus a boss set during
// a boss fight) and played by one cue operation per sound event, at the
// player's effects volume.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scope.h"
#include "shell/OptionsView.h"
#include "shell/SoundFamilies.h"
#include "shell/SoundTable.h"

namespace zandrel {

class Game;
struct PlayerData;

class OptionsController {
public:
    static constexpr int kMusicChannel = 1;
    static constexpr int kJingleChannel = 2;

    // Reserves the music and jingle channels; loads nothing.
    explicit OptionsController(Game& game);
    ~OptionsController();
    OptionsController(const OptionsController&) = delete;
    OptionsController& operator=(const OptionsController&) = delete;

    // Set-up and volume.
    void setAudioFormat(const std::string& ext);
    // The channel's volume := MUSIC_VOL (resp. SOUND_VOL) / MAX_VOLUME; no channel, no action.
    void setMusicVol(std::optional<int> channel);
    void setSoundVol(std::optional<int> channel);
    // With restore, the music channel goes back to the player's music volume;
    // otherwise it takes the level only when that is below the player's volume.
    void softenInGameMusic(std::optional<double> level, bool restore = false);

    // Music and jingles.
    void playMenuBGMusic();
    void removeMenuBGMusic();
    void inGameBGMusic();
    void restartInGameMusic();
    void inGameBossBGMusic();
    void removeInGameMusic();
    void playGameWinMusic();
    void playGameLoseMusic();
    void removeGameWinMusic();
    void removeGameLoseMusic();
    void changeGameToMenuMusicSFX();

    // Sound families and the boss set.
    void loadMainMenuSFX();
    void removeMainMenuSFX();
    void loadInGameSFX();
    // Also releases a boss set still held by a fight that never finished.
    void removeInGameSFX();
    void loadBossSFX(std::string_view bossType);
    void removeBossSFX();
    void stopBossSFX();
    void pauseBossSFX();
    void resumeBossSFX();

    // Cues heard in both families.
    void playSubMenuSFX();
    void playSubMenuBtnSFX();
    void playDropMenuSFX();
    void playMenuGongSFX();
    void playUnlockAchievementSFX();
    // Menu cues.
    void playTabsBtnSFX();
    void playPaperBtnSFX();
    void playPageFlipSFX();
    void playSwitchClickSFX();
    void playBackBtnSFX();
    void playCharMoveTickSFX();
    void playCharKungFuSFX(std::string_view character);
    // In-game cues.
    void playStabsSFX(std::string_view kind);
    void playPopSFX();
    void playSwipeSFX();
    void playGameGongSFX();
    void playSkillSFX(std::string_view kind);
    void playIceWallSFX(std::string_view kind);
    void playLiftSFX(std::string_view kind);
    void playGlassBreakSFX();
    void playFlashTransitSFX();
    void playBossSFX(std::string_view kind);
    void playBossDeathSFX(std::string_view bossType);
    void playStarExplodeSFX();
    void playStarAwardSFX(int n);
    // Exactly false plays the tick; anything else, also no argument, the end sound.
    void playPtsCountSFX(std::optional<bool> isEnd = std::nullopt);
    void playLightsOnOffSFX();
    void playGameOverSFX();
    // Boss set cues.
    void playOldBirdBossSFX();
    void playShadowBossSFX(std::string_view kind);
    void playTwoFaceBossSFX(std::string_view kind);
    void playBimboBossSFX(std::string_view kind);

    // Options page.
    void optionsScreen();
    void setupOptionsScreen();
    void removeOptionsListeners();
    const std::optional<OptionsView>& optionsView() const { return view_; }

private:
    enum class Slider { Music, Sound };
    struct BossLoop {
        int channel = 0;
        engine::SoundId sound;
    };

    PlayerData& data();
    double level(double volume) const;
    void playEffect(std::optional<std::string_view> path);
    void playLoop(std::string_view path);
    void playBossEffect(const std::optional<BossEffect>& effect);
    // Every channel stops, and with them every boss loop.
    void stopEveryChannel();
    // Drops the loops whose channel no longer plays their sound.
    void pruneBossLoops();
    engine::SoundId loadStream(std::string_view path);
    void release(engine::SoundId& stream);
    void playJingle(std::string_view path);
    void playFloorMusic(std::string_view path);

    engine::Result onKnobTouch(Slider slider);
    engine::Result onPageTouch(const engine::TouchEvent& e);
    void onScreenTouch(const engine::TouchEvent& e);
    void moveSlider(engine::Handle<engine::Image> bar, engine::Handle<engine::Image> knob, double finger);
    engine::Result onTutorialTap(bool on);
    engine::Result onVibrationTap(bool on);
    void setTutorialFlags(bool pending);

    Game& game_;
    engine::Scope scope_;
    std::string ext_;
    engine::SoundId menuMusic_;
    engine::SoundId floorMusic_;  // the floor or the boss music
    engine::SoundId jingle_;
    SoundTable sounds_;
    std::string bossType_;  // of the boss set held, empty when none
    std::vector<BossLoop> bossLoops_;

    std::optional<OptionsView> view_;
    std::optional<Slider> selected_;
    bool armed_ = false;
};

}  // namespace zandrel
