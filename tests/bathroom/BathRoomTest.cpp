// The bathroom itself: its intro, the towel, the mirror and the tub.

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kTowel = "Napkin_1_3-ipad.png";
constexpr const char* kEmptyRail = "Napkin_1_2-ipad.png";
constexpr const char* kCrackedMirror = "B_Mirror_1_1-ipad.png";
constexpr const char* kWholeMirror = "B_Mirror_1_2-ipad.png";
constexpr const char* kGlue = "glue_01.png";
constexpr const char* kHammer = "Hamer_1_1-ipad.png";
constexpr const char* kTray = "Aler-ipad.png";
constexpr const char* kWhaleTile = "B_Bath_Tub_1_10-ipad.png";
constexpr const char* kFishTile = "B_Bath_Tub_1_11-ipad.png";
constexpr const char* kShellTile = "B_Bath_Tub_1_12-ipad.png";
constexpr const char* kDrip = "bathroom_tapWaterDrops.plist";

constexpr Vec2 kMirror{825, 600};
constexpr Vec2 kTub{225, 400};
constexpr Vec2 kBasin{765, 404};
constexpr Vec2 kBareFloor{100, 30};
// The comparison with this is strict, so a tool drawn at exactly 102 would not count as above the
// snapshot.
constexpr int kSnapshotZ = 102;

// Each test gets its own visitor, already in the bathroom with nothing mended. Positions are in a
// window of 1024 x 768, with y growing upwards.
class Bathroom : public testing::Test {
protected:
    Vec2 placeOf(const std::string& picture) const { return player.piece(picture).box.centre(); }
    /// The tile that is dragged, rather than its copy on the tub.
    Piece loose(const std::string& tile) const { return player.all(tile).front(); }
    // A tile's picture occurs twice: the first match is the loose tile and the last is the copy on
    // the tub. Laying a tile hides the first and shows the last, so the last one's visibility
    // tells whether the gap is filled.
    bool isLaid(const std::string& tile) const { return player.all(tile).back().visible; }

    // Ends by forgetting the sounds of the opening, so that a test hears only what it causes
    // itself.
    void open(Vec2 brokenThing) {
        player.tap(brokenThing);
        player.wait(0.7);
        player.forget();
    }
    // Needs both steps in this order. The hammer is not seen before the tub is opened either, so
    // waiting only for it to be gone could end before any tile was struck.
    void knockOldTilesOff() {
        playUntil(player, room, "tub", [&] { return player.sees(kHammer); });
        playUntil(player, room, "tub", [&] { return !player.sees(kHammer); });
        player.forget();
    }

    // Must stay declared before the player, who is constructed from it: members are initialised in
    // the order of their declaration.
    const Guide& room = bathroomGuide();
    RoomVisitor player{room};
};

TEST_F(Bathroom, MarkersPopOnWhatIsStillBroken) {
    EXPECT_THAT(placeOf("Crash-iPad.png"), IsAt(825, 600));
    EXPECT_THAT(placeOf("Poof.png"), IsAt(785, 400));
    EXPECT_THAT(placeOf("Snap.png"), IsAt(215, 410));

    // Each repair takes away its own marker alone: the basin's is Poof.png, the mirror's
    // Crash-iPad.png, and Snap.png stays for the tub.
    mend(player, room, "basin");
    EXPECT_TRUE(player.sees("Crash-iPad.png"));
    EXPECT_FALSE(player.sees("Poof.png"));
    mend(player, room, "mirror");
    EXPECT_FALSE(player.sees("Crash-iPad.png"));
    EXPECT_TRUE(player.sees("Snap.png"));
}

TEST_F(Bathroom, WithOnlyTheTowelLeftTheIntroShowsNothingAndIsShort) {
    mend(player, room, "basin");
    mend(player, room, "mirror");
    playUntil(player, room, "tub", [&] { return player.sees("Bath_Tub_1_16-ipad.png"); });
    // One intro plays on entry and another after each of the three repairs, which makes four.
    player.waitUntil([&] { return introsSoFar(player) == 4; });
    EXPECT_FALSE(player.sees("FullBlack.png"));

    player.forget();
    player.wait(1);
    // The same tap is ignored 1 s into the intro and accepted 0.1 s later, so the short intro
    // gives the room back between the two.
    player.tapOn(kTowel);
    EXPECT_THAT(player.heard(), IsEmpty());
    player.wait(0.1);
    player.tapOn(kTowel);
    EXPECT_THAT(player.heard(), ElementsAre("SelectTool.mp3"));
    EXPECT_EQ(player.stored("BathRoom"), 0);
}

