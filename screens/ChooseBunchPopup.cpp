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
    popupDimmer = addSprite("FullBlack.png", GetPosition(kMiddle), stretched(), kPopupZ);
    popupDimmer->setOpacity(180);
    popupPanel = addSprite("BG_Day_A_iPad.png", GetPosition(kMiddle), 0, kPopupZ);

    // The rest is placed in the pixels of the panel's picture, and grows with it.
    popupMenu = popupPanel->addChild(std::make_unique<Menu>());
    popupMenu->addItem("BT_Close.png", {660, 720}, 1, [this] { OnClose(); });
    popupMenu->addItem("BT_Reset_1_1-ipad.png", {370, 110}, 1, [this] { OnReset(); });
    popupChecks.clear();
    addPopupRow(drawingRoom, "Living_Room.png", 595, 605);
    addPopupRow(bathRoom, "Bath_Room.png", 485, 505);
    addPopupRow(studyRoom, "Study_Room.png", 385, 405);
    addPopupRow(kitchen, "kitchan.png", 285, 305);
    addPopupRow(bedRoom, "Bed_Room.png", 185, 205);

    popupPanel->run(sequence(scaleTo(0.4, 1.1f * scaleMin), scaleTo(0.3, scaleMin)));
}

void ChooseBunch::addPopupRow(const Miniature& room, const char* label, float labelY,
                              float checkY) {
    addSpriteTo(*popupPanel, label, {350, labelY});
    const char* circle = room.isFinished() ? kTickedCircle : kEmptyCircle;
    popupChecks.push_back(addSpriteTo(*popupPanel, circle, {600, checkY}));
}

void ChooseBunch::OnClose() {
    // The opening may still be running, and would outlast the closing.
    popupPanel->stopAllActions();
    popupPanel->run(sequence(scaleTo(kClosingTime, 0), removeSelf()));
    audio().playEffect("pop_up_close.mp3");
    popupMenu->hide();
    popupMenu->disable();
    TouchEnable(true);
    popupDimmer->hide();
    popupDimmer->run(sequence(delay(kClosingTime), removeSelf()));
}

void ChooseBunch::OnReset() {
    for (const auto* room : {&bedRoom, &drawingRoom, &studyRoom, &bathRoom, &kitchen}) {
        store().setInteger(room->key, 0);
        room->refresh();
    }
    for (Sprite* check : popupChecks) check->setPicture(kEmptyCircle);
}

}  // namespace tansyvale
