#pragma once

// The actions that nodes run. Times are seconds. A change starts from the value that the node has
// when that step begins.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Scheduler.h"

namespace engine {

/// Runs the steps one after another, carrying left-over time from each into the next.
Action sequenceOf(std::vector<Action> steps);
template <typename... Steps>
Action sequence(Steps... steps) {
    return sequenceOf({std::move(steps)...});
}

/// Runs the steps side by side, for as long as the longest takes.
Action spawnOf(std::vector<Action> steps);
template <typename... Steps>
Action spawn(Steps... steps) {
    return spawnOf({std::move(steps)...});
}

/// Runs the steps in sequence, over and over. If they take no time, then once a frame.
Action foreverOf(Action round);
template <typename... Steps>
Action forever(Steps... steps) {
    return foreverOf(sequence(std::move(steps)...));
}

Action delay(Seconds duration);
Action moveTo(Seconds duration, Vec2 target);
/// Moves to the target in a number of hops, each `height` high.
Action jumpTo(Seconds duration, Vec2 target, float height, int jumps);
Action scaleTo(Seconds duration, Scale target);
/// Degrees count clockwise.
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
/// To an opacity from 0 to 255.
Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
/// Calls `apply` every frame with the fraction of the duration that has passed, and last with 1.
Action tween(Seconds duration, std::function<void(float)> apply);

/// Shows a sprite's pictures in turn, each for at least a frame. The last one stays.
Action animate(const std::vector<std::string>& pictures, Seconds perPicture);

// These take no time.

Action appear();
Action disappear();
/// Mirrors a sprite's picture, or turns it back.
Action flipX(bool flipped);
Action removeSelf();
Action call(std::function<void()> callback);

}  // namespace engine
