/*
 * Pulls the sofa's three springs with the pliers, whose jaws, not the finger, decide what is
 * caught. The tests take the pliers through takePliers(), which drops earlier sounds so that
 * twangs can be counted from zero, and vary which spring comes last. The final test leaves the
 * pliers lying about and plays the lamp and the window around them.
 */
#include <array>

#include "tests/drawingroom/Visitor.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kTwang = "sofa_string_attached.mp3";
constexpr std::array kSprings{"Spiring_1_1-ipad.png", "Spiring_1_2-ipad.png",
                              "Spiring_1_5-ipad.png"};
/// From the pliers' jaws to the finger.
constexpr Vec2 kHandle{70, 0};

void takePliers(Visitor& player) {
    player.tap(player.at(kAtSofa));
    player.wait(1.1);
    player.forget();
    player.press(player.aim(kPliers));
}

// Pulls the spring with the index `last` at the end: for 0 the order is 1, 2, 0. Places are in
// window units, so the handle is scaled to match them.
void pullAllSprings(Visitor& player, std::size_t last) {
    takePliers(player);
    for (std::size_t i = 1; i <= 3; ++i) {
        player.move(player.placeOf(kSprings[(last + i) % 3]) + kHandle * player.scaleMin());
    }
}

TEST(DrawingRoomSofa, TheJawsPullOneSpringAMoveAndEachSpringOnce) {
    Visitor player;
    takePliers(player);
    EXPECT_THAT(player.placeOf(kPliers), IsAt(425, 245));
    player.move(player.placeOf(kSprings[0]) - Vec2{20, 0});
    EXPECT_THAT(player.heard(), IsEmpty()) << "the finger is on a spring, the jaws are not";

    // Here the jaws reach two springs at once. The first move may pull just one of them, and the
    // five moves of the rub add one twang, not five.
    const Vec2 betweenTwo = Vec2{485, 360} + kHandle;
    player.move(betweenTwo);
    EXPECT_THAT(player.heard(), ElementsAre(kTwang));
    player.rub(betweenTwo, 5);
    EXPECT_THAT(player.heard(), ElementsAre(kTwang, kTwang));
    EXPECT_TRUE(player.sees("pliers_closed.png"));

    player.wait(2);
    EXPECT_THAT(player.placeOf(kSprings[0]), IsAt(405, 60));
    EXPECT_THAT(player.placeOf(kSprings[1]), IsAt(480, 60));
    EXPECT_FALSE(player.sees(kMendedSofa));
}

TEST(DrawingRoomSofa, TheThirdSpringMendsItWithPraiseIfThatIsTheMiddleOne) {
    for (std::size_t last = 0; last < kSprings.size(); ++last) {
        SCOPED_TRACE(kSprings[last]);
        Visitor player;
        pullAllSprings(player, last);
        Names expected{kTwang, kTwang, kTwang, "general_success3.mp3"};
        // Index 1 is the middle spring.
        if (last == 1) expected.emplace_back("welldone1.mp3");
        EXPECT_EQ(player.heard(), expected);
        EXPECT_TRUE(player.sees(kMendedSofa));

        EXPECT_THAT(player.waitForIntro(), IsAbout(2.5));
        player.wait(0.6);
        EXPECT_FALSE(player.sees(kPliers));
        for (const char* spring : kSprings) EXPECT_FALSE(player.sees(spring));
    }
}

TEST(DrawingRoomSofa, PliersLeftInAWideWindowDoNotTakeTheSpraysOrTheGluesPlace) {
    Visitor player(blind({2400, 1080}));
    pullAllSprings(player, 0);
    player.release();
    player.wait(5);
    // The pliers' resting point is kept, as the later steps press exactly there.
    const Vec2 pliers = player.aim(kPliers);

    player.tap(player.at(kAtLamp));
    player.wait(2.8);
    player.press(player.aim(kSpray));
    player.rub(player.at(kAtLamp), 3);
    // Touch 1 goes down and up on the pliers while the spray is in hand; the release must still
    // end the hiss.
    player.down(pliers, 1);
    player.up(pliers, 1);
    player.release();
    EXPECT_THAT(player.humming(), IsEmpty());
    player.mend("lamp");

    player.playUntilSeen("window", kGlue);
    player.drag({player.aim(kGlue), pliers});
    // This press lands where both the glue and the pliers were left, and the glue has to be the
    // one that follows.
    player.drag({pliers, {500, 100}});
    EXPECT_THAT(player.placeOf(kGlue), IsAt(500, 100));
}

}  // namespace
}  // namespace tansyvale::tools
