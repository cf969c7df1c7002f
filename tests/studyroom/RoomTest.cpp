// What concerns more than one of the study room's repairs.

#include "tests/studyroom/Study.h"

namespace tansyvale::tools::study {
namespace {

constexpr const char* kCrash = "Crash-iPad.png";
constexpr const char* kPoof = "Poof.png";
constexpr const char* kSnap = "Snap.png";

// Three markers serve four repairs, and the lamp has none of its own. The first of the other
// repairs to be mended lends it one, unless the lamp is mended already.
TEST(StudyRoom, LendsTheLampTheMarkerOfSomethingMended) {
    using Place = std::optional<Vec2>;
    constexpr Vec2 cupboard{525, 500}, chair{430, 300}, guitars{850, 380}, lamp{180, 470};
    struct Case {
        Names mended;
        Place crash, poof, snap;
    };
    // The order of the names matters. With the chair mended first, its marker goes to the lamp, so
    // the cupboard's simply disappears afterwards. With music and then the lamp, the marker is
    // lent and then removed.
    const std::vector<Case> cases{
        {{}, cupboard, chair, guitars},
        {{"lamp"}, cupboard, chair, guitars},
        {{"cupboard"}, Vec2{160, 470}, chair, guitars},
        {{"chair", "cupboard"}, {}, lamp, guitars},
        {{"music", "chair"}, cupboard, {}, lamp},
        {{"music", "lamp"}, cupboard, chair, {}},
    };
    for (const auto& [mended, crash, poof, snap] : cases) {
        SCOPED_TRACE(testing::PrintToString(mended));
        Visitor player;
        for (const std::string& repair : mended) player.mend(repair);
        for (const auto& [marker, place] :
             {std::pair{kCrash, crash}, {kPoof, poof}, {kSnap, snap}}) {
            // An assertion, because the place of a marker that is not on screen cannot be
            // compared. One that is rightly absent is skipped.
            ASSERT_EQ(player.sees(marker), place.has_value()) << marker;
            if (!place) continue;
            EXPECT_THAT(player.placeOf(marker), IsAt(place->x, place->y)) << marker;
        }
    }
}

TEST(StudyRoom, ALentMarkerSparksOnTheLampAndStartsItsRepair) {
    for (const char* first : {"cupboard", "chair", "music"}) {
        SCOPED_TRACE(first);
        Visitor player;
        player.mend(first);
        EXPECT_THAT(bursts(), testing::IsSupersetOf({IsAt(160, 330), IsAt(160, 310)}));
        for (const char* marker : {kCrash, kPoof, kSnap}) {
            // The lent marker is the one to the left of 200: it lies at 160 or 180, while the
            // markers' own places start at 430.
            if (player.sees(marker) && player.placeOf(marker).x < 200) player.tapOn(marker);
        }
        player.waitFor(kBulb, 3);
    }
}

TEST(StudyRoom, TakesOneRepairAtATimeAndEachOnlyOnce) {
    Visitor player;
    player.tap(kOnUpperCrack);
    for (const Vec2 spot : {kOnLamp, kOnChair, kOnGuitars}) player.tap(spot);
    // Long enough for another repair to show its frame, as the lamp's enlarged picture appears
    // 1.87 seconds after its tap.
    player.wait(2);
    EXPECT_FALSE(player.sees(kFrame));

    finishRoom(player, studyRoomGuide());
    player.wait(1.2);
    player.forget();
    for (const Vec2 spot : {kOnLamp, kOnChair, kOnUpperCrack, kOnGuitars}) player.tap(spot);
    player.wait(2);
    // One log entry for each tap proves that the touches did arrive, and that they were turned
    // down.
    EXPECT_EQ(player.noticed("log").size(), 4U);
    EXPECT_FALSE(player.sees(kFrame));
    EXPECT_FALSE(player.sees(kGlue));
}

TEST(StudyRoom, TheFrameBarsTheWayOutAndFadesInOnlyOnce) {
    Visitor player;
    player.tap(kOnLamp);
    player.wait(0.6);
    EXPECT_FALSE(player.sees(kFrame));
    // The way out is barred from the tap on, before the frame can be seen.
    player.tapOn(kBackButton);
    EXPECT_EQ(player.screen(), "StudyRoom");
    player.mend("lamp");
    EXPECT_FALSE(player.sees(kFrame));

    player.tap(kOnGuitars);
    // On its second appearance the frame is opaque at once, with no fade.
    EXPECT_EQ(player.piece(kFrame).opacity, 255);
    EXPECT_EQ(player.piece("FullBlack.png").opacity, 180);
}

TEST(StudyRoom, AFinishedRepairLaysItsToolDown) {
    Visitor player;
    player.mend("cupboard");
    player.drag({{30, 30}, {60, 30}});
    EXPECT_THAT(player.noticed("effects-volume"), IsEmpty());

    player.mend("lamp");
    player.tap(kOnChair);
    player.wait(4.2);
    // The chair takes touches by now, and the stroke ends at 553, 563, where the lamp's socket
    // was. A bulb still in hand would sound here.
    player.drag({{300, 563}, {553, 563}});
    EXPECT_THAT(player.heard(), IsEmpty());
}

}  // namespace
}  // namespace tansyvale::tools::study
