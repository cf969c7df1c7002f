/*
 * Plays the lamp's repair, in which a bulb flies in from the right and has to be dragged to the
 * socket of the enlarged lamp. The tests catch the bulb at rest, in flight and at the window's
 * edge, and repeat the drag in wide and tall windows, where places have to be scaled.
 */
#include "tests/studyroom/Study.h"

namespace tansyvale::tools::study {
namespace {

TEST(StudyLamp, IsLitByTheBulbMeetingItsSocket) {
    Visitor player;
    player.tap(kOnLamp);
    EXPECT_THAT(player.waitFor(kDarkLamp), IsAbout(1.87));
    EXPECT_THAT(player.placeOf(kDarkLamp), IsAt(512, 384));
    player.wait(0.9);
    EXPECT_THAT(player.placeOf(kBulb), IsAt(768, 255));
    player.wait(0.4);
    EXPECT_THAT(player.placeOf(kBulb), IsAt(768, 265));

    player.press(player.aim(kBulb));
    player.move({560, 540});
    // Taken as the bulb meets the socket, since the ending is timed from there. The finger is
    // never lifted in this test, so the repair must go on without a release.
    const long seated = player.frame();
    player.move({300, 300});
    // The finger has moved on to 300, 300, but a seated bulb no longer follows it.
    EXPECT_THAT(player.placeOf(kBulb), IsAt(550, 570));
    EXPECT_THAT(player.waitFor("Study_Room_Lamp_1_1-ipad.png"), IsAbout(3.63));

    EXPECT_THAT(player.placeOf("Study_Room_Lamp_1_1-ipad.png"), IsAt(160, 330));
    EXPECT_FALSE(player.sees(kBulb));
    EXPECT_THAT(player.heard(),
                ElementsAre("fix_success.mp3", "nice-01.mp3", "general_success3.mp3",
                            "fix_success.mp3", "excellent1.mp3"));
    EXPECT_THAT(
        player.noticed("particles"),
        ElementsAre("smallSuccessParticles.plist", "successMap.plist", "selectionSparkle.plist"));
    EXPECT_THAT(timesOf(player, "successMap.plist", seated), ElementsAre(IsAbout(1.7)));
    EXPECT_THAT(player.waitForIntro(), IsAbout(3.5));
}

TEST(StudyLamp, ABulbCaughtInFlightStaysWhereItIsDroppedAndFollowsAnyDrag) {
    Visitor player;
    player.tap(kOnLamp);
    player.waitFor(kBulb);
    player.drag({player.placeOf(kBulb), {800, 150}});
    // Longer than the rest of the flight: a flight that was still running would carry the bulb
    // away from 800, 150.
    player.wait(1.3);
    EXPECT_THAT(player.placeOf(kBulb), IsAt(800, 150));

    // This drag starts nowhere near the bulb, which still jumps to the finger.
    player.drag({{200, 200}, {220, 200}});
    EXPECT_THAT(player.placeOf(kBulb), IsAt(220, 200));
    EXPECT_THAT(player.heard(), IsEmpty());
}

TEST(StudyLamp, ABulbCaughtByItsEdgeAsItComesInStaysThereAndIsTakenByThatEdge) {
    Visitor player;
    player.tap(kOnLamp);
    player.waitUntil([&] { return player.all(kBulb).front().box.left < 1024; });
    const float height = player.all(kBulb).front().box.centre().y;
    player.tap({1023, height});
    player.wait(2);
    // The tap stopped the bulb with its middle still outside the window, so only its edge can be
    // grabbed.
    EXPECT_GT(player.all(kBulb).front().box.centre().x, 1024);

    player.drag({{1023, height}, player.piece(kDarkLamp).at({38, 186})});
    EXPECT_THAT(player.heard(), Contains("nice-01.mp3"));
}

TEST(StudyLamp, TheBulbWaitsBeyondTheRightEdge) {
    EXPECT_THAT(Visitor().all(kBulb).front().box.centre(), IsAt(1300, 370));

    // In the widest window the place where it waits on the others would be on screen.
    Visitor player(blind({2400, 1080}));
    EXPECT_GT(player.all(kBulb).front().box.left, 2400);
    player.tapOn(kTornChair);
    player.wait(4.2);
    // The scale is 1080 / 768 = 1.40625, and the margin on each side is (2400 - 1024 * 1.40625) /
    // 2 = 480. The usual waiting place would thus fall at 1300 * 1.40625 + 480 = 2308, inside a
    // window 2400 wide.
    constexpr Vec2 waitingInSight{1300 * 1.40625 + 480, 370 * 1.40625};
    constexpr Vec2 socket{553 * 1.40625 + 480, 563 * 1.40625};
    // The chair is open and takes touches by now. A bulb waiting in sight would be caught by this
    // drag and light the lamp in the middle of another repair.
    player.drag({waitingInSight, socket});
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_TRUE(player.sees(kDarkLamp));
}

TEST(StudyLamp, TheSocketAndItsBurstFollowTheLampInATallWindow) {
    Visitor player(blind({768, 1024}));
    player.tap(player.piece(kDarkLamp).at({20, 230}));
    player.waitFor(kBulb);
    player.drag({player.placeOf(kBulb), player.piece(kDarkLamp).at({38, 186})});
    EXPECT_THAT(player.heard(), Contains("nice-01.mp3"));
    EXPECT_THAT(bursts(), Contains(IsAt(553 * 0.75, 563 * 0.75)));
}

}  // namespace
}  // namespace tansyvale::tools::study
