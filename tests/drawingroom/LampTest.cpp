/*
 * Follows the lamp's repair: a tap dims the room and brings the spray, rubbing wears the dust
 * away, and one more move lights the lamp. The tests read progress from the dust's opacity, which
 * starts at 255 and loses 1 with each move of the held spray over it. Most of them wait 2.8
 * seconds first, so that the spray has arrived before it is taken.
 */
#include "tests/drawingroom/Visitor.h"

namespace tansyvale::tools {
namespace {

TEST(DrawingRoomLamp, ATapDimsTheRoomAndSlidesTheSprayIn) {
    Visitor player;
    player.tap(kAtLamp);
    player.forget();
    player.wait(0.6);
    // A touch that gets through leaves a line in the log even where nothing reacts, so the log
    // tells whether touch is on.
    player.tap({512, 5});
    EXPECT_THAT(player.noticed("log"), IsEmpty()) << "touch is off";
    player.wait(0.1);
    player.tap({512, 5});
    EXPECT_THAT(player.noticed("log"), Not(IsEmpty()));

    player.wait(2);
    EXPECT_THAT(player.placeOf(kSpray), IsAt(700, 540));
    EXPECT_EQ(player.piece("FullBlack.png").opacity, 180);
    EXPECT_GT(depthOf(player, kLampDust), depthOf(player, "FullBlack.png"));
}

TEST(DrawingRoomLamp, TheMoveAfterTheLastOfTheDustLightsIt) {
    Visitor player;
    player.tap(kAtLamp);
    player.wait(2.8);
    player.press(player.aim(kSpray));
    // 255 - 254 leaves 1, so a single further move brings the dust to 0 without lighting the lamp
    // yet.
    player.rub(kAtLamp, 254);
    EXPECT_EQ(player.piece(kLampDust).opacity, 1);
    player.rub(kAtLamp, 1);
    player.release();
    EXPECT_EQ(player.noticed("log").back(), "0");
    EXPECT_TRUE(player.sees("Light_Dust_1_2-ipad.png"));

    player.forget();
    player.press(player.aim(kSpray));
    player.move(kAtLamp);
    EXPECT_THAT(player.heard(), ElementsAre("general_success3.mp3", "superb1.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("curedParticles.plist"));
    EXPECT_TRUE(player.sees("Light_Dust_1_3-ipad.png"));
    EXPECT_FALSE(player.sees(kSpray));
    EXPECT_THAT(player.waitForIntro(), IsAbout(2.5));
}

TEST(DrawingRoomLamp, TheSprayHissesOnlyWhileItIsHeldOnTheDust) {
    Visitor player;
    player.tap(kAtLamp);
    player.wait(2.8);
    player.forget();
    player.press(player.aim(kSpray));
    player.rub(kAtLamp, 5);
    EXPECT_THAT(player.humming(), ElementsAre("spray.mp3"));
    player.rub({200, 200}, 5);
    EXPECT_THAT(player.humming(), IsEmpty());
    player.rub(kAtLamp, 5);
    player.release();
    EXPECT_THAT(player.humming(), IsEmpty());

    player.drag({{200, 200}, kAtLamp});  // with an empty hand
    EXPECT_THAT(player.heard(), ElementsAre("spray.mp3", "spray.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("dustFall.plist", "dustFall.plist"));
    // Two rubs of five moves count, 255 - 10; the moves beside the lamp and those with an empty
    // hand take nothing.
    EXPECT_EQ(player.piece(kLampDust).opacity, 245);
}

TEST(DrawingRoomLamp, ASprayTappedBeforeItCanBeSeenStillSlidesIn) {
    Visitor player;
    player.tap(kAtLamp);
    // With its left edge just below 1020, the spray's box already reaches the point tapped at
    // 1023.
    player.waitUntil([&] { return player.all(kSpray).front().box.left < 1020; });
    player.tap({1023, player.placeOf(kSpray).y});
    player.wait(2);
    EXPECT_THAT(player.placeOf(kSpray), IsAt(700, 540));
}

}  // namespace
}  // namespace tansyvale::tools