TEST_F(Bathroom, DripsDoNotPileUp) {
    // The number of nodes rises and falls as drips come and go, so two moments can't be compared
    // directly. The peak over 60 frames, which is one second, can.
    const auto mostNodesInASecond = [&] {
        std::size_t most = 0;
        for (int frame = 0; frame < 60; ++frame, player.step()) {
            most = std::max(most, player.nodeCount());
        }
        return most;
    };
    player.wait(7);
    const std::size_t early = mostNodesInASecond();
    player.forget();
    player.wait(600);
    // 2000 drips in 600 s is one every 0.3 s, or every 18 frames. The tolerance of one allows for
    // where in that cycle the counting begins. Had each drip left a node behind, the peak below
    // would have grown by about as many.
    EXPECT_NEAR(player.framesOf(kDrip).size(), 2000, 1);
    EXPECT_EQ(mostNodesInASecond(), early);
}

TEST_F(Bathroom, ARepairInHandShutsOutTheOthersAndTheBackButton) {
    struct Repair {
        const char* name;
        Vec2 thing;
        const char* tool;
    };
    // The things are tapped in turn while one repair is open, its own included, so a second tap on
    // the open one must not close it or hide its tool.
    const std::vector<Repair> repairs{
        {"mirror", kMirror, kGlue}, {"tub", kTub, kHammer}, {"basin", kBasin, "Tool.png"}};
    for (const Repair& repair : repairs) {
        SCOPED_TRACE(repair.name);
        open(repair.thing);
        for (const Repair& other : repairs) {
            player.tap(other.thing);
            // Compares addresses, which works only because both loops take references into the
            // same vector. With copies the two would never be equal.
            EXPECT_EQ(player.sees(other.tool), &other == &repair) << other.name;
        }
        // Hanging the towel hides this picture, so seeing it after a drag to the rail shows that
        // the towel was not taken up.
        player.drag({player.aim(kTowel), {573, 482}});
        EXPECT_TRUE(player.sees(kTowel));
        player.tap({45, 710});
        ASSERT_EQ(player.screen(), "BathRoom");

        // Carries the repair that is already open to its end, which also frees the room for the
        // next one in the list.
        mend(player, room, repair.name);
        player.tap(repair.thing);
        EXPECT_FALSE(player.sees(repair.tool)) << "it opens only once";
    }
}

TEST_F(Bathroom, TowelHangsTheMomentTheFingerReachesTheRail) {
    player.press(player.aim(kTowel));
    // Two units below the point that hangs the towel, it is still in hand and the rail is only
    // dimmed, to 150 of 255.
    player.move({573, 431});
    EXPECT_EQ(player.piece(kEmptyRail).opacity, 150);

    // The finger is not lifted here or later: reaching the rail is enough, and the sounds of
    // success follow within the same touch.
    player.move({573, 433});
    EXPECT_FALSE(player.sees(kTowel));
    EXPECT_EQ(player.piece("Napkin_1_1-ipad.png").opacity, 255);
    EXPECT_THAT(player.heard(), ElementsAre("SelectTool.mp3", "fix_success.mp3", "superb1.mp3"));
    EXPECT_THAT(player.noticed("particles"), Contains("curedParticles.plist"));
    EXPECT_THAT(player.waitUntil([&] { return introsSoFar(player) == 2; }), IsAbout(0.5));
}

TEST_F(Bathroom, TowelLetGoElsewhereLiesStillInItsPlace) {
    player.drag({player.aim(kTowel), kBareFloor});
    // Time for the towel to return to where it lay. By then the rail must be undimmed again as
    // well.
    player.wait(0.4);
    EXPECT_THAT(placeOf(kTowel), IsAt(676, 255));
    EXPECT_EQ(player.piece(kEmptyRail).opacity, 255);

    // A drag that was given up must not count as a repair in hand, or the mirror would stay shut.
    player.tap(kMirror);
    EXPECT_TRUE(player.sees(kGlue));
}

