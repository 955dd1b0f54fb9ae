/*
 * Turns the player record into the save file's lines and back. A line's position alone tells what
 * it holds, so the writers and the numbered cases in readDataLine must keep the same order.
 * Reading starts from the defaults and lets each line overwrite its own fields, so a line that
 * fails to match costs only what it holds. Writing clamps the volumes and cleans the title without
 * changing the record.
 */
#include "shell/PlayerDataLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "shell/SaveFileFormat.h"

namespace zandrel {

namespace fmt = save_format;

namespace {

// The upper bound for counts that have no smaller range of their own.
constexpr std::int64_t kAnyWhole = fmt::kWholeLimit;
// Must stay the sum of kModeStages, here 21: writeDataLines writes that many stars to a line, and
// readStarLine refuses a line that does not match this number.
constexpr std::size_t kStarsPerLine = 4 + 5 + 6 + 6;

// A loaded value replaces the field only when it lies in lo..hi.
void take(std::int64_t& field, std::int64_t value, std::int64_t lo, std::int64_t hi) {
    // A value out of range is refused, not clamped: a KILLTROPHY of 7 leaves the field as it was.
    if (value >= lo && value <= hi) field = value;
}

void takeClans(ClanRecord& record, const std::vector<std::int64_t>& values, std::size_t first, std::int64_t hi) {
    // The values must reach at least first + 7 entries. The trophy line passes first 1, because
    // its entry 0 is KILLTROPHY.
    for (std::size_t clan = 0; clan < kClanKeys.size(); ++clan) take(record.at(clan), values[first + clan], 0, hi);
}

double clampedVolume(double volume, double maxVolume) {
    // Tested first because std::clamp would hand NaN straight back. An infinite volume needs no
    // such test and becomes maxVolume or 0.
    if (std::isnan(volume)) return 0;
    return std::clamp(volume, 0.0, maxVolume);
}

std::vector<std::string> clanFields(const ClanRecord& record) {
    std::vector<std::string> fields;
    // The same clan order as in takeClans, so each number returns to the clan it came from.
    for (std::size_t clan = 0; clan < kClanKeys.size(); ++clan) fields.push_back(fmt::wholeText(record.at(clan)));
    return fields;
}

std::string joined(const std::vector<std::string>& fields) { return fmt::joinFields(fields); }

// A line feed or carriage return inside the title would split its line, and
// a line longer than the reader takes would lose the trophies beside it. A
// loaded title is held in this form too, so that it reads back as it was.
std::string titleForFile(std::string_view title) {
    // Counted in bytes; a shorter title stays whole, since substr stops at its end.
    constexpr std::size_t kMaxTitleLength = 1024;
    std::string text(title.substr(0, kMaxTitleLength));
    // One blank for each break, so the length stays within the limit.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

// A loaded volume is held at the precision the file is written with, so
// that the record reads back as it was loaded.
void readVolumes(PlayerData& data, std::string_view line, double maxVolume) {
    // Both volumes must match, or neither is taken.
    if (const auto v = fmt::matchDecimalNumbers(line, 2)) {
        data.MUSIC_VOL = fmt::asWritten(clampedVolume((*v)[0], maxVolume));
        data.SOUND_VOL = fmt::asWritten(clampedVolume((*v)[1], maxVolume));
    }
}

void readCounters(PlayerData& data, std::string_view line) {
    // The fourteen numbers stand in the order of the first line in writeDataLines. A line that
    // does not match changes nothing, while a single number out of range loses only its own field.
    const auto v = fmt::matchWholeNumbers(line, 14);
    if (!v) return;
    take(data.HIGHSCORE, (*v)[0], 0, kAnyWhole);
    take(data.STABS, (*v)[1], 0, kAnyWhole);
    take(data.MISSES, (*v)[2], 0, kAnyWhole);
    // The one field here that starts at 1, so a 0 in the file is refused.
    take(data.FLAGTUT, (*v)[3], 1, 3);
    take(data.FLAGTUTSTAMINA, (*v)[4], 0, 1);
    take(data.FLAGTUTSTABFRONT, (*v)[5], 0, 1);
    take(data.FLAGTUTDONE, (*v)[6], 0, 1);
    take(data.FLAGTUTCOMBOSKILL, (*v)[7], 0, 1);
    take(data.TUTSTATE, (*v)[8], 0, 1);
    take(data.VIBRATION, (*v)[9], 0, 1);
    take(data.APP_REVIEWED, (*v)[10], 0, 2);
    take(data.APP_OPENED, (*v)[11], 0, kAnyWhole);
    take(data.STORY_READ, (*v)[12], 0, 1);
    take(data.GONG_HIT, (*v)[13], 0, 1);
}

void readClanLine(ClanRecord& record, std::string_view line, std::int64_t hi) {
    // hi is 1 for the two flag lines and kAnyWhole for the kill counts.
    if (const auto v = fmt::matchWholeNumbers(line, kClanKeys.size())) takeClans(record, *v, 0, hi);
}

void readBossTutorials(BossTutorialFlags& flags, std::string_view line) {
    const auto v = fmt::matchWholeNumbers(line, 9);
    if (!v) return;
    // Must list the flags in the order in which writeDataLines puts them out, as only the position
    // ties a number to its flag.
    std::int64_t* fields[] = {&flags.BONUS,     &flags.OLDBIRD,   &flags.SHADOW,
                              &flags.TWOFACE,   &flags.PRETENDER, &flags.BIMBO,
                              &flags.HYPOCRITE, &flags.INFECTED,  &flags.LASTBOSS};
    for (std::size_t i = 0; i < 9; ++i) take(*fields[i], (*v)[i], 0, 1);
}

void readTrophies(PlayerData& data, std::string_view line) {
    // Twelve numbers follow the title: one kill trophy, seven clan trophies, one boss trophy and
    // three eggs.
    const auto m = fmt::matchTitledNumbers(line, 12);
    if (!m) return;
    const auto& v = m->numbers;
    data.TITLE = titleForFile(m->title);
    take(data.KILLTROPHY, v[0], 0, 5);
    // Uses v[1] to v[7], so the boss trophy comes next at v[8].
    takeClans(data.CLANKILLTROPHY, v, 1, 3);
    take(data.BOSSKILLTROPHY, v[8], 0, kAnyWhole);
    take(data.EASTEREGG.EGG1, v[9], 0, 1);
    take(data.EASTEREGG.EGG2, v[10], 0, 1);
    take(data.EASTEREGG.EGG3, v[11], 0, 1);
}

}  // namespace

// Kept apart from writeDataLines because the volumes may hold fractions and need maxVolume for
// their clamp.
std::string writeVolumeLine(const PlayerData& data, double maxVolume) {
    return fmt::decimalText(clampedVolume(data.MUSIC_VOL, maxVolume)) + std::string(fmt::kSeparator) +
           fmt::decimalText(clampedVolume(data.SOUND_VOL, maxVolume));
}

std::vector<std::string> writeDataLines(const PlayerData& data) {
    using fmt::wholeText;
    std::vector<std::string> lines;
    lines.push_back(joined({wholeText(data.HIGHSCORE), wholeText(data.STABS), wholeText(data.MISSES),
                            wholeText(data.FLAGTUT), wholeText(data.FLAGTUTSTAMINA), wholeText(data.FLAGTUTSTABFRONT),
                            wholeText(data.FLAGTUTDONE), wholeText(data.FLAGTUTCOMBOSKILL), wholeText(data.TUTSTATE),
                            wholeText(data.VIBRATION), wholeText(data.APP_REVIEWED), wholeText(data.APP_OPENED),
                            wholeText(data.STORY_READ), wholeText(data.GONG_HIT)}));
    lines.push_back(joined(clanFields(data.CHARLOCKSTATE)));
    lines.push_back(joined(clanFields(data.FLAGCLANTUT)));
    const BossTutorialFlags& b = data.FLAGBOSSTUT;
    lines.push_back(joined({wholeText(b.BONUS), wholeText(b.OLDBIRD), wholeText(b.SHADOW), wholeText(b.TWOFACE),
                            wholeText(b.PRETENDER), wholeText(b.BIMBO), wholeText(b.HYPOCRITE), wholeText(b.INFECTED),
                            wholeText(b.LASTBOSS)}));
    lines.push_back(joined(clanFields(data.CLANKILLS)));

    std::vector<std::string> trophies{titleForFile(data.TITLE), wholeText(data.KILLTROPHY)};
    // The temporary vector lives until the loop ends, so its strings can be moved out.
    for (std::string& f : clanFields(data.CLANKILLTROPHY)) trophies.push_back(std::move(f));
    for (std::int64_t v : {data.BOSSKILLTROPHY, data.EASTEREGG.EGG1, data.EASTEREGG.EGG2, data.EASTEREGG.EGG3})
        trophies.push_back(wholeText(v));
    lines.push_back(joined(trophies));

    for (std::size_t clan = 0; clan < kClanKeys.size(); ++clan) {
        std::vector<std::string> stars;
        // Only the stages a mode has are written: four for easy, five for normal, six each for
        // hard and insane.
        for (std::size_t mode = 0; mode < kModeKeys.size(); ++mode)
            for (int s = 1; s <= kModeStages[mode]; ++s)
                stars.push_back(wholeText(data.STARAWARDS.of(clan, mode).stage(s)));
        lines.push_back(joined(stars));
    }
    return lines;
}

std::string dataFileText(const PlayerData& data, double maxVolume) {
    // The last line ends in a line feed as well.
    std::string text = writeVolumeLine(data, maxVolume) + "\n";
    for (const std::string& line : writeDataLines(data)) text += line + "\n";
    return text;
}

void readStarLine(PlayerData& data, std::size_t clan, std::string_view line) {
    const auto v = fmt::matchWholeNumbers(line, kStarsPerLine);
    if (!v) return;
    // Runs on across the modes: easy takes entries 0 to 3, normal 4 to 8, hard 9 to 14 and insane
    // 15 to 20.
    std::size_t i = 0;
    for (std::size_t mode = 0; mode < kModeKeys.size(); ++mode)
        for (int s = 1; s <= kModeStages[mode]; ++s) take(data.STARAWARDS.of(clan, mode).stage(s), (*v)[i++], 0, 3);
}

PlayerData readDataFile(const std::vector<std::string>& lines, double maxVolume) {
    // Fields whose lines are absent keep these values, so an empty file gives the plain defaults.
    PlayerData record = defaultPlayerData(maxVolume);
    // Counts from 1, as the cases of readDataLine do.
    int counter = 1;
    for (const std::string& line : lines) {
        readDataLine(record, counter, line, maxVolume);
        counter = std::min(counter + 1, kDataLineCount);
    }
    // Character select opens on the first character, so it is always playable.
    record.CHARLOCKSTATE.SHADOW = 1;
    return record;
}

// The counter alone picks the reader; one outside the known lines leaves the record as it is.
void readDataLine(PlayerData& data, int counter, std::string_view line, double maxVolume) {
    switch (counter) {
        case 1: readVolumes(data, line, maxVolume); break;
        case 2: readCounters(data, line); break;
        case 3: readClanLine(data.CHARLOCKSTATE, line, 1); break;
        case 4: readClanLine(data.FLAGCLANTUT, line, 1); break;
        case 5: readBossTutorials(data.FLAGBOSSTUT, line); break;
        case 6: readClanLine(data.CLANKILLS, line, kAnyWhole); break;
        case 7: readTrophies(data, line); break;
        default:
            // Counter 8 is clan 0, OLDBIRD, and 14 is clan 6, INFECTED. The lower bound keeps
            // counter - 8 from going negative and wrapping to a huge index in the cast.
            if (counter >= 8 && counter <= kDataLineCount)
                readStarLine(data, static_cast<std::size_t>(counter - 8), line);
            break;
    }
}

}  // namespace zandrel
