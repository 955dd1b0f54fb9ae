#pragma once
// Which effect sounds each screen family loads, and which sound a cue with a
// kind, character or number plays. Paths carry no extension: the audio layer
// appends the device profile's.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zandrel {

struct Constants;

// The effect sounds loaded while the menu shows: 17.
std::span<const std::string_view> menuFamilySounds();
// The effect sounds loaded from the run start until the return to the menu: 45.
std::span<const std::string_view> inGameFamilySounds();
// A boss fight's own sounds, loaded into the same table as the in-game
// family; empty for the bosses without any and for ids that name no boss.
std::span<const std::string_view> bossSetSounds(const Constants& C, std::string_view bossType);

// The sound of a cue's argument, or none when the argument matches none of its sounds.
// "normal" stabs draw one of three cries: normalCry is 1, 2 or 3.
std::optional<std::string_view> stabSound(std::string_view kind, int normalCry);
std::optional<std::string_view> characterCrySound(const Constants& C, std::string_view character);
std::optional<std::string_view> bossDeathSound(const Constants& C, std::string_view bossType);
std::optional<std::string_view> skillSound(std::string_view kind);
std::optional<std::string_view> iceWallSound(std::string_view kind);
std::optional<std::string_view> liftSound(std::string_view kind);
std::optional<std::string_view> bossCueSound(std::string_view kind);
std::optional<std::string_view> starAwardSound(int star);

// A boss fight's own cue: its sound and whether it loops until stopped.
struct BossEffect {
    std::string_view sound;
    bool loops = false;
};
std::optional<BossEffect> shadowBossEffect(std::string_view kind);
std::optional<BossEffect> twoFaceBossEffect(std::string_view kind);
std::optional<BossEffect> bimboBossEffect(std::string_view kind);

}  // namespace zandrel
