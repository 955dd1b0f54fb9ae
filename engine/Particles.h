#pragma once
// Our particle system: named particle types, named invisible emitters placed
// in a caller's group, attachments of types to emitters with a rate, a
// duration and a delay, one-shot and continuous starts, looping emitters.
// Updated once a frame in the particle phase; every random draw comes from
// the runtime's generator. Particles live in their emitter group's
// coordinates and draw at the emitter's place in the display list.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Display.h"

namespace engine {

class Log;
class Random;

enum class BirthShape { Point, Line, Ring };

// Angles in degrees (directions: 0 up, 90 right, 180 down); speeds in points
// per second; fade and scale speeds per second; times in ms.
struct ParticleType {
    std::string image;
    double width = 16, height = 16;
    double pivotX = 0, pivotY = 0;  // turning and placing point, from the image centre
    double speed = 0, speedVariation = 0;
    double speedChange = 0;  // relative, per second
    double spread = 0;       // directions within the emitter's +/- spread / 2
    double gravity = 0;      // 980 x gravity points per second squared, downward
    double alpha = 1, alphaVariation = 0;
    double fadeIn = 0, fadeOut = 0, fadeOutDelay = 0;
    double scale = 1, scaleVariation = 0;
    double scaleIn = 0, scaleOut = 0, scaleOutDelay = 0;  // scaleOut 0 keeps scaleIn
    double rotationVariation = 0;  // a random whole number of degrees up to this
    bool ignoreEmitterDirection = false;
    double spin = 0;
    bool autoOrientation = false;  // points along its motion
    BirthShape shape = BirthShape::Point;
    double radius = 0;  // line: half its length; ring: its radius
    double life = 1000;
    bool screenKill = true;  // dies when its centre leaves the 320 x 480 content area
    bool additive = false;
};

struct EmitterSpec {
    double x = 0, y = 0;
    double direction = 0;
    bool loop = false;
    double scale = 1;  // multiplies size, speed and birth radius
};

enum class StartMode { OneShot, Continuous };

// One live particle as a renderer draws it, in the emitter group's coordinates.
struct ParticleView {
    const std::string* image = nullptr;
    double x = 0, y = 0;  // where the pivot sits
    double width = 16, height = 16;
    double pivotX = 0, pivotY = 0;
    double scale = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool additive = false;
};

class Particles {
public:
    Particles(Display& display, Random& random, Log& log, std::function<Ticks()> clock);
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;

    // A name that exists is ignored, the first definition kept.
    void newType(const std::string& name, const ParticleType& type);
    bool hasType(const std::string& name) const;

    // A new emitter in the group (null: the stage). Under an existing name the
    // given settings are ignored, but the emitter moves on top of the group.
    Handle<Emitter> newEmitter(Handle<Group> group, const std::string& name, const EmitterSpec& spec,
                               const std::string& owner);
    Handle<Emitter> emitter(const std::string& name) const;
    void setDirection(const std::string& emitter, double degrees);
    void setScale(const std::string& emitter, double scale);

    // Ignored for a missing emitter or type, or a type already attached.
    void attach(const std::string& emitter, const std::string& type, double ratePerSecond, double durationMs,
                double delayMs);
    // Starts (or restarts) from now; a missing emitter does nothing.
    void start(const std::string& emitter, StartMode mode);
    void stop(const std::string& emitter);
    bool running(const std::string& emitter) const;

    void setUpdating(bool on) { updating_ = on; }
    bool updating() const { return updating_; }
    // Updating off; every particle, type and emitter deleted.
    void cleanUp();

    // Phase 7: ages and moves the particles, then emits.
    void update();

    // For renderers and tests.
    void forEachParticle(int emitterId, const std::function<void(const ParticleView&)>& visit) const;
    void forEachParticle(const Emitter& emitter, const std::function<void(const ParticleView&)>& visit) const {
        forEachParticle(emitter.emitterId, visit);
    }
    int particleCount(const std::string& emitter) const;
    int particleCount() const;

private:
    struct Particle {
        const ParticleType* type = nullptr;
        double x = 0, y = 0, vx = 0, vy = 0;
        double alpha = 1, scale = 1, rotation = 0;
        double sizeFactor = 1;  // the emitter's scale at birth
        Ticks age = 0;
    };
    struct Attachment {
        std::string type;
        double rate = 0, duration = 0, delay = 0;
        // per run
        bool done = false;
        Ticks coveredTo = 0;    // continuous: emission counted up to here
        std::int64_t owed = 0;  // continuous: milli-particles x ticks not yet emitted
    };
    struct EmitterState {
        std::string name;
        ObjId obj;
        double direction = 0, scale = 1;
        bool loop = false;
        std::vector<Attachment> attachments;
        bool running = false;
        StartMode mode = StartMode::Continuous;
        Ticks start = 0;  // nominal: a loop restarts from the cycle's nominal end
        std::vector<Particle> particles;
    };

    EmitterState* find(const std::string& name);
    const EmitterState* find(const std::string& name) const;
    void resetRun(EmitterState& e, Ticks start);
    void age(EmitterState& e, const Affine& toContent);
    void emit(EmitterState& e);
    void emitOne(EmitterState& e, const ParticleType& type, const DisplayObject& at);
    void forget(ObjId obj);

    Display& display_;
    Random& random_;
    Log& log_;
    std::function<Ticks()> clock_;
    std::map<std::string, ParticleType> types_;
    std::map<int, EmitterState> emitters_;  // by emitter id, creation order
    std::map<std::string, int> names_;
    int nextEmitter_ = 1;
    bool updating_ = false;
};

}  // namespace engine
