/*
 * Checks what the four repairs of the drawing room share: the markers that point at broken things,
 * the rule that one repair runs at a time, the way back, and tools that are caught while they
 * slide in. Repairs that don't matter to a test are left to mend() or the guide, and the test taps
 * by hand where timing or order counts.
 */
#include "tests/drawingroom/Visitor.h"

namespace tansyvale::tools {
namespace {

TEST(DrawingRoom, TheWindowBorrowsTheFirstMarkerThatIsFree) {
    using Place = std::optional<Vec2>;
    struct Case {
        Names mended;
        Place crash, poof, snap;
    };
    const Vec2 onTv{130, 460};
    const Vec2 onLamp{545, 695};
    const Vec2 onSofa{560, 400};
    // The window has no marker of its own. With the television mended the crash marker stands at
    // {840, 590}; once the lamp is mended too, that marker is gone and the poof marker stands at
    // {850, 620}. With the window itself mended, nothing moves there.
    const std::vector<Case> cases{
        {{}, onTv, onLamp, onSofa},
        {{"window"}, onTv, onLamp, onSofa},
        {{"television"}, Vec2{840, 590}, onLamp, onSofa},
        {{"television", "lamp"}, {}, Vec2{850, 620}, onSofa},
        {{"television", "lamp", "sofa"}, {}, {}, Vec2{860, 640}},
        {{"sofa", "window"}, onTv, onLamp, {}},
    };
    for (const auto& [mended, crash, poof, snap] : cases) {
        SCOPED_TRACE(testing::PrintToString(mended));
        // A window larger than the design makes at() scale the places, so the markers have to
        // follow the scaling.
        Visitor player(blind({1920, 1080}));
        for (const std::string& repair : mended) player.mend(repair);

        for (const auto& [marker, place] :
             {std::pair{"Crash-iPad.png", crash}, {"Poof.png", poof}, {"Snap.png", snap}}) {
            // This must stop the test on a mismatch, because placeOf() takes the last of the
            // pictures found and needs at least one.
            ASSERT_EQ(player.sees(marker), place.has_value()) << marker;
            if (!place) continue;
            const Vec2 expected = player.at(*place);
            EXPECT_THAT(player.placeOf(marker), IsAt(expected.x, expected.y)) << marker;
        }
    }
}

TEST(DrawingRoom, OneRepairRunsAtATimeAndOnlyTheLampAndTheTelevisionBarTheWayBack) {
    for (const auto& [first, canLeave] :
         {std::pair{kAtLamp, false}, {kAtTv, false}, {kAtSofa, true}, {kAtWindow, true}}) {
        SCOPED_TRACE(testing::PrintToString(first));
        Visitor player;
        player.tap(first);
        player.wait(3);
        // These taps include the thing already begun, and none of the four may start a repair: the
        // one sound comes from the first tap.
        for (const Vec2 other : {kAtLamp, kAtTv, kAtSofa, kAtWindow}) player.tap(other);
        EXPECT_EQ(player.framesOf("SelectTool.mp3").size(), 1);

        player.tapOn(kBackButton);
        EXPECT_EQ(player.screen(), canLeave ? "ChooseBunch" : "DrawingRoom");
    }
}

TEST(DrawingRoom, WhatIsMendedCannotBeStartedAgain) {
    Visitor player;
    finishRoom(player, drawingRoomGuide());
    player.wait(1.2);
    player.forget();
    for (const Vec2 spot : {kAtLamp, kAtTv, kAtSofa, kAtWindow, Vec2{590, 260}}) player.tap(spot);
    // Five taps in the log prove that the silence is not just touch being switched off.
    EXPECT_EQ(player.noticed("log").size(), 5) << "touch is back";
    EXPECT_THAT(player.heard(), IsEmpty());
}

TEST(DrawingRoom, FinishingTheSofaRightAfterTheLampLeavesNoMarkerBehind) {
    Visitor player;
    player.sprayLampClean();
    player.playUntilSeen("sofa", kMendedSofa);
    // Unless the sofa is finished before the lamp's ending has run out, the two do not overlap and
    // the rest proves nothing.
    ASSERT_EQ(introsSoFar(player), 1) << "the lamp's intro is still to come";

    player.wait(6);
    player.tap({512, 5});
    for (const char* picture : {"Crash-iPad.png", "Poof.png", "Snap.png", "FullBlack.png"}) {
        EXPECT_FALSE(player.sees(picture)) << picture;
    }
}

TEST(DrawingRoom, AToolGrabbedAsItSlidesInStaysUnderTheFinger) {
    Visitor player;
    player.tap(kAtSofa);
    player.waitFor(kPliers);
    player.press(player.aim(kPliers));
    // The slide must give way to the finger. If it went on, the pliers would have left {200, 100}
    // by the end of the wait.
    player.move({200, 100});
    player.wait(1);
    EXPECT_THAT(player.placeOf(kPliers), IsAt(200, 100));
    player.release();
    player.mend("sofa");

    player.tap(kAtLamp);
    player.waitFor(kSpray);
    player.press(player.aim(kSpray));
    player.move(kAtLamp);
    player.wait(2);
    player.release();
    EXPECT_THAT(player.placeOf(kSpray), IsAt(kAtLamp.x, kAtLamp.y));
}

}  // namespace
}  // namespace tansyvale::tools
