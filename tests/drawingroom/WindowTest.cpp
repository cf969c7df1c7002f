/*
 * Plays the window's repair in its two halves: a cloth that wears the dust away move by move, then
 * glue that has to pass seven cracks and be let go. Progress on the cracks outlasts a release, so
 * the tests can stop half-way and go on. The back button is tried along the way, since the glue
 * can lie on top of it.
 */
#include "tests/drawingroom/Visitor.h"

namespace tansyvale::tools {
namespace {

/// From the glue's nozzle to the finger.
constexpr Vec2 kGrip{2, -38};

TEST(DrawingRoomWindow, TheClothWipesInSilenceAndThenGivesWayToTheGlue) {
    Visitor player;
    player.tap(kAtWindow);
    player.forget();
    player.press(player.aim(kCloth));
    // 200 moves on the window bring the dust from 255 to 55; the 20 beside it do not count.
    player.rub(kAtWindow, 200);
    player.rub({200, 200}, 20);
    player.release();
    EXPECT_EQ(player.piece("Window_Dust_1_1-ipad.png").opacity, 55);

    player.press(player.aim(kCloth));
    // These moves use up the last 55, yet the glue waits for a further move on the window.
    player.rub(kAtWindow, 55);
    EXPECT_FALSE(player.sees(kGlue));
    player.rub(kAtWindow, 3);
    EXPECT_FALSE(player.sees(kCloth));
    EXPECT_THAT(player.placeOf(kGlue), IsAt(430, 260)) << "it waits to be picked";
    EXPECT_TRUE(player.sees("glue_cap.png"));
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_THAT(player.noticed("particles"), ElementsAre("dustFall.plist"));
}

TEST(DrawingRoomWindow, TheGlueMendsItWhenLetGoAfterTheLastCrack) {
    Visitor player;
    player.playUntilSeen("window", kGlue);
    player.press(player.aim(kGlue));
    player.move({300, 300});
    EXPECT_THAT(player.humming(), IsEmpty());
    for (const Vec2 crack :
         {Vec2{806, 700}, {855, 672}, {811, 619}, {900, 605}, {818, 554}, {768, 600}}) {
        player.move(crack + kGrip);
    }
    EXPECT_THAT(player.humming(), ElementsAre("glue.mp3"));
    // Six of the seven cracks are done, so this release silences the glue but must not mend the
    // window.
    player.release();
    EXPECT_THAT(player.humming(), IsEmpty());
    player.tapOn(kBackButton);
    EXPECT_EQ(player.screen(), "DrawingRoom");

    player.press({100, 100});  // The glue is still in hand.
    // The seventh crack is passed here, and the window is still not mended until the release.
    player.move(Vec2{900, 545} + kGrip);
    EXPECT_FALSE(player.sees(kMendedWindow));
    player.release();
    EXPECT_TRUE(player.sees(kMendedWindow));
    EXPECT_FALSE(player.sees(kGlue));
    EXPECT_THAT(player.heard(), ElementsAre("glue.mp3", "fix_success.mp3.mp3", "excellent1.mp3"));
    EXPECT_EQ(player.recorder().effectsVolume, 1);
    EXPECT_THAT(player.waitForIntro(), IsAbout(2.5));
}

TEST(DrawingRoomWindow, GlueLeftOnTheBackButtonCanBePickedUp) {
    Visitor player;
    player.playUntilSeen("window", kGlue);
    player.drag({player.aim(kGlue), player.aim(kBackButton)});
    // The press falls on both the tube and the button, and the tube must take it rather than the
    // room being left.
    player.drag({player.aim(kGlue), {300, 300}});
    EXPECT_THAT(player.placeOf(kGlue), IsAt(300, 300));

    player.drag({player.aim(kGlue), player.aim(kBackButton)});
    player.mend("window");
    // With the glue gone after the repair, the button under it must work again.
    player.tapOn(kBackButton);
    EXPECT_EQ(player.screen(), "ChooseBunch");
}

}  // namespace
}  // namespace tansyvale::tools
