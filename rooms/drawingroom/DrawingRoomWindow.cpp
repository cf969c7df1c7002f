// The window: a cloth wipes off the dust, and then the glue is rubbed along the cracks.

#include "rooms/common/Sounds.h"
#include "rooms/drawingroom/DrawingRoom.h"

namespace tansyvale {
namespace {

constexpr int kDraggedClothZ = 500;
/// From the finger to the glue's nozzle, in design units.
constexpr Vec2 kNozzle{-2, 38};

}  // namespace

void DrawingRoom::startWindow() {
    playAloud({"SelectTool.mp3"});
    repairRunning = true;
    cloth->show();
}

void DrawingRoom::dragCloth(Vec2 point) {
    cloth->setPosition(point);
    cloth->setZ(kDraggedClothZ);
    if (!overlap(cloth, windowDust)) return;
    if (windowDust->opacity() == 0) return finishWiping();

    // Dust falls only at the first wipe: nothing but the last one clears the flag.
    if (!toolAnimRunning) ParticalSprey1(window->position(), "dustFall.plist");
    toolAnimRunning = true;
    thinOut(windowDust);
}

void DrawingRoom::finishWiping() {
    windowDustClean = true;
    toolAnimRunning = false;
    activeTool = Tool::none;
    glue->show();
    cloth->hide();
}

void DrawingRoom::pickGlue() {
    activeTool = Tool::glue;
    glue->pickUp();
    if (snapshotTexture->snapshotActive()) return;

    snapshotTexture->clearTexture({wall, floor, lamp, lampDust, window, windowDust, pasteWindow,
                                   sofa, sofaSide, centreTable, leftTable, tv, springs[0].sprite,
                                   springs[1].sprite, springs[2].sprite, taskDimmer, menu});
    pasteWindow->show();
}

void DrawingRoom::dragGlue(Vec2 point) {
    if (!glue->rub(point, pasteWindow)) return;
    snapshotTexture->drawTexture(eraseBrush, point + GetPosition(kNozzle));
    markPassed(checkDot, eraseBrush);
}

/// Until the window is whole the glue stays in hand: the next drag moves it, wherever that begins.
void DrawingRoom::releaseGlue() {
    glue->release();
    backItem->enable();
    if (allPassed(checkDot)) return finishWindow();
    // The button refuses to leave now, yet it would swallow every touch on a tube that lies on it.
    if (overlap(glue, backItem)) backItem->disable();
}

void DrawingRoom::finishWindow() {
    activeTool = Tool::none;
    repairRunning = false;
    windowDone = true;

    snapshotTexture->finish();
    glue->putAway();
    pasteWindow->hide();
    window->setPicture("Drawing_Room_Window_1_3-ipad.png");
    ParticalSprey1(window->position(), "curedParticles.plist");
    celebrate({"fix_success.mp3.mp3", "excellent1.mp3"});
    endRepair(2.5);
}

}  // namespace tansyvale
