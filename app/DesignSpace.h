#pragma once

#include "engine/Geometry.h"

namespace tansyvale {

using engine::Rect;
using engine::Scale;
using engine::Size;
using engine::Vec2;

/// Every screen is laid out on 1024 x 768 design units. This maps them to the window's pixels.
class DesignSpace {
public:
    /// The middle of the design space.
    static constexpr Vec2 kMiddle{512, 384};

    /// On a wide window, `GetPositionMin` agrees with `GetPosition` at the design x `anchorX`.
    explicit DesignSpace(float anchorX);

    const Size winSize;
    const float scaleX;
    const float scaleY;
    const float scaleMin;
    const float scaleAvg;

    /// Stretches with the window. It maps offsets as well as points.
    Vec2 GetPosition(Vec2 p) const { return {p.x * scaleX, p.y * scaleY}; }
    /// Keeps proportions.
    Vec2 GetPositionMin(Vec2 p) const { return p * scaleMin + Vec2{margin(anchorX_), 0}; }
    /// How far right a layout that keeps its proportions is shifted to stay around `anchorX`.
    float margin(float anchorX) const { return (scaleX - scaleMin) * anchorX; }

    /// The scale of a picture that stretches with the window.
    Scale stretched(float factor = 1) const { return {factor * scaleX, factor * scaleY}; }
    /// A square of `side` design units around a point of the window.
    Rect square(float side, Vec2 centre) const {
        return Rect::around(centre, {side * scaleMin, side * scaleMin});
    }

private:
    float anchorX_;
};

}  // namespace tansyvale
