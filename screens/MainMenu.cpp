/*
 * Sets up the title screen and keeps its scenery moving. The constructor adds the landscape, the
 * title, the buttons and the girls, each with its own entrance, and then settles the music. Two
 * timers go on afterwards: one sends a new row of clouds, the other wobbles the two title tools in
 * turn, with toolTurn as the memory between calls.
 */
#include "screens/MainMenu.h"

#include "app/Globals.h"
#include "engine/WaveGrid.h"

namespace tansyvale {
namespace {

/// The title keeps its proportions, and on a wide window stays around this design x.
constexpr float kTitleAnchorX = 330;
constexpr int kTitleZ = 10;

}  // namespace

MainMenu::MainMenu() : Screen(kTitleAnchorX) {
    for (const char* key : {"R1", "R2", "R3", "R4", "R5"}) store().setBool(key, false);
    noteFirstRun();

    addLandscape();
    addTitle();
    addButtons();
    addGirls();

    InterfaceJNI::BannerHide();
    InterfaceJNI::BannerShow_Footer();
    // Needs addButtons to have run, because it sets the pictures of soundItem.
    SoundCheck();
}

void MainMenu::addLandscape() {
    if (deviceCheck == 5) {
        addSprite("i_BG_Splash_1_1-hd.jpg", winSize.centre(), 1);
    } else {
        addSprite("BG_Splash_1_1-ipad.jpg", winSize.centre(), stretched());
    }
    addSprite("BG_House_1_1-ipad.png", GetPosition({512, 450}), stretched(), kGardenZ);
    ComeSky();
    // The slowest cloud drifts for 20 seconds, so a row has gone before the next one sets out at
    // 25.
    schedule(&MainMenu::ComeSky, 25);
    addSprite("Border_1_1-ipad.png", GetPosition({135, 145}), stretched(), kGardenZ);
    addSprite("Border_1_1-ipad.png", GetPosition({918, 155}), stretched(), kGardenZ);
}

void MainMenu::addTitle() {
    const auto add = [this](const char* picture, Vec2 position) {
        return addSprite(picture, GetPositionMin(position), scaleMin, kTitleZ);
    };
    titleTool1 = add("Title_Tools_1_1-ipad.png", {105, 1000});
    titleTool2 = add("Title_Tools_1_2-ipad.png", {485, 1000});
    titleTool1->run(moveTo(2, GetPositionMin({105, 450})));
    titleTool2->run(moveTo(2, GetPositionMin({485, 575})));
    // The interval equals the tools' two-second drop, and also the length of one wobble, so one
    // tool comes to rest as the other's turn begins.
    schedule(&MainMenu::RotateTool, 2);

    add("House_1_1-ipad.png", {275, 535});
    add("Framm_1_1-ipad.png", {300, 425});
    Sprite* titleText1 = add("Text_Title_1_1-ipad.png", {300, -500});
    Sprite* titleText2 = add("Text_Title_1_2-ipad.png", {290, -500});
    titleText1->run(moveTo(1.5, GetPositionMin({300, 400})));
    titleText2->run(moveTo(1, GetPositionMin({290, 460})));
}

void MainMenu::addGirls() {
    addSprite("Girls_1_2-ipad.png", GetPosition({635, 305}), scaleMin, kGardenZ);
    Sprite* girlRight =
        addSprite("Girls_1_1-ipad.png", GetPosition({1200, 305}), scaleMin, kGardenZ);
    girlRight->run(moveTo(0.75, GetPosition({880, 305})));
}

void MainMenu::ComeSky() {
    addCloud("Sky_1_1-ipad.png", {678, 650}, 10);
    addCloud("Sky_1_2-ipad.png", {230, 722}, 15);
    addCloud("Sky_1_1-ipad.png", {-200, 722}, 20);
}

// Each cloud has a holder of its own, which ripples it and is removed with it once it reaches x
// 1200. The times differ so that a row arrives spread out: the cloud from 678 after 10 seconds,
// the one from 230 after 15, the one from -200 after 20.
void MainMenu::addCloud(const char* picture, Vec2 start, Seconds driftTime) {
    WaveGrid* holder = addChild(std::make_unique<WaveGrid>(15, 10));
    holder->run(forever(holder->waves(60, 18, 15)));
    Sprite* cloud = addSpriteTo(*holder, picture, GetPosition(start), scaleMin);
    cloud->run(sequence(moveTo(driftTime, GetPosition({1200, start.y})),
                        call([holder] { holder->removeFromParent(); })));
}

void MainMenu::RotateTool() {
    // An even count, starting with 0, picks the first tool and an odd one the second. A tool ends
    // its wobble at 20 degrees, and so starts its next one from there.
    Sprite* tool = toolTurn % 2 == 0 ? titleTool1 : titleTool2;
    tool->run(sequence(rotateTo(1, -20), rotateTo(1, 20)));
    ++toolTurn;
}

}  // namespace tansyvale
