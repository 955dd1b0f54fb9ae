#pragma once
// The award pop-ups in reach of a run's fixture or a menu road's: the pop-up
// on screen, its layers and its picture, taps released at a moment of its
// entrance, a close tap once it listens, the music channel's level and the
// floor's award hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The pop-up's back layer (dimmer and close areas) and front layer.
    engine::Handle<engine::Group> popupBack() { return this->h.find("awardPopupBack").template as<engine::Group>(); }
    engine::Handle<engine::Group> popupFront() { return this->h.find("awardPopupFront").template as<engine::Group>(); }
    // The names of what the front layer shows, bottom first.
    std::vector<std::string> frontContent() {
        std::vector<std::string> out;
        auto front = popupFront();
        for (int i = 1; i <= front->numChildren(); ++i) out.push_back(front->child(i)->name);
        return out;
    }
    std::string picture() { return popupShown() ? awardImage()->path : ""; }
    // The pop-up's close areas and share button listen.
    bool popupListening() { return this->h.live("AchievementsController").listeners > 0; }

    // A tap whose finger lifts after the last frame shown at or before `ms`
    // after `from`: like a player's, its release reaches the game in the
    // next frame's input.
    void tapReleasedAt(double from, double ms, double x, double y) {
        while (this->h.now() + 2 * kFrameMs <= from + ms + 1e-6) this->h.advanceFrames(1);
        this->h.touch("began", x, y);
        this->h.advanceFrames(1);
        this->h.touch("ended", x, y);
        this->h.advanceFrames(1);
    }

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
