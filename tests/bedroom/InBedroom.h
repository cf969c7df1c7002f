#pragma once

#include <string>

#include "tests/Playing.h"

namespace tansyvale::tools {

/// The player has just entered the bedroom, in a window of 1024 x 768.
class InBedroom : public testing::Test {
protected:
    Vec2 placeOf(const std::string& picture) const { return player.piece(picture).box.centre(); }
    /// Whether a close-up shows its own back button.
    bool canClose() const {
        const auto buttons = player.all(kBackButton);
        return buttons.size() == 2 && buttons.back().visible;
    }

    const Guide& room = bedroomGuide();
    RoomVisitor player{room};
};

}  // namespace tansyvale::tools
