#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/DesignSpace.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"

namespace tansyvale {

// The screens are written in the engine's vocabulary.
using namespace engine;

using Sprites = std::vector<Sprite*>;

/// What the eight screens and the three close-ups are made of. The constructor is the set-up.
/// The scene graph owns every node; members only point at them. A member whose node may be removed
/// before the screen goes is a `Handle`.
class Screen : public Layer, public DesignSpace {
protected:
    explicit Screen(float anchorX = 0);

    // Layout. Positions are window pixels.

    Sprite* addSprite(const std::string& picture, Vec2 position, Scale scale, int z = 0);
    /// A sprite that waits to be shown.
    Sprite* addHidden(const std::string& picture, Vec2 position, Scale scale, int z = 0);
    /// A visible sprite at opacity 0: a tap zone, a probe, or something that will fade in.
    Sprite* addTransparent(const std::string& picture, Vec2 position, Scale scale, int z = 0);
    Menu* addMenu(int z);
    /// Starts a particle effect at z 300. Without a lifetime it stays as long as the screen does.
    ParticleSystem* addParticles(Vec2 position, const std::string& file,
                                 std::optional<Seconds> lifetime = std::nullopt);

    // Touch. Buttons work whether it is on or off.

    virtual void TouchEnable(bool on) { touchListener.enabled = on; }
    /// Logs the point, keeps it in `touchPoint` and calls `TouchOnSprite`.
    virtual void onTouchBegan(Vec2 point);
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded() {}
    /// Decides what a tap at `touchPoint` does.
    virtual void TouchOnSprite() {}

    /// Whether `touchPoint` lies in the node's box, hidden or not.
    bool touchedBoxOf(const Node* node) const { return node->box().contains(touchPoint); }
    /// Whether the node is visible and `touchPoint` lies in its box.
    bool touched(const Node* node) const { return node->isVisible() && touchedBoxOf(node); }
    static void logTouch(Vec2 point);

    /// On the very first launch, switches the music on.
    static void noteFirstRun();

    /// Where the latest touch began.
    Vec2 touchPoint;
};

/// Adds a sprite to any node, at a position in that node's own space.
Sprite* addSpriteTo(Node& parent, const std::string& picture, Vec2 position, Scale scale = 1,
                    int z = 0);

/// Whether the boxes of two siblings meet, hidden or not.
inline bool overlap(const Node* a, const Node* b) {
    return a->box().intersects(b->box());
}

void showAll(const Sprites& sprites);
void hideAll(const Sprites& sprites);
bool allHidden(const Sprites& sprites);
/// Runs a copy of the action on each.
void runOnAll(const Sprites& sprites, const Action& action);

}  // namespace tansyvale
