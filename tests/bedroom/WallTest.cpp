/*
 * Plays the bedroom wall through its stages: the drill, the loose bricks that a tray brings, the
 * trowel and the roller. The tests let the guide play up to a given picture, then take over by
 * hand and check places, sounds and particles. The helpers of the fixture read the bricks from the
 * pieces on screen and keep no state of their own, so they can be called at any moment.
 */
#include <array>

#include "tests/bedroom/InBedroom.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kDrill = "Brick Perforator.png";

// clang-format off
/// A spot on each check dot. No brush reaches the last dot from any of the others.
constexpr std::array<Vec2, 12> kCheckDots{{
    {696, 369}, {687, 320}, {669, 261}, {763, 192}, {868, 198}, {845, 274},
    {883, 347}, {836, 383}, {766, 356}, {737, 274}, {802, 250}, {630, 170},
}};
// clang-format on

class Wall : public InBedroom {
protected:
    /// The names of the loose bricks that are in view.
    Names bricks() const {
        Names seen;
        for (const Piece& piece : player.pieces()) {
            if (piece.picture.starts_with("Brick_") && player.sees(piece.picture)) {
                seen.push_back(piece.picture);
            }
        }
        return seen;
    }
    /// Whether a loose brick in view touches its own target, where a first move would lay it.
    bool aBrickLiesOnItsTarget() const {
        // Targets are matched to bricks by their order: targets[4] belongs to Brick_5.png. A brick
        // that is not found is skipped.
        const std::vector<Piece> targets = player.all("25*25.png");
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const auto brick = player.find("Brick_" + std::to_string(i + 1) + ".png");
            if (brick && brick->box.intersects(targets[i].box)) return true;
        }
        return false;
    }
    // The wait lets the tray and its bricks come to rest, so that their places can be compared
    // with fixed numbers.
    void reachBricks() {
        player.playUntilSeen("wall", "2_Wall.png");
        player.wait(1.5);
    }
};

TEST_F(Wall, TheDrillRoarsAndShiversOnlyWhileItIsHeld) {
    player.playUntilSeen("wall", kDrill);
    // A shiver shows as a box whose width differs after two steps.
    const auto shivers = [&] {
        const float before = player.piece(kDrill).box.width();
        player.step(2);
        return player.piece(kDrill).box.width() != before;
    };
    // The second round takes the drill from where the first one dropped it, so it also shows that
    // a dropped drill can be taken again.
    for (const Vec2 drop : {Vec2{300, 300}, {40, 710}}) {
        player.press(player.aim(kDrill));
        player.slideTo(drop);
        EXPECT_THAT(player.humming(), ElementsAre("congo_brake_wall.mp3"));
        EXPECT_TRUE(shivers());
        player.release();
        EXPECT_THAT(player.humming(), IsEmpty());
        EXPECT_FALSE(shivers());
        EXPECT_THAT(placeOf(kDrill), IsAt(drop.x, drop.y));
    }
}

TEST_F(Wall, EachToolMustPassEveryDotAndFinishesWhenItIsLetGo) {
    struct Stage {
        const char* tool;
        Vec2 reach;
        Names sounds;
    };
    // Each dot gets a press and a release of its own, so progress has to add up over several
    // strokes. The finger goes to the dot minus the brush's offset: the drill reaches {696, 369}
    // from {779, 311}.
    for (const auto& [tool, toBrush, sounds] : {
             Stage{kDrill, {-83, 58}, {"fix_success.mp3"}},
             Stage{"Trowel.png", {-50, 40}, {"fix_success.mp3"}},
             Stage{"Tool_Roller.png", {0, 60}, {"fix_success.mp3.mp3", "superb1.mp3"}},
         }) {
        SCOPED_TRACE(tool);
        player.playUntilSeen("wall", tool);
        for (const Vec2 dot : kCheckDots) {
            // Looked at before every dot, this shows that the releases so far have not finished
            // the tool.
            ASSERT_THAT(player.noticed("particles"), IsEmpty());
            player.press(placeOf(tool));
            player.move(dot - toBrush);
            EXPECT_TRUE(player.sees(tool));
            // This holds at the twelfth dot as well: passing them all is not enough while the tool
            // is still held.
            EXPECT_FALSE(canClose());
            // What is heard and noticed from here on comes from the release alone, which is what
            // the checks after the loop rely on.
            player.forget();
            player.up(dot - toBrush);
        }
        EXPECT_FALSE(player.sees(tool));
        EXPECT_EQ(player.heard(), sounds);
        EXPECT_THAT(player.noticed("particles"), ElementsAre("curedParticles.plist"));
    }
    EXPECT_TRUE(canClose());
}

