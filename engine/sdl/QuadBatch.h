#pragma once
// Collects quads (two triangles each) and hands runs that share a texture
// and a blend mode to SDL in one geometry call.
#include <vector>

#include <SDL.h>

#include "engine/Geometry.h"

namespace engine::sdl {

struct QuadColor {
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

// One quad as it went to SDL, for replaying the same drawing elsewhere.
struct RecordedQuad {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_Vertex vertices[4];
};

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // corners in window pixels, clockwise from the top-left of the source;
    // uv the matching texture coordinates (0..1). A null texture fills.
    void add(SDL_Texture* texture, SDL_BlendMode mode, const Point (&corners)[4], const SDL_FPoint (&uv)[4],
             QuadColor color);
    // A quad showing the texture region (u0, v0)-(u1, v1).
    void add(SDL_Texture* texture, SDL_BlendMode mode, const Point (&corners)[4], float u0, float v0, float u1,
             float v1, QuadColor color);
    void flush();
    int calls() const { return calls_; }
    // Copies every quad added from now on into `out` (null stops it).
    void record(std::vector<RecordedQuad>* out) { record_ = out; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int calls_ = 0;
    std::vector<RecordedQuad>* record_ = nullptr;
};

}  // namespace engine::sdl
