// The fridge's last stage: four tins go from the tray to their places on the shelves. Then the back
// button jumps in.

#include "rooms/kitchen/RingAlert.h"

namespace tansyvale {
namespace {

constexpr int kArrowZ = 200;
constexpr std::array kPraise{"that_was_easy-02.mp3", "good-01.mp3", "good-01.mp3", "perfect.mp3"};
/// This tin and the next belong on the lower shelf, which the tray overlaps.
constexpr std::size_t kFirstLowerTin = 2;

}  // namespace

/// The tray comes back with the tins.
void RingAlert::DabiCall() {
    showAll(tin);
    raiseTray(tin);
    scheduleOnce(&RingAlert::ArrowForDabi, 3.7);
}

/// The arrow shuttles between the tray and the top shelf until a tin is placed.
void RingAlert::ArrowForDabi() {
    if (allHidden(tin)) return;
    hintArrow->show();
    hintArrow->setZ(kArrowZ);
    hintArrow->run(
        forever(moveTo(0.7, GetPositionMin({450, 95})), moveTo(0.7, GetPosition({255, 435}))));
}

void RingAlert::moveTin(Vec2 point) {
    if (!dragOnto(tin[held], point, tinSlot[held])) return;
    hintArrow->stopAllActions();
    hintArrow->hide();
    if (held >= kFirstLowerTin) {
        // The tray comes in front of that shelf, and the tins still on it come along.
        tray->setZ(kDraggedZ);
        for (Sprite* each : tin) each->setZ(kDraggedZ);
    }
    tinSlot[held]->show();
    ParticalPipe(tinSlot[held]->position(), "successSparkle_small.plist");
    audio().playEffect("item_selection_1.mp3");
    audio().playEffect(kPraise[held]);
}

void RingAlert::finishTins() {
    phase = Phase::finished;
    tray->run(sequence(disappear(), delay(0.4), sparkleAllOver()));
    audio().playEffect("fix_success.mp3");
    audio().playEffect("superb1.mp3");

    backItem->show();
    backItem->enable();
    backItem->run(
        spawn(jumpTo(1, GetPosition({950, 95}), 200, 1), rotateBy(1, 360), call(SoundCallforBack)));
}

void RingAlert::SoundCallforBack() {
    audio().playEffect("puzzlePut.mp3");
}

void RingAlert::OnBack() {
    Refrig_Main = true;
    IS_ALERTOPEN = false;
    audio().playEffect("BtnSound.mp3");
    removeFromParent();
}

}  // namespace tansyvale
