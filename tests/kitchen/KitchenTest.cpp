// The kitchen itself: its dust, its oven, and handing over to the fridge's close-up.

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kSpray = "Spy_1_1-ipad.png";
constexpr const char* kDust = "Dust_1_1-ipad.png";
constexpr const char* kGlue = "glue_01.png";
constexpr const char* kOpenFridge = "Fridge-iPad.jpg";

constexpr Vec2 kOnDust{735, 330};
constexpr Vec2 kOnOven{315, 330};
constexpr Vec2 kOnFridge{100, 430};
constexpr Vec2 kOnWall{200, 700};

class KitchenTest : public testing::Test {
protected:
    // Reads the opacity of the first dust picture, 255 when untouched and 0 when rubbed away. Dust
    // that has faded must still be listed by all(), since front() needs at least one piece.
    int dustLeft() const { return player.all(kDust).front().opacity; }

    // One second is enough for the oven to reach 1.3 times its width, with the glue ready to be
    // picked up.
    void openOven() {
        player.tap(kOnOven);
        player.wait(1);
    }
    /// Picks the glue up, touches its nozzle to each of the points and lets go.
    void dab(const std::vector<Vec2>& points) {
        player.press(player.aim(kGlue));
        // The finger goes to the point less the nozzle's offset: for 216, 273 it goes to 218, 235.
        for (const Vec2 point : points) player.slideTo(point - Vec2{-2, 38}, 2000);
        player.release();
    }

    // Declared before the player, whose initialiser uses it; members are initialised in the order
    // of their declaration.
    const Guide& room = kitchenGuide();
    RoomVisitor player{room};
};

TEST_F(KitchenTest, MarkersPopOnlyOnWhatIsStillBroken) {
    EXPECT_THAT(player.piece("Crash-iPad.png").box.centre(), IsAt(315, 322));
    EXPECT_THAT(player.piece("Poof.png").box.centre(), IsAt(745, 380));
    EXPECT_THAT(player.piece("Snap.png").box.centre(), IsAt(132, 458));

    mend(player, room, "oven");
    EXPECT_FALSE(player.sees("Crash-iPad.png"));
    EXPECT_TRUE(player.sees("Poof.png"));
    mend(player, room, "dust");
    EXPECT_FALSE(player.sees("Poof.png"));
    EXPECT_TRUE(player.sees("Snap.png"));
}

TEST_F(KitchenTest, TheFinishedKitchenMarksNothingAndAnswersOnlyItsButtons) {
    finishRoom(player, room);
    // Drops what finishing the room recorded, so that the empty lists below speak of the three
    // seconds that follow.
    player.forget();
    player.wait(3);
    for (const char* picture : {"Crash-iPad.png", "Poof.png", "Snap.png", "FullBlack.png"}) {
        EXPECT_FALSE(player.sees(picture)) << picture;
    }
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_THAT(player.noticed("particles"), IsEmpty());

    for (const Vec2 spot : {kOnDust, kOnOven, kOnFridge, kOnWall}) player.tap(spot);
    EXPECT_THAT(player.noticed("log"), IsEmpty()) << "touch stays off";
    EXPECT_EQ(player.stored("Kitchen"), 1);
    player.tapOn(kCameraButton);
    player.wait(0.1);
    EXPECT_EQ(player.screen(), "Certificate");
}

