#pragma once
// Console lines of the game and engine. The headless harness reads them back;
// the desktop host also echoes them to stderr.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    void line(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void setEcho(bool echo) { echo_ = echo; }
    // Forgets the lines kept so far, for a long headless run.
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    bool echo_ = false;
};

// Queues a callback for the next input phase of the frame loop; services use
// it so that their answers never arrive inside the call that asked.
using Poster = std::function<void(std::function<void()>)>;

}  // namespace engine
