/*
 * Drives the certificate screen through a player and checks what it shows, plays, tells the host
 * and reports. Tests that press its buttons first wait 1.1 seconds for the card to settle, and
 * call forget() before a tap so that the recorded lists hold the effects of that tap alone.
 */
#include "tests/screens/Screens.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kCard = "Photo_1_1-ipad.jpg";

TEST(Certificate, ShowsTheRoomThatWasPhotographed) {
    Player player;
    // Room 0 falls back to the same picture as room 5.
    for (const auto& [room, picture] : {std::pair{1, "BathRoom.png"},
                                        {2, "BedRoom.png"},
                                        {3, "Drawing Room.png"},
                                        {4, "Kitchen.png"},
                                        {5, "StudyRoom.png"},
                                        {0, "StudyRoom.png"}}) {
        openCertificate(player, room);
        player.wait(1.1);
        EXPECT_TRUE(player.sees(picture)) << picture;
    }
    EXPECT_THAT(player.recorder().warnings, IsEmpty());
}

TEST(Certificate, SpinsInAndThenFillsTheWindowUpright) {
    for (const auto& [window, save] : {std::pair<Size, Vec2>{{1024, 768}, {950, 700}},
                                       {{1136, 640}, {960, 710}},
                                       {{1920, 1080}, {950, 700}}}) {
        Player player(blind(window));
        openCertificate(player);
        player.wait(0.5);
        // 450 degrees is one and a quarter turns, so the card is caught on its side in mid-spin.
        EXPECT_NEAR(player.piece(kCard).rotation, 450, 31);
        player.wait(2);
        // A tilted card would have a box of another shape than the window's, so equality also
        // shows that the spin has ended.
        EXPECT_EQ(player.piece(kCard).box, Rect::from({}, window));
        EXPECT_THAT(player.piece(kSaveButton).box.centre(),
                    IsAt(player.at(save).x, player.at(save).y));
    }
}

TEST(Certificate, EachButtonOfTheRowClicksAndCallsTheHost) {
    Player player;
    openCertificate(player);
    player.wait(1.1);
    for (const auto& [button, method] : {std::pair{"BT_Icon_1_1-ipad.png", "PostOnEmail"},
                                         {"BT_Icon_1_4-ipad.png", "MoreGame"},
                                         {"BT_Icon_1_5-ipad.png", "PostOnFaceBook"},
                                         {"BT_Icon_1_6-ipad.png", "PostOnTwitter"}}) {
        player.forget();
        player.tapOn(button);
        EXPECT_THAT(player.heard(), ElementsAre("BtnSound.mp3"));
        EXPECT_THAT(player.noticed("host"), ElementsAre(method));
    }
    // This button goes last and outside the loop because it leaves for the main menu, where the
    // row cannot be tapped.
    player.forget();
    player.tapOn("BT_Icon_1_3-ipad.png");
    EXPECT_THAT(player.noticed("host"),
                ElementsAre("IntertialCall_Video", "BannerHide", "BannerShow_Footer"));
    EXPECT_EQ(player.screen(), "MainMenu");
}

TEST(Certificate, EachSaveTellsTruthfullyHowItWent) {
    Player player;
    openCertificate(player);
    player.wait(1.1);
    const auto file = player.dataDirectory() / "screenshot.png";
    // The third round shows that a failed save does not spoil the next one.
    for (const bool writable : {true, false, true}) {
        SCOPED_TRACE(writable);
        // Takes away the previous round's picture, or the folder with its contents, so that a file
        // found afterwards is this round's.
        std::filesystem::remove_all(file);
        if (!writable) std::filesystem::create_directories(file / "in the way");
        player.forget();
        player.tapOn(kSaveButton);
        EXPECT_THAT(player.heard(), ElementsAre("Camera.mp3"));
        // The shutter sounds at the tap, but the outcome is told only when the button returns
        // about 0.1 seconds later.
        EXPECT_THAT(player.noticed("message"), IsEmpty());

        EXPECT_THAT(player.waitFor(kSaveButton), IsAbout(0.1));
        EXPECT_EQ(std::filesystem::is_regular_file(file), writable);
        EXPECT_EQ(player.noticed("host"), writable ? Names{"TakeCamera"} : Names{});
        EXPECT_THAT(player.noticed("message"),
                    ElementsAre(writable ? "Photo saved SuccessFull" : "Photo could not be saved"));
    }
}

}  // namespace
}  // namespace tansyvale::tools
