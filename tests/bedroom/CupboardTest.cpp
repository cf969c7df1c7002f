/*
 * Follows things from the tray into the open cupboard: a tap sends one flying, its picture changes
 * from the icon to the thing on the shelf, and after a second it lands. The eleventh landing shuts
 * the doors and lets the close-up be left.
 */
#include "tests/bedroom/InBedroom.h"

namespace tansyvale::tools {
namespace {

class Cupboard : public InBedroom {
protected:
    Cupboard() { player.playUntilSeen("cupboard", "Cabod_Open.png"); }
};

TEST_F(Cupboard, OneThingFliesAtATimeAndLandsAfterASecond) {
    const long start = player.frame();
    player.tapOn("I_1.png");
    // Half-way through the flight: the icon is already gone and the thing is between tray and
    // shelf.
    player.wait(0.5);
    EXPECT_FALSE(player.sees("I_1.png"));
    EXPECT_NEAR(placeOf("Tool_2.png").y, 290, 15);
    // Tapped while the first is still flying, so it has to stay on the tray.
    player.tapOn("I_3.png");
    player.wait(1.5);

    EXPECT_THAT(placeOf("Tool_2.png"), IsAt(330, 508));
    EXPECT_TRUE(player.sees("I_3.png"));
    // A thing that has landed no longer answers, so the list of sounds must not grow.
    player.tapOn("Tool_2.png");
    EXPECT_THAT(player.heard(), ElementsAre("SelectTool.mp3", "perfect1.mp3"));
    EXPECT_THAT(timesOf(player, "perfect1.mp3", start), ElementsAre(IsAbout(1)));
}

TEST_F(Cupboard, TheBootsFlyAsAPairAndLandAsTwo) {
    player.tapOn("I_5.png");
    player.wait(0.9);
    // Unlike a single thing, the pair keeps its icon picture in flight. Two separate boots replace
    // it on landing.
    EXPECT_TRUE(player.sees("I_5.png"));
    EXPECT_FALSE(player.sees("Tool_5.png"));
    player.wait(0.2);
    EXPECT_FALSE(player.sees("I_5.png"));
    EXPECT_THAT(placeOf("Tool_5.png"), IsAt(484, 235));
    EXPECT_THAT(placeOf("Tool_5_1.png"), IsAt(530, 235));
}

TEST_F(Cupboard, ClosesOverEverythingWhenTheEleventhThingHasLanded) {
    for (const char* icon : {"I_11.png", "I_10.png", "I_9.png", "I_8.png", "I_7.png", "I_6.png",
                             "I_5.png", "I_1.png", "I_3.png", "II_2.png"}) {
        player.tapOn(icon);
        player.wait(1);
    }
    player.tapOn("I_4.png");
    player.wait(0.9);
    EXPECT_FALSE(canClose());
    // Drops the sounds of the first ten, leaving only the last landing and the finish.
    player.forget();
    player.wait(0.2);

    EXPECT_TRUE(canClose());
    EXPECT_FALSE(player.sees("Aler-ipad.png"));
    EXPECT_GT(depthOf(player, "Cabod_Close.png"), depthOf(player, "Tool_5_1.png"));
    EXPECT_FALSE(player.piece("Cabod_Close.png").ink().intersects(player.piece(kBackButton).box));
    EXPECT_THAT(player.heard(), ElementsAre("perfect1.mp3", "fix_success.mp3", "superb1.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("successSparkle_fullScreen.plist"));
}

}  // namespace
}  // namespace tansyvale::tools