TEST_F(Bathroom, GlueIsHeardOnlyOnTheMirror) {
    open(kMirror);
    player.press(player.aim(kGlue));
    // The glue is already in hand here but off the mirror, so silence shows that the sound depends
    // on the place and not on the touch alone.
    player.slideTo({600, 300});
    EXPECT_THAT(player.humming(), IsEmpty());
    player.slideTo(kMirror);
    EXPECT_THAT(player.humming(), ElementsAre("glue.mp3"));
    EXPECT_FALSE(player.sees("glue_cap.png"));
    player.release();
    EXPECT_THAT(player.humming(), IsEmpty());
    EXPECT_TRUE(player.sees("glue_cap.png"));
}

TEST_F(Bathroom, MirrorNeedsItsWholeCrackGluedInStrokesThatMayBeginAnywhere) {
    // One stroke that begins and ends on the floor. The glue's working end is at (-11, 40) from
    // the finger, so the finger goes to the opposite offset: to glue (765, 667) it moves to (776,
    // 627).
    const auto dab = [&](Vec2 crack) {
        player.down(kBareFloor);
        player.move(crack + Vec2{11, -40});
        player.up(kBareFloor);
    };
    open(kMirror);
    // A single tap takes the glue up for good. The strokes below start far from it and still move
    // it.
    player.tapOn(kGlue);
    for (const Vec2 crack :
         {Vec2{765, 667}, {767, 616}, {813, 627}, {866, 643}, {864, 586}, {802, 536}}) {
        dab(crack);
    }
    // Six of the seven places are glued by now, and that must not be enough. The seventh, at (846,
    // 503), completes the crack.
    EXPECT_TRUE(player.sees(kCrackedMirror));

    player.forget();
    dab({846, 503});
    EXPECT_THAT(player.heard(), ElementsAre("general_success3.mp3"));
    EXPECT_EQ(player.recorder().effectsVolume, 1);
    EXPECT_FALSE(player.sees(kGlue));
    EXPECT_FALSE(player.sees("BG_Black_Barth_Room_1-ipad.jpg"));

    // Must be measured before the wait below, while the mirror is still at its close-up size. Back
    // in the room it is smaller by a factor of 1.3.
    const float zoomed = player.piece(kWholeMirror).box.width();
    EXPECT_THAT(player.waitUntil([&] { return introsSoFar(player) == 2; }), IsAbout(0.5));
    player.wait(0.7);
    EXPECT_NEAR(zoomed / player.piece(kWholeMirror).box.width(), 1.3, 0.001);
}

TEST_F(Bathroom, AToolThatIsOnlyTappedStaysAboveTheSnapshot) {
    open(kMirror);
    player.tapOn(kGlue);
    EXPECT_GT(player.piece(kGlue).z, kSnapshotZ);
    // The mirror has to be finished first, because an open repair keeps the tub from opening.
    mend(player, room, "mirror");

    open(kTub);
    player.tapOn(kHammer);
    EXPECT_GT(player.piece(kHammer).z, kSnapshotZ);
}

TEST_F(Bathroom, HammerBreaksOnlyTilesAndGoesOnSilentlyFromAnyTouch) {
    open(kTub);
    player.press(player.aim(kHammer));
    // The hammer runs here, over no tile: it hums but breaks nothing. The five moves at (440, 165)
    // then give five bursts of each kind.
    player.slideTo({400, 400});
    EXPECT_THAT(player.humming(), ElementsAre("hairDryer.mp3"));
    EXPECT_THAT(player.framesOf("tub_breakTiles.plist"), IsEmpty());
    player.rub({440, 165}, 5);
    EXPECT_EQ(player.framesOf("tub_breakTiles.plist").size(), 5);
    EXPECT_EQ(player.framesOf("tub_smallDustParticles.plist").size(), 5);
    player.release();
    EXPECT_THAT(player.humming(), IsEmpty());

    player.forget();
    // Sweeps along the row and stops short of its right end. Taking the hammer up again after a
    // release makes no sound, so nothing is heard until the last tile goes.
    player.drag({{200, 165}, {715, 165}});
    EXPECT_THAT(player.heard(), IsEmpty()) << "the last tile is still on";
    // This touch begins at 900, away from the hammer, and reaches the last tile from the other
    // side.
    player.drag({{900, 165}, {760, 165}});
    EXPECT_THAT(player.heard(), ElementsAre("general_success3.mp3", "excellent1.mp3"));
    EXPECT_FALSE(player.sees(kHammer));
    player.wait(1.5);
    EXPECT_THAT(placeOf(kTray), IsAt(512, 90));
    EXPECT_THAT(placeOf(kShellTile), IsAt(510, 90));
}

