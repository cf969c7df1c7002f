// The dust fades a little with every move of the spray can over it.

#include "rooms/common/Sounds.h"
#include "rooms/common/Tools.h"
#include "rooms/kitchen/Kitchen.h"

namespace tansyvale {
namespace {

constexpr int kDraggedSprayZ = 100;
/// How much opacity one move takes off: the dust lasts for 128 of them.
constexpr int kDustPerMove = 2;
/// Where the dust falls and, later, the cabinets sparkle.
constexpr Vec2 kCabinetFront{782, 345};
/// The can turns round here, so that it sprays towards the middle of the cabinets.
constexpr float kTurningX = 755;

}  // namespace

/// The can hops on its stool until it is first picked.
void Kitchen::BeforeUse_SpreAnimation() {
    spray->run(forever(delay(0.3), moveTo(0.3, GetPosition({880, 380})),
                       moveTo(0.3, GetPosition({880, 310})), scaleTo(0.4, 0.85f * scaleMin),
                       scaleTo(0.4, scaleMin)));
}

void Kitchen::pickSpray() {
    activeTool = Tool::spray;
    sprayInHand = true;
    spray->stopAllActions();

    // The hiss loops from now on, and is heard only while the nozzle is on the dust.
    audio().stopAllEffects();
    audio().setEffectsVolume(1);
    audio().loopEffect("spray.mp3");
    audio().setEffectsVolume(0);
}

void Kitchen::moveSpray(Vec2 point) {
    spray->setPosition(point);
    spray->setZ(kDraggedSprayZ);
    sprayNozzle->setPosition(point + Vec2{25, 50} * scaleAvg);
    if (const float turn = kTurningX * scaleX; point.x != turn) spray->setFlippedX(point.x < turn);

    if (dust->isVisible() && overlap(dust, sprayNozzle)) {
        sprayDust();
    } else {
        toolAnimRunning = false;
        stopSpraying(spray);
        audio().setEffectsVolume(0);
    }
}

void Kitchen::sprayDust() {
    audio().setEffectsVolume(1);
    if (dust->opacity() == 0) {
        dustJustCleared = true;
        stopSpraying(spray);
        hideAll({dust, spray});
        audio().stopAllEffects();
        return;
    }
    if (!toolAnimRunning) {
        toolAnimRunning = true;
        startSpraying(spray);
        ParticalSprey1(GetPosition(kCabinetFront), "dustFall.plist");
    }
    dust->setOpacity(dust->opacity() - kDustPerMove);
}

void Kitchen::releaseSpray() {
    toolAnimRunning = false;
    stopSpraying(spray);
    audio().setEffectsVolume(0);
    audio().stopAllEffects();
    if (dustJustCleared) finishDust();
}

void Kitchen::finishDust() {
    sprayInHand = false;
    dustJustCleared = false;
    dustDone = true;
    ParticalSprey1(GetPosition(kCabinetFront), "cleanParticles.plist");
    celebrate({"general_success3.mp3", "excellent1.mp3"});
    endRepair(2.5);
}

}  // namespace tansyvale
