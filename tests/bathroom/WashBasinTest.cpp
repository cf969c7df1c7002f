// The wash basin's close-up, and how it hands back to the bathroom.

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kBackdrop = "Tab_BG copy.jpg";
constexpr const char* kLooseWrench = "Tool.png";
constexpr const char* kWrench = "Tool_1_1.png";
constexpr const char* kNeck = "Neck.png";
constexpr const char* kNeckDirt = "Dust_Neck.png";
constexpr const char* kPan = "D_D_1.png";
constexpr const char* kFullPan = "D_D_1_2.png";
constexpr const char* kSpray = "Spy_1_1-ipad.png";
const Names kLumps{"D_A_1_1.png", "D_2_1.png", "D_3_1.png", "D_4_1.png", "D_5_1.png", "D_6_1.png"};

constexpr Vec2 kMiddle{512, 384};
constexpr Vec2 kPanMouth{210, 350};
constexpr Vec2 kCorner{1000, 20};

/// A player who has just opened the close-up.
struct Plumber : Player {
    // Opens the close-up before the test body runs. A test about the opening itself therefore
    // needs a plain Player.
    explicit Plumber(Size window = {1024, 768}) : Player(blind(window)) {
        enter(*this, bathroomGuide());
        reach([&] { return sees(kBackdrop); });
    }

    // Forgets whatever was heard or shown on the way, so a test sees only what happens after the
    // stage is reached.
    void reach(const std::function<bool()>& stage) {
        playUntil(*this, bathroomGuide(), "basin", stage);
        forget();
    }
    /// Takes whatever lies at one point to another, in a single move.
    void flick(Vec2 from, Vec2 to) {
        down(from);
        move(to);
        up(to);
    }
    // The point is given on the wrench's own picture, so it stays on the handle when the wrench
    // has turned or the window has another size.
    void turnWrench() { tap(piece(kWrench).at({179, -192})); }
    /// Ends with the second turn just begun.
    void unscrew() {
        reach([&] { return sees(kWrench); });
        turnWrench();
        // A turn takes up to half a second, and the next tap has to wait for it to end.
        wait(0.5);
        turnWrench();
        forget();
    }
    /// Ends with the can still waiting to appear.
    void screwHome() {
        // Asks for the visible flag, since sees() still says no while the can is waiting to
        // appear.
        reach([&] { return all(kSpray).front().visible; });
    }
    // Takes the first match among all pieces. The tests also ask for things that are beyond the
    // window's edge or not to be seen yet.
    Vec2 placeOf(const std::string& picture) const { return all(picture).front().box.centre(); }
};

TEST(WashBasin, OpensOnlyFromItsTapAndBowl) {
    Player player;
    enter(player, bathroomGuide());
    player.forget();
    // Just outside the basin's touch area; four units higher is inside it.
    player.tap({765, 352});
    EXPECT_FALSE(player.sees(kBackdrop));
    player.tap({765, 356});
    EXPECT_TRUE(player.sees(kBackdrop));
    EXPECT_THAT(player.heard(), ElementsAre("SelectTool.mp3"));
}

TEST(WashBasin, AWrenchLetGoTooSoonStaysInHand) {
    Plumber player;
    player.flick(player.aim(kLooseWrench), {621, 288});
    // At 621 the wrench is let go just short of the neck and stays where the finger left it. The
    // next touch starts in the corner and still carries it, and at 618 it is fitted.
    EXPECT_THAT(player.placeOf(kLooseWrench), IsAt(621, 288));
    player.flick(kCorner, {618, 288});
    EXPECT_FALSE(player.sees(kLooseWrench));
    EXPECT_TRUE(player.sees(kWrench));
    EXPECT_THAT(player.heard(), ElementsAre("SelectTool.mp3", "perfect.mp3"));
}

