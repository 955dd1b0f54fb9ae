/*
 * Walks the display tree depth first and turns objects into textured or plain quads in window
 * pixels, collected in one QuadBatch. Transform and alpha travel down as arguments, while scale_,
 * taken from the letterbox, is shared state that picks the image resolution and placeholder size.
 * draw() can leave quads waiting, so a frame has to finish with endPass().
 */
#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr int kMaxTextPixels = 256;
constexpr std::uint64_t kKeepTextPasses = 90;

// Clamped before the cast, so a channel of 300 becomes 255 instead of wrapping to 44.
Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

QuadColor colorOf(const Rgb& c, double alpha) { return {byte(c.r), byte(c.g), byte(c.b), byte(alpha * 255)}; }

// How many window pixels one unit of a transform's space covers.
double linearScale(const Affine& t) { return std::sqrt(std::abs(t.determinant())); }

}  // namespace

// The image library and font cache are held by reference and must outlive this object.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, ImageLibrary& images, FontCache& fonts)
    : renderer_(renderer), images_(images), fonts_(fonts), placeholders_(renderer, fonts),
      batch_(renderer) {}

void SceneRenderer::draw(const Display& display, const Letterbox& box) {
    // Set before the walk, because drawImage() and the placeholders read it.
    scale_ = box.scale;
    if (const Group* stage = display.stage().get()) drawChildren(display, *stage, box.transform(), 1.0);
}

void SceneRenderer::endPass() {
    // Flushed first: ageing the caches may drop textures that waiting quads still point at.
    batch_.flush();
    placeholders_.endPass();
    texts_.endPass(kKeepTextPasses);
}

// A parent paints before its children and later siblings cover earlier ones. t maps the group's
// space to window pixels, and alpha is the product over the ancestors.
void SceneRenderer::drawChildren(const Display& display, const Group& group, const Affine& t, double alpha) {
    for (const ObjId id : group.children()) {
        const DisplayObject* o = display.find(id);
        if (!o) continue;
        // Tested before isVisible; the other way round, an invisible emitter would hide its
        // particles. They get the group's alpha, not the emitter's own.
        if (o->kind() == Kind::Emitter) {
            // Emitters are invisible objects; their particles draw at the
            // emitter's place in the order, in the group's coordinates.
            drawParticles(static_cast<const Emitter&>(*o), t, alpha);
            continue;
        }
        if (!o->isVisible) continue;
        const double a = alpha * o->alpha();
        if (a <= 0) continue;  // alpha multiplies down, so nothing below shows either
        // The right-hand transform applies first: local space to the group's, then on to the
        // window.
        const Affine ot = t * o->localTransform();
        drawObject(*o, ot, a);
        if (o->kind() == Kind::Group) drawChildren(display, static_cast<const Group&>(*o), ot, a);
    }
}

void SceneRenderer::drawObject(const DisplayObject& o, const Affine& t, double alpha) {
    switch (o.kind()) {
        case Kind::Image: {
            const auto& img = static_cast<const Image&>(o);
            drawImage(t, img.path, img.width(), img.height(), colorOf(img.tint, alpha));
            break;
        }
        case Kind::Button: {
            const auto& b = static_cast<const Button&>(o);
            // A button without pressed art keeps showing its default image while held.
            const std::string& path = b.pressed && !b.pressedPath.empty() ? b.pressedPath : b.defaultPath;
            drawImage(t, path, b.width(), b.height(), colorOf(b.tint, alpha));
            break;
        }
        case Kind::Rect: {
            const auto& r = static_cast<const Rect&>(o);
            // fillAlpha runs to 255 while alpha runs to 1: fillAlpha 128 under alpha 0.5 ends as
            // byte 64.
            fillBox(t, r.width(), r.height(), colorOf(r.fill, alpha * r.fillAlpha / 255.0));
            break;
        }
        case Kind::Line: {
            const auto& l = static_cast<const Line&>(o);
            const QuadColor c = colorOf(l.color, alpha * l.colorAlpha / 255.0);
            // Joins neighbouring points, so a list of none or one draws nothing.
            for (std::size_t i = 1; i < l.points.size(); ++i) drawSegment(t, l.points[i - 1], l.points[i], l.strokeWidth, c);
            break;
        }
        case Kind::Text: {
            const auto& tx = static_cast<const Text&>(o);
            drawText(t, tx.font, tx.size, tx.text(), tx.width(), tx.height(), colorOf(tx.color, alpha));
            break;
        }
        case Kind::Sprite:
            drawSprite(static_cast<const Sprite&>(o), t, alpha);
            break;
        // Nothing to paint here: drawChildren() descends into groups and handles emitters before
        // this call.
        case Kind::Group:
        case Kind::Emitter:
            break;
    }
}

