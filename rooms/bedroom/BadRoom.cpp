/*
 * Lays out the bedroom and runs its three repairs, one at a time. A touch on a broken object
 * stores that object's number in AlertIndex and opens the close-up, which hands the number back
 * through RingIndex. A poll every 0.01 seconds picks it up, marks the object as done and ends the
 * repair. The done flags then keep the object from being opened again, and they also decide which
 * damage is reported and whether the room counts as repaired.
 */
#include "rooms/bedroom/BadRoom.h"

#include "app/InterfaceJNI.h"
#include "rooms/bedroom/RingAlert_Bexil.h"

namespace tansyvale {

BadRoom::BadRoom() : Room({.key = "BadRoom", .number = 2, .backButton = {45, 710}}) {
    // The sprites must exist before the rest: damage() reads their positions, and CheckUpdate
    // hides the cracks.
    LoadAllItem();
    schedule(&BadRoom::CheckUpdate, 0.01);
    Update_Ads();
    // The class is final, so this call from the constructor runs the override below.
    CrashAlertCall();
}

void BadRoom::LoadAllItem() {
    addSprite("Wall_Bed_Room_1_1-ipad.png", GetPosition({512, 419}), stretched());
    wallCrack = addSprite("Crack_all.png", GetPosition({900, 565}), 0.7f * scaleAvg);
    addSprite("Bed_Room_Floor_1_1-ipad.png", GetPosition({511, 163}), stretched());
    addSprite("Window_Bed_Room_1_4-ipad.png", GetPosition({690, 640}), scaleAvg);
    addSprite("B_Carpet_1_3-ipad.png", GetPosition({630, 150}), scaleAvg);
    addSprite("Mini_Bed_Table_1_1-ipad.png", GetPosition({940, 430}), scaleAvg);
    addSprite("Bed_1_1-ipad.png", GetPosition({700, 355}), scaleAvg);
    cupboard = addSprite("Cabort_Bed_Room_1_1-ipad.png", GetPosition({370, 490}), scaleAvg);
    addSprite("Comfort_Chair_Bed_Room_1_2-ipad.png", GetPosition({900, 210}), scaleAvg);
    makeupTable = addSprite("Makeup_Table_1_5-ipad.png", GetPosition({135, 320}), scaleAvg);
    tableCrack = addSprite("Creack.png", GetPosition({153, 117}), 0.65f * scaleMin);
}

void BadRoom::Update_Ads() {
    InterfaceJNI::BannerHide();
    textures().removeUnused();
}

bool BadRoom::isRepaired() const {
    return cupboardDone && makeupTableDone && wallCrackDone;
}

// Built afresh from the done flags on each call, so a repaired object is no longer reported as
// broken. The waits stagger the three: the wall at 0.2, the table at 0.7 and the cupboard at 1.6.
Room::DamageReport BadRoom::damage() const {
    const auto beside = [this](const Node* object, Vec2 offset) {
        return object->position() + GetPosition(offset);
    };
    return {
        .crash = {.broken = !makeupTableDone, .at = beside(makeupTable, {0, -30}), .wait = 0.7},
        .poof = {.broken = !cupboardDone, .at = beside(cupboard, {10, 30}), .wait = 1.6},
        .snap = {.broken = !wallCrackDone, .at = beside(wallCrack, {20, 20}), .wait = 0.2},
    };
}

void BadRoom::CrashAlertCall() {
    // Only now: the close-up's back button lies over this one, and a double tap on it must not
    // leave the room as well.
    backItem->enable();
    Room::CrashAlertCall();
}

// One touch opens at most one close-up. Where boxes overlap, the cupboard goes before the table
// and the table before the crack, but an object that is done lets the touch through to the next.
void BadRoom::TouchOnSprite() {
    if (repairRunning) return;

    if (touchedBoxOf(cupboard) && !cupboardDone) {
        beginRepair(kCupboardCloseUp);
    } else if (touchedBoxOf(makeupTable) && !makeupTableDone) {
        beginRepair(kMakeupTableCloseUp);
    } else if (touchedBoxOf(wallCrack) && !wallCrackDone) {
        beginRepair(kWallCrackCloseUp);
    }
}

void BadRoom::beginRepair(int closeUp) {
    audio().playEffect("SelectTool.mp3");
    repairRunning = true;
    // Must be set before create(), because the close-up's constructor reads it to choose what to
    // build.
    AlertIndex = closeUp;
    openCloseUp(RingAlert_Bexil::create());
}

void BadRoom::CheckUpdate() {
    switch (RingIndex) {
        case kCupboardCloseUp:
            cupboardDone = true;
            break;
        case kMakeupTableCloseUp:
            makeupTableDone = true;
            tableCrack->hide();
            break;
        case kWallCrackCloseUp:
            wallCrackDone = true;
            wallCrack->hide();
            break;
        default:
            return;
    }
    // Clearing the number makes each result count once; otherwise the next poll would end the same
    // repair again.
    RingIndex = 0;
    repairRunning = false;
    endRepair(1);
}

}  // namespace tansyvale
