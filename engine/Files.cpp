/*
 * Reads, writes, appends, renames and removes files by name under one documents folder, logging
 * refused names and failed work. A public call first vets the name, then resolves it to a path.
 * Whole-file writes go to a sibling temporary that is renamed over the target, so a reader finds
 * either the old content or the new. With deferral on, the sync and rename wait and the name sits
 * in a pending set; calls that touch such a name settle it first, so they see the newest content.
 * Failures can be armed per name and operation to exercise error paths.
 */
#include "engine/Files.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#if __has_include(<unistd.h>) && __has_include(<fcntl.h>)
#include <fcntl.h>
#include <unistd.h>
#define ZANDREL_HAVE_FSYNC 1
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

bool syncToDisk(std::FILE* file) {
#ifdef ZANDREL_HAVE_FSYNC
    return ::fsync(::fileno(file)) == 0;
#else
    (void)file;
    return true;
#endif
}

// Writes bytes to path, flushed and (when asked) synced, replacing what was there.
bool writeFile(const fs::path& path, std::string_view bytes, bool sync) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Flushing must come before the sync, because fsync covers only what has left the stdio
    // buffer. Each call stands left of "&& ok" so that it still runs after an earlier failure,
    // which keeps the file from staying open.
    ok = std::fflush(file) == 0 && ok;
    if (sync) ok = syncToDisk(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

// Syncs a file written earlier.
bool syncFile(const fs::path& path) {
#ifdef ZANDREL_HAVE_FSYNC
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
#else
    std::error_code ec;
    return fs::is_regular_file(path, ec);
#endif
}

// The whole file, or false when it cannot be read (no size cap).
bool readBytes(const fs::path& path, std::string& out, std::uintmax_t cap) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.clear();
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        out.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so out may pass the cap by up to one buffer before reading
        // stops. A file of exactly cap bytes is accepted.
        if (out.size() > cap) return false;
    }
    // Reaching the end sets the fail bit as well, so only the bad bit tells a real read error from
    // a normal finish.
    return !in.bad();
}

// Appends to the file name, as in "a.txt" to "a.txt.tmp", so the temporary shares the target's
// folder and the rename need not cross file systems.
fs::path withTmpSuffix(fs::path path) {
    path += ".tmp";
    return path;
}

}  // namespace

// A final newline adds no empty line, but blank lines inside are kept: "a\r\n\nb\n" gives "a", ""
// and "b", and empty text gives no lines.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

ReadResult readLinesAt(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, since looking up a missing path may set ec too and would then be reported
    // as Unreadable.
    if (status.type() == fs::file_type::not_found) return {ReadStatus::Missing, {}};
    if (ec || !fs::is_regular_file(status)) return {ReadStatus::Unreadable, {}};
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxReadBytes) return {ReadStatus::Unreadable, {}};
    std::string bytes;
    // The cap is applied again while reading, in case the file grows after its size was taken.
    if (!readBytes(path, bytes, kMaxReadBytes)) return {ReadStatus::Unreadable, {}};
    return {ReadStatus::Ok, splitLines(bytes)};
}

Files::Files(fs::path documents, Log& log) : documents_(std::move(documents)), log_(log) {}

Files::~Files() { commitPending(); }

void Files::setDeferredCommits(bool on) {
    deferred_ = on;
    if (!on) commitPending();
}

bool Files::commitPending() {
    // Goes on after a failure, and ends because commit takes the name out of the set whether or
    // not it succeeds.
    bool ok = true;
    while (!pending_.empty()) ok = commit(*pending_.begin()) && ok;
    return ok;
}

bool Files::commitNow(const std::string& name) { return !pending_.count(name) || commit(name); }

void Files::settle(const std::string& name) const {
    if (pending_.count(name)) commit(name);
}

// The name is taken by value because commitPending passes a reference into the set, which the
// erase would leave dangling.
bool Files::commit(std::string name) const {
    pending_.erase(name);
    const fs::path target = resolve(name);
    const fs::path temp = withTmpSuffix(target);
    std::error_code ec;
    // The content is synced before the rename, so that a crash cannot leave the target's name on
    // data that never reached the disk.
    bool ok = syncFile(temp);
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        log_.line("files: cannot write " + name);
    }
    return ok;
}

// Accepts relative names that end in a file name, such as "saves/a.txt", and refuses "", "/a",
// "saves/" and any path with a ".." part, even "a/../b". Control characters are refused too, and
// logged as "?" to keep the entry on one line.
bool Files::acceptable(const std::string& name) const {
    bool ok = !name.empty();
    std::string shown = name;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
            ok = false;
        }
    const fs::path path(name);
    if (path.has_root_path()) ok = false;
    for (const auto& part : path)
        if (part == "..") ok = false;
    if (ok && (!path.has_filename() || path.filename() == ".")) ok = false;
    if (!ok) log_.line("files: refused name \"" + shown + "\"");
    return ok;
}

