// The lamp: a new bulb flies in and bounces until it is dragged into the socket.

#include <algorithm>

#include "rooms/common/Sounds.h"
#include "rooms/studyroom/StudyRoom.h"

namespace tansyvale {

void StudyRoom::parkBulb() {
    // A very wide window would show the place where the bulb waits for its turn.
    const float outOfSight = winSize.width + bulb->box().width() / 2 + 1;
    bulb->setPosition({std::max(bulb->position().x, outOfSight), bulb->position().y});
}

void StudyRoom::startLamp() {
    openFrame();
    lamp->setZ(kPieceZ);
    lamp->hide();
    lamp->run(reappearAt(GetPositionCentred(kMiddle)));

    const Vec2 besideLamp = GetPositionCentred({768, 255});
    bulb->run(
        sequence(delay(2), moveTo(0.7, besideLamp), delay(0.2), jumpTo(600, besideLamp, 10, 1000)));
}

void StudyRoom::pickUpBulb() {
    bulb->stopAllActions();
    activeTool = Tool::bulb;
}

void StudyRoom::dragBulb(Vec2 point) {
    bulb->setPosition(point);
    if (overlap(bulb, socketZone)) seatBulb();
}

void StudyRoom::seatBulb() {
    taskStage = Stage::last;
    bulb->setPosition(GetPositionCentred({550, 570}));
    bulb->setZ(kOnPieceZ);
    playAloud({"fix_success.mp3"});
    ParticalSprey1(socketZone->position(), "smallSuccessParticles.plist");
    audio().playEffect("nice-01.mp3");
    applaud(1.7, 1.95, &StudyRoom::LampCompleted);
}

void StudyRoom::LampCompleted() {
    hideAll({bulb, socketZone, lampZone});
    lamp->setPosition(GetPositionCentred(kLampPlace));
    lamp->show();
    lamp->setPicture("Study_Room_Lamp_1_1-ipad.png");
    lamp->setZ(0);
    closeFrame({220, 475});
    playAloud({"fix_success.mp3", "excellent1.mp3"});
    finishRepair(lampDone, 3.5);
}

}  // namespace tansyvale
