// The towel is dragged from the floor to its rail.

#include "rooms/bathroom/BathRoom.h"
#include "rooms/common/Sounds.h"

namespace tansyvale {

void BathRoom::pickTowel() {
    audio().playEffect("SelectTool.mp3");
    // The endless bobbing would otherwise keep moving the towel away from the finger.
    towel->stopAllActions();
    activeTool = Tool::towel;
    TaskRunning = true;
}

void BathRoom::dragTowel(Vec2 point) {
    towel->setPosition(point);
    // The rail turns translucent as long as the towel is carried; hangTowel and releaseTowel both
    // restore it to 255.
    towelHolder->setOpacity(150);
    if (square(100, GetPosition({573, 482})).contains(point)) hangTowel();
}

void BathRoom::hangTowel() {
    // With no tool active, the end of this touch does not reach releaseTowel, which would move the
    // towel back to the floor.
    activeTool = Tool::none;
    towelHolder->setPicture("Napkin_1_1-ipad.png");
    towelHolder->setOpacity(255);
    towel->hide();
    ParticalSprey1(GetPosition({574, 458}), "curedParticles.plist");
    celebrate({"fix_success.mp3", "superb1.mp3"});

    towelDone = true;
    TaskRunning = false;
    endRepair(0.5);
}

void BathRoom::releaseTowel() {
    TaskRunning = false;
    activeTool = Tool::none;
    towel->setPosition(GetPosition(kTowelOnFloor));
    towelHolder->setOpacity(255);
}

}  // namespace tansyvale
