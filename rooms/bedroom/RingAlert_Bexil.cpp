/*
 * Routes building, touches and timed endings to one of three repairs, chosen by AlertIndex, which
 * therefore has to keep its value while the close-up is open. A timed step goes through playOut,
 * which locks touch until CheckWire has its turn to finish the step. When a repair is complete,
 * offerWayBack brings up the button that reports it and removes the close-up.
 */
#include "rooms/bedroom/RingAlert_Bexil.h"

namespace tansyvale {
namespace {

/// Above the whole wall, beneath the tool in hand.
constexpr int kSnapshotZ = 205;

}  // namespace

RingAlert_Bexil::RingAlert_Bexil() : CloseUp(kMiddle.x) {
    if (AlertIndex == kCupboardCloseUp) buildCupboard();
    if (AlertIndex == kMakeupTableCloseUp) buildTable();
    if (AlertIndex == kWallCrackCloseUp) buildWall();
    addBackButton(GetPosition({35, 710}), [this] { BackMethodDrawing(); });

    eraseBrush = addBrush(*this, stretched(0.3f));
    trowelBrush = addBrush(*this, stretched(), "43*54.png");
    rollerBrush = addBrush(*this, stretched(), "BlackRoller.png");
    snapshotTexture = addChild(std::make_unique<ScratchOff>(), kSnapshotZ);
}

void RingAlert_Bexil::TouchOnSprite() {
    if (AlertIndex == kCupboardCloseUp) tapCupboard();
    if (AlertIndex == kMakeupTableCloseUp) tapTable();
    if (AlertIndex == kWallCrackCloseUp) tapWall();
}

void RingAlert_Bexil::playOut(Seconds duration) {
    TouchEnable(false);
    scheduleOnce(&RingAlert_Bexil::CheckWire, duration);
    scheduleOnce(&RingAlert_Bexil::TestTouchEnable, duration);
}

// The wall has no branch here, so for it playOut would do no more than lock touch for a while.
void RingAlert_Bexil::CheckWire() {
    if (AlertIndex == kCupboardCloseUp) landItem();
    if (AlertIndex == kMakeupTableCloseUp) finishSawing();
}

void RingAlert_Bexil::TestTouchEnable() {
    TouchEnable(true);
}

void RingAlert_Bexil::ParticalAnim() {
    addParticles(GetPosition(kMiddle), "successSparkle_fullScreen.plist");
}

void RingAlert_Bexil::offerWayBack() {
    backItem->enable();
    backItem->show();
}

void RingAlert_Bexil::BackMethodDrawing() {
    audio().playEffect("SelectTool.mp3");
    RingIndex = AlertIndex;
    removeFromParent();
}

}  // namespace tansyvale
