/*
 * Builds the doll's house and turns a tap on it into a visit to a room, the progress popup or the
 * title screen. LoadAllItem fills one Miniature per room, then refresh dresses each by its stored
 * key. Touch is off from the start until the popup, which opens a second later, has been closed;
 * choosing a room or the book switches it off again. Meanwhile the two guitars jump in turn, each
 * scheduling the other.
 */
#include "screens/ChooseBunch.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"

namespace tansyvale {
namespace {

constexpr int kFrameZ = 99;
constexpr int kTrimmingsZ = 100;
constexpr int kBookZ = 500;

/// How long a guitar jumps before the other takes over.
constexpr Seconds kGuitarTurn = 2;

}  // namespace

ChooseBunch::ChooseBunch() {
    noteFirstRun();
    addSprite("BG_Choose_Bunch_1_1-ipad.jpg", GetPosition(kMiddle), stretched());
    addSprite("BG_1_1-ipad.png", GetPosition(kMiddle), stretched(), kTrimmingsZ);
    addSprite("Fram_1_1-ipad.png", GetPosition(kMiddle), stretched(), kFrameZ);
    Menu* homeMenu = addMenu(kTrimmingsZ);
    homeItem = homeMenu->addItem("BT_Home_1_1-ipad.png", GetPosition({95, 715}), scaleMin,
                                 [this] { OnBack(); });
    LoadAllItem();

    // Closing the popup switches touch on.
    TouchEnable(false);
    scheduleOnce(&ChooseBunch::ShowAlert, 1);
    InterfaceJNI::BannerHide();
}

void ChooseBunch::LoadAllItem() {
    addRoom(drawingRoom, {512, 615});
    // TouchOnSprite tests this hidden sprite, not the room's picture, to open the drawing room.
    drawingRoomZone = addHidden("BlackLiving.png", GetPosition({512, 570}), stretched());
    Sprite* overviewLamp = addFurnishing("B_Light_1_1-ipad.png", {512, 685});
    overviewLamp->run(forever(animate({"B_Light_1_1-ipad.png", "B_Light_1_2-ipad.png"}, 0.3)));

    addRoom(bathRoom, {283, 357});

    addRoom(studyRoom, {739, 357});
    guitarPart1 = addFurnishing("Bruch_1_3_1-ipad.png", {770, 350});
    guitarPart2 = addFurnishing("Bruch_1_3_2-ipad.png", {813, 350});
    OnGuitar1();

    addRoom(kitchen, {292, 126});
    // This assignment replaces the whole list, so it must come before addHintArrow, which appends
    // to it. The other way round, the arrow would drop out of the list and refresh could no longer
    // hide it.
    kitchen.signsOfDamage = {addFurnishing("Dust_1_2-ipad.png", {385, 100})};

    addRoom(bedRoom, {732, 126});
    bedRoom.signsOfDamage = {addFurnishing("Crack_all.png", {880, 200}, 0.15f)};

    addHintArrow(drawingRoom, "Help_1.png", {512, 590}, 1);
    addHintArrow(bathRoom, "Help_2.png", {295, 350}, 2);
    addHintArrow(studyRoom, "Help_3.png", {690, 350}, 3);
    addHintArrow(kitchen, "Help_4.png", {295, 100}, 4);
    addHintArrow(bedRoom, "Help_5.png", {690, 100}, 5);
    // Comes last, so that the arrows are already in the lists and a finished room hides its own.
    for (const auto* room : {&drawingRoom, &bathRoom, &studyRoom, &kitchen, &bedRoom}) {
        room->refresh();
    }

    book = addSprite("BT_Book_1_2-ipad.png", GetPosition({900, 650}), 1.1f * scaleMin, kBookZ);
    book->run(forever(rotateTo(1.5, -10), rotateTo(1.5, 10)));
}

Sprite* ChooseBunch::addFurnishing(const char* picture, Vec2 position, float size) {
    return addSprite(picture, GetPosition(position), stretched(size));
}

void ChooseBunch::addRoom(Miniature& room, Vec2 position) {
    room.picture = addFurnishing(room.brokenPicture, position);
}

// The arrow rests, then shrinks and grows back within one second. The rests of 1 to 5 seconds give
// each arrow a different rhythm: the drawing room's repeats every 2 seconds, the bedroom's every
// 6.
void ChooseBunch::addHintArrow(Miniature& room, const char* picture, Vec2 position, Seconds rest) {
    Sprite* arrow = addSprite(picture, GetPosition(position), 0.6f * scaleMin);
    arrow->run(forever(delay(rest), scaleTo(0.5, 0.45f * scaleMin), scaleTo(0.5, 0.6f * scaleMin)));
    room.signsOfDamage.push_back(arrow);
}

// Sets both looks in full, since it must also turn a finished room back into a broken one after a
// reset.
void ChooseBunch::Miniature::refresh() const {
    if (isFinished()) {
        picture->setPicture(finishedPicture);
        hideAll(signsOfDamage);
    } else {
        picture->setPicture(brokenPicture);
        showAll(signsOfDamage);
    }
}

// Each guitar gets two seconds in every four: this one jumps, then OnGuitar2 takes over and later
// calls back here.
void ChooseBunch::OnGuitar1() {
    jumpInPlace(guitarPart1);
    scheduleOnce(&ChooseBunch::OnGuitar2, kGuitarTurn);
}

void ChooseBunch::OnGuitar2() {
    jumpInPlace(guitarPart2);
    scheduleOnce(&ChooseBunch::OnGuitar1, kGuitarTurn);
}

// The jump ends where it began, so the guitar stays in its place over many turns.
void ChooseBunch::jumpInPlace(Sprite* guitar) const {
    guitar->run(jumpTo(kGuitarTurn, guitar->position(), 15 * scaleY, 2));
}

void ChooseBunch::TouchOnSprite() {
    if (touchedBoxOf(book)) {
        TouchEnable(false);
        // Must come before ShowAlert, which plays the opening sound of the popup.
        audio().stopAllEffects();
        ShowAlert();
    }
    enterIfTouched(drawingRoomZone, SceneManager::OnDrawingRoom);
    enterIfTouched(bathRoom.picture, SceneManager::OnBathRoom);
    enterIfTouched(studyRoom.picture, SceneManager::OnStudyRoom);
    enterIfTouched(kitchen.picture, SceneManager::OnKitchen);
    enterIfTouched(bedRoom.picture, SceneManager::OnBadRoom);
}

void ChooseBunch::enterIfTouched(const Sprite* door, void (*open)()) {
    if (!touchedBoxOf(door)) return;
    // Keeps a second tap from opening a room again while the change of screen is under way.
    TouchEnable(false);
    audio().playEffect("this_room_could_use_some_renovation-01.mp3");
    open();
}

void ChooseBunch::OnBack() {
    // Silences the old effects before the click is played, so that the click itself isn't cut off.
    audio().stopAllEffects();
    homeItem->disable();
    audio().playEffect("BtnSound.mp3");
    SceneManager::OnMainMenu();
}

}  // namespace tansyvale
