#pragma once
// What the boss sprites' hooks call: the fight and its mini-games, the boss
// scene's thrown objects, the floor's end and the sound cues.
// `GameBossSpriteNeighbours` answers from the game's modules; tests record.
#include <string>

namespace zandrel {

class Game;

class BossSpriteNeighbours {
public:
    virtual ~BossSpriteNeighbours() = default;

    // The floor.
    virtual std::string returnBossType() const = 0;
    virtual void offBGLights() = 0;
    virtual void roundEnd() = 0;
    virtual void adjustStamina(double amount, bool boss) = 0;

    // The fight: its damage, its close, and whether that boss's mini-game is
    // live (set up and not yet removed).
    virtual int returnBossAtkDmg() const = 0;
    virtual void removeFinishHimBG() = 0;
    virtual void removeBossLvl() = 0;
    virtual bool returnBossGameActive(const std::string& bossId) const = 0;

    // The boss scene: one thrown object of that boss from (x, y).
    virtual void spawnBossAtkObjs(const std::string& bossId, double x, double y) = 0;

    // The mini-games' next steps.
    virtual void startTwoFaceGame(bool again, double delay) = 0;
    virtual void startFlash() = 0;
    virtual void startPretenderGame() = 0;
    virtual void startBimboHeartAtk() = 0;
    virtual void startHypocriteGame() = 0;

    // Sound cues.
    virtual void playBossSFX(const std::string& cue) = 0;
    virtual void playBimboBossSFX(const std::string& cue) = 0;
    virtual void playStabsSFX(const std::string& kind) = 0;
    virtual void playBossDeathSFX(const std::string& bossId) = 0;
};

class GameBossSpriteNeighbours : public BossSpriteNeighbours {
public:
    explicit GameBossSpriteNeighbours(Game& game) : game_(game) {}

    std::string returnBossType() const override;
    void offBGLights() override;
    void roundEnd() override;
    void adjustStamina(double amount, bool boss) override;

    int returnBossAtkDmg() const override;
    void removeFinishHimBG() override;
    void removeBossLvl() override;
    bool returnBossGameActive(const std::string& bossId) const override;

    void spawnBossAtkObjs(const std::string& bossId, double x, double y) override;

    void startTwoFaceGame(bool again, double delay) override;
    void startFlash() override;
    void startPretenderGame() override;
    void startBimboHeartAtk() override;
    void startHypocriteGame() override;

    void playBossSFX(const std::string& cue) override;
    void playBimboBossSFX(const std::string& cue) override;
    void playStabsSFX(const std::string& kind) override;
    void playBossDeathSFX(const std::string& bossId) override;

private:
    Game& game_;
};

}  // namespace zandrel
