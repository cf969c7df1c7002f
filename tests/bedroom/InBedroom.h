#pragma once

#include <string>

#include "tests/Playing.h"

namespace tansyvale::tools {

/// The player has just entered the bedroom, in a window of 1024 x 768.
class InBedroom : public testing::Test {
protected:
    InBedroom() { enter(player, room); }

    /// Plays a repair until the picture shows, and forgets what was heard on the way.
    void reach(const std::string& repair, const std::string& picture) {
        playUntil(player, room, repair, [&] { return player.sees(picture); });
        player.forget();
    }
    Vec2 placeOf(const std::string& picture) const { return player.piece(picture).box.centre(); }
    /// Whether a close-up shows its own back button.
    bool canClose() const {
        const auto buttons = player.all(kBackButton);
        return buttons.size() == 2 && buttons.back().visible;
    }

    const Guide& room = bedroomGuide();
    Player player;
};

}  // namespace tansyvale::tools
