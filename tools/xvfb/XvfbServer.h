#pragma once
// Starting the desktop program under an X server of its own, for the tests
// and benchmarks that run the real program: an Xvfb server that reports its
// display number once it is ready, and the argument and environment lists
// that posix_spawn takes.
#include <sys/types.h>

#include <string>
#include <vector>

namespace zandrel::xvfb {

// An Xvfb server of its own, stopped when this goes.
class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer();

    // Starts the server with one screen of that size ("640x480x24") and
    // waits until it is ready; false if it did not start.
    bool start(const std::string& screen);
    // ":N" once started.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// The null-ended argv of args; it points into args, which must outlive it.
std::vector<char*> argvOf(std::vector<std::string>& args);

// This process's environment with the "NAME=value" entries of own in place
// of any of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& own);

}  // namespace zandrel::xvfb
