// Taps that are broken off by the background, and taps that carry over into what comes next.

#include "tests/screens/Screens.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kReset = "BT_Reset_1_1-ipad.png";
constexpr const char* kCertificateHome = "BT_Icon_1_3-ipad.png";
const Names kRoomKeys{"Kitchen", "BathRoom", "BadRoom", "StudyRoom", "DrawingRoom"};

/// A house in which every room is finished, seen from the title screen.
void finishEveryRoom(Player& player) {
    for (const std::string& key : kRoomKeys) engine::store().setInteger(key, 1);
    player.relaunch();
}

void expectEveryRoomKept(const Player& player) {
    EXPECT_THAT(player.noticed("store"), IsEmpty());
    for (const std::string& key : kRoomKeys) EXPECT_EQ(player.stored(key), 1) << key;
}

struct HeldButton {
    std::string name;
    std::function<void(Player&)> goThere;
    std::string picture;
    Names heard;          ///< what a tap on it plays
    Names host;           ///< and asks of the host
    std::string pressed;  ///< the picture under the finger, if it has one of its own
};

void onTitle(Player& player) {
    player.wait(3.5);
}

void inTheHouse(Player& player) {
    pressPlay(player);
    player.wait(1.8);
}

void inARoom(Player& player) {
    enter(player, kitchenGuide());
}

void onTheCertificate(Player& player) {
    openCertificate(player);
    player.wait(1.1);
}

TEST(Background, LetsAHeldButtonGoWithoutFiringItAndTheNextTapWorks) {
    const Names click{"BtnSound.mp3"};
    const Names title{"BannerHide", "BannerShow_Footer"};
    const Names interstitialAndTitle{"IntertialCall_Video", "BannerHide", "BannerShow_Footer"};
    const std::vector<HeldButton> buttons{
        {"Play", onTitle, kPlayButton, click, {}},
        {"sound", onTitle, "BT_Sound_On_1_2-ipad.png", click, {}},
        {"promotion", onTitle, "i2.png", {}, {"MoreGame2"}, "pemmet.png"},
        {"house's home", inTheHouse, kHomeButton, click, title},
        {"room's back", inARoom, kBackButton, click, {"BannerHide"}},
        {"certificate's home", onTheCertificate, kCertificateHome, click, interstitialAndTitle},
        {"certificate's e-mail", onTheCertificate, "BT_Icon_1_1-ipad.png", click, {"PostOnEmail"}},
        {"certificate's save", onTheCertificate, kSaveButton, {"Camera.mp3"}, {}},
    };
    for (const HeldButton& button : buttons) {
        SCOPED_TRACE(button.name);
        Player player;
        button.goThere(player);
        const std::string screen = player.screen();
        player.press(player.aim(button.picture));
        ASSERT_TRUE(player.sees(button.pressed.empty() ? button.picture : button.pressed));
        player.forget();
        player.background();
        player.step(10);
        player.foreground();
        player.wait(2);
        EXPECT_THAT(player.heard(), IsEmpty());
        EXPECT_THAT(player.noticed("host"), IsEmpty());
        EXPECT_THAT(player.noticed("particles"), IsEmpty());
        EXPECT_EQ(player.screen(), screen);
        EXPECT_TRUE(player.sees(button.picture));
        EXPECT_FALSE(player.sees(button.pressed));

        player.release();
        player.wait(2);
        EXPECT_THAT(player.heard(), IsEmpty());
        EXPECT_THAT(player.noticed("host"), IsEmpty());
        EXPECT_EQ(player.screen(), screen);

        player.tapOn(button.picture);
        EXPECT_EQ(player.heard(), button.heard);
        EXPECT_EQ(player.noticed("host"), button.host);
    }
}

TEST(Background, PutsDownTheToolThatARoomHoldsAndSilencesIt) {
    RoomVisitor player(kitchenGuide());
    player.press(player.aim("Spy_1_1-ipad.png"));
    player.rub({735, 330}, 10);
    ASSERT_THAT(player.humming(), ElementsAre("spray.mp3"));
    player.background();
    EXPECT_THAT(player.humming(), IsEmpty());
    player.foreground();
    player.forget();
    player.release();
    EXPECT_THAT(player.recorder().events, IsEmpty());
}

TEST(RepeatedTap, PlayTappedAgainNeverReachesTheResetThatOpensUnderIt) {
    // When a child taps Play again, in seconds after the first tap.
    const std::vector<std::vector<double>> children{{2.8}, {3.3}, {3.8}, {2.8, 3.4}};
    for (const Size window : {Size{1024, 768}, {1136, 640}, {2400, 1080}}) {
        for (const std::vector<double>& again : children) {
            SCOPED_TRACE(testing::Message() << window.width << 'x' << window.height << ", "
                                            << testing::PrintToString(again) << " s");
            Player player(blind(window));
            finishEveryRoom(player);
            player.wait(1);
            const Vec2 play = player.aim(kPlayButton);
            player.tap(play);
            player.forget();
            double since = 0;
            for (const double at : again) {
                player.wait(at - since - Player::kFrame);
                player.tap(play);
                since = at;
            }
            expectEveryRoomKept(player);
            ASSERT_TRUE(player.sees(kReset) && player.piece(kReset).box.contains(play));

            // By now the popup has been open for a moment, and a tap is meant for what it shows.
            player.wait(4.5 - since);
            player.tap(play);
            EXPECT_EQ(player.noticed("store").size(), 5);
            EXPECT_EQ(player.stored("Kitchen"), 0);
        }
    }
}

TEST(RepeatedTap, ResetWorksAtOnceForATapThatFollowsOneElsewhere) {
    Player player;
    finishEveryRoom(player);
    pressPlay(player);
    player.waitFor(kReset);
    player.wait(0.2);
    player.tap(player.at({512, 384}));
    player.forget();
    player.tapOn(kReset);
    EXPECT_EQ(player.noticed("store").size(), 5);
    EXPECT_EQ(player.stored("Kitchen"), 0);
}

TEST(RepeatedTap, ADoubleTapOnARoomsBackButtonStopsInTheHouse) {
    Player player;
    enter(player, kitchenGuide());
    const Vec2 rightOfBack = player.at({60, 710});
    player.forget();
    player.tap(rightOfBack);
    player.step(8);
    ASSERT_TRUE(player.piece(kHomeButton).box.contains(rightOfBack));
    player.tap(rightOfBack);
    player.wait(1);
    EXPECT_EQ(player.screen(), "ChooseBunch");
    EXPECT_EQ(player.framesOf("BtnSound.mp3").size(), 1);

    player.pause();
    player.tap(rightOfBack);
    EXPECT_EQ(player.screen(), "MainMenu");
}

TEST(RepeatedTap, ADoubleTapOnAButtonThatStaysFiresItTwice) {
    Player player;
    player.wait(3.5);
    player.forget();
    player.tapOn("BT_Sound_On_1_2-ipad.png");
    player.step(8);
    player.tapOn("BT_Sound_On_1_3-ipad.png");
    EXPECT_THAT(player.noticed("music"), ElementsAre("pause", "resume"));

    openCertificate(player);
    player.wait(1.1);
    for (int tap = 0; tap < 2; ++tap) {
        player.tapOn("BT_Icon_1_1-ipad.png");
        player.step(8);
    }
    EXPECT_THAT(player.noticed("host"), ElementsAre("PostOnEmail", "PostOnEmail"));
}

}  // namespace
}  // namespace tansyvale::tools
