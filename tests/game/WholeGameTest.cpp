// What holds for all five rooms, played from the title screen by touches alone, and for random
// play over the whole game.

#include <numeric>

#include "tests/Playing.h"
#include "tools/player/Mischief.h"

namespace tansyvale::tools {
namespace {

class EveryRoom : public testing::TestWithParam<const Guide*> {
protected:
    const Guide& room = *GetParam();

    /// Plays a whole visit, from the title screen to the certificate.
    void visit(Size window, const std::vector<std::size_t>& order) {
        Player player(blind(window));
        enter(player, room);
        for (const std::size_t repair : order) {
            EXPECT_EQ(player.stored(room.screen), 0);
            EXPECT_FALSE(player.sees(kCameraButton));
            mend(player, room, room.repairs[repair].name);
            EXPECT_THAT(player.recorder().loops, IsEmpty());
        }
        EXPECT_EQ(player.stored(room.screen), 1);
        player.tapOn(kCameraButton);
        player.wait(1.1);
        EXPECT_EQ(player.screen(), "Certificate");
        EXPECT_TRUE(player.sees(room.certificate));
        EXPECT_THAT(player.recorder().warnings, IsEmpty());
    }

    std::vector<std::size_t> firstOrder() const {
        std::vector<std::size_t> order(room.repairs.size());
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
};

TEST_P(EveryRoom, CanBeFinishedInAnyOrder) {
    auto order = firstOrder();
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        visit({1024, 768}, order);
    } while (std::ranges::next_permutation(order).found);
}

TEST_P(EveryRoom, CanBeFinishedInAnyWindow) {
    for (const Size window :
         {Size{1136, 640}, {960, 640}, {1280, 800}, {1920, 1080}, {2400, 1080}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << window.width << 'x' << window.height);
        visit(window, firstOrder());
    }
}

TEST_P(EveryRoom, ATapOnTheMiddleOfAMarkerStartsARepair) {
    for (const Size window : {Size{1024, 768}, {1920, 1080}}) {
        for (const char* marker : {"Crash-iPad.png", "Poof.png", "Snap.png"}) {
            // The kitchen's dust is not tapped but sprayed, with the can that hops beside it.
            if (room.screen == "Kitchen" && marker == std::string("Poof.png")) continue;
            SCOPED_TRACE(testing::Message() << marker << " at " << window.width);
            Player player(blind(window));
            enter(player, room);
            player.tap(player.piece(marker).box.centre());
            player.wait(5);
            EXPECT_FALSE(player.sees(marker));
            EXPECT_TRUE(room.carryOn(player));
        }
    }
}

TEST_P(EveryRoom, IntroPopsThreeMarkersAndTakesNoTouchUntilItIsOver) {
    Player player;
    walkTo(player, room);
    const long start = player.frame() - 2;
    player.forget();
    player.wait(1.9);
    player.tap({512, 5});
    EXPECT_TRUE(player.sees("Poof.png"));
    player.wait(0.5);

    EXPECT_THAT(timesOf(player, "breakSpark.plist", start),
                ElementsAre(IsAbout(0.2), IsAbout(0.7), IsAbout(1.6)));
    EXPECT_THAT(timesOf(player, "tile_break-02.mp3", start),
                ElementsAre(IsAbout(0.45), IsAbout(0.95), IsAbout(1.85)));
    EXPECT_THAT(timesOf(player, "dustFall.plist", start),
                ElementsAre(IsAbout(0.85), IsAbout(1.35), IsAbout(2.25)));
    player.tap({512, 5});
    EXPECT_FALSE(player.sees("Poof.png"));
}

TEST_P(EveryRoom, LeavingAsSoonAsTheLastRepairAllowsKeepsTheRoom) {
    for (const Guide::Repair& last : room.repairs) {
        SCOPED_TRACE(last.name);
        Player player;
        enter(player, room);
        for (const Guide::Repair& repair : room.repairs) {
            if (&repair != &last) mend(player, room, repair.name);
        }
        bool begun = false;
        playUntil(player, room, last.name, [&] { return begun = begun || room.carryOn(player); });
        player.waitUntil([&] { return !room.carryOn(player); }, 60);
        player.waitUntil([&] {
            player.tapOn(kBackButton);
            return player.screen() == "ChooseBunch";
        });
        EXPECT_EQ(player.stored(room.screen), 1);
    }
}

TEST_P(EveryRoom, LeavingEarlyStoresNothingAndTheNextVisitStartsAfresh) {
    Player player;
    enter(player, room);
    mend(player, room, room.repairs[0].name);
    mend(player, room, room.repairs[1].name);
    player.tapOn(kBackButton);
    EXPECT_EQ(player.screen(), "ChooseBunch");
    EXPECT_EQ(player.stored(room.screen), 0);

    enter(player, room);
    for (const Guide::Repair& repair : room.repairs) mend(player, room, repair.name);
    EXPECT_EQ(player.stored(room.screen), 1);
}

TEST_P(EveryRoom, SurvivesMischief) {
    const auto rooms = allGuides();
    const auto first = unsigned(std::ranges::find(rooms, &room) - rooms.begin());
    for (unsigned seed = first; seed < 45; seed += rooms.size()) {
        const Mischief visit(seed);
        ASSERT_FALSE(visit.failure) << visit.failure.value_or("");
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(allGuides()),
                         [](const auto& info) { return info.param->screen; });

TEST(ResetWatch, LetsFinishedRoomsGoOnlyAfterAFingerHeldResetForItsWholeTime) {
    // Held from the first press on, Reset would act in the frame in which each of these ends, but
    // for the first, which ends a frame sooner.
    const auto pressFor = [](long frames) {
        return [frames](Player& player, Vec2 reset) {
            player.press(reset);
            player.step(frames - 1);
        };
    };
    const auto untilResetWouldAct = [](Player& player, long pressedIn) {
        player.step(pressedIn + 119 - player.frame());
    };
    const std::vector<std::pair<std::string, std::function<void(Player&, Vec2)>>> tooShort{
        {"a frame short", pressFor(119)},
        {"let go and pressed again",
         [&](Player& player, Vec2 reset) {
             player.press(reset);
             const long pressed = player.frame();
             player.step(10);
             player.release();
             player.press(reset);
             untilResetWouldAct(player, pressed);
         }},
        {"slid off and back",
         [&](Player& player, Vec2 reset) {
             player.press(reset);
             const long pressed = player.frame();
             player.slideTo(player.at({512, 500}));
             player.slideTo(reset);
             untilResetWouldAct(player, pressed);
         }},
        {"slid on from beside it",
         [&](Player& player, Vec2 reset) {
             player.press(player.at({512, 30}));
             const long pressed = player.frame();
             player.slideTo(reset);
             untilResetWouldAct(player, pressed);
         }},
        {"through a stay in the background",
         [&](Player& player, Vec2 reset) {
             player.press(reset);
             const long pressed = player.frame();
             player.background();
             player.foreground();
             untilResetWouldAct(player, pressed);
         }},
    };
    const auto inTheFinishedHouse = [](Player& player) {
        for (const Guide* room : allGuides()) engine::store().setInteger(room->screen, 1);
        player.relaunch();
    };
    const auto showReset = [](Player& player) {
        walkOn(player, kitchenGuide());
        player.waitFor(kReset);
        player.wait(1);
        return player.aim(kReset);
    };

    for (const auto& [how, hold] : tooShort) {
        SCOPED_TRACE(how);
        Player player;
        inTheFinishedHouse(player);
        const ResetWatch watch(player);
        hold(player, showReset(player));
        ASSERT_EQ(player.stored("Kitchen"), 1);
        // As a Reset would that acted too soon, or after it had been let go.
        engine::store().setInteger("Kitchen", 0);
        EXPECT_THROW(player.step(), Stuck);
    }

    Player player;
    inTheFinishedHouse(player);
    const ResetWatch watch(player);
    pressFor(120)(player, showReset(player));
    EXPECT_EQ(player.stored("Kitchen"), 0);
    EXPECT_NO_THROW(player.step());
    EXPECT_EQ(watch.presses(), 1);
    EXPECT_EQ(watch.fullHolds(), 1);
    EXPECT_EQ(watch.wipes(), 1);
}

}  // namespace
}  // namespace tansyvale::tools
