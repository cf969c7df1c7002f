/*
 * Plays the tuning of the three guitars, each of which has an upper and a lower point that the
 * finger must stroke in that order. The tests check when touch is accepted, that a guitar may be
 * tuned in separate strokes, and that the ending runs once, after the finger lifts.
 */
#include "tests/studyroom/Study.h"

namespace tansyvale::tools::study {
namespace {

constexpr const char* kFirstTuned = "Giter_1_2-ipad.png";

bool seesArrow(const Player& player) {
    // Either picture counts as the arrow.
    return player.sees("Arrow_1_1-ipad.png") || player.sees("Arrow_2_2-ipad.png");
}

TEST(StudyMusic, TheGuitarsComeOneByOneAndTheArrowStaysUntilOneIsTuned) {
    Visitor player;
    player.tap(kOnGuitars);
    EXPECT_FALSE(player.sees("Music_Instruments_1_1-ipad.png"));
    EXPECT_THAT(player.waitFor("Giter_1_1-ipad.png"), IsAbout(0.77));
    EXPECT_THAT(player.waitFor("Giter_2_1-ipad.png"), IsAbout(0.8));
    // The very stroke that works further down, made here before the third guitar has come.
    player.drag({{272, 541}, {282, 405}});
    player.waitFor("Giter_3_1-ipad.png");
    EXPECT_THAT(player.heard(), IsEmpty()) << "touch is off until the third";
    EXPECT_THAT(player.waitUntil([&] { return seesArrow(player); }), IsAbout(0.2));

    player.drag({{272, 541}, {282, 405}});
    EXPECT_FALSE(seesArrow(player));
}

TEST(StudyMusic, AGuitarIsTunedFromTopToBottomEvenInTwoStrokes) {
    Visitor player;
    player.playUntilSeen("music", "Giter_3_1-ipad.png");
    // The tap on the upper point and the stroke through the lower one count for nothing. The next
    // drag, down through 272, 541, gives the first wrench sound, and only then does the lower
    // point finish the guitar.
    player.tap({272, 541});
    player.drag({{282, 350}, {282, 420}});
    EXPECT_THAT(player.heard(), IsEmpty());

    player.drag({{272, 600}, {272, 520}});
    EXPECT_THAT(player.heard(), ElementsAre("wrench.mp3"));
    EXPECT_FALSE(player.sees(kFirstTuned));
    player.drag({{282, 420}, {282, 350}});
    EXPECT_TRUE(player.sees(kFirstTuned));
    player.wait(3);
    EXPECT_THAT(player.heard(),
                ElementsAre("wrench.mp3", "wrench.mp3", "perfect.mp3", "fix_success.mp3"));
}

TEST(StudyMusic, OneStrokeMayTuneAllThreeAndLiftingTheFingerEndsTheRepairOnce) {
    Visitor player;
    player.playUntilSeen("music", "Giter_3_1-ipad.png");
    player.press({272, 541});
    for (const Vec2 dot : {Vec2{282, 405}, {473, 515}, {536, 360}, {649, 524}, {750, 351}}) {
        player.slideTo(dot);
    }
    player.wait(4);
    // Drops the sounds of the tuning, so that the list below starts with the lifting of the
    // finger: one fix_success.mp3 for each guitar, then the ending.
    player.forget();
    player.release();
    const long lifted = player.frame();
    EXPECT_THAT(bursts(), ElementsAre(IsAt(282, 425), IsAt(506, 380), IsAt(720, 371)));
    // Another touch during the ending must not start it again.
    player.tap({512, 384});

    EXPECT_THAT(player.waitFor("Music_Instruments_1_2-ipad.png"), IsAbout(2.47));
    EXPECT_FALSE(player.sees(kFirstTuned));
    EXPECT_THAT(player.heard(),
                ElementsAre("fix_success.mp3", "fix_success.mp3", "fix_success.mp3",
                            "general_success3.mp3", "fix_success.mp3", "superb1.mp3"));
    EXPECT_THAT(timesOf(player, "successMap.plist", lifted), ElementsAre(IsAbout(0.5)));
    EXPECT_THAT(player.waitForIntro(), IsAbout(3.5));
}

}  // namespace
}  // namespace tansyvale::tools::study
