#pragma once

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Emitter.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// Plays a particle file. The particles live in the node's own space, so they follow it.
/// When the last one has died it stays a node, and costs nothing.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);

protected:
    void draw(Canvas& canvas, const Transform& toCanvas) override;

private:
    /// What a particle looks like at its birth or at its death.
    struct Look {
        float size = 0;
        float rotation = 0;
        std::array<float, 4> colour{};
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float age = 0;
        float life = 0;
        Look start, finish;
    };

    /// Says whether there is more to come.
    bool update(float time);
    Particle newParticle();
    void fly(Particle& particle, float time) const;
    float pick(Emitter::Range range);

    const Emitter& emitter_;
    std::shared_ptr<Texture> texture_;
    std::minstd_rand random_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float owed_ = 1;  ///< particles due to be born; the first comes at once
};

}  // namespace engine
