// Taps that are broken off by the background.

#include "tests/screens/Screens.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kCertificateHome = "BT_Icon_1_3-ipad.png";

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

}  // namespace
}  // namespace tansyvale::tools
