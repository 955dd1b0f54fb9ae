#pragma once
// Build and host settings: keys, addresses, identifiers, secrets. The game
// and the host declare each key with its default; the settings file then
// overrides values. An empty value means "not set". No value is ever written
// to the log: unknown keys are reported by name, malformed lines by number.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/Log.h"

namespace engine {

class Settings {
public:
    explicit Settings(Log& log) : log_(log) {}

    // Declaring again keeps a value already set and updates the default; a
    // key once declared secret stays secret.
    void declare(const std::string& key, const std::string& defaultValue, bool secret = false);
    bool isDeclared(const std::string& key) const { return entries_.count(key) != 0; }

    // The value, or the default; an undeclared key gives "" (logged once).
    std::string get(const std::string& key) const;
    // An undeclared key is logged and ignored.
    void set(const std::string& key, const std::string& value);
    bool isSet(const std::string& key) const { return !get(key).empty(); }
    bool isSecret(const std::string& key) const;

    // Reads "key = value" lines: surrounding blanks trimmed, the value is
    // everything after the first '=' (it may hold '=' or '#'); blank lines and
    // lines starting with '#' or ';' are skipped. Keys must be declared first.
    // False when the file cannot be read.
    bool loadFile(const std::filesystem::path& path);

private:
    struct Entry {
        std::string defaultValue;
        std::string value;
        bool hasValue = false;
        bool secret = false;
    };

    void reportUndeclared(const std::string& key) const;

    Log& log_;
    std::map<std::string, Entry> entries_;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
