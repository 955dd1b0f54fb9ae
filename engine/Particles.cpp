/*
 * Simulates particles born from named emitters. Types are registered first, then attached to an
 * emitter with a rate and timing, and start() opens a run. On each frame update() ages an
 * emitter's particles and drops the dead before it emits new ones, so a newborn first moves one
 * frame later. The display holds the emitter objects while emitters_ holds their state under a
 * numeric id, and a removal observer keeps the two in step. Particles point into types_, so they
 * must be gone before their types are.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {

namespace {

// Motion advances by this fixed step, while emission is measured on the clock.
constexpr double kFrameSeconds = static_cast<double>(kTicksPerFrame) / (1000.0 * kTicksPerMs);
constexpr double kGravityPerUnit = 980;  // points per second squared
constexpr double kDeathScale = 0.001;
// Continuous emission counts rate x time exactly: rates in thousandths of a
// particle per second, times in ticks; one particle is this many units.
constexpr std::int64_t kRateScale = 1000;
// At 2.5 particles per second each tick adds 2500 units, so one particle falls due every 400 ms.
constexpr std::int64_t kUnitsPerParticle = kRateScale * 1000 * kTicksPerMs;
constexpr double kContentWidth = 320, kContentHeight = 480;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The motion's direction as emitters count it: 0 up, 90 right.
double heading(double vx, double vy) { return std::atan2(vx, -vy) * 180.0 / std::numbers::pi; }

}  // namespace

Particles::Particles(Display& display, Random& random, Log& log, std::function<Ticks()> clock)
    : display_(display), random_(random), log_(log), clock_(std::move(clock)) {
    // forget() looks the object up by id, so it relies on the object still being findable when
    // observers run.
    display_.addRemovalObserver([this](ObjId id) { forget(id); });
}

// ---- types and emitters -----------------------------------------------------

void Particles::newType(const std::string& name, const ParticleType& type) { types_.emplace(name, type); }

bool Particles::hasType(const std::string& name) const { return types_.count(name) != 0; }

Particles::EmitterState* Particles::find(const std::string& name) {
    auto n = names_.find(name);
    if (n == names_.end()) return nullptr;
    auto it = emitters_.find(n->second);
    return it == emitters_.end() ? nullptr : &it->second;
}

const Particles::EmitterState* Particles::find(const std::string& name) const {
    return const_cast<Particles*>(this)->find(name);
}

Handle<Emitter> Particles::newEmitter(Handle<Group> group, const std::string& name, const EmitterSpec& spec,
                                      const std::string& owner) {
    // A known name makes no second emitter: the existing one moves to index 0 of the group, or of
    // the stage when the group is null. The new spec and owner are ignored, and its particles and
    // attachments stay.
    if (EmitterState* e = find(name)) {
        const ObjId into = group.isNull() ? display_.stage().id() : group.id();
        if (display_.findAs<Group>(into))
            display_.insert(into, e->obj, 0);
        else
            log_.line("particles: emitter \"" + name + "\" cannot move into a group that is gone");
        return {&display_, e->obj};
    }
    Handle<Emitter> h = display_.newEmitter(group, owner);
    Emitter* obj = h.get();
    if (!obj) return h;
    const int id = nextEmitter_++;
    // The id on the object is the way back from a display object to its state, as forget() needs.
    obj->emitterId = id;
    obj->name = name;
    obj->x = spec.x;
    obj->y = spec.y;
    EmitterState& e = emitters_[id];
    e.name = name;
    e.obj = h.id();
    e.direction = spec.direction;
    e.scale = spec.scale;
    e.loop = spec.loop;
    names_[name] = id;
    return h;
}

Handle<Emitter> Particles::emitter(const std::string& name) const {
    const EmitterState* e = find(name);
    return e ? Handle<Emitter>(&display_, e->obj) : Handle<Emitter>{};
}

void Particles::setDirection(const std::string& emitter, double degrees) {
    if (EmitterState* e = find(emitter)) e->direction = degrees;
}

void Particles::setScale(const std::string& emitter, double scale) {
    if (EmitterState* e = find(emitter)) e->scale = scale;
}

void Particles::attach(const std::string& emitter, const std::string& type, double ratePerSecond,
                       double durationMs, double delayMs) {
    EmitterState* e = find(emitter);
    if (!e || !hasType(type)) {
        log_.line("particles: attach of \"" + type + "\" to \"" + emitter + "\" ignored: " +
                  (e ? "no such type" : "no such emitter"));
        return;
    }
    // A type is attached once per emitter; a repeat keeps the first rate and timing.
    for (const Attachment& a : e->attachments)
        if (a.type == type) return;
    Attachment a;
    a.type = type;
    a.rate = ratePerSecond;
    a.duration = durationMs;
    a.delay = delayMs;
    e->attachments.push_back(a);
    // Attached to a running emitter: it joins the current run.
    if (e->running) {
        Attachment& added = e->attachments.back();
        // Emission counts from the start of the run, not from now. At 10 per second without delay,
        // attached one second into the run, the next emit() owes the first 10 at once if the
        // duration covers that second.
        added.coveredTo = e->start + msToTicks(added.delay);
    }
}

// Living particles are left alone; only the schedule starts over, and a fraction still owed is
// dropped.
void Particles::resetRun(EmitterState& e, Ticks start) {
    e.start = start;
    for (Attachment& a : e.attachments) {
        a.done = false;
        a.coveredTo = start + msToTicks(a.delay);
        a.owed = 0;
    }
}

void Particles::start(const std::string& emitter, StartMode mode) {
    EmitterState* e = find(emitter);
    if (!e) return;
    e->mode = mode;
    resetRun(*e, clock_());
    // An emitter without attachments does not run, and attaching later does not start it, so
    // attach() has to come before start().
    e->running = !e->attachments.empty();
}

void Particles::stop(const std::string& emitter) {
    // Only births end here; particles already out go on ageing until they die.
    if (EmitterState* e = find(emitter)) e->running = false;
}

bool Particles::running(const std::string& emitter) const {
    const EmitterState* e = find(emitter);
    return e && e->running;
}

void Particles::cleanUp() {
    updating_ = false;
    // Removing an object can reach forget(), which erases from emitters_, so the ids are collected
    // first and removed outside that loop. Particles are cleared before types_ because they point
    // into it.
    std::vector<ObjId> objs;
    for (auto& [id, e] : emitters_) {
        e.particles.clear();
        objs.push_back(e.obj);
    }
    for (ObjId obj : objs) display_.remove(obj);
    emitters_.clear();
    names_.clear();
    types_.clear();
}

void Particles::forget(ObjId obj) {
    const Emitter* em = display_.findAs<Emitter>(obj);
    if (!em) return;
    auto it = emitters_.find(em->emitterId);
    if (it == emitters_.end()) return;
    auto n = names_.find(it->second.name);
    // The name is released only if it still leads to this emitter, not to another one that has
    // since taken it.
    if (n != names_.end() && n->second == em->emitterId) names_.erase(n);
    emitters_.erase(it);
}

// ---- the particle phase ---------------------------------------------------

void Particles::update() {
    if (!updating_) return;
    // Works from a copy of the ids and looks each one up again, so an emitter erased during the
    // pass is skipped rather than breaking the iteration.
    std::vector<int> order;
    order.reserve(emitters_.size());
    for (const auto& [id, e] : emitters_) order.push_back(id);
    for (int id : order) {
        auto it = emitters_.find(id);
        if (it == emitters_.end()) continue;
        const DisplayObject* obj = display_.find(it->second.obj);
        if (!obj) continue;
        const Handle<Group> parent = obj->parent();
        // Particles live in the coordinates of the emitter's parent; this map serves only the
        // screen test in age().
        const Affine toContent = parent.get() ? parent->contentTransform() : Affine{};
        age(it->second, toContent);
        if (it->second.running) emit(it->second);
    }
}

void Particles::age(EmitterState& e, const Affine& toContent) {
    for (Particle& p : e.particles) {
        const ParticleType& t = *p.type;
        // The age before this step picks the fade and scale phases, so a delay of 0 goes straight
        // to the second phase.
        const double before = ticksToMs(p.age);
        p.age += kTicksPerFrame;
        if (p.age >= msToTicks(t.life)) {
            p.alpha = -1;  // marks it dead
            continue;
        }
        // Clamped at 0, so strong braking stops a particle instead of reversing it. Gravity is
        // added after the braking, and the position then uses the new velocity.
        const double factor = std::max(0.0, 1 + t.speedChange * kFrameSeconds);
        p.vx *= factor;
        p.vy *= factor;
        p.vy += kGravityPerUnit * t.gravity * kFrameSeconds;
        p.x += p.vx * kFrameSeconds;
        p.y += p.vy * kFrameSeconds;
        // Rates are per second and signed: with fadeOut -0.5, a particle at alpha 1 drops below 0
        // after just over two seconds.
        p.alpha = std::min(1.0, p.alpha + (before < t.fadeOutDelay ? t.fadeIn : t.fadeOut) * kFrameSeconds);
        // A scaleOut of 0 means there is no second phase, and scaleIn applies for the whole life.
        const bool scalingIn = t.scaleOut == 0 || before < t.scaleOutDelay;
        p.scale += (scalingIn ? t.scaleIn : t.scaleOut) * kFrameSeconds;
        if (t.autoOrientation) {
            // At a standstill there is no direction to take, so the last rotation stays.
            if (p.vx != 0 || p.vy != 0) p.rotation = heading(p.vx, p.vy);
        } else {
            p.rotation += t.spin * kFrameSeconds;
        }
        if (p.scale < kDeathScale) p.alpha = -1;
        if (t.screenKill) {
            const Point c = toContent.apply({p.x, p.y});
            // Tests the particle's position, not its drawn size; one exactly on the edge lives.
            if (c.x < 0 || c.x > kContentWidth || c.y < 0 || c.y > kContentHeight) p.alpha = -1;
        }
    }
    // Alpha 0 lives (rays are born at 0); only below 0 is dead.
    auto& ps = e.particles;
    ps.erase(std::remove_if(ps.begin(), ps.end(), [](const Particle& p) { return p.alpha < 0; }), ps.end());
}

// Works out how many particles each attachment owes up to now, then ends or repeats the run once
// all are done.
void Particles::emit(EmitterState& e) {
    const DisplayObject* at = display_.find(e.obj);
    if (!at) return;
    const Ticks now = clock_();
    Ticks cycleEnd = e.start;
    bool allDone = true;
    for (Attachment& a : e.attachments) {
        const Ticks from = e.start + msToTicks(a.delay);
        const Ticks until = e.mode == StartMode::OneShot ? from : from + msToTicks(a.duration);
        // Finished attachments count too, so the cycle length does not depend on which one ends
        // last. A one-shot cycle ends at its longest delay: delays of 0 and 500 ms repeat every
        // 500 ms.
        cycleEnd = std::max(cycleEnd, until);
        if (a.done) continue;
        auto type = types_.find(a.type);
        if (type == types_.end()) {
            // An unknown type counts as done, or it would hold the run open for good.
            a.done = true;
            continue;
        }
        int count = 0;
        if (e.mode == StartMode::OneShot) {
            if (now >= from) {
                // In a one-shot run the rate is a number of particles, not a rate per second.
                count = static_cast<int>(std::lround(a.rate));
                a.done = true;
            }
        } else {
            // Only time not yet counted and inside the attachment's window is added, so a late
            // frame neither skips particles nor runs past the end.
            const Ticks lo = std::max(a.coveredTo, from);
            const Ticks hi = std::min(now, until);
            if (hi > lo) {
                a.owed += std::llround(a.rate * kRateScale) * (hi - lo);
                a.coveredTo = hi;
            }
            const std::int64_t whole = a.owed / kUnitsPerParticle;
            // The remainder carries over: 2.5 per second over 100 ms is a quarter particle, so the
            // fourth such frame emits one.
            a.owed -= whole * kUnitsPerParticle;
            count = static_cast<int>(whole);
            if (now >= until) a.done = true;
        }
        for (int i = 0; i < count; ++i) emitOne(e, type->second, *at);
        allDone = allDone && a.done;
    }
    if (!allDone) return;
    // A loop goes on from where its cycle nominally ended, so bursts keep
    // their average period whatever the frame rate; the new cycle is first
    // looked at next frame, so no type emits twice in one frame.
    if (e.loop)
        resetRun(e, cycleEnd);
    else
        e.running = false;
}

void Particles::emitOne(EmitterState& e, const ParticleType& t, const DisplayObject& at) {
    // A zero range draws no random number. Draws go in the order direction, speed, birth place,
    // alpha, scale, rotation; changing that order changes what a given random sequence produces.
    auto uniform = [&](double range) { return range != 0 ? random_.real() * range : 0.0; };
    Particle p;
    p.type = &t;
    // Size, speed and birth radius take the emitter's scale at birth, so a later setScale()
    // affects only new particles.
    p.sizeFactor = e.scale;
    p.x = at.x;
    p.y = at.y;
    // With direction 90, spread 20 and a draw of 0.25, the particle leaves at 85 degrees.
    const double dir = e.direction + (t.spread != 0 ? (random_.real() - 0.5) * t.spread : 0.0);
    const double speed = (t.speed + uniform(t.speedVariation)) * e.scale;
    p.vx = std::sin(radians(dir)) * speed;
    p.vy = -std::cos(radians(dir)) * speed;
    const double r = t.radius * e.scale;
    if (t.shape == BirthShape::Line && r != 0) {
        // Across the emitter's direction.
        const double along = (random_.real() - 0.5) * 2 * r;
        p.x += std::cos(radians(e.direction)) * along;
        p.y += std::sin(radians(e.direction)) * along;
    } else if (t.shape == BirthShape::Ring && r != 0) {
        const double a = random_.real() * 360;
        // Places the particle on the circle itself, not inside it; its velocity is unaffected by
        // where on the ring it starts.
        p.x += std::sin(radians(a)) * r;
        p.y -= std::cos(radians(a)) * r;
    }
    p.alpha = std::min(1.0, t.alpha + uniform(t.alphaVariation));
    p.scale = t.scale + uniform(t.scaleVariation);
    // Turns are whole degrees, and a variation below 1 gives none.
    const int turn = t.rotationVariation >= 1 ? random_.integer(0, static_cast<int>(t.rotationVariation)) : 0;
    p.rotation = turn + (t.ignoreEmitterDirection ? 0 : e.direction);
    if (t.autoOrientation && speed != 0) p.rotation = heading(p.vx, p.vy);
    e.particles.push_back(p);
}

// ---- reading ----------------------------------------------------------------

void Particles::forEachParticle(int emitterId, const std::function<void(const ParticleView&)>& visit) const {
    auto it = emitters_.find(emitterId);
    if (it == emitters_.end()) return;
    for (const Particle& p : it->second.particles) {
        const ParticleType& t = *p.type;
        ParticleView v;
        // The image pointer leads into types_, so a visitor must not keep it past cleanUp(), nor
        // add or remove particles while being called.
        v.image = &t.image;
        v.x = p.x;
        v.y = p.y;
        v.width = t.width * p.sizeFactor;
        v.height = t.height * p.sizeFactor;
        v.pivotX = t.pivotX * p.sizeFactor;
        v.pivotY = t.pivotY * p.sizeFactor;
        v.scale = p.scale;
        v.rotation = p.rotation;
        // A particle can be born with alpha below 0 and is seen here before age() drops it.
        v.alpha = std::max(0.0, p.alpha);
        v.additive = t.additive;
        visit(v);
    }
}

// An unknown emitter counts as having no particles.
int Particles::particleCount(const std::string& emitter) const {
    const EmitterState* e = find(emitter);
    return e ? static_cast<int>(e->particles.size()) : 0;
}

int Particles::particleCount() const {
    std::size_t n = 0;
    for (const auto& [id, e] : emitters_) n += e.particles.size();
    return static_cast<int>(n);
}

}  // namespace engine
