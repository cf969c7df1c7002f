#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kOpaqueBlack{0, 0, 0, 255};

/// Pixels in memory, row by row from the bottom. A backend that draws nothing leaves them out.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Colour at(int x, int y) const { return pixels[y * width + x]; }
};

/// How drawn pixels meet those beneath them.
enum class Blend {
    replace,        ///< no blending
    premultiplied,  ///< factors (one, one minus source alpha)
    straight,       ///< factors (source alpha, one minus source alpha)
    additive,       ///< factors (one, one); leaves alpha alone
    erase,          ///< factors (zero, one minus source alpha)
};

/// Which channels of the target a drawing may change.
enum class ColourMask { all, alphaOnly };

/// Pixels that the renderer holds. A surface must not outlive its renderer.
class Surface {
public:
    virtual ~Surface() = default;
};

struct Vertex {
    Vec2 position;  ///< in pixels of the target
    Vec2 source;    ///< on the surface, from (0, 0) at its lower left to (1, 1)
    Colour tint;    ///< multiplies the surface's pixels
};

/// A whole drawing: quads of four vertices each, in runs that share a surface and a blend.
struct DrawList {
    struct Batch {
        const Surface* surface = nullptr;
        Blend blend = Blend::replace;
        std::size_t vertexCount = 0;
    };
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// Draws textured quads. Wherever a target is asked for, null means the window.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// A surface with a copy of the image.
    virtual std::unique_ptr<Surface> upload(const Image& image) = 0;
    /// A transparent surface that can be drawn into.
    virtual std::unique_ptr<Surface> createTarget(int width, int height) = 0;
    virtual void clear(Surface* target, Colour colour) = 0;
    virtual void draw(Surface* target, const DrawList& list, ColourMask mask) = 0;
    /// The target's pixels as they stand.
    virtual Image read(Surface* target) = 0;
};

}  // namespace engine
