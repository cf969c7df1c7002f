// A tap makes the oven grow, and glue is rubbed along the crack in its door.

#include "rooms/common/Sounds.h"
#include "rooms/kitchen/Kitchen.h"

namespace tansyvale {
namespace {

// Both lie above the room and beneath the snapshot.
constexpr int kOvenZ = 100;
constexpr int kPasteZ = 101;

}  // namespace

void Kitchen::openOven() {
    activeTool = Tool::oven;
    ovenOpen = true;
    ovenZone->hide();
    glue->offer(scaleMin);
    oven->setZ(kOvenZ);
    pasteOven->setZ(kPasteZ);
    runOnAll({oven, pasteOven}, scaleTo(0.6, stretched(1.3f)));
    appliance->run(sequence(delay(0.2), disappear()));
}

void Kitchen::pickGlue() {
    activeTool = Tool::glue;
    glue->pickUp();
    if (snapshotTexture->snapshotActive()) return;

    snapshotTexture->clearTexture({wall, floor, carpet, curtainWindow, appliance, cabinets,
                                   kitchenTools, fridge, oven, ventilation, dust, menu});
    pasteOven->show();
    // There is no leaving now, and the button must not take a touch meant for glue dropped on it.
    backItem->disable();
}

void Kitchen::moveGlue(Vec2 point) {
    if (!glue->rub(point, pasteOven)) return;
    snapshotTexture->drawTexture(eraseBrush, point + GetPosition({-2, 38}));
    markPassed(ovenDot, eraseBrush);
}

void Kitchen::releaseGlue() {
    glue->release();
    if (allPassed(ovenDot)) finishOven();
}

void Kitchen::finishOven() {
    ovenOpen = false;
    ovenDone = true;
    snapshotTexture->finish();
    backItem->enable();
    glue->putAway();
    pasteOven->hide();

    ParticalSprey1(GetPosition({308, 265}), "curedParticles.plist");
    celebrate({"general_success3.mp3", "fantastic1.mp3"});
    oven->setPicture("Own_1_4-ipad.png");
    oven->run(sequence(delay(0.6), scaleTo(0.5, stretched())));
    endRepair(2.5);
}

}  // namespace tansyvale
