/*
 * Draws display lists into an in-memory canvas and compares single pixels with colours worked out
 * by hand. A test builds objects on a Drawing's display, calls draw(), and probes points in
 * content coordinates, which pass through the same letterbox as the drawing, so one set of probes
 * serves several window sizes. Image tests write small one-colour files first, so the colour found
 * tells which file was used. Sprites and particles reach the renderer through callbacks, which
 * must be set before draw(). Two further groups check frame labels and text measuring without
 * drawing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SdlTestSupport.h"
#include "support/TestName.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/Placeholder.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlSession.h"

namespace engine::sdl {
namespace {

using test::colourNear;
using test::Rgba;

// A display list drawn by the host's renderer into memory.
class Drawing {
public:
    // Members are built in declaration order, and that order matters: the image library and the
    // scene take the canvas's renderer, and the scene also takes the images and fonts. Destruction
    // runs backwards, so the scene goes before the renderer it draws with, and the log outlives
    // them all.
    Drawing(int w, int h, const std::filesystem::path& assets)
        : session_(log_, false, false),
          canvas_(w, h),
          display_(log_),
          images_(canvas_.renderer(), assets, log_),
          fonts_(FontLocator(assets / "fonts", test::kDejaVu), log_),
          scene_(canvas_.renderer(), images_, fonts_) {
        // The physical size fixes the content scale and the bands, which draw() and at() both read
        // back from the display's screen.
        display_.setPhysicalSize(w, h);
        // Text boxes are measured by the same FontCache that draws the text, so layout and pixels
        // agree. The callback holds this object's address, so a Drawing must stay where it was
        // built.
        display_.setTextMeasurer(
            [this](const std::string& f, double s, const std::string& t) { return fonts_.measure(f, s, t); });
    }
    Display& display() { return display_; }
    SceneRenderer& scene() { return scene_; }
    FontCache& fonts() { return fonts_; }
    Log& log() { return log_; }
    void draw() {
        // Starting from black makes "nothing drawn here" testable as 0, 0, 0, and keeps a second
        // draw() from showing pixels of the first.
        canvas_.clear(0, 0, 0);
        scene_.draw(display_, Letterbox::fromScreen(display_.screen()));
        scene_.endPass();
    }
    // A pixel at a content point.
    Rgba at(double x, double y) {
        // Fractions are cut off after scaling. In a 600 x 600 window the scale is 1.25 with a left
        // band of 100, so content (50, 50) becomes (162.5, 62.5) and pixel (162, 62) is read.
        // Probes therefore keep a little away from edges.
        const Point p = Letterbox::fromScreen(display_.screen()).toWindow({x, y});
        return canvas_.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

private:
    Log log_;
    SdlSession session_;
    test::Canvas canvas_;
    Display display_;
    ImageLibrary images_;
    FontCache fonts_;
    SceneRenderer scene_;
};

struct PixelProbe {
    // Content coordinates, which may be negative for points in the bands.
    double x, y;
    int r, g, b;
};

struct ShapeCase {
    const char* name;
    // Runs once for each window size, on a new display each time, so it must create everything the
    // scene needs.
    std::function<void(Display&)> build;
    std::vector<PixelProbe> probes;
    bool sideBandsOnly = false;  // probes left of the content need a wide window
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, DrawWhereTheirTransformsPutThem) {
    const ShapeCase& c = GetParam();
    for (const auto& [w, h] : {std::pair{320, 480}, std::pair{600, 600}}) {
        // In a 320 x 480 window the content fills the whole width, so a probe at x = -30 would lie
        // outside the canvas. At 600 x 600 the same probe falls on window x = -30 * 1.25 + 100 =
        // 62.5.
        if (c.sideBandsOnly && w == 320) continue;
        Drawing d(w, h, test::freshDir("shapes"));
        c.build(d.display());
        d.draw();
        for (const PixelProbe& p : c.probes)
            EXPECT_TRUE(colourNear(d.at(p.x, p.y), p.r, p.g, p.b))
                << c.name << " in " << w << "x" << h << " at (" << p.x << ", " << p.y << ")";
    }
}

// The position is the rectangle's centre in its parent's coordinates; an empty parent handle puts
// it directly on the display. The handle is returned so that a scene can go on to change alpha,
// rotation or scale.
Handle<Rect> rect(Display& d, Handle<Group> parent, double cx, double cy, double w, double h, Rgb c) {
    auto r = d.newRect(parent, cx, cy, w, h, "t");
    r->setFillColor(c.r, c.g, c.b);
    return r;
}

// Probes come in pairs around the expected edges. The first rectangle, 40 x 20 about (50, 50),
// covers x 30 to 70 and y 40 to 60: (32, 42) is just inside a corner, while (50, 63) and (27, 50)
// are just outside.
INSTANTIATE_TEST_SUITE_P(
    Scenes, Shapes,
    ::testing::Values(
        ShapeCase{"a rectangle at its centre",
                  [](Display& d) { rect(d, {}, 50, 50, 40, 20, {220, 30, 30}); },
                  {{50, 50, 220, 30, 30}, {32, 42, 220, 30, 30}, {50, 63, 0, 0, 0}, {27, 50, 0, 0, 0}}},
        ShapeCase{"fill alpha blends",
                  [](Display& d) { d.newRect({}, 50, 50, 40, 40, "t")->setFillColor(255, 255, 255, 128); },
                  {{50, 50, 128, 128, 128}}},
        ShapeCase{"object alpha times group alpha",
                  [](Display& d) {
                      auto g = d.newGroup({}, "t");
                      // The two alphas multiply: 0.5 * 0.5 * 255 is about 64 on black. Applying
                      // just one of them would give 128.
                      g->setAlpha(0.5);
                      rect(d, g, 50, 50, 40, 40, {255, 255, 255})->setAlpha(0.5);
                  },
                  {{50, 50, 64, 64, 64}}},
        ShapeCase{"hidden objects and hidden groups draw nothing",
                  [](Display& d) {
                      rect(d, {}, 50, 50, 40, 40, {255, 255, 255})->isVisible = false;
                      auto g = d.newGroup({}, "t");
                      g->isVisible = false;
                      rect(d, g, 150, 50, 40, 40, {255, 255, 255});
                  },
                  {{50, 50, 0, 0, 0}, {150, 50, 0, 0, 0}}},
        ShapeCase{"later children paint over earlier ones",
                  [](Display& d) {
                      rect(d, {}, 50, 50, 40, 40, {255, 0, 0});
                      auto top = rect(d, {}, 60, 50, 40, 40, {0, 255, 0});
                      rect(d, {}, 40, 50, 20, 20, {0, 0, 255});
                      // Moves green above blue, which was added later. At (45, 50) all three
                      // overlap and green must win; (35, 50) has blue over red, and (33, 35) has
                      // red alone.
                      top->toFront();
                  },
                  {{35, 50, 0, 0, 255}, {45, 50, 0, 255, 0}, {33, 35, 255, 0, 0}}},
        ShapeCase{"rotation turns clockwise about the centre",
                  [](Display& d) { rect(d, {}, 100, 100, 60, 10, {250, 200, 0})->rotation = 90; },
                  {{100, 125, 250, 200, 0}, {100, 75, 250, 200, 0}, {125, 100, 0, 0, 0}}},
        ShapeCase{"scale works about the reference point",
                  [](Display& d) {
                      auto r = rect(d, {}, 0, 0, 10, 10, {0, 200, 200});
                      // With the top-left corner as the fixed point, the 10 x 10 square grows
                      // right and down only, to x 100 to 140 and y 100 to 120. Scaling about the
                      // centre would light the probe at (97, 103).
                      r->setReferencePoint(RefPoint::TopLeft);
                      r->x = 100;
                      r->y = 100;
                      r->xScale = 4;
                      r->yScale = 2;
                  },
                  {{137, 117, 0, 200, 200}, {137, 123, 0, 0, 0}, {97, 103, 0, 0, 0}}},
        ShapeCase{"an anchor offset is the point that turns",
                  [](Display& d) {
                      // A 40 x 10 bar pinned 20 points left of its centre, turned 90 degrees:
                      // it now hangs downward from (100, 100).
                      auto r = rect(d, {}, 0, 0, 40, 10, {200, 100, 0});
                      r->setAnchorOffset(-20, 0);
                      r->x = 100;
                      r->y = 100;
                      r->rotation = 90;
                  },
                  {{100, 135, 200, 100, 0}, {100, 95, 0, 0, 0}, {80, 100, 0, 0, 0}}},
        ShapeCase{"a negative scale mirrors a group",
                  [](Display& d) {
                      auto g = d.newGroup({}, "t");
                      g->x = 100;
                      g->y = 100;
                      // The mirroring moves children across the group's origin: red at local -20
                      // lands at x = 120, and green at local 20 lands at x = 80.
                      g->xScale = -1;
                      rect(d, g, -20, 0, 20, 20, {255, 0, 0});
                      rect(d, g, 20, 0, 20, 20, {0, 255, 0});
                  },
                  {{80, 100, 0, 255, 0}, {120, 100, 255, 0, 0}}},
        ShapeCase{"groups nest their transforms",
                  [](Display& d) {
                      auto outer = d.newGroup({}, "t");
                      outer->x = 100;
                      outer->y = 100;
                      outer->rotation = 90;
                      auto inner = d.newGroup(outer, "t");
                      inner->xScale = 2;
                      inner->yScale = 2;
                      // The inner scale applies first, then the outer turn: local (20, 0) becomes
                      // (40, 0), then (100, 140) on the display. The side doubles to 12, so the
                      // square reaches y = 146; the probe at 145 would miss it if only the
                      // position were scaled.
                      rect(d, inner, 20, 0, 6, 6, {255, 255, 0});
                  },
                  {{100, 140, 255, 255, 0}, {100, 145, 255, 255, 0}, {140, 100, 0, 0, 0}}},
        ShapeCase{"a line has its stroke width",
                  [](Display& d) {
                      auto l = d.newLine({}, {20, 200}, {120, 200}, "t");
                      l->setColor(255, 255, 255);
                      // The stroke is centred on the line: 8 wide about y = 200 covers 196 to 204.
                      // The probe at x = 15 shows that the end does not reach 5 points beyond the
                      // first point.
                      l->strokeWidth = 8;
                  },
                  {{70, 202.5, 255, 255, 255}, {70, 197.5, 255, 255, 255}, {70, 206, 0, 0, 0}, {15, 200, 0, 0, 0}}},
        ShapeCase{"a line's colour alpha and a bent polyline",
                  [](Display& d) {
                      auto l = d.newLine({}, {20, 300}, {120, 300}, "t");
                      // Adds a second segment, straight down. The dark probe at (70, 350) lies on
                      // the diagonal from the last point to the first, so it would light up if the
                      // polyline were closed or filled.
                      l->points.push_back({120, 400});
                      l->setColor(255, 255, 255, 128);
                      l->strokeWidth = 6;
                  },
                  {{70, 300, 128, 128, 128}, {120, 350, 128, 128, 128}, {70, 350, 0, 0, 0}}},
        ShapeCase{"art outside the content draws into the bands",
                  [](Display& d) { rect(d, {}, -40, 240, 60, 60, {0, 0, 255}); },
                  {{-30, 240, 0, 0, 255}, {-75, 240, 0, 0, 0}},
                  true}),
    [](const auto& info) { return test_support::testName(info.param.name); });

class ImageDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        assets_ = test::freshDir("images");
        // The plain file is red and its double-size twin blue, so a single pixel tells which of
        // them was loaded.
        test::writePng(assets_ / "pic.png", 4, 4, [](int, int) { return Rgba{200, 0, 0, 255}; });
        test::writePng(assets_ / "pic@2x.png", 8, 8, [](int, int) { return Rgba{0, 0, 200, 255}; });
        test::writePng(assets_ / "green.png", 4, 4, [](int, int) { return Rgba{0, 200, 0, 255}; });
        // A sheet: left half red, right half blue, and an "@2x" twin in white that must never be used.
        test::writePng(assets_ / "sheet.png", 40, 20,
                       [](int x, int) { return x < 20 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}; });
        test::writePng(assets_ / "sheet@2x.png", 80, 40, [](int, int) { return Rgba{255, 255, 255, 255}; });
        test::writePng(assets_ / "particles/dot.png", 4, 4, [](int, int) { return Rgba{0, 0, 200, 255}; });
        // Each frame gives its place inside the frame box, then its source rectangle in the sheet,
        // then the 40 x 40 box size. Sprites number frames from 1, so "blue" is frame 1 and "red"
        // is frame 2.
        sheet_.frames = {
            {"blue", {5, 10, 20, 20}, {20, 0, 20, 20}, {40, 40}, true, false},
            {"red", {0, 0, 20, 20}, {0, 0, 20, 20}, {40, 40}, true, false},
        };
    }
    std::filesystem::path assets_;
    SpriteSheetData sheet_;
};

TEST_F(ImageDrawing, AnImageFillsItsBoxWithItsTint) {
    Drawing d(320, 480, assets_);
    auto img = d.display().newImageRect({}, "green.png", 40, 40, "t");
    img->x = 50;
    img->y = 50;
    auto tinted = d.display().newImageRect({}, "green.png", 40, 40, "t");
    tinted->x = 150;
    tinted->y = 50;
    // The tint multiplies each channel: green 200 * 128 / 255 is about 100, and the zero channels
    // stay zero.
    tinted->tint = {255, 128, 255};
    d.draw();
    EXPECT_TRUE(colourNear(d.at(50, 50), 0, 200, 0));
    EXPECT_TRUE(colourNear(d.at(32, 68), 0, 200, 0));
    EXPECT_TRUE(colourNear(d.at(150, 50), 0, 100, 0));
    EXPECT_TRUE(colourNear(d.at(50, 75), 0, 0, 0));
}

TEST_F(ImageDrawing, TheDoubleSizeFileServesFromContentScaleTwo) {
    struct Case {
        int w, h;
        int r, b;
    };
    // The content scales are 1, 1.6875, 2 and 3.125. At 1.6875 the plain file is still used and
    // enlarged; the twin takes over at exactly 2 and stays in use above it.
    for (const Case c : {Case{320, 480, 200, 0}, Case{540, 960, 200, 0}, Case{640, 960, 0, 200},
                         Case{1000, 1500, 0, 200}}) {
        Drawing d(c.w, c.h, assets_);
        auto img = d.display().newImageRect({}, "pic.png", 40, 40, "t");
        img->x = 50;
        img->y = 50;
        d.draw();
        EXPECT_TRUE(colourNear(d.at(50, 50), c.r, 0, c.b)) << c.w << "x" << c.h;
    }
}

TEST_F(ImageDrawing, AMissingImageDrawsALabelledPlaceholderOfItsSizeAndIsLoggedOnce) {
    Drawing d(320, 480, assets_);
    // Two images share the missing path and the scene is drawn twice, so the file is wanted four
    // times but may be logged just once.
    for (double y : {50.0, 150.0}) {
        auto img = d.display().newImageRect({}, "menu/missing.png", 120, 60, "t");
        img->x = 160;
        img->y = y;
    }
    d.draw();
    d.draw();
    const SDL_Color tint = placeholderTint("menu/missing.png");
    // The fill is the tint, a little translucent; the frame is darker; the
    // label is dark text in the top-left corner; nothing outside the box.
    EXPECT_TRUE(colourNear(d.at(215, 75), tint.r * 170 / 255, tint.g * 170 / 255, tint.b * 170 / 255));
    // The box covers x 100 to 220 and y 20 to 80, so this point lies on the left frame, half a
    // point in. The wider tolerance of 4 applies to this darker edge colour.
    EXPECT_TRUE(colourNear(d.at(100.5, 50), tint.r * 0.55, tint.g * 0.55, tint.b * 0.55, 4));
    EXPECT_TRUE(colourNear(d.at(160, 82), 0, 0, 0));
    int dark = 0;
    for (int y = 22; y < 34; ++y)
        for (int x = 102; x < 200; ++x) {
            const Rgba p = d.at(x, y);
            // The three channels together must stay below 150 to count as label text. The area
            // scanned starts two points inside the box, so the dark frame is not counted along
            // with the letters.
            if (p.r + p.g + p.b < 150) ++dark;
        }
    EXPECT_GT(dark, 40) << "the file name is written in the placeholder";
    int logged = 0;
    // Compares the whole line, and each match adds one.
    for (const auto& l : d.log().lines()) logged += l == "host: missing image menu/missing.png";
    EXPECT_EQ(logged, 1);
}

TEST_F(ImageDrawing, APressButtonShowsItsPressedImageWhilePressed) {
    Drawing d(320, 480, assets_);
    auto b = d.display().newButton({}, "green.png", "pic.png", 40, 40, "t");
    b->x = 50;
    b->y = 50;
    d.draw();
    EXPECT_TRUE(colourNear(d.at(50, 50), 0, 200, 0));
    // The flag is read at draw time, so setting it and drawing again is enough. At scale 1 the
    // pressed image is the plain, red "pic.png".
    b->pressed = true;
    d.draw();
    EXPECT_TRUE(colourNear(d.at(50, 50), 200, 0, 0));
}

TEST_F(ImageDrawing, ASpriteCutsItsFrameAndPlacesItInTheFrameBox) {
    // The second size has content scale 2, where a plain image would switch to its twin. A white
    // pixel would show that the sheet had switched too, although its source rectangles are in
    // plain-file pixels.
    for (const auto& [w, h] : {std::pair{320, 480}, std::pair{640, 960}}) {
        Drawing d(w, h, assets_);
        const Sheet sheet{"sheet.png", sheet_, "t"};
        // The renderer asks for a sheet by the sprite's id and gets a pointer, so the sheet must
        // live through the draws. Ids other than 7 have no sheet.
        d.scene().setSheets([&](int id) { return id == 7 ? &sheet : nullptr; });
        auto s = d.display().newSprite({}, "t");
        s->sheetId = 7;
        s->sheetFrame = 1;
        s->setFrameBox(40, 40);
        s->setReferencePoint(RefPoint::TopLeft);
        s->x = 100;
        s->y = 100;
        d.draw();
        // Frame 1 is the blue half, its kept image 5 right and 10 down in the box.
        EXPECT_TRUE(colourNear(d.at(115, 120), 0, 0, 255)) << w;
        // The blue image covers x 105 to 125 and y 110 to 130, so this probe is one point inside
        // its corner. The next two are left of it and above it, still within the frame box, which
        // must stay unpainted.
        EXPECT_TRUE(colourNear(d.at(106, 111), 0, 0, 255)) << w;
        EXPECT_TRUE(colourNear(d.at(103, 120), 0, 0, 0)) << w;
        EXPECT_TRUE(colourNear(d.at(115, 107), 0, 0, 0)) << w;
        s->sheetFrame = 2;
        d.draw();
        EXPECT_TRUE(colourNear(d.at(103, 103), 255, 0, 0)) << w;
        EXPECT_TRUE(colourNear(d.at(123, 123), 0, 0, 0)) << w;
    }
}

TEST_F(ImageDrawing, AMissingSheetDrawsEachFrameAsALabelledPlaceholderOfItsBox) {
    Drawing d(320, 480, assets_);
    const Sheet sheet{"spritesheets/hero.png", sheet_, "t"};
    d.scene().setSheets([&](int) { return &sheet; });
    auto s = d.display().newSprite({}, "t");
    s->sheetFrame = 2;
    s->setFrameBox(40, 40);
    s->setReferencePoint(RefPoint::TopLeft);
    s->x = 100;
    s->y = 100;
    d.draw();
    // The tint is chosen from the label, the sheet's file stem and the frame number, not from the
    // path. The probe at (137, 137) lies outside the frame's 20 x 20 kept image but inside its 40
    // x 40 box, so the placeholder must fill the whole box.
    const SDL_Color tint = placeholderTint("hero 2");
    EXPECT_TRUE(colourNear(d.at(137, 137), tint.r * 170 / 255, tint.g * 170 / 255, tint.b * 170 / 255));
    EXPECT_TRUE(colourNear(d.at(143, 120), 0, 0, 0));
    EXPECT_TRUE(d.log().contains("missing image spritesheets/hero.png"));
}

TEST_F(ImageDrawing, ParticlesDrawAtTheirEmitterPlaceWithNormalOrAdditiveBlending) {
    Drawing d(320, 480, assets_);
    auto group = d.display().newGroup({}, "t");
    group->x = 100;
    group->y = 100;
    // A red ground from x 80 to 160 and y 80 to 120, added before the emitter so that particles
    // blend over it.
    rect(d.display(), group, 20, 0, 80, 40, {200, 0, 0});
    auto emitter = d.display().newEmitter(group, "t");
    emitter->emitterId = 3;
    // Drawn above the particles, since it comes after the emitter.
    rect(d.display(), group, 50, 0, 10, 10, {0, 255, 0});
    const std::string dot = "particles/dot.png", none = "particles/missing.png";
    // The renderer passes a visitor and the callback calls it once for each particle. One view is
    // reused, so a field keeps its value until it is changed.
    d.scene().setParticles([&](int id, const std::function<void(const ParticleView&)>& visit) {
        if (id != 3) return;
        ParticleView p;
        p.image = &dot;
        p.x = 0;  // group coordinates
        p.width = p.height = 16;
        visit(p);
        p.x = 30;
        // Additive blending keeps the ground: blue 200 over red 200 gives (200, 0, 200). The
        // normal particle before it replaced the red altogether.
        p.additive = true;
        visit(p);
        // Still additive, and hidden under the green square at (150, 100), which proves that
        // particles are painted at the emitter's place in the group and not after all shapes.
        p.x = 50;
        visit(p);
        // Lands at x = 40, left of the red ground, so the half-transparent placeholder shows
        // against black.
        p.x = -60;
        p.alpha = 0.5;
        p.additive = false;
        p.image = &none;
        visit(p);
    });
    d.draw();
    EXPECT_TRUE(colourNear(d.at(100, 100), 0, 0, 200));
    EXPECT_TRUE(colourNear(d.at(130, 100), 200, 0, 200));
    EXPECT_TRUE(colourNear(d.at(150, 100), 0, 255, 0));
    EXPECT_TRUE(colourNear(d.at(108 + 20, 110), 200, 0, 0)) << "the particle's 16-point box ends at 108";
    const Rgba ph = d.at(40 + 6, 100 + 6);
    EXPECT_GT(ph.r + ph.g + ph.b, 60) << "a missing particle image shows as a placeholder";

    // Hiding the group must hide its particles as well, although they come from the callback and
    // are not children of the group.
    group->isVisible = false;
    d.draw();
    EXPECT_TRUE(colourNear(d.at(100, 100), 0, 0, 0));
}

TEST_F(ImageDrawing, AParticleTurnsAndScalesAboutItsPivotAndNeverTakesTheDoubleSizeFile) {
    test::writePng(assets_ / "particles/bar.png", 4, 4, [](int, int) { return Rgba{250, 250, 0, 255}; });
    test::writePng(assets_ / "particles/bar@2x.png", 8, 8, [](int, int) { return Rgba{255, 255, 255, 255}; });
    for (const auto& [w, h] : {std::pair{320, 480}, std::pair{640, 960}}) {
        Drawing d(w, h, assets_);
        auto emitter = d.display().newEmitter({}, "t");
        emitter->emitterId = 1;
        const std::string bar = "particles/bar.png";
        d.scene().setParticles([&](int, const std::function<void(const ParticleView&)>& visit) {
            // A 20 x 4 bar pinned at its left end, turned to point down, twice as long.
            ParticleView p;
            p.image = &bar;
            p.x = 100;
            p.y = 100;
            p.width = 20;
            p.height = 4;
            // The pivot is measured from the bar's centre, so -10 is the left end of the 20-wide
            // bar. That end stays on (100, 100) while the bar doubles to 40 x 8 and turns to cover
            // x 96 to 104 and y 100 to 140.
            p.pivotX = -10;
            p.scale = 2;
            p.rotation = 90;
            visit(p);
        });
        d.draw();
        // Yellow has no blue in it, so the white twin would fail here even at content scale 2.
        EXPECT_TRUE(colourNear(d.at(100, 105), 250, 250, 0)) << w;
        EXPECT_TRUE(colourNear(d.at(100, 137), 250, 250, 0)) << w;
        EXPECT_TRUE(colourNear(d.at(100, 143), 0, 0, 0)) << w;
        EXPECT_TRUE(colourNear(d.at(100, 96), 0, 0, 0)) << w;
        EXPECT_TRUE(colourNear(d.at(106, 120), 0, 0, 0)) << w;
    }
}

TEST(SheetFrameLabels, NameTheDescriptorAndTheFrame) {
    // The folder and the extension are dropped and the frame number is added; a path with no
    // extension keeps its last part whole.
    EXPECT_EQ(sheetFrameLabel("spritesheets/enemies/normalFlip.png", 3), "normalFlip 3");
    EXPECT_EQ(sheetFrameLabel("enemyHitVFX.png", 1), "enemyHitVFX 1");
    EXPECT_EQ(sheetFrameLabel("objects/heart", 12), "heart 12");
}

TEST_F(ImageDrawing, TextsDrawInTheirBoxInTheirColourWithRealMetrics) {
    Drawing d(320, 480, assets_);
    auto t = d.display().newText({}, "HHHH", "goodDog", 40, "t");
    t->x = 160;
    t->y = 100;
    t->setTextColor(255, 60, 0);
    const TextSize size = d.fonts().measure("goodDog", 40, "HHHH");
    // No size was given to the text, so its box comes from the measurer that Drawing installed and
    // must match this direct measurement exactly.
    EXPECT_DOUBLE_EQ(t->width(), size.width);
    EXPECT_DOUBLE_EQ(t->height(), size.height);
    EXPECT_GT(size.width, 80);
    EXPECT_LT(size.width, 160);
    d.draw();
    int lit = 0, outside = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 40; x < 280; ++x) {
            const Rgba p = d.at(x, y);
            if (p.r < 100) continue;
            // The box is centred on (160, 100). One extra pixel on each side allows for rounding
            // at its edges.
            const bool in = std::abs(x - 160) <= size.width / 2 + 1 && std::abs(y - 100) <= size.height / 2 + 1;
            (in ? lit : outside)++;
            // The text colour has no blue, so a bright pixel with blue in it would mean the wrong
            // colour was used.
            EXPECT_LT(p.b, 20);
        }
    EXPECT_GT(lit, 400);
    EXPECT_EQ(outside, 0);
}

TEST(TextMetrics, FollowTheFontAndScaleSmoothlyWithTheSize) {
    Log log;
    SdlSession session(log, false, false);
    FontCache fonts(FontLocator("/nonexistent", test::kDejaVu), log);
    const TextSize a = fonts.measure("x", 20, "Floor");
    const TextSize b = fonts.measure("x", 20, "Floor 12");
    // Half a point more must already widen the text, so sizes may not be rounded to whole points
    // before measuring.
    const TextSize half = fonts.measure("x", 20.5, "Floor");
    EXPECT_GT(b.width, a.width);
    EXPECT_GT(half.width, a.width);
    EXPECT_NEAR(a.height, 20 * 1.16, 2);
    EXPECT_GT(fonts.measure(kSystemBold, 20, "Floor").width, a.width) << "bold is wider";
    EXPECT_EQ(fonts.measure("x", 20, "").width, 0);
    EXPECT_GT(fonts.measure("x", 20, "").height, 0);

    // With neither a font folder nor a fallback file, measuring still works: the width comes from
    // the headless model, and the log says that no font was found.
    FontCache none(FontLocator("/nonexistent", "/nonexistent/font.ttf"), log);
    const TextSize model = none.measure("x", 20, "Floor");
    EXPECT_DOUBLE_EQ(model.width, headlessTextSize("x", 20, "Floor").width);
    EXPECT_TRUE(log.contains("no font file found"));
}

}  // namespace
}  // namespace engine::sdl
