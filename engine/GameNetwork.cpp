/*
 * Keeps achievement ids and one latest score per board in memory, reads them once at construction
 * from a tab-separated text file, and rewrites that file whole after a change. Text from callers
 * passes through field() before it is stored, so splitTabs() and the line reader get back the
 * columns that save() wrote. load() and submitScore() share remember(), which holds each board to
 * one entry. The dashboard is posted and reads the lists only when it opens. The fake stores
 * nothing but a record of its calls and whether it registered.
 */
#include "engine/GameNetwork.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

// Fields are stored tab-separated on one line each.
std::string field(std::string text) {
    // The cast keeps UTF-8 bytes from 0x80 up from looking negative and being blanked. A tab or
    // line feed left in would split the record: "a\tb" is stored as "a b".
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return text;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // With no tab left, the count is far past the end and substr() stops at the end of the
        // line. Empty columns are kept, so a score with empty text still has four parts.
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

}  // namespace

LocalGameNetwork::LocalGameNetwork(Files& files, System& system, Log& log, Poster poster)
    : files_(files), system_(system), log_(log), poster_(std::move(poster)) {
    load();
}

void LocalGameNetwork::load() {
    const ReadResult file = files_.readLines(kFileName);
    if (file.status == ReadStatus::Unreadable) {
        // Stops save() from replacing contents that were never loaded. A missing file is
        // different: it has no lines and stays writable.
        writable_ = false;
        log_.line("gamenetwork: cannot read its file; changes are kept in memory only");
        return;
    }
    for (const std::string& line : file.lines) {
        const std::vector<std::string> parts = splitTabs(line);
        if (parts.size() == 2 && parts[0] == "achievement" && !parts[1].empty()) {
            if (std::find(achievements_.begin(), achievements_.end(), parts[1]) == achievements_.end())
                achievements_.push_back(parts[1]);
        } else if (parts.size() == 4 && parts[0] == "score") {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), value);
            // The number must fill its column: "12x" or a value beyond 64 bits drops the line, and
            // the next save leaves it out of the file.
            if (error == std::errc{} && end == parts[2].data() + parts[2].size() && !parts[1].empty())
                remember({parts[1], value, parts[3]});
        }
    }
}

void LocalGameNetwork::save() {
    if (!writable_) return;
    std::string text;
    for (const auto& id : achievements_) text += "achievement\t" + id + "\n";
    for (const auto& s : scores_) text += "score\t" + s.board + "\t" + std::to_string(s.value) + "\t" + s.text + "\n";
    if (!files_.writeWhole(kFileName, text)) log_.line("gamenetwork: could not save");
}

void LocalGameNetwork::init(const std::string& provider, const std::string& key, const std::string& secret,
                            const std::string&, const std::string&) {
    // Neither the key nor the secret is kept or logged, only whether both were given.
    registered_ = !key.empty() && !secret.empty();
    log_.line(registered_ ? "gamenetwork: registered with " + field(provider)
                          : "gamenetwork: init without a product key or secret");
}

void LocalGameNetwork::showDashboard() {
    poster_([this, alive = std::weak_ptr<const bool>(alive_)] {
        // The weak pointer expires with this object, so it is tested before anything is reached
        // through the captured this.
        if (alive.lock()) openDashboard();
    });
}

void LocalGameNetwork::openDashboard() {
    std::string message = "Achievements unlocked: " + std::to_string(achievements_.size());
    if (scores_.empty()) {
        message += "\nNo scores yet";
    } else {
        message += "\nLatest scores:";
        for (const auto& s : scores_) message += "\n" + s.text;
    }
    system_.showAlert("Game Network", message, {"OK"}, nullptr);
}

void LocalGameNetwork::unlockAchievement(const std::string& id) {
    const std::string clean = field(id);
    // Stored ids are already cleaned, so the cleaned form is compared. A repeated unlock returns
    // here and costs no file write.
    if (clean.empty() || std::find(achievements_.begin(), achievements_.end(), clean) != achievements_.end()) return;
    achievements_.push_back(clean);
    save();
}

void LocalGameNetwork::submitScore(const std::string& board, std::int64_t value, const std::string& text) {
    const std::string clean = field(board);
    if (clean.empty()) return;
    // The latest score wins, not the best: 900 followed by 400 leaves 400.
    remember({clean, value, field(text)});
    save();
}

void LocalGameNetwork::remember(BoardScore score) {
    const auto it = std::find_if(scores_.begin(), scores_.end(), [&](const BoardScore& s) { return s.board == score.board; });
    if (it == scores_.end())
        scores_.push_back(std::move(score));
    else
        *it = std::move(score);
}

void FakeGameNetwork::init(const std::string& provider, const std::string& key, const std::string& secret,
                           const std::string& title, const std::string& appId) {
    calls_.push_back("init " + provider + " key " + (key.empty() ? "unset" : "set") + " secret " +
                     (secret.empty() ? "unset" : "set") + " title " + title + " appId " + appId);
    // The call is recorded in all modes, but only Present can register; a later init without a key
    // clears it again.
    registered_ = mode_ == Mode::Present && !key.empty() && !secret.empty();
}

void FakeGameNetwork::submitScore(const std::string& board, std::int64_t value, const std::string& text) {
    calls_.push_back("submitScore " + board + " " + std::to_string(value) + " " + text);
}

}  // namespace engine
