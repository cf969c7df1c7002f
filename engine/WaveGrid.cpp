/*
 * Makes the children wave by bending what they draw: the action from waves() sets phase and
 * amplitude, and visit() turns their latest values into a warp of the canvas.
 */
#include "engine/WaveGrid.h"

#include <cmath>
#include <numbers>

#include "engine/Actions.h"
#include "engine/Canvas.h"
#include "engine/Director.h"

namespace engine {
namespace {

/// The distance between two crests along either axis, and the eye's, in window heights.
constexpr float kWavelength = 0.6f;
constexpr float kEyeDistance = 0.8f;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

Action WaveGrid::waves(Seconds duration, int count, float amplitude) {
    return tween(duration, [=, this](float t) {
        phase_ = kFullTurn * float(count) * t;
        amplitude_ = amplitude;
    });
}

void WaveGrid::visit(Canvas& canvas, const Transform& parentToCanvas) {
    const Size window = director().windowSize();
    const auto bend = [this, window](Vec2 point) {
        const float along = (point.x + point.y) / (kWavelength * window.height);
        const float lift = amplitude_ * std::sin(phase_ + kFullTurn * along);
        const float eye = kEyeDistance * window.height;
        // Perspective from the window's centre: with the eye at 800 and a lift of 80, a point
        // moves out by 800 / 720. The lift must stay below the eye's distance.
        return window.centre() + (point - window.centre()) * (eye / (eye - lift));
    };
    const Size tile{window.width / float(columns_), window.height / float(rows_)};
    canvas.setWarp(Canvas::Warp{tile, bend});
    Node::visit(canvas, parentToCanvas);
    // Without this, nodes drawn later would be bent too.
    canvas.setWarp(std::nullopt);
}

}  // namespace engine
