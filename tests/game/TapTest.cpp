// Taps that are broken off by the background, taps that carry over into what comes next, and the
// hold that Reset asks for.

#include "tests/screens/Screens.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kReset = "BT_Reset_1_1-ipad.png";
constexpr const char* kHoldHint = "Reset_Hold.png";
constexpr const char* kCertificateHome = "BT_Icon_1_3-ipad.png";
const Names kRoomKeys{"Kitchen", "BathRoom", "BadRoom", "StudyRoom", "DrawingRoom"};

/// A house in which every room is finished, seen from the title screen.
void finishEveryRoom(Player& player) {
    for (const std::string& key : kRoomKeys) engine::store().setInteger(key, 1);
    player.relaunch();
}

/// The same, gone on to the house, whose popup has opened and is still.
void openThePopupOfAFinishedHouse(Player& player) {
    finishEveryRoom(player);
    pressPlay(player);
    player.waitFor(kReset);
    player.wait(0.7);
    player.forget();
}

void expectEveryRoomKept(const Player& player) {
    EXPECT_THAT(player.noticed("store"), IsEmpty());
    for (const std::string& key : kRoomKeys) EXPECT_EQ(player.stored(key), 1) << key;
}

/// The window's square pixels that the hand that shows how to hold Reset covers.
float handArea(const Player& player) {
    const std::optional<Piece> hand = player.find(kHoldHint);
    return hand ? hand->box.width() * hand->box.height() : 0;
}

