/*
 * Plays through the screen that leads to the five rooms: its doors, its popup and the marks of
 * finished rooms. Pressing play brings up the popup, which blocks the doors until it is closed, so
 * tests that need a door go through awaitPopup and closePopup first. How a room looks depends on
 * the value stored under its key, where 1 means finished.
 */
#include <fstream>

#include "tests/screens/Screens.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kBook = "BT_Book_1_2-ipad.png";
constexpr const char* kPanel = "BG_Day_A_iPad.png";
constexpr const char* kClose = "BT_Close.png";
constexpr const char* kTick = "Circle_Write.png";

struct Miniature {
    std::string key;  ///< also the room's screen
    std::string label;
    std::string finished;
    Names broken;  ///< the room's picture, then whatever else shows until it is finished
};

// The tests rely on positions: broken[0] is tapped as the door and broken[1] as the hint arrow.
// The drawing room has to stay first, since the overlap test handles entry 0 by another picture.
const std::vector<Miniature> kRooms = {
    {"DrawingRoom", "Living_Room.png", "Bruch_1_8-ipad.png", {"Bruch_1_1-ipad.png", "Help_1.png"}},
    {"BathRoom", "Bath_Room.png", "Bruch_1_11-ipad.png", {"Bruch_1_2-ipad.png", "Help_2.png"}},
    {"StudyRoom", "Study_Room.png", "Bruch_1_12-ipad.png", {"Bruch_1_3-ipad.png", "Help_3.png"}},
    {"Kitchen",
     "kitchan.png",
     "Bruch_1_9-ipad.png",
     {"Bruch_1_5-ipad.png", "Help_4.png", "Dust_1_2-ipad.png"}},
    {"BadRoom",
     "Bed_Room.png",
     "Bruch_1_10-ipad.png",
     {"Bruch_1_4-ipad.png", "Help_5.png", "Crack_all.png"}},
};

// The popup starts to open about a second after play is pressed; the other 0.8 seconds let it
// finish.
void awaitPopup(Player& player) {
    pressPlay(player);
    player.wait(1.8);
}

void closePopup(Player& player) {
    player.tapOn(kClose);
    player.wait(0.6);
}

// The pictures exclude each other: a finished room shows its finished picture and none of the
// broken ones, a broken room the reverse.
void expectLook(const Player& player, const Miniature& room, bool finished) {
    EXPECT_EQ(player.sees(room.finished), finished) << room.finished;
    for (const std::string& picture : room.broken) {
        EXPECT_NE(player.sees(picture), finished) << picture;
    }
}

TEST(Overview, TakesNoTapUntilThePopupHasOpenedAndBeenClosed) {
    Player player;
    pressPlay(player);
    EXPECT_EQ(player.noticed("host").back(), "BannerHide");
    const long start = player.frame();
    const Vec2 kitchen{120, 126};
    player.forget();
    player.tap(kitchen);
    player.wait(1.8);
    // The first tap came before the popup opened; this one and the one on the book meet it open.
    // None of them may change the screen.
    player.tap(kitchen);
    player.tapOn(kBook);
    EXPECT_EQ(player.screen(), "ChooseBunch");
    EXPECT_THAT(timesOf(player, "pop_up_open.mp3", start), ElementsAre(IsAbout(1)));
    EXPECT_EQ(player.piece("FullBlack.png").opacity, 180);

    player.tapOn(kClose);
    EXPECT_EQ(player.heard().back(), "pop_up_close.mp3");
    EXPECT_FALSE(player.sees("FullBlack.png"));
    // No wait is needed: the doors answer as soon as the popup starts to close.
    player.tap(kitchen);
    EXPECT_EQ(player.screen(), "Kitchen");
}

TEST(Overview, HomeWorksWhileThePopupIsOpen) {
    Player player;
    awaitPopup(player);
    player.forget();
    player.tapOn(kHomeButton);
    EXPECT_EQ(player.screen(), "MainMenu");
    EXPECT_THAT(player.heard(), ElementsAre("BtnSound.mp3"));
}

