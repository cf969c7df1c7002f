// The mirror zooms, and glue is rubbed along its crack.

#include "rooms/bathroom/BathRoom.h"
#include "rooms/common/Sounds.h"

namespace tansyvale {
namespace {

// Zoomed, both lie above the dimmer and beneath the snapshot.
constexpr int kZoomedMirrorZ = 100;
constexpr int kZoomedPasteZ = 101;
// Below the dimmer again, so that the tub's repair darkens the mended mirror too.
constexpr int kMendedMirrorZ = 1;

/// From the finger to the tube's nozzle.
constexpr Vec2 kNozzle{-11, 40};

}  // namespace

void BathRoom::zoomMirror() {
    audio().playEffect("SelectTool.mp3");
    taskDimmer->run(fadeIn(0.5));
    TaskRunning = true;
    backItem->disable();
    mirrorOpened = true;

    // `mirrorOpened` is never cleared, so the mirror zooms only once. The back button stays off
    // until finishMirror.
    glue->offer(scaleMin);
    mirror->setZ(kZoomedMirrorZ);
    pasteMirror->setZ(kZoomedPasteZ);
    runOnAll({mirror, pasteMirror}, scaleTo(0.6, 1.3f * scaleMin));
}

void BathRoom::pickGlue() {
    audio().playEffect("SelectTool.mp3");
    activeTool = Tool::glue;
    // The order matters: the snapshot is taken while the glue layer is hidden, so rubbing it away
    // bares the glue. Later pick-ups keep the same snapshot; a new one would undo the rubbing.
    if (!snapshotTexture->snapshotActive()) {
        clearTexture();
        pasteMirror->show();
    }
    glue->pickUp();
}

void BathRoom::clearTexture() {
    takeSnapshot({taskDimmer, mirror, pasteMirror});
}

void BathRoom::dragGlue(Vec2 point) {
    if (!glue->rub(point, pasteMirror)) return;
    snapshotTexture->drawTexture(eraseBrush, point + GetPosition(kNozzle));
    // Must follow drawTexture, which puts the brush under the nozzle; the dots are compared with
    // the brush, not the finger.
    markPassed(mirrorDot, eraseBrush);
}

void BathRoom::releaseGlue() {
    glue->release();
    // Checked only when the finger lifts. Dots stay marked between strokes, so the crack may be
    // covered in several.
    if (allPassed(mirrorDot)) finishMirror();
}

void BathRoom::finishMirror() {
    activeTool = Tool::none;
    taskDimmer->setOpacity(0);
    snapshotTexture->finish();
    glue->putAway();
    ParticalSprey1(GetPosition({817, 585}), "curedParticles.plist");
    celebrate({"general_success3.mp3"});

    pasteMirror->hide();
    mirror->setZ(kMendedMirrorZ);
    mirror->setPicture("B_Mirror_1_2-ipad.png");
    mirror->run(sequence(delay(0.6), scaleTo(0.5, scaleMin)));

    TaskRunning = false;
    backItem->enable();
    // Set before endRepair, so that isRepaired() already counts the mirror.
    mirrorDone = true;
    endRepair(0.5);
}

}  // namespace tansyvale
