#pragma once
// The player record and its file "data.txt" in the documents directory.
// Saves are atomic (a temporary renamed over the file), so a failed or
// interrupted save keeps the last good file. A file that exists but cannot
// be read is never replaced: it is set aside under the first free name of
// "data.txt.bad", "data.txt.bad.1", ..., and if even that fails, nothing in
// this run writes "data.txt".
#include <optional>
#include <string>
#include <vector>

#include "shell/PlayerData.h"

namespace zandrel {

class Game;

class LoadDataController {
public:
    static constexpr const char* kFileName = "data.txt";
    static constexpr const char* kSetAsideName = "data.txt.bad";
    // Set-aside files beyond the first; with all of them taken the file stays.
    static constexpr int kMaxSetAsides = 999;

    struct Player {
        std::optional<PlayerData> DATA;  // set by loadDataFile
    };

    explicit LoadDataController(Game& game);

    // The one record of the program. Read before loadDataFile it is a record
    // of defaults, which is never saved.
    Player PLAYER;
    PlayerData& data();

    // Builds the record from the defaults and loads the file over it; a
    // missing file is created from the defaults.
    void loadDataFile();
    // Rewrites the whole file from the record; false (logged) when the file
    // keeps what it held. The record is never changed by a save.
    bool saveData();
    // A record of the defaults.
    PlayerData setDefaultData() const;

    bool loaded() const { return loaded_; }
    // True when an unreadable file could not be set aside.
    bool savesBlocked() const { return savesBlocked_; }

private:
    double maxVolume() const;
    std::optional<std::string> freeSetAsideName() const;
    bool write(const PlayerData& data);

    Game& game_;
    bool loaded_ = false;
    bool savesBlocked_ = false;
};

}  // namespace zandrel
