// The level-end boards' effects: the lost floor's burst from the screen
// centre and the won floor's shower from the top, each with its clan's
// particle picture.
#include <array>

#include "shell/Game.h"
#include "shell/ParticlesController.h"

namespace zandrel {

namespace {

constexpr const char* kLose = "loseEnemyEmitter";
constexpr const char* kLoseType = "loseEnemyParticles";
constexpr const char* kWin = "winEnemyEmitter";
constexpr const char* kWinType = "winEnemyParticles";
constexpr double kForEver = 99999;

struct Picture {
    const char* image;
    double size;  // width and height alike
};
struct ClanPictures {
    Picture lose, win;
};

// In clan order, Old Bird first; the last row serves every other id, the
// first stage's "normal" included (it borrows other clans' pictures).
constexpr std::array<ClanPictures, 7> kClanPictures{{
    {{"particles/oldBirdLoseParticle.png", 50}, {"particles/oldBirdWinParticle.png", 50}},
    {{"particles/shadowLoseParticle.png", 50}, {"particles/shadowWinParticle.png", 40}},
    {{"particles/TwoFaceLoseParticle.png", 50}, {"particles/TwoFaceWinParticle.png", 40}},
    {{"particles/pretenderLoseParticle.png", 30}, {"particles/pretenderWinParticle.png", 30}},
    {{"particles/bimboLoseParticle.png", 30}, {"particles/bimboWinParticle.png", 30}},
    {{"particles/hypocriteLoseParticle.png", 30}, {"particles/hypocriteWinParticle.png", 35}},
    {{"particles/hypocriteLoseParticle.png", 30}, {"particles/pretenderWinParticle.png", 35}},
}};

const ClanPictures& picturesOf(const Constants& C, const std::string& clan) {
    const auto names = C.charNames();
    for (std::size_t i = 0; i + 1 < kClanPictures.size(); ++i)
        if (names[i] == clan) return kClanPictures[i];
    return kClanPictures.back();
}

engine::ParticleType loseBurst(const Picture& picture) {
    engine::ParticleType t;
    t.image = picture.image;
    t.width = t.height = picture.size;
    t.spread = 360;
    t.speed = 250;
    t.speedChange = -2;
    t.fadeOut = -1;
    t.fadeOutDelay = 1;
    t.autoOrientation = true;
    return t;
}

// Upright pictures that spin slowly as they drift down.
engine::ParticleType winShower(const Picture& picture) {
    engine::ParticleType t;
    t.image = picture.image;
    t.width = t.height = picture.size;
    t.spread = 45;
    t.speed = 75;
    t.speedVariation = 100;
    t.ignoreEmitterDirection = true;
    t.spin = 30;
    t.alpha = 0;
    t.fadeIn = 2;
    t.fadeOut = -1;
    t.fadeOutDelay = 700;
    t.gravity = 0.02;
    t.shape = engine::BirthShape::Line;
    t.radius = 100;
    t.life = 1300;
    return t;
}

}  // namespace

void ParticlesController::displayLoseEnemyParticles(const std::string& clan) {
    engine::Particles& particles = building();
    particles.newType(kLoseType, loseBurst(picturesOf(game_.constants(), clan).lose));
    placeEmitter(2, kLose, {.x = 160, .y = 240, .direction = 0, .loop = true});
    particles.attach(kLose, kLoseType, 10, kForEver, 0);
}

void ParticlesController::startLoseEnemyParticles() {
    scope_.rt().particles().start(kLose, engine::StartMode::Continuous);
}

// A horizontal line 200 points wide at the top, showering downwards.
void ParticlesController::displayWinEnemyParticles(const std::string& clan) {
    engine::Particles& particles = building();
    particles.newType(kWinType, winShower(picturesOf(game_.constants(), clan).win));
    placeEmitter(2, kWin, {.x = 160, .y = 100, .direction = 180, .loop = true});
    particles.attach(kWin, kWinType, 10, kForEver, 0);
}

void ParticlesController::startWinEnemyParticles() {
    scope_.rt().particles().start(kWin, engine::StartMode::Continuous);
}

}  // namespace zandrel
