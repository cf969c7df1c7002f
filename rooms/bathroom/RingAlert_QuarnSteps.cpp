// The repair of the tap, in the order in which it is played.

#include <algorithm>

#include "rooms/bathroom/RingAlert_Quarn.h"
#include "rooms/common/Sounds.h"
#include "rooms/common/Tools.h"

namespace tansyvale {
namespace {

// The angles of the neck and the wrench.
constexpr float kTight = 0;
constexpr float kHalfWay = 50;
constexpr float kLoose = 100;

constexpr Vec2 kPanMouth{210, 350};

/// Sends the parts on a journey together, in place of one that a quick child has cut short.
void send(const Sprites& parts, const Action& journey) {
    for (Sprite* part : parts) {
        endTravel(part);
        travel(part, journey);
    }
}

}  // namespace

/// The tap and the wrench keep their proportions in every window, so their targets do too.
Rect RingAlert_Quarn::squareOnTap(float side, Vec2 point) const {
    return square(side, winSize.centre() + (point - kMiddle) * scaleMin);
}

void RingAlert_Quarn::select(Tool tool) {
    audio().playEffect("SelectTool.mp3");
    activeTool = tool;
}

// The wrench takes the neck off.

void RingAlert_Quarn::pickWrenchIcon() {
    select(Tool::wrenchIcon);
    wrenchIcon->stopAllActions();
}

void RingAlert_Quarn::dragWrenchIcon(Vec2 point) {
    wrenchIcon->setPosition(point);
    if (!squareOnTap(40, {599, 288}).contains(point)) return;

    audio().playEffect("perfect.mp3");
    activeTool = Tool::none;
    CheckInd = WashBasinStep::wrenchFitted;
    wrenchIcon->hide();
    mountedWrench->show();
}

bool RingAlert_Quarn::tappedHandleAt(Vec2 point) const {
    return touched(mountedWrench) && squareOnTap(120, point).contains(touchPoint);
}

void RingAlert_Quarn::turnHalfWay(WashBasinStep next) {
    audio().playEffect("SelectTool.mp3");
    CheckInd = next;
    runOnAll({tapNeck, neckDirt, mountedWrench}, rotateTo(0.5, kHalfWay));
}

void RingAlert_Quarn::liftOff() {
    audio().playEffect("SelectTool.mp3");
    CheckInd = WashBasinStep::neckOff;
    send({tapNeck, neckDirt, mountedWrench},
         sequence(rotateTo(0.5, kLoose), delay(0.4), moveTo(1, GetPosition({-512, 384}))));
    send({dirtPan, dirtPanFront}, sequence(delay(1.7), moveTo(1, GetPosition({180, 210}))));
    run(sequence(delay(2), call([this] { ParticalDust(GetPosition(kMiddle), "mapDust.plist"); })));
}

void RingAlert_Quarn::ParticalDust(Vec2 point, const std::string& file) {
    dustCloud = addParticles(point, file);
    dustCloud->setScale(0.6f * scaleMin);
    if (CheckInd != WashBasinStep::neckOff) dustCloud->hide();  // The dirt has gone already.
}

// The dirt goes into the pan.

void RingAlert_Quarn::pickLump() {
    const auto lump = std::ranges::find_if(dirtLump, [this](Sprite* s) { return touched(s); });
    if (lump == dirtLump.end()) return;
    select(Tool::lump);
    lumpInHand = *lump;
    lumpInHand->setZ(kHeldLumpZ);
}

void RingAlert_Quarn::dragLump(Vec2 point) {
    lumpInHand->setPosition(point);
    if (!square(200, GetPosition(kPanMouth)).contains(point)) return;

    audio().playEffect("whoosh.mp3");
    activeTool = Tool::none;
    lumpInHand->hide();
    ParticleSystem* dust = addParticles(GetPosition(kPanMouth), "dustFall.plist", 4);
    dust->setZ(kLumpDustZ);
    lastParticle = dust;
}

void RingAlert_Quarn::CheckUpdate() {
    if (CheckInd != WashBasinStep::neckOff || !allHidden(dirtLump)) return;

    audio().playEffect("perfect-01.mp3");
    CheckInd = WashBasinStep::dirtGone;
    dirtPan->setPicture("D_D_1_2.png");
    dirtPanFront->hide();
    if (ParticleSystem* dust = lastParticle.get()) dust->hide();
    if (dustCloud) dustCloud->hide();
    send({tapNeck, neckDirt},
         sequence(rotateTo(0.2, kLoose), delay(0.5), moveTo(1, GetPosition({250, 420}))));
    send({dirtPan, dirtPanFront}, sequence(delay(0.5), moveTo(1, GetPosition({-200, 210}))));
}

// The neck and the wrench go back on.

/// Drags the parts, and says whether that has put them back on the tap.
bool RingAlert_Quarn::putBack(const Sprites& parts, Vec2 point) {
    const bool onTap = squareOnTap(80, kMiddle).contains(point);
    for (Sprite* part : parts) {
        dragTo(part, onTap ? GetPosition(kMiddle) : point);
        part->setRotation(kLoose);  // The drag may have ended a turn.
    }
    if (!onTap) return false;

    audio().playEffect("perfect-01.mp3");
    activeTool = Tool::none;
    return true;
}

void RingAlert_Quarn::dragNeck(Vec2 point) {
    if (!putBack({tapNeck, neckDirt}, point)) return;
    CheckInd = WashBasinStep::neckBack;
    send({mountedWrench},
         sequence(rotateTo(0.2, kLoose), delay(0.2), moveTo(1, GetPosition({300, 500})),
                  moveTo(0.4, GetPosition({200, 450}))));
}

void RingAlert_Quarn::dragMountedWrench(Vec2 point) {
    if (putBack({mountedWrench}, point)) CheckInd = WashBasinStep::wrenchBack;
}

void RingAlert_Quarn::screwHome() {
    audio().playEffect("SelectTool.mp3");
    CheckInd = WashBasinStep::neckOn;
    runOnAll({tapNeck, neckDirt}, rotateTo(0.5, kTight));
    mountedWrench->run(
        sequence(rotateTo(0.5, kTight), delay(0.3), moveTo(1, GetPosition({1250, 384}))));
    sprayCan->setOpacity(0);
    sprayCan->show();
    sprayCan->run(sequence(delay(1.5), fadeIn(0)));
}

// The spray cleans the tap.

void RingAlert_Quarn::pickSpray() {
    audio().loopEffect("spray.mp3");
    activeTool = Tool::spray;
    sprayCan->setOpacity(255);  // It may be picked while it still waits to appear.
    sprayCan->run(forever(
        animate({"Spy_1_1-ipad.png", "Spy_1_2-ipad.png", "Spy_1_3-ipad.png", "Spy_1_2-ipad.png",
                 "Spy_1_3-ipad.png", "Spy_1_2-ipad.png", "Spy_1_3-ipad.png"},
                0.1)));
}

void RingAlert_Quarn::dragSpray(Vec2 point) {
    sprayCan->setPosition(point);
    if (!sprayCan->box().intersects(squareOnTap(600, kMiddle))) return;

    const int dirt = neckDirt->opacity() - 1;
    neckDirt->setOpacity(dirt);
    dirtyTap->setOpacity(dirt);
    if (dirt > 140 && dirt < 150) ParticalPipe(GetPosition(kMiddle), "backDustyParticles.plist");
    if (dirt == 0) finishRepair();
}

void RingAlert_Quarn::ParticalPipe(Vec2 point, const std::string& file) {
    addParticles(point, file);
}

void RingAlert_Quarn::releaseSpray() {
    audio().stopAllEffects();
    activeTool = Tool::none;
    stopSpraying(sprayCan);
}

void RingAlert_Quarn::finishRepair() {
    TouchEnable(false);
    activeTool = Tool::none;
    sprayCan->hide();
    ParticalPipe(GetPosition(kMiddle), "curedParticles.plist");
    celebrate({"general_success3.mp3", "excellent1.mp3"});
    backItem->enable();
    backItem->run(sequence(delay(3), appear()));
}

}  // namespace tansyvale
