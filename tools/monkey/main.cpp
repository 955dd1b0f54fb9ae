// monkey --seed S --events N [--bot P] [--expect a,b,...] [--expect-floor F] [--trace-from I]
// Plays a fresh game on the headless harness with a seeded stream of events
// (see Monkey.h) and prints what it reached. Exits 1 on a fault or when a
// screen named by --expect was never shown or no run reached floor F.
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "monkey/Monkey.h"
#include "monkey/Screens.h"

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Written when the process dies of a sanitizer report or a signal, so the
// seed and the event are in the output even then.
char deathNote[512] = "monkey: died before the first event\n";

void writeDeathNote() { (void)!write(2, deathNote, std::strlen(deathNote)); }

void onFatalSignal(int sig) {
    writeDeathNote();
    signal(sig, SIG_DFL);
    raise(sig);
}

void watchForDeath() {
#ifdef MONKEY_SANITIZED
    __sanitizer_set_death_callback(writeDeathNote);
    signal(SIGABRT, onFatalSignal);
#else
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) signal(sig, onFatalSignal);
#endif
}

template <class T>
bool number(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

std::vector<std::string> names(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) out.push_back(name);
    return out;
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "monkey: %s\nusage: monkey --seed S --events N [--bot P] [--expect screen,...] "
                 "[--expect-floor F] [--trace-from I]\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    zandrel::monkey::Options options;
    std::vector<std::string> expected;
    int expectedFloor = 0;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) return usage(("no value for " + a).c_str());
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--seed") ok = number(v, options.seed);
        else if (a == "--events") ok = number(v, options.events) && options.events >= 0;
        else if (a == "--bot") ok = number(v, options.bot) && options.bot >= 0 && options.bot <= 1;
        else if (a == "--trace-from") ok = number(v, options.traceFrom);
        else if (a == "--expect-floor") ok = number(v, expectedFloor);
        else if (a == "--expect") expected = names(v);
        else return usage(("unknown argument " + a).c_str());
        if (!ok) return usage(("bad value for " + a).c_str());
    }
    for (const std::string& name : expected) {
        bool known = false;
        for (const auto& screen : zandrel::monkey::screens()) known = known || screen.name == name;
        if (!known) return usage(("no screen is called " + name).c_str());
    }

    options.onEvent = [&options](long event) {
        std::snprintf(deathNote, sizeof deathNote,
                      "monkey: died at seed %llu, event %ld; replay: monkey --seed %llu --events %ld --bot %g\n",
                      static_cast<unsigned long long>(options.seed), event,
                      static_cast<unsigned long long>(options.seed), event + 1, options.bot);
    };
    // The game saves often and the harness syncs every save to disk, which
    // would be most of the run's time: the documents go to a memory file
    // system where there is one, unless TMPDIR says where.
    if (!std::getenv("TMPDIR") && access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
    zandrel::monkey::Monkey monkey(options);
    watchForDeath();
    const bool clean = monkey.run();
    monkey.report(std::cout);

    int rc = clean ? 0 : 1;
    for (const std::string& name : expected)
        if (!monkey.reached(name)) {
            std::cout << "EXPECTED SCREEN NOT REACHED: " << name << "\n";
            rc = 1;
        }
    if (monkey.furthestFloor() < expectedFloor) {
        std::cout << "EXPECTED FLOOR NOT REACHED: " << expectedFloor << " (furthest " << monkey.furthestFloor()
                  << ")\n";
        rc = 1;
    }
    return rc;
}
