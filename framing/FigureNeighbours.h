#pragma once
// What the clan intro's close calls in other modules: the particle effects,
// the story layer and the game round's tutorial gate. `GameFigureNeighbours`
// answers from the game's modules; tests record the calls.

namespace zandrel {

class Game;

class FigureNeighbours {
public:
    virtual ~FigureNeighbours() = default;

    // No floor is being played: before a run or after its teardown.
    virtual bool runGone() const = 0;
    virtual void removeAllEmitters() = 0;
    virtual void removeStoryDisplayed() = 0;
    virtual void checkGameRound() = 0;
};

class GameFigureNeighbours : public FigureNeighbours {
public:
    explicit GameFigureNeighbours(Game& game) : game_(game) {}

    bool runGone() const override;
    void removeAllEmitters() override;
    void removeStoryDisplayed() override;
    void checkGameRound() override;

private:
    Game& game_;
};

}  // namespace zandrel
