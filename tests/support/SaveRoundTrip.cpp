/*
 * Puts arbitrary bytes through load, write, load and write again, then checks the results from
 * coarse to fine: line count, text, record. The first failed check supplies the message. The input
 * is never compared with the output, so damaged bytes pass if the record they load as survives.
 */
#include "support/SaveRoundTrip.h"

#include <vector>

#include "engine/Files.h"
#include "shell/PlayerData.h"
#include "shell/PlayerDataLines.h"

namespace zandrel::testing {

namespace {

// The game's volume scale (MAX_VOLUME); the round trip holds for any scale.
constexpr double kMaxVolume = 200;

std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string left = i < a.size() ? a[i] : "(none)";
        const std::string right = i < b.size() ? b[i] : "(none)";
        if (left != right) return "line " + std::to_string(i + 1) + ": \"" + left + "\" then \"" + right + "\"";
    }
    return "";
}

}  // namespace

std::string saveRoundTripFault(std::string_view bytes) {
    const PlayerData loaded = readDataFile(engine::splitLines(bytes), kMaxVolume);
    const std::string written = dataFileText(loaded, kMaxVolume);
    const std::vector<std::string> lines = engine::splitLines(written);
    if (lines.size() != static_cast<std::size_t>(kDataLineCount))
        return "the written file has " + std::to_string(lines.size()) + " lines";

    const PlayerData reread = readDataFile(lines, kMaxVolume);
    const std::string rewritten = dataFileText(reread, kMaxVolume);
    if (rewritten != written) return "written twice, the file changed: " + firstDifference(lines, engine::splitLines(rewritten));
    // Both texts are equal by now, so a mismatch here lies in something the written text does not
    // show.
    if (!(reread == loaded)) {
        if (reread.TITLE != loaded.TITLE) return "the title \"" + loaded.TITLE + "\" read back as \"" + reread.TITLE + "\"";
        if (reread.MUSIC_VOL != loaded.MUSIC_VOL || reread.SOUND_VOL != loaded.SOUND_VOL)
            return "the volumes changed on the way: " + lines[0];
        return "the record read back differs from the one written";
    }
    return "";
}

}  // namespace zandrel::testing