TEST(Overview, EveryDoorOpensItsRoomBrokenOrFinished) {
    for (const bool finished : {false, true}) {
        for (const Miniature& room : kRooms) {
            SCOPED_TRACE(room.key + (finished ? " finished" : " broken"));
            Player player;
            if (finished) {
                for (const Miniature& other : kRooms) engine::store().setInteger(other.key, 1);
                player.relaunch();
            }
            awaitPopup(player);
            closePopup(player);
            player.forget();
            player.tapOn(finished ? room.finished : room.broken[0]);
            EXPECT_EQ(player.screen(), room.key);
            EXPECT_EQ(player.framesOf("this_room_could_use_some_renovation-01.mp3").size(), 1);
        }
    }
}

TEST(Overview, TheHintArrowsLieOnTheirDoors) {
    for (const Miniature& room : kRooms) {
        Player player;
        awaitPopup(player);
        closePopup(player);
        player.tapOn(room.broken[1]);
        EXPECT_EQ(player.screen(), room.key);
    }
}

TEST(Overview, NoDoorOverlapsAnotherOrTheRockingBook) {
    for (const Size window :
         {Size{1024, 768}, {1136, 640}, {1920, 1080}, {2400, 1080}, {768, 1024}}) {
        Player player(blind(window));
        pressPlay(player);
        player.wait(1.5);  // The book's box is largest at the end of a swing.
        // The drawing room is represented by BlackLiving.png, so the loop over the others begins
        // at 1. With the book that makes six targets, compared in 15 pairs for each window.
        std::vector<Piece> targets = {player.piece(kBook), player.all("BlackLiving.png").at(0)};
        for (std::size_t i = 1; i < kRooms.size(); ++i) {
            targets.push_back(player.piece(kRooms[i].broken[0]));
        }
        for (auto a = targets.begin(); a != targets.end(); ++a) {
            for (auto b = a + 1; b != targets.end(); ++b) {
                EXPECT_FALSE(a->box.intersects(b->box)) << a->picture << " and " << b->picture;
            }
        }
    }
}

TEST(Overview, OnlyARoomWhoseKeyIsOneLooksFinishedAndIsTicked) {
    for (const Miniature& done : kRooms) {
        SCOPED_TRACE(done.key);
        Player player;
        // A stored value other than 1, here 2, has to look broken.
        for (const Miniature& room : kRooms) engine::store().setInteger(room.key, 2);
        engine::store().setInteger(done.key, 1);
        player.relaunch();
        awaitPopup(player);

        // Compares addresses, which works because both names refer to entries of kRooms and not to
        // copies.
        for (const Miniature& room : kRooms) expectLook(player, room, &room == &done);
        ASSERT_EQ(player.all(kTick).size(), 1);
        EXPECT_NEAR(player.aim(kTick).y, player.aim(done.label).y, 10);
    }
}

TEST(Overview, ARoomFinishedWhereNothingCanBeSavedStaysFinishedForTheVisit) {
    const TemporaryDirectory folder;
    // The data folder's path is taken by a plain file, so progress.txt cannot be created below it
    // and saving fails from the start.
    const std::filesystem::path notAFolder = folder.path() / "data";
    std::ofstream(notAFolder) << "a file where the game keeps its progress";
    Player player(blind(), notAFolder);
    const std::string file = (notAFolder / "progress.txt").string();
    EXPECT_THAT(player.noticed("message"), ElementsAre("Progress could not be saved in " + file));

    player.forget();
    enter(player, kitchenGuide());
    finishRoom(player, kitchenGuide());
    player.tapOn(kBackButton);
    // Checked on returning from the room and again by way of the main menu: the finished kitchen
    // outlives both changes of screen although stored() still reads 0.
    const auto expectOnlyTheKitchenFinished = [&] {
        player.waitFor(kClose);
        for (const Miniature& room : kRooms) expectLook(player, room, room.key == "Kitchen");
        ASSERT_EQ(player.all(kTick).size(), 1);
        EXPECT_NEAR(player.aim(kTick).y, player.aim("kitchan.png").y, 10);
    };
    expectOnlyTheKitchenFinished();
    closePopup(player);
    player.tapOn(kHomeButton);
    pressPlay(player);
    expectOnlyTheKitchenFinished();

    // The message shown at the start is not repeated when finishing the room fails to save.
    EXPECT_THAT(player.noticed("message"), IsEmpty());
    EXPECT_THAT(player.recorder().warnings, ElementsAre(testing::HasSubstr(file)));
    EXPECT_EQ(player.stored("Kitchen"), 0);
}

