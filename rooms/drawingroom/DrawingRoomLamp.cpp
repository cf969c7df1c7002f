// The lamp: the room goes dark, a spray can slides in, and the dust fades under its mist.

#include "rooms/common/Sounds.h"
#include "rooms/common/Tools.h"
#include "rooms/drawingroom/DrawingRoom.h"

namespace tansyvale {

void DrawingRoom::startLamp() {
    backItem->disable();
    lampStarted = true;
    repairRunning = true;
    TouchEnable(false);
    scheduleOnce(&DrawingRoom::TestTouchEnable, 0.7);

    audio().playEffect("SelectTool.mp3");
    dimRoom();
    travel(spray, sequence(delay(0.7), moveTo(2, GetPosition({700, 540}))));
    spray->show();
}

void DrawingRoom::TestTouchEnable() {
    TouchEnable(true);
}

void DrawingRoom::dragSpray(Vec2 point) {
    dragTo(spray, point);
    if (!overlap(spray, lampDust)) {
        audio().stopAllEffects();
        stopSpraying(spray);
        toolAnimRunning = false;
        return;
    }
    if (lampDust->opacity() == 0) return finishLamp();

    if (!toolAnimRunning) {
        toolAnimRunning = true;
        audio().setEffectsVolume(1);
        audio().stopAllEffects();
        audio().loopEffect("spray.mp3");
        startSpraying(spray);
        ParticalSprey1(GetPosition({535, 682}), "dustFall.plist");
    }
    thinOut(lampDust);
}

void DrawingRoom::releaseSpray() {
    audio().stopAllEffects();
    // A can that is only tapped as it peeps in slides on, or it would be left out of sight.
    const bool inView = spray->box().right <= winSize.width;
    if (inView || toolAnimRunning) stopSpraying(spray);
    activeTool = Tool::none;
    toolAnimRunning = false;
}

void DrawingRoom::finishLamp() {
    activeTool = Tool::none;
    toolAnimRunning = false;
    repairRunning = false;
    lampDone = true;

    celebrate({"general_success3.mp3", "superb1.mp3"});
    ParticalSprey1(lamp->position(), "curedParticles.plist");
    spray->hide();
    stopSpraying(spray);
    lamp->setPicture("Light_Dust_1_3-ipad.png");
    lamp->run(forever(animate({"Light_Dust_1_3-ipad.png", "Light_Dust_1_4-ipad.png"}, 0.5)));
    taskDimmer->run(fadeOut(1));

    // Touch stays on, so the next repair can begin before the intro.
    backItem->enable();
    introAfter(2.5);
}

}  // namespace tansyvale
