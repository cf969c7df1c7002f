/*
 * Compares the window before and after one stroke of glue: the crack's pixel must go from dark to
 * nearly white, and outside three boxes no pixel's green may shift by more than 3. At this window
 * size room coordinates and image pixels coincide, so 300, 277 serves as both.
 */
#include <array>

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

TEST(KitchenPixels, GlueWhitensTheCrackUnderItsNozzleAndChangesNothingElse) {
    Player player(sighted({1024, 768}));
    enter(player, kitchenGuide());
    player.tap({315, 330});
    player.wait(4);  // Until the intro's dust has settled.
    const engine::Image before = player.look();

    const Vec2 onCrack{300, 277};
    // The nozzle sits at (-2, 38) from the held point, so holding the tube at 302, 239 brings it
    // to 300, 277.
    player.drag({player.aim("glue_01.png"), onCrack - Vec2{-2, 38}, {630, 135}}, 2000);
    const engine::Image after = player.look();

    EXPECT_LT(before.at(300, 277).green, 80);
    EXPECT_GT(after.at(300, 277).green, 220);

    // The tube is back where it was; the can hops all the while.
    const std::array mayChange{Rect::around(onCrack, {28, 28}),
                               Rect::around({630, 135}, {110, 120}), Rect{860, 220, 950, 470}};
    int changed = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const auto holdsPixel = [&](Rect box) { return box.contains({float(x), float(y)}); };
            if (std::ranges::any_of(mayChange, holdsPixel)) continue;
            if (std::abs(after.at(x, y).green - before.at(x, y).green) > 3) ++changed;
        }
    }
    EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace tansyvale::tools
