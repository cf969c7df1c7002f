/*
 * Plays the chair's repair in its two stages, first the pliers on two springs and then the thread
 * over four tears, and checks the order, timing and sounds of each. Most tests open the chair with
 * a tap or use playUntilSeen to skip to the thread, then send the finger from point to point with
 * hop. What follows is measured in seconds from the last wait, or in frames from the moment the
 * finger lifted.
 */
#include "tests/studyroom/Study.h"

namespace tansyvale::tools::study {
namespace {

// Where the finger brings the pliers' jaws to each spring, and to no other.
constexpr Vec2 kAtLeftSpring{490, 395};
constexpr Vec2 kAtRightSpring{560, 340};

/// Picks a tool up and jumps with it from point to point, passing over nothing in between.
void hop(Visitor& player, const char* tool, const std::vector<Vec2>& points) {
    // The finger goes down on the tool itself, so the tool must be on screen. The list must not be
    // empty, since its last point is also where the finger lifts.
    player.down(player.aim(tool));
    for (const Vec2 point : points) player.move(point);
    player.up(points.back());
}

// With the finger here the thread lies over the seat's two tears, and the back's two.
constexpr Vec2 kOverSeat{560, 350};
constexpr Vec2 kOverBack{600, 500};

TEST(StudyChair, ThePliersTakeNoTouchUntilTheyHaveLanded) {
    Visitor player;
    player.tap(kOnChair);
    player.wait(3.8);
    hop(player, kPliers, {kAtLeftSpring});
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_THAT(player.placeOf(kTornChair), IsAt(512, 384));
    EXPECT_FLOAT_EQ(player.piece(kTornChair).box.height(), 1.5 * 290);

    // The same stroke as before, now about 4.05 seconds after the tap. The landing lies between
    // the two attempts.
    player.wait(0.25);
    hop(player, kPliers, {kAtLeftSpring});
    EXPECT_THAT(player.heard(), ElementsAre("perfect.mp3"));
}

TEST(StudyChair, EachSpringNeedsAFreshGripAndTheSecondStartsTheSewing) {
    struct Case {
        Vec2 first, pliersRest, second;
    };
    // Both orders are tried, because the place where the pliers are left depends on the spring
    // pulled first.
    const std::vector<Case> orders{{kAtLeftSpring, {526, 387}, kAtRightSpring},
                                   {kAtRightSpring, {575, 365}, kAtLeftSpring}};
    for (const auto& [first, pliersRest, second] : orders) {
        Visitor player;
        player.tap(kOnChair);
        player.wait(4.1);
        // One grip passes over both springs, and returns nothing for the second even when the
        // finger stays there: a single sound is heard and no tear shows in the next four seconds.
        hop(player, kPliers, {first, second, second});
        player.wait(4);
        EXPECT_THAT(player.heard(), ElementsAre("perfect.mp3"));
        EXPECT_THAT(player.placeOf(kPliers), IsAt(pliersRest.x, pliersRest.y));
        EXPECT_FALSE(player.sees(kTear));

        hop(player, kPliers, {second});
        EXPECT_THAT(player.waitFor(kTear), IsAbout(1.5));
        EXPECT_FALSE(player.sees(kPliers));
        // The tears blink twice, 0.3 seconds off and 0.3 on, before the thread appears.
        for (int blink = 0; blink < 2; ++blink) {
            EXPECT_THAT(player.waitUntil([&] { return !player.sees(kTear); }), IsAbout(0.3));
            EXPECT_THAT(player.waitFor(kTear), IsAbout(0.3));
        }
        EXPECT_THAT(player.waitFor(kThread), IsAbout(0.3));
    }
}

TEST(StudyChair, IsSewnInSeveralStrokesAndJudgedWhenTheFingerLifts) {
    Visitor player;
    player.playUntilSeen("chair", kThread);
    hop(player, kThread, {kOverSeat});
    EXPECT_FALSE(player.sees(kTear)) << "they would cover the patches";
    EXPECT_THAT(player.waitFor(kPatch), IsAbout(0.47));

    player.down({900, 100});
    player.move(kOverBack);
    // Both pairs of tears are covered by now, yet nothing may sound until the finger lifts.
    EXPECT_THAT(player.heard(), IsEmpty());
    player.up(kOverBack);
    const long sewn = player.frame();
    EXPECT_THAT(player.placeOf(kMendedChair), IsAt(512, 384));
    EXPECT_FALSE(player.sees(kThread));

    // The closing takes 2.95 seconds, after which the chair is back in its place in the room at
    // its own size, 290 high instead of 1.5 times that.
    EXPECT_THAT(player.waitUntil([&] { return !player.sees(kFrame); }), IsAbout(2.95));
    EXPECT_THAT(player.placeOf(kMendedChair), IsAt(430, 300));
    EXPECT_FLOAT_EQ(player.piece(kMendedChair).box.height(), 290);
    EXPECT_FALSE(player.sees("Sipg_1_1-ipad.png"));
    EXPECT_THAT(player.heard(), ElementsAre("fix_success.mp3", "fantastic1.mp3",
                                            "general_success3.mp3", "fix_success.mp3"));
    EXPECT_THAT(timesOf(player, "successMap.plist", sewn), ElementsAre(IsAbout(1)));
    EXPECT_THAT(player.waitForIntro(), IsAbout(2));
}

TEST(StudyChair, AQuickAndEagerHandSewsItOnlyOnce) {
    Visitor player;
    player.playUntilSeen("chair", kThread);
    hop(player, kThread, {kOverSeat, kOverBack});
    player.drag({{400, 350}, kOverSeat, kOverBack});
    player.wait(1);
    EXPECT_FALSE(player.sees(kPatch));
    // Nine seconds in all leave room for a second ending to show itself, since one ending takes
    // 2.95 seconds and its intro 2 more.
    player.wait(8);
    EXPECT_EQ(player.framesOf("fantastic1.mp3").size(), 1U);
    EXPECT_EQ(introsSoFar(player), 2U);
}

TEST(StudyChair, TheTearsLieOnTheChair) {
    struct Case {
        Size window;
        Vec2 firstTear;
    };
    const std::vector<Case> cases{{{1024, 768}, {456, 382}},
                                  {{1136, 640}, {518.7, 318.3}},
                                  {{960, 640}, {436.5, 318.3}},
                                  {{768, 1024}, {342, 510.5}}};
    // In the tall window the tear's distance from the middle shrinks with the width, by 768 / 1024
    // = 0.75: from 512 - 456 = 56 to 42, which gives 384 - 42 = 342.
    for (const auto& [window, firstTear] : cases) {
        SCOPED_TRACE(window.width);
        Visitor player(blind(window));
        player.playUntilSeen("chair", kThread);
        const auto tears = player.all(kTear);
        EXPECT_THAT(tears.front().box.centre(), IsAt(firstTear.x, firstTear.y));
        for (const Piece& tear : tears) {
            // The overlap equals the tear's own box only if the tear lies wholly within the
            // chair's.
            EXPECT_EQ(tear.box.overlap(player.piece(kTornChair).box), tear.box);
        }
    }
}

}  // namespace
}  // namespace tansyvale::tools::study
