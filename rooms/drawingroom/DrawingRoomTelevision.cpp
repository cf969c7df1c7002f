// The television: in a close-up, three wires are joined, and then the remote brings the picture.

#include "rooms/common/Sounds.h"
#include "rooms/drawingroom/DrawingRoom.h"

namespace tansyvale {
namespace {

constexpr int kCloseUpZ = 101;
/// How long the child may admire each stage's result.
constexpr Seconds kStagePause = 3;

}  // namespace

// Opens the close-up. `finishTv` turns the back button on again and clears `repairRunning`; the
// two pauses in between are timed through `scheduleTask`.
void DrawingRoom::startTv() {
    backItem->disable();
    wirePanelOpen = true;
    tvStarted = true;
    repairRunning = true;
    playAloud({"SelectTool.mp3"});
    dimRoom();

    const auto add = [this](const char* picture, Vec2 point, Scale scale) {
        return addSprite(picture, GetPosition(point), scale, kCloseUpZ);
    };
    const Scale wide(1.25f * scaleX, scaleY);
    // clang-format off
    alertFrame       = add("Alert_1_1-ipad.png",      { 512, 384}, stretched(1.25f));
    bigTv            = add("Big_Tv_2_1-ipad.png",     { 400, 384}, scaleX);
    remote           = add("remote.png",              {1200, 200}, scaleMin);
    redWire.sprite   = add("Red_Wire_3_1-ipad.png",   { 512, 360}, wide);
    greenWire.sprite = add("Green_Wire_2_1-ipad.png", { 512, 375}, wide);
    blueWire.sprite  = add("Blue_Wire_1_1-ipad.png",  { 512, 340}, wide);
    // clang-format on
    hideAll({bigTv, remote});
    // The flicker loops from now on although the screen is still hidden, and `pressRemote` has to
    // stop it.
    bigTv->run(forever(animate({"Big_Tv_2_2-ipad.png", "Big_Tv_2_3-ipad.png", "Big_Tv_2_4-ipad.png",
                                "Big_Tv_2_5-ipad.png"},
                               0.2)));
}

// A wire counts only while the panel is open and the wire is still loose, so none is offered
// twice. Where zones overlap, green wins over red, and red over blue.
DrawingRoom::Wire* DrawingRoom::touchedLooseWire() {
    if (!wirePanelOpen) return nullptr;
    for (Wire* wire : {&greenWire, &redWire, &blueWire}) {
        if (!wire->done && touchedBoxOf(wire->zone)) return wire;
    }
    return nullptr;
}

void DrawingRoom::connect(Wire& wire) {
    playAloud({"Taskcompleted.mp3"});
    ParticalSprey1(wire.zone->position(), "smallSuccessParticles.plist");
    wire.done = true;
    wire.sprite->setPicture(wire.connectedPicture);
    // The wires may be joined in any order: `done` is set above, so only the last of the three
    // gets past this line.
    if (!redWire.done || !greenWire.done || !blueWire.done) return;

    tvStage = TvStage::wiresConnected;
    ParticalSprey1(GetPosition(kMiddle), "wire_done.plist");
    scheduleOnce(&DrawingRoom::scheduleTask, kStagePause);
}

// One timer callback serves both pauses, and `tvStage` tells which of them has ended.
// `offerRemote` leaves the stage alone, so one call cannot run on into `finishTv`: that takes a
// press of the remote and another timer.
void DrawingRoom::scheduleTask() {
    if (tvStage == TvStage::wiresConnected) offerRemote();
    if (tvStage == TvStage::remotePressed) finishTv();
}

void DrawingRoom::offerRemote() {
    audio().setEffectsVolume(1);
    audio().loopEffect("tv_radio_noise.mp3");
    hideAll({redWire.sprite, greenWire.sprite, blueWire.sprite});
    showAll({bigTv, remote, remoteZone});
    // `startTv` placed it at x 1200; it glides to x 600 in two seconds.
    remote->run(moveTo(2, GetPosition({600, 200})));
}

void DrawingRoom::pressRemote() {
    // A picture loop left running would replace the still picture at its next frame, so the
    // actions are stopped first.
    bigTv->stopAllActions();
    tv->stopAllActions();
    remote->setPicture("remotePressed.png");
    bigTv->setPicture("Big_Tv_2_7-ipad.png");
    tv->setPicture("Tv_1_5-ipad.png");
    tvStage = TvStage::remotePressed;

    celebrate({"fantastic1.mp3", "general_success3.mp3"});
    ParticalSprey1(GetPosition(kMiddle), "successSparkle_fullScreen.plist");
    // Pressing again cheers again, but does not put off the end.
    scheduleOnce(&DrawingRoom::scheduleTask, kStagePause);
}

void DrawingRoom::finishTv() {
    backItem->enable();
    // `offerRemote` loops the noise without an end, so it is silenced here.
    audio().stopAllEffects();
    hideAll({alertFrame, taskDimmer, bigTv, remote, remoteZone});
    repairRunning = false;
    wirePanelOpen = false;
    tvDone = true;
    endRepair(1);
}

}  // namespace tansyvale
