/*
 * Loads the player record from its file, hands it out and writes it back as a whole. loadDataFile
 * has to come first: it fills PLAYER.DATA and raises loaded_, without which saveData refuses. A
 * second flag, savesBlocked_, stops saves for the rest of the run when an unreadable file could
 * not be moved away.
 */
#include "shell/LoadDataController.h"

#include "engine/Files.h"
#include "shell/Game.h"
#include "shell/PlayerDataLines.h"

namespace zandrel {

LoadDataController::LoadDataController(Game& game) : game_(game) {}

double LoadDataController::maxVolume() const { return game_.constants().MAX_VOLUME; }

PlayerData LoadDataController::setDefaultData() const { return defaultPlayerData(maxVolume()); }

PlayerData& LoadDataController::data() {
    // Gives an early reader a valid reference. loaded_ stays false, so these defaults cannot be
    // saved, and loadDataFile later replaces them.
    if (!PLAYER.DATA) {
        game_.rt().log().line("loadData: record read before loadDataFile");
        PLAYER.DATA = setDefaultData();
    }
    return *PLAYER.DATA;
}

void LoadDataController::loadDataFile() {
    engine::Files& files = game_.rt().files();
    const engine::ReadResult file = files.readLines(kFileName);
    // Set before the switch so that the record exists on every path, the unreadable one included,
    // where no case assigns it.
    PLAYER.DATA = setDefaultData();
    loaded_ = true;

    switch (file.status) {
        case engine::ReadStatus::Ok:
            PLAYER.DATA = readDataFile(file.lines, maxVolume());
            break;
        case engine::ReadStatus::Missing:
            write(*PLAYER.DATA);
            break;
        case engine::ReadStatus::Unreadable: {
            // Keep what may be the player's progress; the next save starts afresh.
            const std::optional<std::string> aside = freeSetAsideName();
            // With no free name the rename is not tried; both failures end in the same block on
            // saves.
            if (aside && files.rename(kFileName, *aside)) {
                game_.rt().log().line("loadData: unreadable data.txt set aside as " + *aside);
            } else {
                savesBlocked_ = true;
                game_.rt().log().line("loadData: unreadable data.txt kept; no saves in this run");
            }
            break;
        }
    }
}

// An earlier start may have set a file aside already: each one keeps its
// own name, "data.txt.bad", then "data.txt.bad.1", "data.txt.bad.2", ...
std::optional<std::string> LoadDataController::freeSetAsideName() const {
    const engine::Files& files = game_.rt().files();
    if (!files.exists(kSetAsideName)) return kSetAsideName;
    // With "data.txt.bad" and "data.txt.bad.1" present, n = 2 gives the first free name. When the
    // numbers run out, the empty result makes the caller block saves.
    for (int n = 1; n <= kMaxSetAsides; ++n) {
        std::string name = std::string(kSetAsideName) + "." + std::to_string(n);
        if (!files.exists(name)) return name;
    }
    return std::nullopt;
}

bool LoadDataController::saveData() {
    if (!loaded_) {
        game_.rt().log().line("loadData: save before loadDataFile skipped");
        return false;
    }
    if (savesBlocked_) {
        game_.rt().log().line("loadData: save skipped, data.txt is kept as found");
        return false;
    }
    // loaded_ is raised only after DATA was filled, so the record is present here.
    return write(*PLAYER.DATA);
}

bool LoadDataController::write(const PlayerData& record) {
    if (game_.rt().files().writeWhole(kFileName, dataFileText(record, maxVolume()))) return true;
    game_.rt().log().line("loadData: save failed, data.txt keeps the last save");
    return false;
}

}  // namespace zandrel
