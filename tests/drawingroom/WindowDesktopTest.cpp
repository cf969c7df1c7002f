/*
 * Looks at real pixels to check how the glue is drawn, both the tube itself and the crack it
 * closes.
 */
#include "tests/drawingroom/Visitor.h"

namespace tansyvale::tools {
namespace {

engine::Colour colourAt(const engine::Image& image, Vec2 point) {
    return image.at(int(point.x), int(point.y));
}

TEST(DrawingRoomWindow, GlueThatIsOnlyTappedStaysInSight) {
    Visitor player(sighted());
    player.playUntilSeen("window", kGlue);
    const Vec2 tube = player.aim(kGlue);
    player.tap(tube);
    // The same point is read with the tube on it and after it has been dragged away; equal colours
    // would mean that the tap had hidden it.
    const engine::Colour tapped = colourAt(player.look(), tube);
    player.drag({tube, {100, 100}});
    EXPECT_NE(tapped, colourAt(player.look(), tube));
}

TEST(DrawingRoomWindow, AStrokeClosesTheCrackUnderTheNozzleAndChangesNothingElse) {
    Visitor player(sighted({1920, 1080}));
    player.playUntilSeen("window", kGlue);
    player.wait(3);  // for the dust to settle
    const engine::Image before = player.look();

    player.press(player.aim(kGlue));
    // The nozzle sits {-2, 38} from the finger, so {902, 567} puts it on the crack at {900, 605}.
    player.move(player.at({902, 567}));
    // Takes the tube off the crack, which it would otherwise cover in the second picture.
    player.move({100, 100});
    const engine::Image after = player.look();

    const Vec2 glued = player.at({900, 605});
    EXPECT_LT(colourAt(before, glued).red, 100);
    EXPECT_GT(colourAt(after, glued).red, 200);
    for (const Vec2 elsewhere :
         {Vec2{811, 619}, kAtLamp, kAtSofa, {900, 225}, {600, 220}, {150, 220}, {35, 710}}) {
        const Vec2 point = player.at(elsewhere);
        EXPECT_EQ(colourAt(after, point), colourAt(before, point))
            << testing::PrintToString(elsewhere);
    }
}

}  // namespace
}  // namespace tansyvale::tools
