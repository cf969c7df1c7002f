#pragma once

#include "engine/Renderer.h"

namespace engine::gles {

/// Draws with OpenGL ES 2.0, one call for each batch. Its context must be current while it lives.
class GlesRenderer final : public Renderer {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    GlesRenderer(int windowWidth, int windowHeight);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    std::unique_ptr<Surface> upload(const Image& image) override;
    std::unique_ptr<Surface> createTarget(int width, int height) override;
    void clear(Surface* target, Colour colour) override;
    void draw(Surface* target, const DrawList& list, ColourMask mask) override;
    Image read(Surface* target) override;

private:
    /// Makes it the target of all that follows, and returns an image of its size without pixels.
    Image bind(Surface* target) const;

    int windowWidth_;
    int windowHeight_;
    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    std::vector<Vertex> triangles_;
};

}  // namespace engine::gles
