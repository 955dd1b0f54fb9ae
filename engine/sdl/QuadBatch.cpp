/*
 * Gathers quads into shared vertex and index arrays and draws them when the texture or blend mode
 * changes, or when flush() is called. Quads of the last run wait for an explicit flush(), and
 * their texture has to stay alive until then.
 */
#include "engine/sdl/QuadBatch.h"

namespace engine::sdl {

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode mode, const Point (&corners)[4], const SDL_FPoint (&uv)[4],
                    QuadColor color) {
    // The waiting run goes out before texture_ and mode_ change, because flush() draws with those.
    if (!vertices_.empty() && (texture != texture_ || mode != mode_)) flush();
    texture_ = texture;
    mode_ = mode;
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color c{color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            SDL_Vertex{SDL_FPoint{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, c, uv[i]});
    // Indices count from base: a second quad in the run has base 4 and triangles 4 5 6 and 4 6 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    if (record_) {
        RecordedQuad q{texture, mode, {}};
        for (int i = 0; i < 4; ++i) q.vertices[i] = vertices_[static_cast<std::size_t>(base + i)];
        record_->push_back(q);
    }
}

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode mode, const Point (&corners)[4], float u0, float v0,
                    float u1, float v1, QuadColor color) {
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    add(texture, mode, corners, uv, color);
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    // Geometry without a texture blends by the renderer's draw mode, not by a texture's.
    if (texture_)
        SDL_SetTextureBlendMode(texture_, mode_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++calls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine::sdl