void SceneRenderer::quad(SDL_Texture* tex, SDL_BlendMode mode, const Affine& t, double x0, double y0, double x1,
                         double y1, float u0, float v0, float u1, float v1, QuadColor c) {
    if (c.a == 0) return;
    // Top-left, top-right, bottom-right, bottom-left, the same order as the texture corners in
    // QuadBatch::add(); another order would twist the picture.
    const Point corners[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x1, y1}), t.apply({x0, y1})};
    batch_.add(tex, mode, corners, u0, v0, u1, v1, c);
}

void SceneRenderer::fillBox(const Affine& t, double w, double h, QuadColor color) {
    if (w <= 0 || h <= 0) return;
    quad(nullptr, SDL_BLENDMODE_BLEND, t, 0, 0, w, h, 0, 0, 1, 1, color);
}

void SceneRenderer::drawImage(const Affine& t, const std::string& path, double w, double h, QuadColor color) {
    if (w <= 0 || h <= 0 || color.a == 0) return;
    // The quad stays w x h points whichever file is found, so the larger file adds detail, not
    // size.
    if (const TextureEntry* e = images_.find(path, scale_ >= 2)) {
        quad(e->texture.get(), SDL_BLENDMODE_BLEND, t, 0, 0, w, h, 0, 0, 1, 1, color);
        return;
    }
    const TextureEntry& ph = placeholders_.get(path, w, h, scale_);
    // Drawn with white so that the placeholder keeps its own tint; only the alpha of the requested
    // colour counts.
    quad(ph.texture.get(), SDL_BLENDMODE_BLEND, t, 0, 0, w, h, 0, 0, 1, 1, QuadColor{255, 255, 255, color.a});
}

void SceneRenderer::drawText(const Affine& t, const std::string& font, double size, const std::string& text,
                             double w, double h, QuadColor color) {
    if (text.empty() || w <= 0 || h <= 0 || color.a == 0) return;
    // Rasterised at the size it covers on screen, so scaled texts stay sharp.
    const int pixels = static_cast<int>(std::lround(size * linearScale(t)));
    // linearScale() is the root of the determinant, a mean of both axes: scales 2 and 8 count as
    // 4, so size 10 asks for 40 pixels. Text that rounds to 0 pixels is skipped.
    if (pixels < 1) return;
    // Size 200 under scale 2 would need 400 pixels; it is rasterised at 256 and stretched by the
    // quad.
    const int px = std::min(pixels, kMaxTextPixels);
    // Colour is not in the key, as it is applied per vertex: one texture serves the same words in
    // different colours. The pixel size is, so a text that grows smoothly asks for a new texture
    // at each whole size.
    const TextureEntry& e = texts_.get({font, px, text}, [&] {
        SurfacePtr s = fonts_.render(font, px, text);
        return uploadSurface(renderer_, s.get());
    });
    // A null texture means a plain fill to the batch, so going on would paint a solid box in place
    // of the words.
    if (!e.texture) return;
    quad(e.texture.get(), SDL_BLENDMODE_BLEND, t, 0, 0, w, h, 0, 0, 1, 1, color);
}

void SceneRenderer::drawSegment(const Affine& t, Point a, Point b, double width, QuadColor color) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // Coinciding points have no direction, and the division by len below would fail.
    if (len <= 0 || width <= 0 || color.a == 0) return;
    // The stroke is a quad around the segment in the line's own space, so it
    // scales and turns with the line.
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    // From (0, 0) to (10, 0) with width 4 the normal is (0, 2), so the quad spans y from -2 to 2.
    const Point corners[4] = {t.apply({a.x + nx, a.y + ny}), t.apply({b.x + nx, b.y + ny}),
                              t.apply({b.x - nx, b.y - ny}), t.apply({a.x - nx, a.y - ny})};
    batch_.add(nullptr, SDL_BLENDMODE_BLEND, corners, 0, 0, 1, 1, color);
}

