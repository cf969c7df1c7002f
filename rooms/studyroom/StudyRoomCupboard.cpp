// The cupboard: the rest of the room fades, and the glue is rubbed along the two cracks.

#include "rooms/common/Sounds.h"
#include "rooms/studyroom/StudyRoom.h"

namespace tansyvale {

void StudyRoom::startCupboard(int roomOpacity, int chairOpacity) {
    TaskRunning = true;
    showAll({glueTube, glueTube->glueCap});
    fadeRoom(0.3, roomOpacity, chairOpacity);
}

void StudyRoom::fadeRoom(Seconds duration, int roomOpacity, int chairOpacity) {
    runOnAll({wall, floor, carpet, roomWindow, musicInstruments, armchair, studyTable, spring[0],
              spring[1], lamp},
             fadeTo(duration, roomOpacity));
    chair->run(fadeTo(duration, chairOpacity));
}

void StudyRoom::pickUpGlue() {
    activeTool = Tool::glue;
    glueTube->pickUp();
    if (snapshotTexture->snapshotActive()) return;

    snapshotTexture->clearTexture({wall, floor, cupboard, carpet, roomWindow, musicInstruments,
                                   armchair, studyTable, lamp, chair, menu});
    pasteCupboard->show();
}

void StudyRoom::dragGlue(Vec2 point) {
    // Any drag takes the tube up again, also one that did not begin on it.
    glueTube->glueCap->hide();
    if (!glueTube->rub(point, pasteCupboard)) return;
    snapshotTexture->drawTexture(eraseBrush, point + GetPosition({-2, 38}));
    markPassed(glueDot, eraseBrush);
}

void StudyRoom::releaseGlue() {
    glueTube->release();
    if (allPassed(glueDot)) finishCupboard();
}

void StudyRoom::finishCupboard() {
    snapshotTexture->finish();
    glueTube->putAway();
    hideAll(glueDot);
    hideAll({crackZone[0], crackZone[1], pasteCupboard});

    ParticalSprey1(GetPosition({540, 562}), "successMap.plist");
    celebrate({"general_success3.mp3", "fantastic1.mp3"});
    cupboard->setPicture("Cabort_1_2-ipad.png");
    fadeRoom(0.8, 255, 255);
    finishRepair(cupboardDone, 1.5);
}

}  // namespace tansyvale
