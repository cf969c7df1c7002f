// The progress popup: a tick for every finished room, and the only way to start the house afresh.

#include "screens/ChooseBunch.h"

namespace tansyvale {
namespace {

constexpr int kPopupZ = 500;
constexpr Seconds kClosingTime = 0.5;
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
    menu->addItem("BT_Reset_1_1-ipad.png", {370, 110}, 1, [this] { OnReset(); });
    popupChecks.clear();
    addPopupRow(*panel, drawingRoom, "Living_Room.png", 595, 605);
    addPopupRow(*panel, bathRoom, "Bath_Room.png", 485, 505);
    addPopupRow(*panel, studyRoom, "Study_Room.png", 385, 405);
    addPopupRow(*panel, kitchen, "kitchan.png", 285, 305);
    addPopupRow(*panel, bedRoom, "Bed_Room.png", 185, 205);

    panel->run(sequence(scaleTo(0.4, 1.1f * scaleMin), scaleTo(0.3, scaleMin)));
    popupDimmer = dimmer;
    popupPanel = panel;
    popupMenu = menu;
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
    TouchEnable(true);
    if (Sprite* dimmer = popupDimmer.get()) {
        dimmer->hide();
        dimmer->run(sequence(delay(kClosingTime), removeSelf()));
    }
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