/// Whether, from this frame on, the hand grows no more, is gone within a short shrink and stays
/// away for `then` seconds more. It plays all those frames either way.
testing::AssertionResult handGoes(Player& player, double then) {
    constexpr double kGoing = 0.2;
    testing::AssertionResult result = testing::AssertionSuccess();
    float area = handArea(player);
    const long frames = std::lround((kGoing + then) / Player::kFrame);
    for (long frame = 1; frame <= frames; ++frame) {
        player.step();
        const float before = std::exchange(area, handArea(player));
        const bool gone = double(frame) * Player::kFrame < kGoing || area == 0;
        if (result && (area > before || !gone)) {
            result = testing::AssertionFailure()
                     << "the hand covers " << area << " square pixels in frame " << frame
                     << ", after " << before;
        }
    }
    return result;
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

TEST(Reset, NoTappingAtAnyPaceWithOneOrTwoHandsWipesTheHouse) {
    // Seconds from one tap to the next, from the first tap on Play on, for ten seconds.
    const std::vector<double> paces{0.15, 0.25, 0.4, 0.7, 1.0, 1.5};
    for (const Size window : {Size{1024, 768}, {1136, 640}, {2400, 1080}}) {
        for (const double pace : paces) {
            for (const int hands : {1, 2}) {
                SCOPED_TRACE(testing::Message() << window.width << 'x' << window.height << ", "
                                                << pace << " s, " << hands << " hands");
                Player player(blind(window));
                finishEveryRoom(player);
                player.wait(1);
                player.forget();
                // The other hand drums beside the first.
                const Vec2 play = player.aim(kPlayButton);
                const std::vector<Vec2> spots{play, play + Vec2{60 * player.scaleMin(), 12}};
                const int taps = int(10 / pace);
                for (int tap = 0; tap < taps; ++tap) {
                    const int hand = tap % hands;
                    player.down(spots[hand], hand);
                    player.step(2);
                    if (tap == taps / 2) {
                        // A stay in the background, with the finger down.
                        player.background();
                        player.step(600);
                        player.foreground();
                    }
                    player.up(spots[hand], hand);
                    player.wait(pace - 4 * Player::kFrame);
                }
                expectEveryRoomKept(player);
                ASSERT_TRUE(player.sees(kReset) && player.piece(kReset).box.contains(play));
            }
        }
    }
}

TEST(Reset, ActsOnlyWhenHeldForTheFullTimeAndShowsHowWhenLetGoSooner) {
    Player player;
    openThePopupOfAFinishedHouse(player);
    const Vec2 reset = player.aim(kReset);
    const std::vector<std::pair<std::string, std::function<void()>>> sooner{
        {"tapped", [] {}},
        {"let go after 1.9 s", [&] { player.wait(1.9); }},
        {"slid off after 1.5 s",
         [&] {
             player.wait(1.5);
             player.slideTo(player.at({512, 384}));
             player.wait(1);
         }},
        {"in the background after 1.5 s",
         [&] {
             player.wait(1.5);
             player.background();
             player.foreground();
             player.wait(1);
         }},
    };
    for (const auto& [how, letGo] : sooner) {
        SCOPED_TRACE(how);
        player.wait(2.5);
        ASSERT_FALSE(player.sees(kHoldHint));
        player.press(reset);
        letGo();
        player.release();
        EXPECT_TRUE(player.sees(kHoldHint));
        expectEveryRoomKept(player);
    }

    player.wait(2.5);
    player.press(reset);
    player.wait(1.95);
    EXPECT_THAT(player.noticed("store"), IsEmpty());
    player.wait(0.05);
    EXPECT_THAT(player.noticed("store"),
                ElementsAre("BadRoom", "DrawingRoom", "StudyRoom", "BathRoom", "Kitchen"));
    for (const std::string& key : kRoomKeys) EXPECT_EQ(player.stored(key), 0) << key;
    player.release();
    EXPECT_FALSE(player.sees(kHoldHint));
}

TEST(Reset, APopupClosedWhileItIsHeldResetsNothingAndShowsNoHand) {
    Player player;
    openThePopupOfAFinishedHouse(player);
    player.press(player.aim(kReset));
    player.wait(1);
    const Vec2 close = player.aim("BT_Close.png");
    player.down(close, 1);
    player.up(close, 1);
    for (int frame = 0; frame < 90; ++frame) {
        player.step();
        ASSERT_FALSE(player.sees(kHoldHint)) << frame;
    }
    player.release();
    expectEveryRoomKept(player);
}

TEST(Reset, PressedAgainWhileTheHandShowsItPutsTheHandAwayUntilLetGo) {
    Player player;
    openThePopupOfAFinishedHouse(player);
    const Vec2 reset = player.aim(kReset);
    // Seconds from a tap on Reset to the next press.
    const std::vector<std::pair<std::string, double>> moments{
        {"as the hand grows", 0.05},
        {"as it settles", 0.25},
        {"at full size", 1},
        {"as it shrinks at the end", 1.95},
    };
    for (const auto& [when, seconds] : moments) {
        SCOPED_TRACE("pressed again " + when);
        player.wait(2.5);
        player.tap(reset);
        player.wait(seconds);
        ASSERT_GT(handArea(player), 0);
        player.press(reset);
        EXPECT_TRUE(handGoes(player, 1.5));
        player.release();
        EXPECT_TRUE(player.sees(kHoldHint));
        expectEveryRoomKept(player);
    }
}

TEST(Reset, TheHandGoesAsThePopupBeginsToCloseHoweverItWasStarted) {
    struct Case {
        std::string name;
        /// Ends with the finger that closes the popup down on Close.
        std::function<void(Player&, Vec2 reset, Vec2 close)> showTheHand;
        int closer;
        bool resetHeld;  ///< finger 0 is still on Reset as Close is lifted
    };
    const auto tapThenClose = [](double seconds) {
        return [seconds](Player& player, Vec2 reset, Vec2 close) {
            player.tap(reset);
            player.wait(seconds);
            player.down(close);
        };
    };
    const auto pressAgainThenClose = [](double seconds) {
        return [seconds](Player& player, Vec2 reset, Vec2 close) {
            player.tap(reset);
            player.wait(seconds);
            player.press(reset);
            player.wait(0.3);
            player.down(close, 1);
        };
    };
    const std::vector<Case> cases{
        {"Reset tapped, Close as the hand grows", tapThenClose(0.05), 0, false},
        {"Reset tapped, Close with the hand at full size", tapThenClose(1), 0, false},
        {"Reset tapped and held again as the hand grows, Close with another finger",
         pressAgainThenClose(0.05), 1, true},
        {"Reset tapped and held again at full size, Close with another finger",
         pressAgainThenClose(0.6), 1, true},
        {"Reset held, Close pressed with another finger, Reset let go",
         [](Player& player, Vec2 reset, Vec2 close) {
             player.press(reset);
             player.wait(0.5);
             player.down(close, 1);
             player.release();
             player.wait(0.1);
         },
         1, false},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        Player player;
        openThePopupOfAFinishedHouse(player);
        const Vec2 reset = player.aim(kReset);
        const Vec2 close = player.aim("BT_Close.png");
        tried.showTheHand(player, reset, close);
        if (!tried.resetHeld) {
            ASSERT_GT(handArea(player), 0);
        }
        player.up(close, tried.closer);
        ASSERT_FALSE(player.sees("BT_Close.png"));
        EXPECT_TRUE(handGoes(player, 0.5));
        if (tried.resetHeld) player.release();
        EXPECT_TRUE(handGoes(player, 1));
        expectEveryRoomKept(player);
    }
}

TEST(RepeatedTap, AButtonInPlainViewAnswersItsFirstTap) {
    using Aim = std::function<Vec2(const Player&)>;
    const auto aimAt = [](const std::string& button) {
        return [button](const Player& player) { return player.aim(button); };
    };
    // The right part of a room's back button, which lies on the house's home button.
    const Aim rightOfBack = [](const Player& player) { return player.at({60, 710}); };
    struct Case {
        std::string name;
        std::function<void(Player&)> before;  ///< ends with the tap or the press that comes first
        double wait;                          ///< from its lifting to the next tap
        Aim next;
        std::string screen;  ///< where that tap leads
    };
    const auto closeUpOf = [](const Guide& room, const std::string& repair) {
        return [&room, repair](Player& player) {
            enter(player, room);
            playUntil(player, room, repair, [&] {
                return player.layers().size() == 2 && player.all(kBackButton).back().visible;
            });
            player.tapOn(kBackButton);
        };
    };
    const auto holding = [](double seconds, const std::function<void(Player&)>& goThere,
                            const Aim& button) {
        return [=](Player& player) {
            goThere(player);
            player.press(button(player));
            player.wait(seconds);
            player.release();
        };
    };
    const std::vector<Case> cases{
        {"the bathroom's back after the basin's close-up", closeUpOf(bathroomGuide(), "basin"), 1.2,
         aimAt(kBackButton), "ChooseBunch"},
        {"the bedroom's back after the cupboard's close-up", closeUpOf(bedroomGuide(), "cupboard"),
         1.2, aimAt(kBackButton), "ChooseBunch"},
        {"the house's home after a room's back held 0.7 s",
         holding(
             0.7, [](Player& player) { enter(player, kitchenGuide()); }, rightOfBack),
         1, rightOfBack, "MainMenu"},
        {"the certificate's save after the camera pressed 0.6 s",
         holding(
             0.6,
             [](Player& player) {
                 walkTo(player, kitchenGuide());
                 finishRoom(player, kitchenGuide());
             },
             aimAt(kCameraButton)),
         1.05, aimAt(kSaveButton), "Certificate"},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        Player player;
        tried.before(player);
        player.wait(tried.wait);
        player.forget();
        player.tap(tried.next(player));
        player.wait(0.2);
        EXPECT_EQ(player.screen(), tried.screen);
        EXPECT_THAT(player.heard(), Not(IsEmpty()));
    }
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

    player.wait(0.5);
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
