#pragma once
// The award pop-ups: the kill plaque, the clan trophy, the easter egg and the
// unlocked character, each a dimmed screen with the award rays turning behind
// its picture, its name plate, the share button and the continue sign. The
// module builds a pop-up, pops it in and, once the award service has closed
// it, shrinks and fades it out; at the end of the exit the pop-up goes, every
// particle effect with it, and the award's sequence takes its next step with
// the music back at the player's volume. One pop-up exists at a time.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Scope.h"
#include "shell/AwardPopup.h"

namespace zandrel {

class Game;

class TrophyDisplayController {
public:
    explicit TrophyDisplayController(Game& game);

    // Plaque level 1 to 5.
    AwardPopup showKillCertificate(int level);
    void animKillCertPopout(engine::Handle<engine::Image> cert);
    void animKillCertOut(engine::Handle<engine::Image> cert);
    // Trophy level 1 to 3 of a clan with trophy pictures (CHAR_NAME1 to 6).
    AwardPopup showClanKillsTrophy(int level, std::string_view clan);
    void animClanKillsTrophyPopout(engine::Handle<engine::Image> trophy);
    void animClanKillsTrophyOut(engine::Handle<engine::Image> trophy);
    // Egg 1 to 3; kind is "egg1", "egg2" or "egg3".
    AwardPopup showEasterEgg(int egg);
    void animEasterEggPopout(engine::Handle<engine::Image> egg, std::string_view kind);
    void animEasterEggOut(engine::Handle<engine::Image> egg, std::string_view kind);
    // The character's select-screen picture.
    AwardPopup showUnlockChar(const std::string& picture);
    void animUnlockCharPopout(engine::Handle<engine::Image> character);
    void animUnlockCharOut(engine::Handle<engine::Image> character);

private:
    // What a pop-up shows besides its picture: the plate and the name on it
    // (both empty for the unlocked character).
    struct Plate {
        std::string picture;
        std::string name;
    };

    AwardPopup build(const std::string& picture, double w, double h, engine::Handle<engine::Image> AwardPopup::*field,
                     const Plate& plate);
    void entrance(engine::Handle<engine::Image> image, std::function<void()> setup);
    void exit(engine::Handle<engine::Image> image, std::function<void()> next);
    void removePopup();

    Game& game_;
    engine::Scope scope_;
    engine::Handle<engine::Group> back_;
    engine::Handle<engine::Group> front_;
};

}  // namespace zandrel
