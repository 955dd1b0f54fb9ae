#pragma once
// The award pop-ups in reach of a run's fixture or a menu road's: the pop-up
// on screen and its picture, a close tap once it listens, the music
// channel's level and the floor's award hold.
#include <gtest/gtest.h>

#include <string>

#include "engine/Audio.h"
#include "framing/SelectFixture.h"
#include "game/RunFixture.h"
#include "shell/AchievementsController.h"
#include "shell/OptionsController.h"

namespace zandrel::testing {

inline constexpr double kPopupEntranceMs = 1200;
inline constexpr double kPopupExitMs = 800;

template <class Base>
class WithAwards : public Base {
public:
    AchievementsController& awards() { return this->game().achievementsController(); }

    // The picture of the pop-up last built; it exists while that pop-up does.
    engine::Handle<engine::Image> awardImage() {
        const auto& popup = awards().returnAwardPopup();
        if (!popup) return {};
        for (auto image : {popup->cert, popup->trophy, popup->egg, popup->character})
            if (!image.isNull()) return image;
        return {};
    }
    bool popupShown() { return awardImage().exists(); }
    std::string picture() { return popupShown() ? awardImage()->path : ""; }
    // The pop-up's close areas and share button listen.
    bool popupListening() { return this->h.live("AchievementsController").listeners > 0; }

    // Waits for the pop-up to listen, then taps its main close area.
    void closePopup() {
        ASSERT_TRUE(this->h.runUntil([&] { return popupListening(); }, 30 * 3)) << "no pop-up takes taps";
        this->h.tap(160, 215);
    }
    // Closes the pop-up and waits for the end of its exit.
    void closePopupAndWait() {
        const auto image = awardImage();
        closePopup();
        ASSERT_TRUE(this->h.runUntil([&] { return !image.exists(); }, 30 * 2)) << "the pop-up never left";
    }

    double music() { return this->h.rt().audio().volume(OptionsController::kMusicChannel); }
    double playerMusic() { return this->record().MUSIC_VOL / this->game().constants().MAX_VOLUME; }
    bool awardHeld() { return this->game().gameController().floorHold().held(FloorHold::Reason::Award); }
};

using AwardTest = WithAwards<RunTest>;

}  // namespace zandrel::testing
