/*
 * Covers the television from its close-up to the mended set: three wires are joined, the remote
 * slides in over a noisy screen, and pressing it brings the picture and closes the close-up. Much
 * of what is checked is timing, measured from the frames in which sounds and particles were
 * recorded.
 */
#include <array>

#include "tests/drawingroom/Visitor.h"

namespace tansyvale::tools {
namespace {

struct Wire {
    Vec2 gap;
    const char* connected;
};

constexpr std::array<Wire, 3> kWires{{{{530, 225}, "Red_Wire_3_2-ipad.png"},
                                      {{485, 355}, "Blue_Wire_1_2-ipad.png"},
                                      {{500, 470}, "Green_Wire_2_2-ipad.png"}}};

TEST(DrawingRoomTelevision, EachWireJoinsOnceAndTheRemoteComesAfterTheThird) {
    Visitor player;
    player.tap(kAtTv);
    player.forget();
    for (const auto& [gap, connected] : kWires) {
        EXPECT_FALSE(player.sees(connected));
        player.wait(4);
        player.tap(gap);
        // The second tap on the same gap must add neither sound nor spark, or the counts of three
        // below would not hold.
        player.tap(gap);
        EXPECT_TRUE(player.sees(connected));
    }
    EXPECT_EQ(player.heard(), Names(3, "Taskcompleted.mp3"));
    const char* const spark = "smallSuccessParticles.plist";
    EXPECT_THAT(player.noticed("particles"), ElementsAre(spark, spark, spark, "wire_done.plist"));

    // The wire_done particles come one frame after the third wire, so the frame before them is
    // where the clock starts.
    const long third = player.framesOf("wire_done.plist").front() - 1;
    player.wait(5.1);
    EXPECT_THAT(timesOf(player, "tv_radio_noise.mp3", third), ElementsAre(IsAbout(3)));
    EXPECT_THAT(player.humming(), ElementsAre("tv_radio_noise.mp3"));
    EXPECT_THAT(player.placeOf("remote.png"), IsAt(600, 200));
    for (const Wire& wire : kWires) EXPECT_FALSE(player.sees(wire.connected));
}

TEST(DrawingRoomTelevision, TheRemoteBringsThePictureAndASecondPressDoesNotPutOffTheEnd) {
    Visitor player;
    player.playUntilSeen("television", "remote.png");
    player.wait(2);
    player.tapOn("remote.png");
    EXPECT_THAT(player.heard(), ElementsAre("fantastic1.mp3", "general_success3.mp3"));
    EXPECT_THAT(player.humming(), IsEmpty());

    player.wait(1);
    EXPECT_TRUE(player.sees("Big_Tv_2_7-ipad.png"));
    player.tapOn("remotePressed.png");
    EXPECT_EQ(player.framesOf("successSparkle_fullScreen.plist").size(), 2);
    // The second press comes 1 second after the first, so the close-up goes about 2.95 seconds
    // after the first press. An end put off by the second press would come about a second later.
    EXPECT_THAT(player.waitUntil([&] { return !player.sees(kCloseUp); }), IsAbout(1.95));
    EXPECT_FALSE(player.sees("FullBlack.png"));
    EXPECT_TRUE(player.sees("Tv_1_5-ipad.png"));
    EXPECT_THAT(player.waitForIntro(), IsAbout(1));
    player.wait(5);
    // The second press must not bring an intro of its own.
    EXPECT_EQ(introsSoFar(player), 2);
}

TEST(DrawingRoomTelevision, TheRoomIsDimmedEvenIfItWasStillBrighteningAfterTheLamp) {
    Visitor player;
    player.sprayLampClean();
    // The tap follows the lamp at once, while the dimmer is still fading out; the fade must not
    // win over the new dimming.
    player.tap(kAtTv);
    player.wait(1.5);
    EXPECT_EQ(player.piece("FullBlack.png").opacity, 180);
}

}  // namespace
}  // namespace tansyvale::tools