TEST(WashBasin, TheWrenchIsFittedAndTurnedWhereItIsDrawnInAnyWindow) {
    for (const Size window : {Size{1024, 768}, {2400, 1080}, {768, 1024}}) {
        SCOPED_TRACE(window.width);
        Plumber player(window);
        // Checks one turn: a tap in the middle must do nothing, then a tap on the handle must
        // bring wrench, neck and dirt to the same angle.
        const auto expectTurnTo = [&](float angle) {
            player.forget();
            player.tap(window.centre());
            EXPECT_THAT(player.heard(), IsEmpty()) << "only the handle turns it";
            player.turnWrench();
            player.wait(0.5);
            for (const char* part : {kWrench, kNeck, kNeckDirt}) {
                EXPECT_EQ(player.piece(part).rotation, angle) << part;
            }
        };
        player.flick(player.aim(kLooseWrench), player.piece(kNeckDirt).at({89, -95}));
        // Unscrewing goes from 0 to 50 to 100 degrees, and screwing home goes back through 50 to
        // 0.
        expectTurnTo(50);
        expectTurnTo(100);

        // The wrench is still in view after the second turn, so it must first be gone before its
        // return can be waited for.
        player.reach([&] { return !player.sees(kWrench); });
        player.reach([&] { return player.sees(kWrench); });
        player.flick(player.placeOf(kWrench), window.centre());
        expectTurnTo(50);
        expectTurnTo(0);
    }
}

TEST(WashBasin, SixLumpsFillThePanAndBringTheNeckBack) {
    Plumber player;
    player.unscrew();
    const long start = player.frame() - 2;
    player.wait(2.7);
    EXPECT_THAT(timesOf(player, "mapDust.plist", start), ElementsAre(IsAbout(2)));
    EXPECT_FALSE(player.sees(kNeck));
    EXPECT_THAT(player.placeOf(kPan), IsAt(180, 210));

    // Dropped 102 to the right of the pan's mouth, the lump misses and stays loose. It must be
    // drawn between the pan and the picture in front of it. The loop then picks it up from here.
    player.flick(player.aim(kLumps[0]), {312, 350});
    EXPECT_GT(depthOf(player, kLumps[0]), depthOf(player, kPan));
    EXPECT_LT(depthOf(player, kLumps[0]), depthOf(player, "D_D_1_1.png"));
    for (const std::string& lump : kLumps) {
        player.wait(0.2);
        // Checked before each lump, the sixth included, so five are not enough to fill the pan.
        EXPECT_FALSE(player.sees(kFullPan));
        player.forget();
        player.flick(player.aim(lump), kPanMouth);
        EXPECT_FALSE(player.sees(lump));
        EXPECT_THAT(player.heard(), Contains("whoosh.mp3"));
        EXPECT_THAT(player.noticed("particles"), Contains("dustFall.plist"));
    }
    player.waitFor(kFullPan, 0.1);
    player.wait(1.8);
    EXPECT_EQ(player.framesOf("perfect-01.mp3").size(), 1);
    EXPECT_THAT(player.placeOf(kNeck), IsAt(250, 420));
    // The full pan has left by the window's left edge once even its right side is below 0.
    EXPECT_LT(player.all(kFullPan).front().ink().right, 0);
}

TEST(WashBasin, APanThatIsFilledBeforeItArrivesStaysAway) {
    Plumber player;
    player.unscrew();
    // No time is given for the pan to slide in, so all six lumps are in before it arrives. It must
    // stay out at -200, and the neck must come back all the same.
    for (const std::string& lump : kLumps) player.flick(player.aim(lump), kPanMouth);
    player.wait(4);
    EXPECT_THAT(player.placeOf(kFullPan), IsAt(-200, 210));
    EXPECT_THAT(player.placeOf(kNeck), IsAt(250, 420));
}

