/*
 * Runs a private Xvfb process and builds the lists needed to spawn programs. The server inherits a
 * pipe's write end, and start blocks on the other end until the display number arrives. The
 * destructor then terminates and reaps that child.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zandrel::xvfb {

bool XvfbServer::start(const std::string& screen) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen,
                                  "-nolisten", "tcp"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argvOf(args).data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Drop the parent's write end before reading, or a server that exits early would leave read
    // waiting forever instead of seeing end of file.
    close(ready[1]);
    if (rc != 0) {
        close(ready[0]);
        pid_ = 0;
        return false;
    }
    char text[32] = {};
    const ssize_t n = read(ready[0], text, sizeof text - 1);
    close(ready[0]);
    // pid_ stays set here, so the destructor still reaps the child.
    if (n <= 0) return false;
    // Text "99\n" ends up as ":99".
    display_ = ":" + std::string(text, static_cast<std::size_t>(n));
    while (!display_.empty() && (display_.back() == '\n' || display_.back() == ' ')) display_.pop_back();
    return true;
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& own) {
    std::vector<std::string> env = own;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& mine : own) {
            // Keeping the '=' makes "DISPLAY=:5" replace "DISPLAY=:0" but not "DISPLAYS=1".
            const std::string name = mine.substr(0, mine.find('=') + 1);
            replaced = replaced || entry.rfind(name, 0) == 0;
        }
        if (!replaced) env.push_back(entry);
    }
    return env;
}

}  // namespace zandrel::xvfb
