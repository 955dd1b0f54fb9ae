#pragma once
// Draws the display list into the window: every visible object in paint
// order through its content transform and the letterbox, with drawn alpha,
// tint, placeholders for missing art, sprite frames and particles at their
// emitter's place.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "engine/Display.h"
#include "engine/Particles.h"
#include "engine/Sprites.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Placeholder.h"
#include "engine/sdl/QuadBatch.h"
#include "engine/sdl/StampedCache.h"

namespace engine::sdl {

// The loaded sheet of a sprite, by its id (null when gone).
using SheetLookup = std::function<const Sheet*(int sheetId)>;
// Visits the live particles of an emitter, in its group's coordinates.
using ParticleWalker = std::function<void(int emitterId, const std::function<void(const ParticleView&)>&)>;

// The label of a placeholder frame of a sheet without its image: the sheet's
// descriptor (its image is named after it) and the frame number.
std::string sheetFrameLabel(const std::string& imagePath, int frame);

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, ImageLibrary& images, FontCache& fonts);

    void setSheets(SheetLookup lookup) { sheets_ = std::move(lookup); }
    void setParticles(ParticleWalker walker) { particles_ = std::move(walker); }

    // Draws every object; the caller clears and presents.
    void draw(const Display& display, const Letterbox& box);
    // Ends a frame's drawing: queued quads go out, unused texts and placeholders age.
    void endPass();

    // Primitives, also used by host overlays. `toWindow` maps the box's own
    // coordinates to window pixels.
    void fillBox(const Affine& toWindow, double w, double h, QuadColor color);
    void drawImage(const Affine& toWindow, const std::string& path, double w, double h, QuadColor color);
    void drawText(const Affine& toWindow, const std::string& font, double size, const std::string& text, double w,
                  double h, QuadColor color);
    void drawSegment(const Affine& toWindow, Point a, Point b, double width, QuadColor color);

    QuadBatch& batch() { return batch_; }
    double contentScale() const { return scale_; }

private:
    void drawChildren(const Display& display, const Group& group, const Affine& t, double alpha);
    void drawObject(const DisplayObject& o, const Affine& t, double alpha);
    void drawSprite(const Sprite& s, const Affine& t, double alpha);
    void drawParticles(const Emitter& e, const Affine& groupT, double alpha);
    void quad(SDL_Texture* tex, SDL_BlendMode mode, const Affine& t, double x0, double y0, double x1, double y1,
              float u0, float v0, float u1, float v1, QuadColor c);

    SDL_Renderer* renderer_;
    ImageLibrary& images_;
    FontCache& fonts_;
    PlaceholderCache placeholders_;
    StampedCache<std::tuple<std::string, int, std::string>> texts_;
    QuadBatch batch_;
    SheetLookup sheets_;
    ParticleWalker particles_;
    double scale_ = 1;
};

}  // namespace engine::sdl
