/*
 * Plays the cupboard's repair: a tap on a crack fades the room and brings the glue, and strokes
 * with the glue along the cracks mend the cupboard once the finger lifts. The tests follow the
 * opacities, the glue's hum and cap, and the moment from which the back button no longer works.
 */
#include "tests/studyroom/Study.h"

namespace tansyvale::tools::study {
namespace {

constexpr const char* kCap = "glue_cap.png";
constexpr const char* kDesk = "Study_Table_1_2-ipad.png";
constexpr const char* kMendedCupboard = "Cabort_1_2-ipad.png";

TEST(StudyCupboard, EachCrackFadesTheRoomInItsOwnWay) {
    struct Case {
        Vec2 tap;
        int room, chair;
    };
    // The tap in the middle is the odd one out: it leaves the room at 130 and the chair at 200,
    // where the others fade both to 100.
    const std::vector<Case> cases{
        {kOnUpperCrack, 100, 100}, {{400, 480}, 130, 200}, {{520, 560}, 100, 100}};
    for (const auto& [tap, room, chair] : cases) {
        Visitor player;
        player.tap(tap);
        player.wait(0.3);
        EXPECT_EQ(player.piece(kDesk).opacity, room);
        EXPECT_EQ(player.piece(kTornChair).opacity, chair);
        EXPECT_EQ(player.piece(kCrackedCupboard).opacity, 255);
        EXPECT_THAT(player.placeOf(kGlue), IsAt(845, 600));
    }
}

TEST(StudyCupboard, IsMendedWhenBothCracksAreGlued) {
    Visitor player;
    player.tap(kOnUpperCrack);
    player.drag({player.aim(kGlue), {624, 564}, {601, 600}, {577, 562}});
    EXPECT_TRUE(player.sees(kCrackedCupboard));

    // The second stroke starts away from where the first ended. Once picked up, the glue follows a
    // finger that lands elsewhere.
    player.press({450, 482});
    player.slideTo({490, 490});
    player.slideTo({482, 442});
    // Both cracks are filled here, but the repair is judged on release, so the cracked picture
    // must still be showing.
    EXPECT_TRUE(player.sees(kCrackedCupboard));
    player.release();
    EXPECT_TRUE(player.sees(kMendedCupboard));
    EXPECT_FALSE(player.sees(kGlue));
    EXPECT_THAT(player.heard(), ElementsAre("glue.mp3", "general_success3.mp3", "fantastic1.mp3"));
    EXPECT_EQ(player.recorder().effectsVolume, 1);
    EXPECT_THAT(bursts(), Contains(IsAt(540, 562)));
    EXPECT_THAT(player.waitForIntro(), IsAbout(1.5));
    EXPECT_EQ(player.piece(kDesk).opacity, 255);
}

TEST(StudyCupboard, TheGlueIsHeardOnlyOnTheCupboardAndCappedOnlyAtRest) {
    Visitor player;
    player.tap(kOnUpperCrack);
    player.press(player.aim(kGlue));
    player.slideTo({800, 350});
    EXPECT_THAT(player.humming(), IsEmpty());
    player.slideTo({600, 350});
    EXPECT_THAT(player.humming(), ElementsAre("glue.mp3"));
    player.release();
    EXPECT_THAT(player.humming(), IsEmpty());
    EXPECT_TRUE(player.sees(kCap));

    // The finger lands far from the cupboard and slides onto it: the hum starts again and the cap
    // comes off.
    player.press({100, 100});
    player.slideTo({450, 330});
    EXPECT_THAT(player.humming(), ElementsAre("glue.mp3"));
    EXPECT_FALSE(player.sees(kCap));
}

TEST(StudyCupboard, CanBeLeftOnlyUntilTheGlueIsPickedUp) {
    for (const bool picked : {false, true}) {
        Visitor player;
        player.tap(kOnUpperCrack);
        // A mere tap on the glue is enough to bar the way out; no crack has to be touched.
        if (picked) player.tapOn(kGlue);
        player.tapOn(kBackButton);
        EXPECT_EQ(player.screen(), picked ? "StudyRoom" : "ChooseBunch");
    }
}

}  // namespace
}  // namespace tansyvale::tools::study