// "art/hero.png" with frame 3 gives "hero 3". A dot at the very start is kept as part of the name.
std::string sheetFrameLabel(const std::string& imagePath, int frame) {
    const std::size_t slash = imagePath.find_last_of('/');
    std::string stem = slash == std::string::npos ? imagePath : imagePath.substr(slash + 1);
    const std::size_t dot = stem.find_last_of('.');
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    return stem + " " + std::to_string(frame);
}

void SceneRenderer::drawSprite(const Sprite& s, const Affine& t, double alpha) {
    if (!sheets_ || s.sheetFrame < 1) return;
    const Sheet* sheet = sheets_(s.sheetId);
    // Frame numbers start at 1, so the last valid one equals the size of the table; the lookup
    // below subtracts 1.
    if (!sheet || s.sheetFrame > static_cast<int>(sheet->data.frames.size())) return;
    const SpriteFrame& f = sheet->data.frames[static_cast<std::size_t>(s.sheetFrame - 1)];
    const QuadColor c = colorOf(s.tint, alpha);
    // Sheet tables are in 1x points, so a sheet never takes an "@2x" file.
    if (const TextureEntry* e = images_.find(sheet->imagePath, false); e && e->width > 0 && e->height > 0) {
        const SheetRect& src = f.textureRect;
        const SheetRect& dst = f.spriteColorRect;
        // Pixels become fractions of the sheet: x 32 and width 16 in a sheet 128 wide give u from
        // 0.25 to 0.375. The quad covers only spriteColorRect, the part of the sprite's box that
        // this region fills.
        const float u0 = static_cast<float>(src.x) / e->width, v0 = static_cast<float>(src.y) / e->height;
        const float u1 = static_cast<float>(src.x + src.width) / e->width;
        const float v1 = static_cast<float>(src.y + src.height) / e->height;
        quad(e->texture.get(), SDL_BLENDMODE_BLEND, t, dst.x, dst.y, dst.x + dst.width, dst.y + dst.height, u0, v0,
             u1, v1, c);
        return;
    }
    const double w = f.spriteSourceSize.width, h = f.spriteSourceSize.height;
    if (w <= 0 || h <= 0) return;
    const TextureEntry& ph = placeholders_.get(sheetFrameLabel(sheet->imagePath, s.sheetFrame), w, h, scale_);
    quad(ph.texture.get(), SDL_BLENDMODE_BLEND, t, 0, 0, w, h, 0, 0, 1, 1, QuadColor{255, 255, 255, c.a});
}

void SceneRenderer::drawParticles(const Emitter& e, const Affine& groupT, double alpha) {
    if (!particles_ || alpha <= 0) return;
    // The transform below reads right to left: pivot to the origin, scale, rotate, move to (x, y),
    // then the group. Pivots count from the centre: with width 20 and pivotX 4 the shift is -14,
    // so local x 14 lands on p.x.
    particles_(e.emitterId, [&](const ParticleView& p) {
        const double a = alpha * p.alpha;
        if (a <= 0 || p.scale <= 0 || p.width <= 0 || p.height <= 0 || !p.image) return;
        // (x, y) is where the pivot sits; the particle turns and scales about it.
        const Affine t = groupT * Affine::translate(p.x, p.y) * Affine::rotate(p.rotation) *
                         Affine::scale(p.scale, p.scale) *
                         Affine::translate(-p.width / 2 - p.pivotX, -p.height / 2 - p.pivotY);
        // Each switch between additive and normal particles makes the batch flush, so mixing them
        // costs extra draw calls.
        const SDL_BlendMode mode = p.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        const QuadColor c{255, 255, 255, byte(a * 255)};
        // Particle sizes are in 1x points too: never an "@2x" file.
        if (const TextureEntry* img = images_.find(*p.image, false)) {
            quad(img->texture.get(), mode, t, 0, 0, p.width, p.height, 0, 0, 1, 1, c);
        } else {
            const TextureEntry& ph = placeholders_.get(*p.image, p.width, p.height, scale_);
            quad(ph.texture.get(), mode, t, 0, 0, p.width, p.height, 0, 0, 1, 1, c);
        }
    });
}

}  // namespace engine::sdl
