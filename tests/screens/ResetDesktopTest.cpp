// What Reset shows while it is held, on the real renderer's pixels.

#include "tests/screens/Screens.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kReset = "BT_Reset_1_1-ipad.png";

TEST(Reset, FillsWithColourFromTheLeftWhileHeldAndEmptiesWhenLetGo) {
    Player player(sighted());
    pressPlay(player);
    player.waitFor(kReset);
    player.wait(0.7);
    const Rect button = player.piece(kReset).box;
    // Across the button, clear of the arrow in its middle.
    const auto colouredAt = [&](float across) {
        const Vec2 point{button.left + across * button.width(), button.centre().y - 8};
        const engine::Colour pixel = player.look().at(int(point.x), int(point.y));
        return pixel.red > 200 && pixel.blue < 120;
    };
    const auto coloured = [&] { return std::pair(colouredAt(0.2f), colouredAt(0.8f)); };
    EXPECT_EQ(coloured(), std::pair(false, false));

    player.press(button.centre());
    player.wait(1);
    EXPECT_EQ(coloured(), std::pair(true, false));
    player.wait(0.7);
    EXPECT_EQ(coloured(), std::pair(true, true));
    player.release();
    player.wait(0.4);
    EXPECT_EQ(coloured(), std::pair(false, false));
}

}  // namespace
}  // namespace tansyvale::tools
