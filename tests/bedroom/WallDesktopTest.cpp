/*
 * Plays the wall on a sighted machine and compares two pixels around one stroke of each tool. The
 * stroke must change the first point and spare the second, and once the guide has carried on the
 * second must change too while the first keeps its colour. The tools come up in the order of the
 * list, since each round starts from the state that the last one left.
 */
#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

TEST(WallOnScreen, EachToolUncoversTheNextStateWhereItWorksAndNowhereElse) {
    const Guide& room = bedroomGuide();
    Player player(sighted());
    enter(player, room);

    // Both look different in every state of the wall.
    const Vec2 worked{690, 320};
    const Vec2 spared{850, 300};
    const auto colourAt = [&](Vec2 point) { return player.look().at(int(point.x), int(point.y)); };

    for (const auto& [tool, toBrush] : {std::pair{"Brick Perforator.png", Vec2{-83, 58}},
                                        {"Trowel.png", {-50, 40}},
                                        {"Tool_Roller.png", {0, 60}}}) {
        SCOPED_TRACE(tool);
        playUntil(player, room, "wall", [&, wanted = tool] { return player.sees(wanted); });
        player.wait(4);
        const auto before = colourAt(worked);
        const auto sparedBefore = colourAt(spared);

        player.press(player.aim(tool));
        // The finger aims off by the brush's offset: for the drill {690 + 83, 320 - 58} is {773,
        // 262}.
        player.move(worked - toBrush);
        player.move({200, 400});
        player.up({200, 400});
        // Taking the tool again must not take a new snapshot.
        player.tapOn(tool);
        const auto uncovered = colourAt(worked);
        EXPECT_NE(uncovered, before);
        EXPECT_EQ(colourAt(spared), sparedBefore);

        room.carryOn(player);
        player.wait(4);
        EXPECT_EQ(colourAt(worked), uncovered);
        EXPECT_NE(colourAt(spared), sparedBefore);
    }
}

}  // namespace
}  // namespace tansyvale::tools
