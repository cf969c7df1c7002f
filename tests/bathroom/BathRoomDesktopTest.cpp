// What the bathroom's two scratch-off repairs look like.

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

int brightnessAt(const engine::Image& image, Vec2 point) {
    const engine::Colour colour = image.at(int(point.x), int(point.y));
    return (colour.red + colour.green + colour.blue) / 3;
}

TEST(BathroomScratchOff, AToolWipesTheCrackAwayOnlyWhereItHasWorked) {
    struct Case {
        const char* repair;
        const char* tool;
        Vec2 workingEnd;  ///< from the finger
        Vec2 worked;      ///< this and `spared` lie on the crack
        Vec2 spared;
    };
    Player player(sighted({1024, 768}));
    enter(player, bathroomGuide());
    for (const Case& c : {Case{"mirror", "glue_01.png", {-11, 40}, {865, 615}, {824, 519}},
                          Case{"tub", "Hamer_1_1-ipad.png", {-60, 35}, {386, 182}, {615, 211}}}) {
        SCOPED_TRACE(c.repair);
        playUntil(player, bathroomGuide(), c.repair, [&] { return player.sees(c.tool); });
        player.wait(3);
        const engine::Image before = player.look();

        player.down(player.aim(c.tool));
        player.move(c.worked - c.workingEnd);
        player.move({100, 30});
        player.up({100, 30});
        player.wait(4);  // for the chips to fall
        const engine::Image after = player.look();

        EXPECT_LT(brightnessAt(before, c.worked), 80);
        EXPECT_GT(brightnessAt(after, c.worked), 150);
        EXPECT_LT(brightnessAt(after, c.spared), 80);
        // The snapshot is layered as the room is.
        for (const Vec2 elsewhere : {Vec2{825, 690}, {500, 100}, {1010, 500}}) {
            EXPECT_NEAR(brightnessAt(after, elsewhere), brightnessAt(before, elsewhere), 1);
        }
        mend(player, bathroomGuide(), c.repair);
    }
}

}  // namespace
}  // namespace tansyvale::tools