TEST(WashBasin, NeckAndWrenchCaughtOnTheirWayBackStayOnTheTap) {
    // A slow child meets them at the window's edge; a quick one before they have even turned.
    for (const double dawdle : {3.0, 0.0}) {
        SCOPED_TRACE(dawdle);
        Plumber player;
        player.unscrew();
        player.wait(dawdle);
        for (const std::string& lump : kLumps) player.flick(player.aim(lump), kPanMouth);
        // Neck and wrench start back only after the pan is full, so there is nothing to catch
        // before this.
        player.waitUntil([&] { return !player.all(kFullPan).empty(); });
        for (const char* part : {kNeck, kWrench}) {
            player.waitFor(part);
            player.flick(player.placeOf(part), {530, 400});
        }
        // Gives a movement that was not stopped by the catch time to drag the parts off again.
        // They must still be at the tap, turned to 100 as they were when unscrewed.
        player.wait(3);
        for (const char* part : {kNeck, kNeckDirt, kWrench}) {
            EXPECT_THAT(player.placeOf(part), IsAt(512, 384)) << part;
            EXPECT_EQ(player.all(part).front().rotation, 100) << part;
        }
    }
}

TEST(WashBasin, TheSprayShowsAfterItsWaitOrWhenItIsPicked) {
    for (const bool picked : {false, true}) {
        Plumber player;
        player.screwHome();
        player.wait(0.8);
        // Left alone, the can appears between 0.8 and 0.9 s. Tapped at 0.8 s, it must be fully
        // opaque at once.
        EXPECT_FALSE(player.sees(kSpray));
        if (picked) player.tap(player.placeOf(kSpray));
        player.wait(picked ? 0 : 0.1);
        EXPECT_EQ(player.all(kSpray).front().opacity, 255) << picked;
    }
}

TEST(WashBasin, TheSprayNeeds255MovesNearTheTap) {
    Plumber player;
    player.screwHome();
    player.waitFor(kSpray);
    player.press(player.aim(kSpray));
    // Twenty moves far from the tap must not count, or the total below would be reached too early.
    player.rub(kCorner, 20);
    EXPECT_EQ(player.piece(kNeckDirt).opacity, 255);
    player.rub(kMiddle, 254);
    EXPECT_THAT(player.humming(), ElementsAre("spray.mp3"));
    EXPECT_EQ(player.framesOf("backDustyParticles.plist").size(), 9);
    player.release();
    EXPECT_THAT(player.humming(), IsEmpty());

    player.flick(kCorner, kMiddle);
    // Each move near the tap takes one off the opacity: 255 - 254 leaves 1. This stroke would have
    // been the last one, but it began away from the can after a release, so it counts for nothing.
    EXPECT_EQ(player.piece("Tab.jpg").opacity, 1) << "the can must be picked up again";

    player.forget();
    // Picked up properly, the can needs this one move, the 255th, to finish.
    player.flick(player.aim(kSpray), kMiddle);
    EXPECT_THAT(player.heard(), ElementsAre("spray.mp3", "general_success3.mp3", "excellent1.mp3"));
    EXPECT_THAT(player.humming(), IsEmpty());
    EXPECT_FALSE(player.sees(kNeckDirt));
    EXPECT_FALSE(player.sees("Tab.jpg"));
    EXPECT_THAT(player.waitUntil([&] { return player.all(kBackButton).back().visible; }),
                IsAbout(3));
}

TEST(WashBasin, ADoubleTapOnItsBackButtonDoesNotLeaveTheRoom) {
    Plumber player;
    player.reach([&] { return player.all(kBackButton).back().visible; });
    player.tapOn(kBackButton);
    EXPECT_FALSE(player.sees(kBackdrop));
    player.wait(0.5);
    // The close-up is already gone, so this tap falls on the room's own back button. It is ignored
    // until the next intro begins, about 0.47 s later, and then the same tap leaves the room.
    player.tapOn(kBackButton);
    ASSERT_EQ(player.screen(), "BathRoom");
    EXPECT_THAT(player.heard(), ElementsAre("BtnSound.mp3"));

    EXPECT_THAT(player.waitUntil([&] { return introsSoFar(player) == 2; }), IsAbout(0.47));
    player.tapOn(kBackButton);
    EXPECT_EQ(player.screen(), "ChooseBunch");
}

}  // namespace
}  // namespace tansyvale::tools
