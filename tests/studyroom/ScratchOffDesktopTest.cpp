// What a stroke of the needle or the glue uncovers, judged by the pixels in the window.

#include "tests/studyroom/Study.h"

namespace tansyvale::tools::study {
namespace {

/// From 0 to 255.
int brightnessAt(Player& player, Vec2 point) {
    const auto colour = player.look().at(int(point.x), int(point.y));
    return (colour.red + colour.green + colour.blue) / 3;
}

constexpr int kDark = 110;
constexpr int kLight = 170;

TEST(StudyScratchOff, TheNeedleUncoversAPatchAndLeavesTheOtherTears) {
    Visitor player(sighted());
    player.playUntilSeen("chair", kThread);
    const auto tears = player.all(kTear);
    const Vec2 sewn = tears[0].at({-14, 0});
    const Vec2 spared = tears[2].at({-14, 0});
    ASSERT_LT(brightnessAt(player, sewn), kDark);

    player.drag({player.aim(kThread), sewn + Vec2{0, 25}, {300, 200}});
    player.wait(0.5);
    // Picking the thread up again must not undo the stroke, nor finish it.
    player.tapOn(kThread);
    EXPECT_GT(brightnessAt(player, sewn), kLight);
    EXPECT_LT(brightnessAt(player, spared), kDark);
}

TEST(StudyScratchOff, TheNozzleFillsACrackAndLeavesTheOther) {
    Visitor player(sighted());
    constexpr Vec2 glued{601, 638};
    constexpr Vec2 spared{450, 520};
    player.tap(kOnUpperCrack);
    ASSERT_LT(brightnessAt(player, glued), kDark);

    player.drag({player.aim(kGlue), glued - Vec2{0, 38}, {850, 200}});
    player.tapOn(kGlue);
    EXPECT_GT(brightnessAt(player, glued), kLight);
    EXPECT_LT(brightnessAt(player, spared), kDark);
}

}  // namespace
}  // namespace tansyvale::tools::study
