#pragma once
// A run's fixture with the award pop-ups in reach: the pop-up on screen and
// its picture, a close tap once it listens, the music channel's level and
// the floor's resumes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Audio.h"
#include "game/RunFixture.h"
#include "shell/AchievementsController.h"
#include "shell/OptionsController.h"

namespace zandrel::testing {

inline constexpr double kPopupEntranceMs = 1200;
inline constexpr double kPopupExitMs = 800;

class AwardTest : public RunTest {
public:
    AchievementsController& awards() { return game().achievementsController(); }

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
    bool popupListening() { return h.live("AchievementsController").listeners > 0; }

    // Waits for the pop-up to listen, then taps its main close area.
    void closePopup() {
        ASSERT_TRUE(h.runUntil([&] { return popupListening(); }, 30 * 3)) << "no pop-up takes taps";
        h.tap(160, 215);
    }
    // Closes the pop-up and waits for the end of its exit.
    void closePopupAndWait() {
        const auto image = awardImage();
        closePopup();
        ASSERT_TRUE(h.runUntil([&] { return !image.exists(); }, 30 * 2)) << "the pop-up never left";
    }

    double music() { return h.rt().audio().volume(OptionsController::kMusicChannel); }
    double playerMusic() { return record().MUSIC_VOL / game().constants().MAX_VOLUME; }
    bool awardHeld() { return run().floorHold().held(FloorHold::Reason::Award); }
};

}  // namespace zandrel::testing
