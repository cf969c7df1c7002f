/*
 * Checks which damage and markers the bedroom shows on entry and after each repair, and which taps
 * it takes while a close-up is open or has just closed. Most tests start with the player already
 * in the room and let the guide play the repairs. The entry test walks in by itself, because it
 * needs a wider window and the very first frames.
 */
#include "tests/bedroom/InBedroom.h"

namespace tansyvale::tools {
namespace {

using Bedroom = InBedroom;

TEST(BedroomEntry, HidesTheBannerAndMarksEachBrokenThingInTurn) {
    Player player(blind({2048, 768}));
    walkTo(player, bedroomGuide());
    EXPECT_EQ(player.noticed("host").back(), "BannerHide");
    EXPECT_GE(player.framesOf("BannerHide").back(), player.frame() - 2);

    // Each wait starts where the one before ended, so the markers appear about 0.2, 0.7 and 1.6 s
    // after the entry.
    EXPECT_THAT(player.waitFor("Snap.png"), IsAbout(0.2));
    EXPECT_THAT(player.waitFor("Crash-iPad.png"), IsAbout(0.5));
    EXPECT_THAT(player.waitFor("Poof.png"), IsAbout(0.9));
    EXPECT_THAT(player.piece("Snap.png").box.centre(), IsAt(1840, 585));
    EXPECT_THAT(player.piece("Crash-iPad.png").box.centre(), IsAt(270, 290));
    EXPECT_THAT(player.piece("Poof.png").box.centre(), IsAt(760, 520));
}

TEST_F(Bedroom, ARepairTakesAwayItsOwnDamageAndMarkerAndCannotBeBegunAgain) {
    const auto damage = [&] {
        Names seen{"Crack_all.png", "Snap.png", "Creack.png", "Crash-iPad.png", "Poof.png"};
        // Keeps the order of the list, on which the ordered comparisons below rely.
        std::erase_if(seen, [&](const std::string& picture) { return !player.sees(picture); });
        return seen;
    };
    mend(player, room, "wall");
    EXPECT_THAT(damage(), ElementsAre("Creack.png", "Crash-iPad.png", "Poof.png"));
    mend(player, room, "table");
    EXPECT_THAT(damage(), ElementsAre("Poof.png"));
    mend(player, room, "cupboard");
    EXPECT_THAT(damage(), IsEmpty());

    player.forget();
    for (const Vec2 mended : {Vec2{900, 565}, {135, 320}, {370, 490}}) player.tap(mended);
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_FALSE(room.carryOn(player));
}

TEST_F(Bedroom, ATapOnBothOpensTheCupboardFirstAndThenTheTable) {
    // Lies in the touch areas of cupboard and table alike. One tap must open just one of them, and
    // the table gets its turn once the cupboard is mended.
    const Vec2 onBoth{270, 400};
    player.forget();
    player.tap(onBoth);
    EXPECT_THAT(player.heard(), ElementsAre("SelectTool.mp3"));
    EXPECT_TRUE(player.sees("Cabod_Open.png"));
    EXPECT_FALSE(player.sees("Creck_Table.png"));

    mend(player, room, "cupboard");
    player.tap(onBoth);
    EXPECT_TRUE(player.sees("Creck_Table.png"));
}

TEST_F(Bedroom, AnUnfinishedCloseUpCannotBeLeftAndTheRoomBeneathOpensNoOther) {
    player.playUntilSeen("table", "Creck_Table.png");
    // These points are on the room's own back button and on two of its repairs, all covered by the
    // close-up.
    for (const Vec2 beneath : {Vec2{40, 710}, {370, 490}, {900, 565}}) player.tap(beneath);
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_TRUE(player.sees("Creck_Table.png"));
}

TEST_F(Bedroom, ADoubleTapOnTheCloseUpsBackButtonDoesNotLeaveTheRoom) {
    player.playUntilSeen("table", "Full_Table.png");
    const Vec2 onBothButtons{40, 710};
    player.tap(onBothButtons);
    EXPECT_FALSE(player.sees("Full_Table.png"));
    player.wait(0.25);
    // The room's back button lies under the one just used. Neither this tap nor the one on the
    // crack may act, so three taps give a single sound. The room answers again with the next
    // intro, some 0.93 s after the closing.
    player.tap(onBothButtons);
    ASSERT_EQ(player.screen(), "BadRoom");
    player.tapOn("Crack_all.png");
    EXPECT_THAT(player.heard(), ElementsAre("SelectTool.mp3"));

    EXPECT_THAT(player.waitUntil([&] { return introsSoFar(player) == 2; }), IsAbout(0.68));
    player.tap(onBothButtons);
    EXPECT_EQ(player.screen(), "ChooseBunch");
}

}  // namespace
}  // namespace tansyvale::tools
