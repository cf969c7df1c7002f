#include "engine/Actions.h"

#include <cmath>
#include <variant>

#include "engine/Director.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using LeftOver = std::optional<Seconds>;

Action instant(std::function<void(Node&)> step) {
    return [step = std::move(step)](Task& task, Seconds time) -> LeftOver {
        step(task.node);
        return time;
    };
}

/// Reads a value of the node when it begins, then calls `apply(node, thatValue, fraction)`.
template <typename Read, typename Apply>
Action change(Seconds duration, Read read, Apply apply) {
    using Value = std::invoke_result_t<Read, Node&>;
    return [=, start = Value{}, begun = false, elapsed = Seconds{}](
               Task& task, Seconds time) mutable -> LeftOver {
        if (!std::exchange(begun, true)) start = std::invoke(read, task.node);
        elapsed += time;
        const bool finished = hasReached(elapsed, duration);
        apply(task.node, start, finished ? 1.0f : float(elapsed / duration));
        if (!finished) return std::nullopt;
        return std::max(elapsed - duration, 0.0);
    };
}

/// Shows a picture for a time, and through the current frame however short that time is.
Action showTexture(std::shared_ptr<Texture> texture, Seconds duration) {
    return [texture = std::move(texture), duration, begun = false, elapsed = Seconds{}](
               Task& task, Seconds time) mutable -> LeftOver {
        elapsed += time;
        if (!std::exchange(begun, true)) {
            dynamic_cast<Sprite&>(task.node).setTexture(texture);
            return std::nullopt;
        }
        if (!hasReached(elapsed, duration)) return std::nullopt;
        return std::clamp(elapsed - duration, 0.0, time);
    };
}

}  // namespace

Action sequenceOf(std::vector<Action> steps) {
    return [steps = std::move(steps), next = std::size_t{}](Task& task,
                                                            Seconds time) mutable -> LeftOver {
        for (; next < steps.size(); ++next) {
            const LeftOver left = steps[next](task, time);
            if (!left || task.stopped) return std::nullopt;
            time = *left;
        }
        return time;
    };
}

Action spawnOf(std::vector<Action> steps) {
    return [steps = std::move(steps)](Task& task, Seconds time) mutable -> LeftOver {
        Seconds leastLeft = time;
        for (auto step = steps.begin(); step != steps.end() && !task.stopped;) {
            const LeftOver left = (*step)(task, time);
            leastLeft = std::min(leastLeft, left.value_or(0));
            step = left ? steps.erase(step) : step + 1;
        }
        return steps.empty() ? LeftOver(leastLeft) : std::nullopt;
    };
}

Action foreverOf(Action round) {
    return [round = std::move(round), current = Action()](Task& task,
                                                          Seconds time) mutable -> LeftOver {
        for (;;) {
            const bool fresh = !current;
            if (fresh) current = round;
            const LeftOver left = current(task, time);
            if (!left || task.stopped) return std::nullopt;
            current = nullptr;
            if (fresh && *left == time) return std::nullopt;  // The round takes no time.
            time = *left;
        }
    };
}

Action tween(Seconds duration, std::function<void(float)> apply) {
    return change(
        duration, [](Node&) { return std::monostate(); },
        [apply = std::move(apply)](Node&, std::monostate, float t) { apply(t); });
}

Action delay(Seconds duration) {
    return tween(duration, [](float) {});
}

Action moveTo(Seconds duration, Vec2 target) {
    return jumpTo(duration, target, 0, 0);
}

Action jumpTo(Seconds duration, Vec2 target, float height, int jumps) {
    return change(duration, &Node::position, [=](Node& node, Vec2 start, float t) {
        const float hop = std::fmod(t * float(jumps), 1.0f);
        node.setPosition(mix(start, target, t) + Vec2{0, height * 4 * hop * (1 - hop)});
    });
}

Action scaleTo(Seconds duration, Scale target) {
    return change(duration, &Node::scale, [=](Node& node, Scale start, float t) {
        node.setScale({mix(start.x, target.x, t), mix(start.y, target.y, t)});
    });
}

Action rotateTo(Seconds duration, float degrees) {
    return change(duration, &Node::rotation, [=](Node& node, float start, float t) {
        node.setRotation(mix(start, degrees, t));
    });
}

Action rotateBy(Seconds duration, float degrees) {
    return change(duration, &Node::rotation,
                  [=](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

Action fadeTo(Seconds duration, int opacity) {
    return change(duration, &Node::opacity, [=](Node& node, int start, float t) {
        node.setOpacity(int(std::lround(mix(float(start), float(opacity), t))));
    });
}

Action fadeIn(Seconds duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Action animate(const std::vector<std::string>& pictures, Seconds perPicture) {
    std::vector<Action> steps;
    steps.reserve(pictures.size());
    for (const std::string& picture : pictures) {
        steps.push_back(showTexture(textures().get(picture), perPicture));
    }
    return sequenceOf(std::move(steps));
}

Action appear() {
    return instant(&Node::show);
}

Action disappear() {
    return instant(&Node::hide);
}

Action flipX(bool flipped) {
    return instant([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

}  // namespace engine
