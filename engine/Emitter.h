#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/Platform.h"

namespace engine {

/// What a particle file says: how its particles are born and how they move.
struct Emitter {
    /// A value that differs from particle to particle, by up to `variance` either way.
    struct Range {
        float mean = 0;
        float variance = 0;
    };

    /// Reads the keys that particle editors export for a gravity emitter. Absent ones are 0.
    /// Gives nothing when a value is not a number or makes no sense.
    static std::optional<Emitter> from(const PropertyList& keys);

    std::string texture;
    Blend blend = Blend::premultiplied;
    std::size_t maxParticles = 0;
    float duration = 0;  ///< of the emission; negative for endless
    float rate = 0;      ///< particles a second

    Range life;
    Range x, y;
    Range angle;  ///< of flight, anticlockwise from the x axis
    Range speed;
    Vec2 gravity;
    Range radialAcceleration, tangentialAcceleration;
    Range startSize, finishSize;  ///< a negative finish keeps the start
    Range startRotation, finishRotation;
    std::array<Range, 4> startColour, finishColour;
};

/// Parses each particle file once.
class EmitterCache {
public:
    /// The emitter of that asset file; an idle one, with a warning, when it cannot be read.
    const Emitter& get(const std::string& file);

private:
    std::map<std::string, Emitter> emitters_;
};

}  // namespace engine
