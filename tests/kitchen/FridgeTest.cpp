// The fridge's close-up: its ice, its pipe and its tins.

#include <array>
#include <string>

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kDryer = "Dryer11.png";
constexpr const char* kArrow = "Arrow_1_2-ipad.png";
constexpr const char* kTray = "A_F.png";

// Where the finger holds the dryer to warm each lot of ice.
constexpr Vec2 kTopShelf{400, 430};
constexpr Vec2 kMiddleShelf{400, 220};
constexpr Vec2 kDrawers{400, 50};
constexpr Vec2 kSide{110, 300};

constexpr Vec2 kBurstPipe{346, 460};
// Entry i is the place of the piece `F_P_` with number i + 1, and `kMats` below pairs with the
// `T_` tins in the same way. Reordering either breaks the tests that walk both by one index.
constexpr std::array<Vec2, 3> kGaps{{{333, 495}, {653, 415}, {381, 326}}};
constexpr std::array<Vec2, 4> kMats{{{255, 455}, {455, 457}, {255, 230}, {455, 230}}};

// Indices count from 0 and pictures from 1: numbered("T_", 0) is "T_1.png".
std::string numbered(const std::string& stem, std::size_t index) {
    return stem + std::to_string(index + 1) + ".png";
}

class FridgeTest : public testing::Test {
protected:
    FridgeTest() {
        enter(player, kitchenGuide());
        skipTo("dryer_icon.png");
    }

    /// Lets the guide play until the picture shows.
    void skipTo(const std::string& picture) {
        // Stops as soon as the picture shows, which may be while it is still moving into place.
        // Sounds and particles noted on the way are then forgotten, so a test sees just what it
        // causes itself.
        playUntil(player, kitchenGuide(), "fridge", [&] { return player.sees(picture); });
        player.forget();
    }
    /// The icon lies over the dryer, so one press brings the dryer out and picks it up.
    void takeDryer() { player.press(player.aim("dryer_icon.png")); }
    /// Takes a piece to a point in a single move, past everything on the way.
    void put(const std::string& piece, Vec2 point) {
        player.drag({player.aim(piece), point}, 2000);
    }
    int opacityOf(const std::string& picture) const { return player.piece(picture).opacity; }

    Player player;
};

TEST_F(FridgeTest, ABlockMeltsThroughThreePicturesWithItsIcicles) {
    struct Step {
        int moves;
        const char* picture;
        int opacity;
    };
    takeDryer();
    // A move takes 1 from the opacity, except the two that swap the picture: 55 moves lead from
    // 255 to 200, the 56th brings the next picture at the same 200, and so on down to 1 after 256
    // moves. The icicles of `i_2.png` keep step throughout.
    for (const auto [moves, picture, opacity] : {Step{55, "i_1_1.png", 200},
                                                 {1, "i_1_2.png", 200},
                                                 {50, "i_1_2.png", 150},
                                                 {1, "i_1_3.png", 150},
                                                 {149, "i_1_3.png", 1}}) {
        player.rub(kTopShelf, moves);
        EXPECT_EQ(opacityOf(picture), opacity);
        EXPECT_EQ(opacityOf("i_2.png"), opacity);
    }
    // Brings the total to 258, one more than the 255 fading and two swapping moves that the block
    // needs.
    player.rub(kTopShelf, 2);
    EXPECT_FALSE(player.all("i_1_3.png").front().visible);
    EXPECT_FALSE(player.all("i_2.png").front().visible);
    // The other blocks must be untouched: warming one shelf melts nothing elsewhere.
    EXPECT_EQ(opacityOf("i_2_1.png"), 255);
    EXPECT_EQ(opacityOf("i_3_1.png"), 255);
}

TEST_F(FridgeTest, MeltWaterDripsEveryTwoSecondsAndOnlyWhileThereIsIce) {
    takeDryer();
    const long start = player.frame();
    // Goes on well past the 257 moves that melt the ice here, so a drip that failed to stop with
    // the ice would show up as a third time in the list.
    player.rub(kDrawers, 480);
    EXPECT_THAT(timesOf(player, "fridge_iceMelt.plist", start),
                ElementsAre(testing::DoubleNear(1.9, 0.15), testing::DoubleNear(3.9, 0.15)));
}

