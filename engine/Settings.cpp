/*
 * Keeps a table of declared keys, with a default and an optional override for each, and fills the
 * overrides from code or from a text file. Declaring comes first: set and loadFile drop a key that
 * has no entry, and get answers it with an empty string. loadFile trims a line, checks the shape
 * of the key and then looks it up; a bad line is logged and the rest of the file is still read.
 */
#include "engine/Settings.h"

#include <string_view>

#include "engine/Files.h"

namespace engine {

namespace {

// The result is a view into the caller's text and is valid only while that text lives. A trailing
// '\r' counts as blank, so a line from a CRLF file does not carry it into the value.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Only such keys are echoed by name, so a stray value pasted into the key
// position cannot reach the log in a readable form ("a key" or "x:y" are
// reported as malformed lines).
bool wellFormedKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        // Explicit ASCII ranges keep the answer independent of the locale; the bytes of a
        // multi-byte UTF-8 character fail them.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

void Settings::declare(const std::string& key, const std::string& defaultValue, bool secret) {
    // operator[] creates the entry the first time and finds it afterwards. value and hasValue are
    // not touched, which is how an override survives a repeated declaration.
    Entry& entry = entries_[key];
    entry.defaultValue = defaultValue;
    entry.secret = entry.secret || secret;
}

std::string Settings::get(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        reportUndeclared(key);
        return {};
    }
    // hasValue tells an empty override from none at all. With the default "80", a line "port ="
    // makes get return "", not "80".
    return it->second.hasValue ? it->second.value : it->second.defaultValue;
}

void Settings::set(const std::string& key, const std::string& value) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        reportUndeclared(key);
        return;
    }
    it->second.value = value;
    it->second.hasValue = true;
}

bool Settings::isSecret(const std::string& key) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && it->second.secret;
}

void Settings::reportUndeclared(const std::string& key) const {
    // insert reports true just for a new element, so get and set together log a key once.
    if (reported_.insert(key).second) log_.line("settings: undeclared key " + key);
}

bool Settings::loadFile(const std::filesystem::path& path) {
    const ReadResult file = readLinesAt(path);
    if (file.status != ReadStatus::Ok) {
        log_.line(std::string("settings: cannot read ") +
                  (file.status == ReadStatus::Missing ? "(missing) " : "") + path.string());
        return false;
    }
    int number = 0;
    for (const std::string& raw : file.lines) {
        // Counted before any line is skipped, so that logged numbers match the file, blank and
        // comment lines included.
        ++number;
        std::string_view line = trimmed(raw);
        // A UTF-8 byte order mark would otherwise stick to the first key and make it malformed, or
        // hide a leading '#'. Blanks may follow the mark, hence the second trim.
        if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line = trimmed(line.substr(3));
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;

        const std::size_t equals = line.find('=');
        // Without '=' the key stays empty and wellFormedKey refuses it, so equals + 1 below is
        // used only with a real position.
        const std::string_view key = equals == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, equals));
        if (!wellFormedKey(key)) {
            log_.line("settings: malformed line " + std::to_string(number) + " in " + path.filename().string());
            continue;
        }
        const std::string name(key);
        const auto it = entries_.find(name);
        if (it == entries_.end()) {
            log_.line("settings: unknown key " + name + " on line " + std::to_string(number));
            continue;
        }
        // When a key appears twice, the later line wins.
        it->second.value = std::string(trimmed(line.substr(equals + 1)));
        it->second.hasValue = true;
    }
    return true;
}

}  // namespace engine