TEST(Overview, ResetClearsTheHouseForGoodAndLeavesThePopupOpen) {
    Player player;
    for (const Miniature& room : kRooms) engine::store().setInteger(room.key, 1);
    awaitPopup(player);
    closePopup(player);
    player.tapOn(kBook);
    player.wait(0.8);
    player.forget();
    // The button is held through the wait, so a repeated reset would show in the list of stored
    // keys, which must name each room once.
    player.press(player.aim("BT_Reset_1_1-ipad.png"));
    player.wait(2);
    player.release();

    for (const Miniature& room : kRooms) {
        expectLook(player, room, false);
        EXPECT_EQ(player.stored(room.key), 0);
    }
    EXPECT_THAT(player.noticed("store"),
                ElementsAre("BadRoom", "DrawingRoom", "StudyRoom", "BathRoom", "Kitchen"));
    EXPECT_FALSE(player.sees(kTick));
    EXPECT_TRUE(player.sees(kClose));
    EXPECT_THAT(player.heard(), IsEmpty());
}

TEST(Overview, ClosingAPopupThatHasOnlyBegunToOpenShrinksItAway) {
    Player player;
    pressPlay(player);
    player.waitFor(kClose);
    // A tenth of a second after the button appears the popup is still growing, so closing has to
    // take over from an unfinished opening.
    player.wait(0.1);
    // The button flies outwards under the finger, so both halves of the tap come in one frame.
    const Vec2 close = player.aim(kClose);
    engine::director().touches().began(0, close);
    player.up(close);
    ASSERT_FALSE(player.sees(kClose));

    // Each step must make the panel narrower. exchange() stores the new width and hands back the
    // old one; once the panel is gone, the default Piece stands in for it and its width ends the
    // loop.
    for (float width = player.piece(kPanel).box.width(); width > 0;) {
        player.step();
        const float before =
            std::exchange(width, player.find(kPanel).value_or(Piece{}).box.width());
        ASSERT_LT(width, before);
    }
    // Gives the opening that was cut short time to bring the panel back, which it must not do.
    player.wait(1);
    EXPECT_FALSE(player.sees(kPanel));
}

TEST(Overview, TheBookOpensANewPopupWhileTheOldOneShrinksAndNoneIsLeftBehind) {
    Player player;
    awaitPopup(player);
    const std::size_t nodes = player.nodeCount();
    player.tapOn(kClose);
    player.tapOn(kBook);
    // The shrinking panel and the new one exist side by side; 0.8 seconds later the node count is
    // that of a single open popup again.
    EXPECT_EQ(player.all(kPanel).size(), 2);
    player.wait(0.8);
    EXPECT_EQ(player.nodeCount(), nodes);
    EXPECT_TRUE(player.sees("FullBlack.png"));
    closePopup(player);
    EXPECT_FALSE(player.sees(kPanel));
}

TEST(Overview, GuitarsJumpInTurnAndStayInTheirPlace) {
    Player player;
    pressPlay(player);
    // Over 400 seconds even a small error per jump would add up. The guitars are then 15 units
    // apart in height, and two seconds later they have exchanged heights exactly.
    player.wait(400.5);
    EXPECT_THAT(player.piece("Bruch_1_3_1-ipad.png").box.centre(), IsAt(770, 365));
    EXPECT_THAT(player.piece("Bruch_1_3_2-ipad.png").box.centre(), IsAt(813, 350));
    player.wait(2);
    EXPECT_THAT(player.piece("Bruch_1_3_1-ipad.png").box.centre(), IsAt(770, 350));
    EXPECT_THAT(player.piece("Bruch_1_3_2-ipad.png").box.centre(), IsAt(813, 365));
}

}  // namespace
}  // namespace tansyvale::tools
