// The progress popup: a tick for every finished room, and the only way to start the house afresh.

#include "screens/ChooseBunch.h"

namespace tansyvale {
namespace {

constexpr int kPopupZ = 500;
constexpr Seconds kClosingTime = 0.5;
/// Reset wipes out every finished room, so it acts only when held this long: a child who taps and
/// taps never gets there.
constexpr Seconds kHoldToReset = 2;
/// A let-go Reset empties this much faster than it filled.
constexpr float kDraining = 6;
constexpr Vec2 kResetPlace{370, 110};
/// From Reset to the middle of the hand that shows how to hold it, whose fingertip is on Reset.
constexpr Vec2 kHintOffset{85, 76};
/// The hand shrinks away this fast once it no longer applies.
constexpr Seconds kHintGoing = 0.1;
constexpr const char* kEmptyCircle = "Circle.png";
constexpr const char* kTickedCircle = "Circle_Write.png";

}  // namespace

void ChooseBunch::ShowAlert() {
    audio().playEffect("pop_up_open.mp3");
    Sprite* dimmer = addSprite("FullBlack.png", GetPosition(kMiddle), stretched(), kPopupZ);
    dimmer->setOpacity(180);
    Sprite* panel = addSprite("BG_Day_A_iPad.png", GetPosition(kMiddle), 0, kPopupZ);

    // The rest is placed in the pixels of the panel's picture, and grows with it.
    Menu* menu = panel->addChild(std::make_unique<Menu>());
    menu->addItem("BT_Close.png", {660, 720}, 1, [this] { OnClose(); });
    popupChecks.clear();
    addPopupRow(*panel, drawingRoom, "Living_Room.png", 595, 605);
    addPopupRow(*panel, bathRoom, "Bath_Room.png", 485, 505);
    addPopupRow(*panel, studyRoom, "Study_Room.png", 385, 405);
    addPopupRow(*panel, kitchen, "kitchan.png", 285, 305);
    addPopupRow(*panel, bedRoom, "Bed_Room.png", 185, 205);
    // While Reset is held it fills with colour from left to right, and when full it resets. Let go
    // too soon, it empties, and a hand shows how to hold it, until Reset is pressed again or the
    // popup closes. The popup may have gone by then.
    const Handle<Sprite> fill = addSpriteTo(*panel, "Reset_Filling.png", kResetPlace, 1, 1);
    fill.get()->showLeftPart(0);
    const Handle<Sprite> hint =
        addSpriteTo(*panel, "Reset_Hold.png", kResetPlace + kHintOffset, 0, 1);
    const Handle<Menu> buttons = menu;
    menu->addHeldItem(
        "BT_Reset_1_1-ipad.png", kResetPlace, 1,
        {.length = kHoldToReset,
         .progress = [fill, hint](float held) { fillReset(fill.get(), hint.get(), held); },
         .done = [this, fill] { resetWhenFull(fill.get()); },
         .letGoSooner = [=] { letGoOfReset(fill.get(), hint.get(), buttons.get()); }});

    panel->run(sequence(scaleTo(0.4, 1.1f * scaleMin), scaleTo(0.3, scaleMin)));
    popupDimmer = dimmer;
    popupPanel = panel;
    popupMenu = menu;
    popupHint = hint;
}

void ChooseBunch::addPopupRow(Sprite& panel, const Miniature& room, const char* label, float labelY,
                              float checkY) {
    addSpriteTo(panel, label, {350, labelY});
    const char* circle = room.isFinished() ? kTickedCircle : kEmptyCircle;
    popupChecks.emplace_back(addSpriteTo(panel, circle, {600, checkY}));
}

void ChooseBunch::OnClose() {
    if (Sprite* panel = popupPanel.get()) {
        // The opening may still be running, and would outlast the closing.
        panel->stopAllActions();
        panel->run(sequence(scaleTo(kClosingTime, 0), removeSelf()));
    }
    audio().playEffect("pop_up_close.mp3");
    if (Menu* menu = popupMenu.get()) {
        menu->hide();
        menu->disable();
    }
    putAwayHint(popupHint.get());
    TouchEnable(true);
    if (Sprite* dimmer = popupDimmer.get()) {
        dimmer->hide();
        dimmer->run(sequence(delay(kClosingTime), removeSelf()));
    }
}

void ChooseBunch::fillReset(Sprite* fill, Sprite* hint, float held) {
    // 0 comes as the finger presses Reset, which is then held as the hand shows: the hand goes.
    if (held == 0) putAwayHint(hint);
    if (!fill) return;
    // It may have been emptying, or fading after a reset.
    fill->stopAllActions();
    fill->setOpacity(255);
    fill->showLeftPart(held);
}

void ChooseBunch::resetWhenFull(Sprite* fill) {
    OnReset();
    if (fill) fill->run(sequence(delay(0.3), fadeOut(0.4)));
}

void ChooseBunch::letGoOfReset(Sprite* fill, Sprite* hint, const Menu* buttons) {
    if (!fill) return;
    const float shown = fill->leftPartShown();
    fill->run(tween(shown * kHoldToReset / kDraining,
                    [fill, shown](float done) { fill->showLeftPart(shown * (1 - done)); }));
    // A popup that is closing needs no lesson: its buttons hide as it begins to.
    if (!hint || !buttons || !buttons->isVisible()) return;
    hint->stopAllActions();
    hint->setScale(0);
    hint->run(sequence(scaleTo(0.2, 1.15f), scaleTo(0.1, 1), delay(1.6), scaleTo(0.2, 0)));
}

void ChooseBunch::putAwayHint(Sprite* hint) {
    if (!hint) return;
    // It may be growing, still or shrinking already.
    hint->stopAllActions();
    hint->run(scaleTo(kHintGoing, 0));
}

void ChooseBunch::OnReset() {
    for (const auto* room : {&bedRoom, &drawingRoom, &studyRoom, &bathRoom, &kitchen}) {
        store().setInteger(room->key, 0);
        room->refresh();
    }
    for (const Handle<Sprite>& check : popupChecks) {
        if (Sprite* circle = check.get()) circle->setPicture(kEmptyCircle);
    }
}

}  // namespace tansyvale
