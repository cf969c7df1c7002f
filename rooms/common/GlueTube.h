#pragma once

#include "app/Screen.h"

namespace tansyvale {

/// The glue of four rooms' scratch-off repairs, with its cap and its sound.
///
/// The sound loops from the pick until the repair is done. The effects volume lets it be heard only
/// while the tube is on its target, so that a stroke never has to restart it.
class GlueTube final : public Sprite {
public:
    /// The tube and its cap start hidden.
    GlueTube(Vec2 position, Scale scale);

    /// Shows the tube and its cap from the next frame on, pulsing until it is picked.
    void offer(float scaleMin);
    /// Tilts it, takes the cap off and lifts it above the snapshot.
    void pickUp();
    /// Moves it to the finger. Says whether it is on its target, and squeezes it if so.
    bool rub(Vec2 point, const Node* target);
    /// Leaves it where it lies, capped and silent.
    void release();
    /// The repair is done: stops all effects and hides it.
    void putAway();

    Sprite* const glueCap;

private:
    void stopSqueezing();

    bool toolAnimRunning = false;
};

}  // namespace tansyvale