// Asking uses up a one-shot failure, so callers place this last in their conditions or after the
// real work has succeeded.
bool Files::failing(const std::string& name, Op op) {
    const auto it = failures_.find({name, op});
    if (it == failures_.end()) return false;
    if (it->second == Failure::Once) failures_.erase(it);
    return true;
}

void Files::setFailure(const std::string& name, Op op, bool fail) {
    if (fail)
        failures_[{name, op}] = Failure::Always;
    else
        failures_.erase({name, op});
}

void Files::failNext(const std::string& name, Op op) {
    auto& entry = failures_[{name, op}];
    // A standing failure is kept, not weakened to a single one.
    if (entry != Failure::Always) entry = Failure::Once;
}

ReadResult Files::readLines(const std::string& name) {
    if (!acceptable(name)) return {ReadStatus::Unreadable, {}};
    settle(name);
    ReadResult result = readLinesAt(resolve(name));
    if (result.status == ReadStatus::Ok && failing(name, Op::Read)) result = {ReadStatus::Unreadable, {}};
    if (result.status == ReadStatus::Unreadable) log_.line("files: cannot read " + name);
    return result;
}

bool Files::replaceAtomically(const std::string& name, std::string_view bytes) {
    const fs::path target = resolve(name);
    const fs::path temp = withTmpSuffix(target);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // Deferred writes skip the sync here, since commit does it; several writes to one name before
    // a commit then cost one sync.
    bool ok = !ec && writeFile(temp, bytes, !deferred_) && !failing(name, Op::Write);
    if (ok && deferred_) {
        pending_.insert(name);
        return true;
    }
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        // A replacement still pending for the name went with its temporary.
        pending_.erase(name);
        fs::remove(temp, ec);
        log_.line("files: cannot write " + name);
    }
    return ok;
}

bool Files::writeWhole(const std::string& name, std::string_view text) {
    return acceptable(name) && replaceAtomically(name, text);
}

bool Files::append(const std::string& name, std::string_view text) {
    if (!acceptable(name)) return false;
    // Without this, a later commit would replace the target and lose the appended text.
    settle(name);
    const fs::path target = resolve(name);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    bool ok = !ec && !failing(name, Op::Write);
    if (ok) {
        std::FILE* file = std::fopen(target.c_str(), "ab");
        ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        if (file) ok = std::fclose(file) == 0 && ok;
    }
    if (!ok) log_.line("files: cannot append to " + name);
    return ok;
}

bool Files::copyIn(const fs::path& source, const std::string& name) {
    if (!acceptable(name)) return false;
    std::error_code ec;
    std::string bytes;
    // The source is a plain path, not a name under the documents folder, and the largest possible
    // cap means no size limit.
    if (!fs::is_regular_file(source, ec) || !readBytes(source, bytes, UINTMAX_MAX)) {
        log_.line("files: cannot copy in " + name);
        return false;
    }
    return replaceAtomically(name, bytes);
}

bool Files::rename(const std::string& from, const std::string& to) {
    if (!acceptable(from) || !acceptable(to)) return false;
    settle(from);
    // A replacement left pending for the destination would later overwrite the file just moved
    // there.
    settle(to);
    std::error_code ec;
    bool ok = fs::exists(resolve(from), ec) && !failing(from, Op::Rename) && !failing(to, Op::Rename);
    if (ok) {
        fs::create_directories(resolve(to).parent_path(), ec);
        if (!ec) fs::rename(resolve(from), resolve(to), ec);
        ok = !ec;
    }
    if (!ok) log_.line("files: cannot rename " + from + " to " + to);
    return ok;
}

bool Files::exists(const std::string& name) const {
    std::error_code ec;
    if (!acceptable(name)) return false;
    settle(name);
    return fs::exists(resolve(name), ec);
}

bool Files::remove(const std::string& name) {
    if (!acceptable(name)) return false;
    // Settling first keeps a pending replacement from bringing the file back after its removal.
    // Removing a file that does not exist returns false without a log entry.
    settle(name);
    if (failing(name, Op::Remove)) {
        log_.line("files: cannot remove " + name);
        return false;
    }
    std::error_code ec;
    const bool removed = fs::remove(resolve(name), ec);
    if (ec) log_.line("files: cannot remove " + name);
    return removed && !ec;
}

}  // namespace engine
