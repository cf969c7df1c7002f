#pragma once

// A scratch-off repair lays a snapshot of the broken room over the mended one, and a brush that
// follows the tool wipes the snapshot away. Progress is judged by unseen check dots, not by pixels.

#include <string>
#include <vector>

#include "app/Screen.h"
#include "engine/RenderTexture.h"

namespace tansyvale {

/// The snapshot. It covers the window and shows nothing until it is taken.
class ScratchOff final : public RenderTexture {
public:
    ScratchOff();

    /// Whether a snapshot has been taken and its repair is not yet done.
    bool snapshotActive() const { return active_; }
    /// Takes the snapshot: the nodes as they show now, in this order, over black.
    void clearTexture(const std::vector<Node*>& nodes);
    /// Moves a brush to the point and wipes the snapshot away beneath it.
    void drawTexture(Sprite* brush, Vec2 point);
    /// The repair is done: what is left of the snapshot goes.
    void finish();

private:
    bool active_ = false;
};

/// Adds a brush for `drawTexture`. It never shows on screen.
Sprite* addBrush(Screen& screen, Scale scale, const std::string& picture = "hide_dot_large.png");

/// The tag of a check dot that the brush has passed over.
inline constexpr int kPassed = 2;

/// Adds a check dot at each of the design points.
Sprites addCheckDots(Screen& screen, Scale scale, const std::vector<Vec2>& points);
/// Tags the dots that the brush's box meets.
void markPassed(const Sprites& dots, const Node* brush, int tag = kPassed);
bool allPassed(const Sprites& dots, int tag = kPassed);

}  // namespace tansyvale