// Each move on the dust takes 2 from its opacity of 255: 100 moves leave 55, and 28 more would
// give -1, which shows as 0. The 129th move then puts the can away and stops the hiss, while the
// sounds and particles of success wait for the release.
TEST_F(KitchenTest, DustGoesAfter129MovesAndIsCelebratedAtTheRelease) {
    player.press(player.aim(kSpray));
    player.rub(kOnDust, 100);
    player.release();
    EXPECT_EQ(dustLeft(), 55);

    player.press(player.aim(kSpray));
    player.rub(kOnDust, 28);
    EXPECT_EQ(dustLeft(), 0);
    EXPECT_THAT(player.humming(), ElementsAre("spray.mp3"));
    player.forget();
    player.rub(kOnDust, 1);
    EXPECT_FALSE(player.sees(kSpray));
    EXPECT_THAT(player.humming(), IsEmpty());
    EXPECT_THAT(player.heard(), IsEmpty());

    player.release();
    EXPECT_THAT(player.heard(), ElementsAre("general_success3.mp3", "excellent1.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("cleanParticles.plist"));
    EXPECT_EQ(player.recorder().effectsVolume, 1);
    EXPECT_THAT(player.waitUntil([&] { return introsSoFar(player) == 2; }), IsAbout(2.5));
}

TEST_F(KitchenTest, SprayHissesOnlyOnTheDustAndRaisesOneCloudForEachContact) {
    player.press(player.aim(kSpray));
    EXPECT_THAT(player.humming(), IsEmpty());
    player.rub(kOnDust, 10);
    EXPECT_THAT(player.humming(), ElementsAre("spray.mp3"));
    player.rub(kOnWall, 10);
    EXPECT_THAT(player.humming(), IsEmpty());
    // Ten moves on the dust cost 20 and the ten on the wall nothing. Returning to the dust is a
    // second contact, hence two clouds.
    EXPECT_EQ(dustLeft(), 235);
    player.rub(kOnDust, 10);
    EXPECT_THAT(player.noticed("particles"), ElementsAre("dustFall.plist", "dustFall.plist"));
}

TEST_F(KitchenTest, ACanLetGoInMidSprayLosesItsMist) {
    // The rounds share one kitchen. Their 12 moves lower the dust to 231, far from gone, so the
    // can is not missing because the work is done. A round that loses it ends the test, as the
    // next one aims at its picture.
    for (const int moves : {3, 4, 5}) {
        player.press(player.aim(kSpray));
        player.rub(kOnDust, moves);
        player.release();
        ASSERT_TRUE(player.sees(kSpray)) << "after " << moves << " moves";
    }
}

TEST_F(KitchenTest, ThePickedSprayBlocksTheOvenAndTheFridge) {
    player.tapOn(kSpray);
    openOven();
    player.tap(kOnFridge);
    EXPECT_FALSE(player.sees(kGlue));
    EXPECT_FALSE(player.sees(kOpenFridge));
}

TEST_F(KitchenTest, TheOpenOvenBlocksTheSprayAndTheFridge) {
    openOven();
    player.drag({player.aim(kSpray), kOnDust});
    player.tap(kOnFridge);
    EXPECT_EQ(dustLeft(), 255);
    EXPECT_FALSE(player.sees(kOpenFridge));
}

TEST_F(KitchenTest, OvenIsMendedOnceGlueHasReachedTheWholeCrack) {
    const float width = player.piece("Own_1_1-ipad.png").box.width();
    openOven();
    EXPECT_NEAR(player.piece("Own_1_1-ipad.png").box.width(), 1.3 * width, 0.5);
    EXPECT_FALSE(player.sees("Electronic_Instr_1_4-ipad.png"));

    // These six points are not enough to mend the crack, but they still count after the release:
    // the second dab brings just 377, 255, and that completes it.
    dab({{216, 273}, {241, 252}, {267, 273}, {325, 279}, {313, 237}, {350, 215}});
    EXPECT_FALSE(player.sees("Own_1_4-ipad.png"));
    EXPECT_THAT(player.humming(), IsEmpty());

    player.forget();
    dab({{377, 255}});
    EXPECT_THAT(player.heard(), ElementsAre("glue.mp3", "general_success3.mp3", "fantastic1.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("curedParticles.plist"));
    EXPECT_FALSE(player.sees(kGlue));
    EXPECT_FALSE(player.sees("PastMask.png"));
    EXPECT_THAT(player.waitUntil([&] { return introsSoFar(player) == 2; }), IsAbout(2.5));
    EXPECT_NEAR(player.piece("Own_1_4-ipad.png").box.width(), width, 0.5);
}

TEST_F(KitchenTest, GlueDroppedOnTheBackButtonCanBePickedUpAgain) {
    const Vec2 button = player.aim(kBackButton);
    openOven();
    // The glue is left exactly over the button, so the tap must not leave the room and the next
    // drag from there must take hold of the glue.
    player.drag({player.aim(kGlue), button});
    player.tap(button);
    ASSERT_EQ(player.screen(), "Kitchen");

    player.drag({button, {600, 200}});
    EXPECT_THAT(player.piece(kGlue).box.centre(), IsAt(600, 200));
}

TEST_F(KitchenTest, TheRoomIsDeafUnderTheCloseUp) {
    const Vec2 button = player.aim(kBackButton);
    player.tap(kOnFridge);
    player.tap(button);
    openOven();
    player.drag({player.aim(kSpray), kOnDust});
    EXPECT_EQ(player.screen(), "Kitchen");
    EXPECT_FALSE(player.sees(kGlue));
    EXPECT_EQ(dustLeft(), 255);
}

TEST_F(KitchenTest, NoToolCanBePickedBetweenTheFridgesClosingAndTheIntro) {
    // The first call stops with the fridge open, the second as soon as its close-up has gone,
    // which is where the gap before the next intro begins.
    playUntil(player, room, "fridge", [&] { return player.sees(kOpenFridge); });
    playUntil(player, room, "fridge", [&] { return !player.sees(kOpenFridge); });
    player.press(player.aim(kSpray));
    // On the dust these moves would start the hiss if the can had been picked; the empty loops
    // show that it was not.
    player.rub(kOnDust, 29);
    EXPECT_THAT(player.waitUntil([&] { return introsSoFar(player) == 2; }), IsAbout(0.5));
    player.release();
    EXPECT_THAT(player.recorder().loops, IsEmpty());

    player.wait(3);
    player.tap(kOnFridge);
    EXPECT_EQ(introsSoFar(player), 2);
    EXPECT_FALSE(player.sees(kOpenFridge));
}

}  // namespace
}  // namespace tansyvale::tools
