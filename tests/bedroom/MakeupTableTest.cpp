/*
 * Takes the table through its repair: the saw cuts it, a new leg slides under it, and a nail is
 * set and driven home by three blows. Each tool works for a fixed time after one tap, so the tests
 * tap too early, too often or on two things at once and then check times and sounds.
 */
#include "tests/bedroom/InBedroom.h"

namespace tansyvale::tools {
namespace {

using MakeupTable = InBedroom;

TEST_F(MakeupTable, TheSawWorksForSevenSecondsAndTakesNoTouchMeanwhile) {
    player.playUntilSeen("table", "Creck_Table.png");
    player.tapOn("Tool_aari.png");
    player.wait(1);
    EXPECT_NEAR(placeOf("Tool_aari.png").x, 560, 3);
    // Falls within the saw's work and must neither restart it nor make a sound. With the second
    // already waited, the 5.95 s below make up the seven.
    player.tapOn("Tool_aari.png");
    EXPECT_THAT(player.heard(), ElementsAre("saw_wood.mp3", "SelectTool.mp3"));
    EXPECT_THAT(player.humming(), ElementsAre("saw_wood.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("woodParticles.plist"));

    EXPECT_THAT(player.waitFor("Haff_Table.png"), IsAbout(5.95));
    EXPECT_THAT(player.humming(), IsEmpty());
    EXPECT_FALSE(player.sees("Tool_aari.png"));
}

TEST_F(MakeupTable, TheHammerWaitsForTheNailWhichPulsesUntilItIsSet) {
    player.playUntilSeen("table", "N_1.png");
    // A pulsing nail changes its width all the time, so two widths taken 0.2 s apart differ. Equal
    // ones mean that it rests.
    const auto nailPulses = [&] {
        const float before = player.piece("N_1.png").box.width();
        player.wait(0.2);
        return player.piece("N_1.png").box.width() != before;
    };
    // Too early: the nail is not set yet, so it goes on pulsing and the hammer stays at its place,
    // as the last check confirms.
    player.tapOn("Hemar.png");
    EXPECT_TRUE(nailPulses());
    player.tapOn("N_1.png");
    EXPECT_FALSE(nailPulses());
    EXPECT_THAT(placeOf("N_1.png"), IsAt(562, 138));
    EXPECT_THAT(placeOf("Hemar.png"), IsAt(780, 110));
}

TEST_F(MakeupTable, ThreeBlowsFinishItOnceHoweverOftenTheHammerIsTapped) {
    player.playUntilSeen("table", "N_1.png");
    player.tapOn("N_1.png");
    const long start = player.frame();
    for (const char* nail : {"N_2.png", "N_3.png", "N_4.png"}) {
        // The first tap starts all three blows. The later ones come while the hammer is at work
        // and must not add or delay any, so the blows still fall at 1, 2 and 3 s.
        player.tapOn("Hemar.png");
        player.waitFor(nail);
    }
    // The third blow has fallen, but the table is finished only at 3.5 s and can't be left before.
    EXPECT_FALSE(canClose());
    player.wait(5);

    EXPECT_THAT(timesOf(player, "hammer1.mp3", start),
                ElementsAre(IsAbout(1), IsAbout(2), IsAbout(3)));
    EXPECT_THAT(timesOf(player, "successSparkle_fullScreen.plist", start),
                ElementsAre(IsAbout(3.5)));
    EXPECT_THAT(player.heard(), ElementsAre("hammer1.mp3", "hammer1.mp3", "hammer1.mp3",
                                            "fix_success.mp3.mp3", "excellent1.mp3"));
    EXPECT_TRUE(player.sees("Full_Table.png"));
    EXPECT_FALSE(player.sees("N_4.png") || player.sees("Hemar.png"));
    EXPECT_TRUE(canClose());
}

TEST_F(MakeupTable, OneTapOnBothSetsTheNailAndStartsTheHammer) {
    player.playUntilSeen("table", "N_1.png");
    // The middle of the overlap touches nail and hammer together. The finish comes as soon as
    // after a tap on the hammer alone, so the nail must have been set by the same tap.
    player.tap(player.piece("N_1.png").box.overlap(player.piece("Hemar.png").box).centre());
    EXPECT_THAT(player.waitFor("Full_Table.png"), IsAbout(3.48));
}

TEST(MakeupTableLeg, SlidesUnderTheTableInAnyWindow) {
    for (const Size window : {Size{1024, 768}, {1920, 1080}, {768, 1024}}) {
        Player player(blind(window));
        enter(player, bedroomGuide());
        playUntil(player, bedroomGuide(), "table", [&] { return player.sees("Haff_Table.png"); });
        // Time for the leg to slide in. It is compared with the table's own centre, because that
        // differs from window to window.
        player.wait(1);
        const Vec2 table = player.piece("Haff_Table.png").box.centre();
        EXPECT_THAT(player.piece("Table_Part.png").box.centre(), IsAt(table.x, table.y));
    }
}

}  // namespace
}  // namespace tansyvale::tools
