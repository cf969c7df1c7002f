/*
 * Steers one looping sound and one animation by where the tube is. `pickUp` starts the sound at
 * volume 0, `rub` raises it to 1 on the target, and leaving the target or letting go sets it back
 * to 0. The volume is that of all effects, and `putAway` leaves it at 0, so whoever plays next has
 * to raise it.
 */
#include "rooms/common/GlueTube.h"

namespace tansyvale {
namespace {

// Both lie above the snapshot.
constexpr int kPickedZ = 103;
constexpr int kDraggedZ = 104;

}  // namespace

GlueTube::GlueTube(Vec2 position, Scale scale)
    : Sprite("glue_01.png"), glueCap(addSpriteTo(*this, "glue_cap.png", {29, 174})) {
    setPosition(position);
    setScale(scale);
    hide();
    glueCap->hide();
}

void GlueTube::offer(float scaleMin) {
    run(forever(appear(), scaleTo(0.5, 0.5f * scaleMin), scaleTo(0.5, 0.42f * scaleMin)));
    glueCap->run(appear());
}

void GlueTube::pickUp() {
    setZ(kPickedZ);
    setRotation(-15);
    glueCap->hide();
    stopAllActions();
    toolAnimRunning = false;

    audio().stopAllEffects();
    audio().loopEffect("glue.mp3");
    audio().setEffectsVolume(0);
}

bool GlueTube::rub(Vec2 point, const Node* target) {
    setPosition(point);
    setZ(kDraggedZ);
    if (!overlap(this, target)) {
        stopSqueezing();
        return false;
    }
    audio().setEffectsVolume(1);
    // Started once per stay on the target, or each move would add another endless animation.
    if (!toolAnimRunning) run(forever(animate({"glue_01.png", "glue_02.png"}, 0.001)));
    toolAnimRunning = true;
    return true;
}

void GlueTube::release() {
    glueCap->show();
    stopSqueezing();
}

void GlueTube::putAway() {
    audio().setEffectsVolume(0);
    audio().stopAllEffects();
    hideAll({this, glueCap});
}

void GlueTube::stopSqueezing() {
    toolAnimRunning = false;
    stopAllActions();
    setPicture("glue_01.png");
    audio().setEffectsVolume(0);
}

}  // namespace tansyvale
