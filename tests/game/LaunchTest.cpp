#include <fstream>

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

/// A blind display that notes each view that it is asked for.
struct WatchedDisplay final : engine::Display {
    std::unique_ptr<engine::Display> blind = tools::blind().display;
    std::vector<std::pair<std::string, engine::ContextAttributes>> views;

    std::unique_ptr<engine::View> openView(const std::string& title,
                                           const engine::ContextAttributes& bits) override {
        views.emplace_back(title, bits);
        return blind->openView(title, bits);
    }
};

TEST(Launch, TellsTheSystemLogFirstAndOpensAViewOnlyWhenThereIsNone) {
    Machine machine = blind();
    auto display = std::make_unique<WatchedDisplay>();
    const WatchedDisplay& watched = *display;
    machine.display = std::move(display);
    const Player player(std::move(machine));
    EXPECT_EQ(player.noticed("log").front(), "main: startApplication");
    const engine::ContextAttributes rgba8depth24stencil8{8, 8, 8, 8, 24, 8};
    EXPECT_THAT(watched.views, ElementsAre(std::pair("My Game", rgba8depth24stencil8)));
    // The desktop host opens its own, whose title stays: tests/host sees it on the window.
}

TEST(Launch, ClassifiesTheDeviceByItsExactSize) {
    const std::vector<std::pair<Size, int>> devices{
        {{320, 568}, 5}, {{568, 320}, 5},  {{640, 1136}, 5}, {{1136, 640}, 5}, {{960, 640}, 4},
        {{640, 960}, 4}, {{1024, 768}, 0}, {{1136, 641}, 0}, {{2048, 1536}, 0}};
    for (const auto& [window, deviceClass] : devices) {
        const Player player(blind(window));
        EXPECT_EQ(deviceCheck, deviceClass) << window.width << 'x' << window.height;
    }
}

TEST(Launch, PutsEveryKeyOnFileAfterTheTitleScreenAndResetsNone) {
    Player player;
    EXPECT_EQ(player.screen(), "MainMenu");
    EXPECT_THAT(player.noticed("store"),
                ElementsAre("R1", "R2", "R3", "R4", "R5", "IsFirstAttttttt", "SoundOn", "Kitchen",
                            "DrawingRoom", "BadRoom", "BathRoom", "StudyRoom", "AdsAlert",
                            "AdsAlert1", "AdsAlert2"));

    std::ofstream(player.dataDirectory() / "progress.txt") << "Kitchen=1\nBadRoom=2\nend\n";
    player.relaunch();
    EXPECT_EQ(player.stored("Kitchen"), 1);
    EXPECT_EQ(player.stored("BadRoom"), 2);
}

TEST(Launch, TheBackgroundStopsTimeAndNothingElse) {
    Player player;
    player.wait(1);
    player.tapOn("BT_Play_1_2-ipad.png");
    player.forget();
    player.background();
    player.wait(5);
    player.foreground();
    EXPECT_THAT(player.recorder().events, IsEmpty());
    EXPECT_THAT(player.waitUntil([&] { return player.screen() == "ChooseBunch"; }), IsAbout(1.5));
}

TEST(SceneSwitch, ANullScreenKeepsTheRunningOne) {
    Player player;
    SceneManager::go(nullptr);
    player.step();
    EXPECT_EQ(player.screen(), "MainMenu");
}

TEST(WholeHouse, FiveRoomsInOneSittingAreAllKept) {
    Player player;
    for (const Guide* room : allGuides()) {
        enter(player, *room);
        finishRoom(player, *room);
        player.tapOn(kCameraButton);
        player.wait(1.1);
        EXPECT_TRUE(player.sees(room->certificate)) << room->screen;
    }
    EXPECT_THAT(player.recorder().warnings, IsEmpty());
    player.relaunch();
    for (const Guide* room : allGuides()) EXPECT_EQ(player.stored(room->screen), 1);
}

}  // namespace
}  // namespace tansyvale::tools
