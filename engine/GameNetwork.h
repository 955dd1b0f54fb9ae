#pragma once
// The leaderboard and achievement service. The game talks to the interface;
// the local stand-in keeps unlocks and each board's latest score in the
// documents folder, and a fake lets tests choose whether the client is there.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/System.h"

namespace engine {

class GameNetwork {
public:
    virtual ~GameNetwork() = default;

    // Whether the platform has the client at all.
    virtual bool available() const = 0;
    virtual void init(const std::string& provider, const std::string& key, const std::string& secret,
                      const std::string& title, const std::string& appId) = 0;
    virtual void showDashboard() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void submitScore(const std::string& board, std::int64_t value, const std::string& text) = 0;
};

struct BoardScore {
    std::string board;
    std::int64_t value = 0;
    std::string text;
};

// Writes "gamenetwork.txt" whole after every change: tab-separated lines
// "achievement <id>" and "score <board> <value> <text>". An existing file
// that cannot be read is left alone (changes then live in memory only).
class LocalGameNetwork final : public GameNetwork {
public:
    static constexpr const char* kFileName = "gamenetwork.txt";

    LocalGameNetwork(Files& files, System& system, Log& log, Poster poster);

    bool available() const override { return true; }
    void init(const std::string& provider, const std::string& key, const std::string& secret,
              const std::string& title, const std::string& appId) override;
    // An alert "Game Network" with the count of unlocks and the latest score
    // texts. It opens in the next input phase and lists what the service
    // holds then, so unlocks and scores sent right after the call are on it.
    // It names no identifier: those are settings, and no setting value is
    // ever shown.
    void showDashboard() override;
    void unlockAchievement(const std::string& id) override;
    void submitScore(const std::string& board, std::int64_t value, const std::string& text) override;

    bool registered() const { return registered_; }
    const std::vector<std::string>& achievements() const { return achievements_; }
    const std::vector<BoardScore>& scores() const { return scores_; }

private:
    void load();
    void save();
    void openDashboard();
    // A board keeps its place in the list; its score is replaced.
    void remember(BoardScore score);

    Files& files_;
    System& system_;
    Log& log_;
    Poster poster_;
    // A dashboard posted before this stand-in was replaced opens nothing.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    bool registered_ = false;
    bool writable_ = true;
    std::vector<std::string> achievements_;
    std::vector<BoardScore> scores_;
};

// For tests: Absent has no client (available() is false); NoKeys has a client
// holding no product keys, so init never registers it; Present registers on
// an init with a key and a secret. Every call is recorded, keys and secrets
// only as "set" or "unset".
class FakeGameNetwork final : public GameNetwork {
public:
    enum class Mode { Absent, NoKeys, Present };

    explicit FakeGameNetwork(Mode mode) : mode_(mode) {}

    bool available() const override { return mode_ != Mode::Absent; }
    void init(const std::string& provider, const std::string& key, const std::string& secret,
              const std::string& title, const std::string& appId) override;
    void showDashboard() override { calls_.push_back("showDashboard"); }
    void unlockAchievement(const std::string& id) override { calls_.push_back("unlockAchievement " + id); }
    void submitScore(const std::string& board, std::int64_t value, const std::string& text) override;

    bool registered() const { return registered_; }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    Mode mode_;
    bool registered_ = false;
    std::vector<std::string> calls_;
};

}  // namespace engine
