/*
 * Simulates an emitter's particles and draws each as one tinted quad. The constructor starts a
 * single task, which calls update() with the frame's time until nothing more is to come; draw()
 * only reads what update() left behind. Random values come from pick() alone, so the order of its
 * calls decides what a given seed produces.
 */
#include "engine/ParticleSystem.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Director.h"

namespace engine {

ParticleSystem::ParticleSystem(const std::string& file)
    : emitter_(director().emitters().get(file)), random_(director().nextSeed()) {
    director().platform().console.particlesMade(file);
    // Without room for particles there is neither a task nor a texture, so particles_ stays empty.
    if (emitter_.maxParticles == 0) return;
    texture_ = textures().get(emitter_.texture);
    startUpdates([this](Task&, Seconds time) -> std::optional<Seconds> {
        // A hidden system waits: rooms hide endless ones and leave them in the scene.
        if (!isVisible() || update(float(time))) return std::nullopt;
        particles_.shrink_to_fit();
        // A value, even 0, tells Scheduler::advance() that the task has finished; nullopt keeps it
        // going.
        return 0;
    });
}

bool ParticleSystem::update(float time) {
    // Births come last: the dead have then made room under maxParticles, and newborns do not fly
    // for the whole frame.
    for (Particle& particle : particles_) fly(particle, time);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    const bool endless = emitter_.duration < 0;
    // Counts only the part of the frame before the emitter's end, so it must be worked out before
    // age_ grows. With a duration of 1, an age of 0.75 and a frame of 0.5, it is 0.25.
    const float emitting = endless ? time : std::clamp(emitter_.duration - age_, 0.0f, time);
    age_ += time;
    owed_ += emitter_.rate * emitting;
    // Fractions carry over between frames: a rate of 100 over 0.025 seconds adds 2.5, so from
    // nothing owed two are born and 0.5 stays.
    for (; owed_ >= 1 && particles_.size() < emitter_.maxParticles; --owed_) {
        particles_.push_back(newParticle());
        // Births are spread over the frame, or a fast stream would come in clumps.
        fly(particles_.back(), pick({emitting / 2, emitting / 2}));
    }
    // Drops whole births that found no room. Kept, they would pile up while the system is full and
    // burst out later.
    owed_ = std::fmod(owed_, 1.0f);
    return endless || age_ < emitter_.duration || !particles_.empty();
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const auto pickLook = [this](auto size, auto rotation, const auto& colour) {
        Look look{pick(size), pick(rotation), {}};
        std::ranges::transform(colour, look.colour.begin(), [this](Emitter::Range channel) {
            return std::clamp(pick(channel), 0.0f, 1.0f);
        });
        return look;
    };
    const Emitter& e = emitter_;
    const Vec2 heading = direction(pick(e.angle));
    // Braced initialisers are evaluated in the order written, so moving a field changes what a
    // seed gives. The lower bound on life keeps draw() from dividing by zero.
    Particle particle{.position = {pick(e.x), pick(e.y)},
                      .velocity = heading * pick(e.speed),
                      .radialAcceleration = pick(e.radialAcceleration),
                      .tangentialAcceleration = pick(e.tangentialAcceleration),
                      .life = std::max(pick(e.life), 0.001f),
                      .start = pickLook(e.startSize, e.startRotation, e.startColour),
                      .finish = pickLook(e.finishSize, e.finishRotation, e.finishColour)};
    // A negative mean finish size means that the particle keeps its starting size.
    if (e.finishSize.mean < 0) particle.finish.size = particle.start.size;
    return particle;
}

// Radial and tangential pulls refer to the node's origin, not to the place of birth. Exactly at
// the origin there is no outward direction, so both vanish and only gravity acts.
void ParticleSystem::fly(Particle& particle, float time) const {
    const float distance = std::hypot(particle.position.x, particle.position.y);
    const Vec2 outward = distance > 0 ? particle.position * (1 / distance) : Vec2{};
    const Vec2 acceleration = emitter_.gravity + outward * particle.radialAcceleration +
                              Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * time;
    particle.position = particle.position + particle.velocity * time;
    particle.age += time;
}

// Spreads evenly around the mean: for mean 10 and variance 4, a share of 0.25 gives 8 and a share
// of 1 gives 14.
float ParticleSystem::pick(Emitter::Range range) {
    const float share = float(random_()) / float(std::minstd_rand::max());
    return range.mean + range.variance * (2 * share - 1);
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toCanvas) {
    // The order of the tests matters, since texture_ is null in a system that can hold no
    // particles.
    if (particles_.empty() || texture_->patches().empty()) return;
    for (const Particle& particle : particles_) {
        // A newborn's head start can exceed its short life before update() next removes the dead,
        // hence the cap.
        const float t = std::min(particle.age / particle.life, 1.0f);
        const Look& start = particle.start;
        const Look& finish = particle.finish;
        const auto channel = [&](int i) { return mix(start.colour[i], finish.colour[i], t); };
        const float alpha = 255 * channel(3);
        // The colours are multiplied by alpha here: red 0.5 at alpha 0.5 becomes 63, with an alpha
        // of 127.
        const Colour tint{std::uint8_t(channel(0) * alpha), std::uint8_t(channel(1) * alpha),
                          std::uint8_t(channel(2) * alpha), std::uint8_t(alpha)};
        const float size = std::max(mix(start.size, finish.size, t), 0.0f);
        const Transform placement =
            toCanvas *
            Transform::placing(particle.position, size, mix(start.rotation, finish.rotation, t));
        // Source coordinates double as the corners of a unit square; taking off a half centres it
        // on the particle.
        const auto corner = [&](Vec2 source) {
            return Vertex{placement(source - Vec2{0.5f, 0.5f}), source, tint};
        };
        canvas.add(texture_->surface(), emitter_.blend,
                   {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

}  // namespace engine
