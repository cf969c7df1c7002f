#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

/// Hears every touch that no menu takes, one finger at a time, in window pixels.
/// It swallows nothing: the listeners beneath it hear the same touch next.
struct TouchListener {
    using Handler = std::function<void(Vec2)>;

    Handler began;
    Handler moved;
    Handler ended;
    bool enabled = true;
};

/// A node that covers the window, so that its space is the window's, and listens to touches.
class Layer : public Node {
protected:
    TouchListener touchListener;

private:
    friend class TouchRouter;
};

}  // namespace engine
