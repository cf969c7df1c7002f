#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

/// Collects what nodes draw, bottom to top, and boils it down to the pixels that can be seen.
///
/// Without a GPU the cost of a frame is the pixels filled. So transparent parts are left out,
/// opaque parts are not blended, and what an opaque part hides is cut away.
class Canvas {
public:
    /// A surface laid on the canvas.
    struct Picture {
        const Surface* surface = nullptr;
        Size size;                       ///< of the whole surface
        std::span<const Patch> patches;  ///< must last until `finish`
        Transform placement;             ///< from the surface's pixels to the canvas
        std::uint8_t opacity = 255;
        Blend blend = Blend::premultiplied;
    };

    /// Bends pictures: they are cut into tiles, and each corner goes where `bend` takes it.
    struct Warp {
        Size tile;
        std::function<Vec2(Vec2)> bend;
    };

    using Quad = std::array<Vertex, 4>;

    /// Erasing works only in a render texture: the window is never see-through.
    enum class Target { window, texture };

    Canvas(Size size, Target target) : area_(Rect::from({}, size)), target_(target) {}

    /// Whether anything of a box lies on the canvas.
    bool reaches(const Rect& box) const { return !area_.overlap(box).empty(); }

    void add(const Picture& picture);
    /// Adds a quad as it is, its corners in order around it.
    void add(const Surface& surface, Blend blend, const Quad& quad);
    /// Darkens all that has been added, in place of a black box of that opacity, and at no cost.
    /// Says whether it could: the box must cover the window.
    bool dim(const Rect& box, int opacity);
    /// Bends the pictures added from now on, or stops doing so.
    void setWarp(std::optional<Warp> warp) { warp_ = std::move(warp); }

    /// The box around all that has been erased so far.
    const std::optional<Rect>& erased() const { return erased_; }

    /// The drawing for the renderer.
    DrawList finish();

private:
    /// A run of ready quads, or an upright picture, which stays open to be cut until `finish`.
    struct Stroke {
        Picture picture;
        std::vector<Quad> quads;
        std::vector<Patch> seen;  ///< in pixels of the canvas
        float brightness = 1;
    };

    void addTiled(const Picture& picture, const Rect& outline);
    void cutHiddenParts();

    Rect area_;
    Target target_;
    std::optional<Warp> warp_;
    std::optional<Rect> erased_;
    std::vector<Stroke> strokes_;
};

/// Appends what is left of `box` when `hole` is cut out of it: up to four boxes.
void cutOut(const Rect& box, const Rect& hole, std::vector<Rect>& rest);

}  // namespace engine
