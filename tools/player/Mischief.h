#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/player/Guide.h"

namespace tansyvale::tools {

/// One visit to the game by a child with two fingers and no plan, taking turns with the guide.
/// The seed decides everything: the room that the guide makes for, the window, which rooms are
/// finished as the game starts, and every touch.
struct Mischief {
    /// Plays the visit. The child's bursts of mischief happen on whatever screen the game is on,
    /// and after each of them the guide must be able to go on from there, to finish a room and
    /// reach its certificate.
    explicit Mischief(unsigned seed);

    /// How many events the child made, not counting replays.
    long events = 0;
    /// How many of the child's bursts were on the "title", the "house", its "popup", in a "room"
    /// or on the "certificate", not counting replays. A burst may be in two places.
    std::map<std::string, int> bursts;
    /// What went wrong, with the seed and the commands that repeat it.
    std::optional<std::string> failure;
};

}  // namespace tansyvale::tools
