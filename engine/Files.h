#pragma once
// Files of the documents directory. Names are relative to it; an absolute
// name, an empty one or one with a ".." component is refused, so no name can
// reach outside. Whole-file writes are atomic: "name.tmp" is written, synced
// and renamed over "name", so a failed or interrupted write keeps the old file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::vector<std::string> lines;
};

// Larger files are not read at all (Unreadable).
inline constexpr std::uintmax_t kMaxReadBytes = 4u * 1024u * 1024u;

// Splits at LF; one CR before each LF (or at the very end) is dropped; a last
// line without LF is kept; an empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// Reads any file by line under the size cap (the settings file lives outside
// the documents directory and is read through this).
ReadResult readLinesAt(const std::filesystem::path& path);

class Files {
public:
    enum class Op { Read, Write, Rename, Remove };

    Files(std::filesystem::path documents, Log& log);
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    const std::filesystem::path& documents() const { return documents_; }

    ReadResult readLines(const std::string& name);
    // Replaces the whole file; subfolders are created. False on failure, with
    // the old file kept and no temporary left behind.
    bool writeWhole(const std::string& name, std::string_view text);
    // Adds to the end of the file (created if missing); not atomic.
    bool append(const std::string& name, std::string_view text);
    // Copies a file from outside (such as an asset) in, atomically like
    // writeWhole.
    bool copyIn(const std::filesystem::path& source, const std::string& name);
    // Replaces `to` if it exists; false when `from` is missing.
    bool rename(const std::string& from, const std::string& to);
    bool exists(const std::string& name) const;
    // True when a file was there and is gone.
    bool remove(const std::string& name);

    // Injected failures, since tests run as root where permissions never
    // fail. An injected Read failure makes an existing file Unreadable; Write
    // covers writeWhole, append and copyIn (the temporary is written, then
    // the write fails before the rename); Rename fails when set on either name.
    void setFailure(const std::string& name, Op op, bool fail);
    void failNext(const std::string& name, Op op);

    // Deferred commits, for a backend with idle time between frames: the
    // sync to disk is the slow half of a replacement (milliseconds), so
    // writeWhole and copyIn then write "name.tmp" at once (a write that fails,
    // such as on a full disk, is still reported to the caller) and leave the
    // sync and the rename over "name" to commitPending(). Any other operation
    // on a pending name commits it first, so readers always get what was
    // written; turning deferral off and the destructor commit what is left.
    void setDeferredCommits(bool on);
    // Syncs and renames every pending replacement; false when one of them
    // failed (logged; that file keeps its last committed contents).
    bool commitPending();
    // Commits one name now, for a caller that must tell whether the file is
    // really there; true when nothing was pending for it.
    bool commitNow(const std::string& name);
    std::size_t pendingCommits() const { return pending_.size(); }

private:
    enum class Failure { Once, Always };

    bool acceptable(const std::string& name) const;
    bool failing(const std::string& name, Op op);
    std::filesystem::path resolve(const std::string& name) const { return documents_ / name; }
    bool replaceAtomically(const std::string& name, std::string_view bytes);
    // Commits name's pending replacement, if there is one.
    void settle(const std::string& name) const;
    bool commit(std::string name) const;  // by value: it may be the pending entry itself

    std::filesystem::path documents_;
    Log& log_;
    std::map<std::pair<std::string, Op>, Failure> failures_;
    bool deferred_ = false;
    // Names whose "name.tmp" holds bytes waiting for their sync and rename;
    // reads from const operations settle them too.
    mutable std::set<std::string> pending_;
};

}  // namespace engine
