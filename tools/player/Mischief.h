#pragma once

#include <optional>
#include <string>

#include "tools/player/Guide.h"

namespace tansyvale::tools {

/// One visit to a room by a child with two fingers and no plan, taking turns with the guide.
/// The seed decides everything: the room, the window and every touch.
struct Mischief {
    /// Plays the visit. After each burst of mischief the guide must be able to finish the room.
    explicit Mischief(unsigned seed);

    /// How many events the child made, not counting replays.
    long events = 0;
    /// What went wrong, with the seed and the `drive` commands that repeat it.
    std::optional<std::string> failure;
};

}  // namespace tansyvale::tools