TEST_F(Bathroom, ATileFitsOnlyItsOwnGap) {
    knockOldTilesOff();
    player.wait(1.5);
    // This is the whale tile's gap. The shell tile goes back to the tray at (510, 100), ten above
    // where it stopped when it slid in.
    player.drag({player.aim(kShellTile), {380, 204}});
    EXPECT_THAT(placeOf(kShellTile), IsAt(510, 100));
    EXPECT_THAT(player.heard(), IsEmpty());

    player.press(player.aim(kWhaleTile));
    // The tile is laid while the finger is still down: the loose one vanishes and the copy on the
    // tub appears in its stead.
    player.slideTo({380, 204});
    EXPECT_TRUE(isLaid(kWhaleTile));
    EXPECT_FALSE(loose(kWhaleTile).visible);
    EXPECT_THAT(player.heard(), ElementsAre("perfect-01.mp3"));
}

TEST_F(Bathroom, ATileGrabbedAsItSlidesInStaysUnderTheFinger) {
    knockOldTilesOff();
    // Returns as soon as the tile is seen, while it is still moving towards the tray.
    player.waitFor(kWhaleTile);
    player.press(player.aim(kWhaleTile));
    player.move({150, 400});
    // Long enough for the slide to have gone on. Had the grab not ended it, the tile would have
    // been pulled from under the finger.
    player.wait(1);
    EXPECT_THAT(placeOf(kWhaleTile), IsAt(150, 400));
}

TEST_F(Bathroom, ALaidTileDoesNotTakeTheTouchFromOneOnTheTray) {
    knockOldTilesOff();
    player.wait(1.5);
    // The path runs over the shell tile, so the fish tile's hidden loose piece is left lying
    // there. The assertions below make sure of that overlap, without which the test would prove
    // nothing.
    player.drag({player.aim(kFishTile), {500, 90}, {500, 120}});
    ASSERT_TRUE(isLaid(kFishTile));
    ASSERT_TRUE(loose(kFishTile).box.contains(player.aim(kShellTile)));

    player.drag({player.aim(kShellTile), {681, 200}});
    EXPECT_TRUE(isLaid(kShellTile));
}

TEST_F(Bathroom, TheFifthTileFillsTheTub) {
    knockOldTilesOff();
    // The first thing to hum after the hammer is the water, and it starts with the last tile, so
    // this stops at the moment the tub begins to fill.
    playUntil(player, room, "tub", [&] { return !player.humming().empty(); });
    EXPECT_EQ(player.framesOf("perfect-01.mp3").size(), 5);
    EXPECT_THAT(player.humming(), ElementsAre("water.mp3"));
    // Has to be read before the next forget, which drops the recorded frames. Later times are
    // measured from here at 60 frames a second.
    const long start = player.framesOf("water.plist").at(0);

    player.forget();
    player.waitFor("B_Bath_Tub_1_6-ipad.png");
    EXPECT_THAT(double(player.frame() - start) / 60, IsAbout(6.3));
    EXPECT_FALSE(player.sees(kTray));
    player.waitFor("Bath_Tub_1_16-ipad.png");
    EXPECT_THAT(timesOf(player, "fantastic1.mp3", start), ElementsAre(IsAbout(8.5)));
    EXPECT_THAT(player.humming(), IsEmpty());
    EXPECT_TRUE(player.sees("Toys_1_1-ipad.png"));

    EXPECT_THAT(player.waitUntil([&] { return introsSoFar(player) == 2; }), IsAbout(1));
    player.step();
    for (const char* gone : {"Alert_1_1-ipad.png", "B_Bath_Tub_1_6-ipad.png", kWhaleTile}) {
        EXPECT_FALSE(player.sees(gone)) << gone;
    }
    // Nothing has been forgotten since just after the water started, so this covers the whole
    // filling: the tap must not drip meanwhile.
    EXPECT_THAT(player.framesOf(kDrip), IsEmpty());
}

}  // namespace
}  // namespace tansyvale::tools
