/*
 * Plays the title screen through a simulated player and checks what it shows, what it sounds like
 * and what it tells the host. A test launches a Player, lets time pass with wait or waitUntil,
 * touches pictures by their file names, then reads the pieces on screen or the recorded notices.
 * Notices pile up until forget is called, so a test interested in one step forgets just before it.
 * Some tests share comeBack, which leaves the title and returns to it.
 */
#include <cstdio>

#include "tests/screens/Screens.h"

namespace tansyvale::tools {
namespace {

using testing::FloatNear;

constexpr const char* kSoundOn = "BT_Sound_On_1_2-ipad.png";
constexpr const char* kSoundOff = "BT_Sound_On_1_3-ipad.png";
// Seconds after which the title has settled: the latest arrival tested below, the sound button's,
// comes at 3.4.
constexpr double kEntrance = 3.5;

Vec2 placeOf(const Player& player, const std::string& picture) {
    return player.piece(picture).box.centre();
}

/// Leaves for the overview and comes back, forgetting all before the return.
void comeBack(Player& player) {
    // pressPlay returns as soon as the overview is up. Forgetting right after it means that later
    // checks see what the return caused, and nothing from the first visit.
    pressPlay(player);
    player.forget();
    player.tapOn(kHomeButton);
    player.wait(kEntrance);
}

TEST(Title, FirstLaunchShowsTheBannerAndStartsTheMusic) {
    Player player;
    EXPECT_EQ(player.screen(), "MainMenu");
    EXPECT_THAT(player.noticed("host"), ElementsAre("BannerHide", "BannerShow_Footer"));
    EXPECT_THAT(player.noticed("music"), ElementsAre("play"));
    EXPECT_FLOAT_EQ(player.recorder().musicVolume, 0.7f);
    EXPECT_FLOAT_EQ(player.recorder().effectsVolume, 0.8f);
    EXPECT_THAT(player.recorder().warnings, IsEmpty());
}

TEST(Title, EverythingMakesItsEntranceInTurn) {
    const std::vector<std::tuple<const char*, double, Vec2>> arrivals = {
        {kPlayButton, 0.2, {455, 130}},
        {"Girls_1_1-ipad.png", 0.75, {880, 305}},
        {"Text_Title_1_2-ipad.png", 1, {290, 460}},
        {"Text_Title_1_1-ipad.png", 1.5, {300, 400}},
        {"Title_Tools_1_1-ipad.png", 2, {105, 450}},
        {"Title_Tools_1_2-ipad.png", 2, {485, 575}},
        {"BT_Play_1_1-ipad.png", 3, {455, 130}},
        {kSoundOn, 3.4, {170, 130}},
    };
    // A new player for each arrival, so that the time returned counts from the launch and not from
    // the arrival before.
    for (const auto& arrival : arrivals) {
        const auto hasArrived = testing::Matches(IsAt(get<Vec2>(arrival).x, get<Vec2>(arrival).y));
        Player player;
        const double time = player.waitUntil([&] {
            const auto piece = player.find(get<0>(arrival));
            // The picture may not be there yet in the early frames, so the result of the search is
            // tested before its box is read.
            return piece && hasArrived(piece->box.centre());
        });
        EXPECT_THAT(time, IsAbout(get<double>(arrival))) << get<0>(arrival);
    }
}

TEST(Title, OnAPhoneTheTitleKeepsItsProportionsWhileTheGardenStretches) {
    Player player(blind({1136, 640}));
    player.wait(kEntrance);
    EXPECT_EQ(player.piece("i_BG_Splash_1_1-hd.jpg").box.height(), 1136);
    EXPECT_THAT(placeOf(player, "Framm_1_1-ipad.png"), IsAt(341.1, 354.2));
    EXPECT_THAT(placeOf(player, "Text_Title_1_2-ipad.png"), IsAt(332.8, 383.3));
    // Across and up are scaled separately. The girls arrive at 880, 305 in the test above, and
    // here 880 * 1136 / 1024 = 976.25 while 305 * 640 / 768 = 254.2.
    EXPECT_THAT(placeOf(player, "Girls_1_1-ipad.png"), IsAt(976.3, 254.2));
}

TEST(Title, ToolsWobbleInTurn) {
    Player player;
    player.wait(2);
    // One sample a second, from the third to the seventh. The brush swings to both sides while the
    // hammer rests, then holds at 20 while the hammer swings.
    for (const auto& [brush, hammer] :
         {std::pair{-20, 0}, {20, 0}, {20, -20}, {20, 20}, {-20, 20}}) {
        player.wait(1);
        EXPECT_THAT(player.piece("Title_Tools_1_1-ipad.png").rotation, FloatNear(brush, 1));
        EXPECT_THAT(player.piece("Title_Tools_1_2-ipad.png").rotation, FloatNear(hammer, 1));
    }
}

TEST(Title, CloudsKeepComingAndLeaveNothingBehind) {
    Player player;
    player.wait(1);
    const std::size_t nodes = player.nodeCount();
    const Vec2 cloud = placeOf(player, "Sky_1_2-ipad.png");
    player.wait(21);
    EXPECT_THAT(player.all("Sky_1_1-ipad.png"), IsEmpty());
    // With the 21 seconds above this makes 100, four rounds of 25, so the cloud must be back where
    // it was first measured and the node count must be the same. A cloud that was never removed
    // would raise the count.
    player.wait(4 + 3 * 25);
    EXPECT_EQ(player.nodeCount(), nodes);
    EXPECT_NEAR(placeOf(player, "Sky_1_2-ipad.png").x, cloud.x, 2);
}

TEST(Title, PlayWorksOnceAndLeadsToTheOverviewAfterItsSparkle) {
    Player player;
    player.wait(kEntrance);
    player.forget();
    player.tapOn(kPlayButton);
    EXPECT_THAT(player.noticed("log"), ElementsAre("p2.x=455.000000 and p2.y=130.000000"));
    player.wait(0.5);
    // This tap comes while the first is still being carried out. It must neither add a sound or a
    // sparkle nor delay the change of screen: 0.5 + 0.97 is about the 1.5 seconds that a single
    // tap takes in the next test.
    player.tapOn(kPlayButton);
    EXPECT_THAT(player.waitUntil([&] { return player.screen() == "ChooseBunch"; }), IsAbout(0.97));
    EXPECT_THAT(player.heard(), ElementsAre("BtnSound.mp3"));
    EXPECT_THAT(player.noticed("particles"), ElementsAre("play_sparkle.plist"));
}

TEST(Title, PlayWorksWhileItIsStillFlyingInAndSparklesWhereItIs) {
    Player player;
    player.waitUntil([&] { return player.sees(kPlayButton); });
    player.forget();
    player.press(player.aim(kPlayButton));
    // Read while the finger is down, to compare with the place that the game logs. Being lower
    // than 130, where the button comes to rest, proves that it was caught in flight.
    const Vec2 pressed = placeOf(player, kPlayButton);
    player.release();
    ASSERT_LT(pressed.y, 130);

    const Names logged = player.noticed("log");
    ASSERT_EQ(logged.size(), 1);
    Vec2 sparkle;
    ASSERT_EQ(std::sscanf(logged[0].c_str(), "p2.x=%f and p2.y=%f", &sparkle.x, &sparkle.y), 2);
    EXPECT_THAT(sparkle, IsAt(pressed.x, pressed.y));
    EXPECT_THAT(player.waitUntil([&] { return player.screen() == "ChooseBunch"; }), IsAbout(1.5));
}

TEST(Title, PlayingMusicIsNotRestartedOnReturn) {
    Player player;
    comeBack(player);
    EXPECT_THAT(player.noticed("music"), IsEmpty());
    EXPECT_TRUE(player.recorder().isMusicPlaying());
}

TEST(Title, SilenceOutlastsAVisitAndAKilledProcessUntilTheButtonEndsIt) {
    Player player;
    player.wait(kEntrance);
    player.forget();
    player.tapOn(kSoundOn);
    EXPECT_THAT(player.noticed("music"), ElementsAre("pause"));
    EXPECT_TRUE(player.sees(kSoundOff));

    comeBack(player);
    // The return starts the music and pauses it at once, because the silence was remembered. The
    // pause from the tap itself was dropped by comeBack.
    EXPECT_THAT(player.noticed("music"), ElementsAre("play", "pause"));

    player.relaunch();
    player.wait(kEntrance);
    player.tapOn(kSoundOff);
    EXPECT_THAT(player.noticed("music"), ElementsAre("play", "pause", "resume"));
    EXPECT_THAT(player.heard(), ElementsAre("BtnSound.mp3"));
    EXPECT_TRUE(player.sees(kSoundOn));

    player.relaunch();
    EXPECT_TRUE(player.recorder().isMusicPlaying());
}

TEST(Title, EachPromotionReactsToTheFingerAndCallsTheHostInSilence) {
    Player player;
    for (const auto& [normal, pressed, method] : {std::tuple{"i1.png", "vorlin.png", "MoreGame1"},
                                                  {"i2.png", "pemmet.png", "MoreGame2"},
                                                  {"i3.png", "drusk_p.png", "MoreGame3"},
                                                  {"i4.png", "yaxel.png", "MoreGame4"}}) {
        player.forget();
        player.press(player.aim(normal));
        EXPECT_TRUE(player.sees(pressed)) << pressed;
        player.release();
        EXPECT_THAT(player.noticed("host"), ElementsAre(method));
        EXPECT_THAT(player.heard(), IsEmpty());
    }
}

}  // namespace
}  // namespace tansyvale::tools