TEST_F(FridgeTest, ThePipeIsOfferedAtTheReleaseAfterTheLastIce) {
    takeDryer();
    // 257 moves finish each of these shelves: 255 steps of opacity and two changes of picture.
    for (const Vec2 shelf : {kTopShelf, kMiddleShelf, kDrawers}) player.rub(shelf, 257);
    // One move short of melting the side, so neither the release nor the tap on the pipe may lead
    // on.
    player.rub(kSide, 50);
    player.release();
    player.tap(kBurstPipe);
    player.wait(2);
    EXPECT_FALSE(player.sees(kArrow));
    EXPECT_FALSE(player.sees("A_BG.png"));

    player.press(player.aim(kDryer));
    // The last ice goes with this move, but the dryer keeps humming in the hand: the step is
    // completed by the release and not by the melting.
    player.rub(kSide, 1);
    EXPECT_THAT(player.humming(), ElementsAre("hairDryer.mp3"));
    player.forget();
    player.release();
    EXPECT_THAT(player.heard(), ElementsAre("general_success3.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("cleanParticles.plist"));
    EXPECT_THAT(player.humming(), IsEmpty());
    EXPECT_FALSE(player.sees(kDryer));

    player.tapOn(kArrow);
    EXPECT_THAT(player.waitFor("A_BG.png"), IsAbout(1));
    EXPECT_THAT(player.waitFor("pipe.png"), IsAbout(1.7));
    EXPECT_FALSE(player.sees(kArrow));
}

TEST_F(FridgeTest, ASecondFingerOnTheDryerLeavesNothingBlowing) {
    // Counted before the dryer is taken, so that anything its blowing adds and fails to remove
    // shows as a difference at the end.
    const std::size_t nodes = player.nodeCount();
    takeDryer();
    // The second finger comes and goes while the first still holds the dryer. The sound must have
    // started just once, and the first finger's release must still clear everything away.
    player.down(player.aim(kDryer), 1);
    player.up(player.aim(kDryer), 1);
    player.release();
    EXPECT_THAT(player.heard(), ElementsAre("hairDryer.mp3"));
    EXPECT_EQ(player.nodeCount(), nodes);
}

TEST_F(FridgeTest, EachPieceOfPipeFitsOnlyItsOwnGap) {
    skipTo("F_P_1.png");
    player.wait(1.5);
    // This is the gap of `F_P_2.png`. The piece stays where it was dropped, without a sound, and
    // can be picked up again.
    put("F_P_1.png", kGaps[1]);
    EXPECT_THAT(player.piece("F_P_1.png").box.centre(), IsAt(kGaps[1].x, kGaps[1].y));
    EXPECT_THAT(player.heard(), IsEmpty());

    put("F_P_3.png", kGaps[2]);
    put("F_P_1.png", kGaps[0]);
    // The last piece is brought in with the finger still down, to tell what fitting does from what
    // the release does: the piece shows in its gap at once, and the success sound waits for the
    // release.
    player.press(player.aim("F_P_2.png"));
    player.rub(kGaps[1], 5);
    for (std::size_t gap = 0; gap < 3; ++gap) EXPECT_TRUE(player.sees(numbered("pipe_", gap)));
    // One sound for each piece that fitted; the wrong try at the start added none.
    EXPECT_EQ(player.heard(), Names(3, "tool_fly_back.mp3"));

    player.forget();
    player.release();
    EXPECT_THAT(player.heard(), ElementsAre("general_success3.mp3"));
    EXPECT_TRUE(player.sees("Wair_2.png"));
    // The tray must not come in while the success is still being shown.
    EXPECT_FALSE(player.sees(kTray));
    EXPECT_THAT(player.waitUntil([&] { return !player.sees("A_BG.png"); }), IsAbout(1.5));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("successSparkle_fullScreen.plist"));
    EXPECT_THAT(player.waitFor(kArrow), IsAbout(3.7));
}

TEST_F(FridgeTest, APieceGrabbedWhileItRisesStaysWhereItIsPut) {
    for (const char* piece : {"F_P_2.png", "T_2.png"}) {
        skipTo(piece);
        // The piece is taken as soon as it is seen, with no wait for it to settle, and dropped far
        // from all gaps and mats. The two seconds after that give a leftover rise the time to
        // carry it off, if grabbing had not ended it.
        put(piece, {880, 650});
        player.wait(2);
        EXPECT_THAT(player.piece(piece).box.centre(), IsAt(880, 650)) << piece;
    }
}

TEST_F(FridgeTest, FinishingBeforeTheTrayHasSettledLeavesNothingAstray) {
    skipTo("F_P_1.png");
    for (std::size_t gap = 0; gap < 3; ++gap) put(numbered("F_P_", gap), kGaps[gap]);
    // The pieces went in without a pause, and 0.2 s later the tray is still on its way. It has to
    // be level with the first tin even then, as the two travel together.
    player.waitFor("T_1.png");
    player.wait(0.2);
    EXPECT_THAT(player.piece(kTray).box.centre(), IsAt(512, player.aim("T_1.png").y));

    for (std::size_t mat = 0; mat < 4; ++mat) put(numbered("T_", mat), kMats[mat]);
    // Long enough for anything still planned for the tray's arrival to happen. The arrow is a hint
    // for the tins and must not turn up once they are all in place.
    player.wait(2);
    EXPECT_FALSE(player.sees(kArrow));
}

TEST_F(FridgeTest, TinsGoToTheirOwnMatsAndThenTheBackButtonJumpsIn) {
    skipTo("T_1.png");
    // The arrow comes once the tray has arrived, so the wrong tin below is tried on a tray at
    // rest.
    player.waitFor(kArrow);
    put("T_2.png", kMats[0]);
    EXPECT_TRUE(player.sees("T_2.png"));
    EXPECT_TRUE(player.sees(kArrow));

    // Chosen by the tin and not by the order of play: in the order 3, 1, 2, 0 the first tin placed
    // earns "perfect.mp3" and the last "that_was_easy-02.mp3".
    const std::array praise{"that_was_easy-02.mp3", "good-01.mp3", "good-01.mp3", "perfect.mp3"};
    for (const std::size_t mat : {3, 1, 2, 0}) {
        // Lets go of the tin from the round before, so the back button is checked after each of
        // the first three. The fourth is still held when the loop ends, and its release below is
        // the one that finishes the tray.
        player.release();
        EXPECT_FALSE(player.all(kBackButton).back().visible);
        player.forget();
        player.press(player.aim(numbered("T_", mat)));
        player.rub(kMats[mat], 5);
        EXPECT_THAT(player.heard(), ElementsAre("item_selection_1.mp3", praise[mat]));
        EXPECT_TRUE(player.sees(numbered("Tin_Fridge_", mat)));
        // The first tin that fits takes the arrow away for good.
        EXPECT_FALSE(player.sees(kArrow));
    }

    player.forget();
    player.release();
    player.wait(1);
    EXPECT_THAT(player.heard(), ElementsAre("fix_success.mp3", "superb1.mp3", "puzzlePut.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("successSparkle_fullScreen.plist"));
    EXPECT_FALSE(player.sees(kTray));
    // The back button has come in by now and answers a tap: the fridge is gone directly
    // afterwards.
    player.tap({950, 95});
    EXPECT_FALSE(player.sees("Fridge-iPad.jpg"));
}

TEST_F(FridgeTest, WaitingTinsStayAboveTheTray) {
    skipTo("T_1.png");
    player.waitFor(kArrow);
    put("T_3.png", kMats[2]);
    // A greater depth is nearer the viewer. A placed tin lies behind the tray's picture, while the
    // three that still wait must stay in front of it.
    EXPECT_GT(depthOf(player, kTray), depthOf(player, "Tin_Fridge_3.png"));
    for (const char* tin : {"T_1.png", "T_2.png", "T_4.png"}) {
        EXPECT_GT(depthOf(player, tin), depthOf(player, kTray)) << tin;
    }
}

}  // namespace
}  // namespace tansyvale::tools
