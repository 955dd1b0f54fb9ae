#pragma once
// The cheat switches the round reads (start at a chosen floor, no stamina
// drain, no damage, ten kills per stab), the cheat-active flag, and the
// hidden editor overlay that sets them, resets the player record and
// unlocks the playable characters. The editor opens after exact tap counts
// on the credits page's two top corners; those counts are settings. The
// switches live as long as the program and are never saved.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Scope.h"
#include "shell/CheatEditorView.h"

namespace zandrel {

class Game;

struct CheatSwitches {
    int levelJump = 0;  // 0 is "NO"; else the floor a run starts at
    bool godMode = false;
    bool stopStamina = false;
    bool stabMore = false;
};

// Whether an answer of checkCheatItems switches its cheat on: anything but
// "NO" does; no answer does not.
inline bool cheatAnswerOn(const std::optional<std::string>& answer) { return answer && *answer != "NO"; }

class CheatController {
public:
    // The tap counts on the first and the second corner that open the editor.
    static constexpr const char* kAccessCount1Setting = "cheat.access_count1";
    static constexpr const char* kAccessCount2Setting = "cheat.access_count2";
    static constexpr int kAccessCount1Default = 5;
    static constexpr int kAccessCount2Default = 3;

    // Declares the two access settings.
    explicit CheatController(Game& game);

    // One more tap on the first or the second corner, then the access test.
    void addCount1();
    void addCount2();
    void startCheatEditor();

    void onJumpLvlTap(const engine::TapEvent& event);
    void onStopStaminaTap(const engine::TapEvent& event);
    void onGodModeTap(const engine::TapEvent& event);
    void onStabMoreTap(const engine::TapEvent& event);
    void onDefaultTap(const engine::TapEvent& event);
    void onCloseTap(const engine::TapEvent& event);

    // True, or nothing while the flag is unset; never false.
    std::optional<bool> returnCheatState() const;
    // "levelJumps": "NO" or the floor; "stopStamina", "godMode", "stabMore":
    // "YES" or "NO"; nothing for any other name.
    std::optional<std::string> checkCheatItems(std::string_view item) const;

    bool editorOpen() const { return editorOpen_; }
    const CheatSwitches& switches() const { return switches_; }
    const std::optional<CheatEditorView>& editorView() const { return view_; }

private:
    void checkAccess();
    int accessCount(const char* key, int fallback) const;
    // The highest floor a jump can name: the most floors any run has.
    int maxJump() const;
    void showSwitches();
    engine::Result onResetGameTouch(const engine::TouchEvent& event);
    engine::Result onUnlockCharTouch(const engine::TouchEvent& event);
    void resetGame();
    void unlockChar();

    Game& game_;
    engine::Scope scope_;
    CheatSwitches switches_;
    bool cheatActive_ = false;
    bool editorOpen_ = false;
    int count1_ = 0;
    int count2_ = 0;
    // The two access numbers, read from the settings at the first count.
    std::optional<std::pair<int, int>> access_;
    std::optional<CheatEditorView> view_;
};

}  // namespace zandrel