TEST_F(Wall, TheTrowelAndTheRollerCannotBeTakenBeforeTheirTurn) {
    player.playUntilSeen("wall", kDrill);
    // The drag starts halfway between the two tools, 20 units from either centre, so one drag
    // tries both.
    player.drag({{510, 75}, {765, 273}});
    EXPECT_THAT(player.all("Trowel.png").front().box.centre(), IsAt(530, 75));
    EXPECT_THAT(player.all("Tool_Roller.png").front().box.centre(), IsAt(490, 75));
}

TEST_F(Wall, ABrickFitsOnlyItsOwnGapAndStaysWhereItIsDropped) {
    reachBricks();
    // The gap of Brick_5.png, which must not accept the third brick.
    const Vec2 fifthGap{676, 264};
    player.drag({player.aim("Brick_3.png"), fifthGap});
    player.wait(2);
    EXPECT_THAT(placeOf("Brick_3.png"), IsAt(fifthGap.x, fifthGap.y));
    EXPECT_THAT(player.heard(), IsEmpty());

    // The brick is picked up again from the wrong gap. It is laid as it slides over its own, with
    // no release needed.
    player.press(fifthGap);
    player.slideTo({872, 202});
    EXPECT_TRUE(player.sees("Brickes_3.png"));
    EXPECT_FALSE(player.sees("Brick_3.png"));
    EXPECT_THAT(player.heard(), ElementsAre("perfect1.mp3"));
}

TEST_F(Wall, TheTrayBringsSixBricksAndThenFiveAndMakesWayForTheTrowel) {
    reachBricks();
    EXPECT_THAT(placeOf("Aler-ipad.png"), IsAt(512, 90));
    EXPECT_EQ(bricks().size(), 6U);
    EXPECT_FALSE(aBrickLiesOnItsTarget());

    player.playUntilSeen("wall", "Brickes_5.png");
    // The second load must not come while a brick of the first is still loose.
    EXPECT_THAT(bricks(), ElementsAre("Brick_6.png"));
    player.playUntilSeen("wall", "Brickes_6.png");
    EXPECT_EQ(bricks().size(), 5U);
    EXPECT_THAT(placeOf("Brick_7.png"), IsAt(123, 90));
    EXPECT_FALSE(aBrickLiesOnItsTarget());

    // Six and five make eleven bricks, so with ten laid there is one to go and the trowel has to
    // wait.
    player.playUntilSeen("wall", "Brickes_10.png");
    EXPECT_FALSE(player.sees("Trowel.png"));
    player.playUntilSeen("wall", "Brickes_11.png");
    EXPECT_TRUE(player.sees("Trowel.png"));
    EXPECT_FALSE(player.sees("Aler-ipad.png"));
}

TEST_F(Wall, ABrickCaughtWhileItSlidesInObeysTheFinger) {
    player.playUntilSeen("wall", "2_Wall.png");
    // This goes on as soon as the brick can be seen, without the pause of reachBricks(), so the
    // brick is still moving when it is pressed. Its neighbour must slide on to its own place.
    player.waitFor("Brick_1.png");
    player.press(player.aim("Brick_1.png"));
    player.move({200, 400});
    player.wait(1);
    EXPECT_THAT(placeOf("Brick_1.png"), IsAt(200, 400));
    EXPECT_THAT(placeOf("Brick_2.png"), IsAt(281, 90));
}

}  // namespace
}  // namespace tansyvale::tools
