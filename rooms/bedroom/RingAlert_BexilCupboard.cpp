// The cupboard: eleven things lie on a tray, and each flies to its place when it is tapped.

#include <array>

#include "rooms/bedroom/RingAlert_Bexil.h"
#include "rooms/common/Sounds.h"

namespace tansyvale {
namespace {

// One row ties an item's tray icon to its picture and place in the cupboard. Only x is given for
// the tray, since all icons lie at y 60.
struct Item {
    const char* icon = nullptr;
    float trayX = 0;
    const char* picture = nullptr;
    Vec2 place;
};

// clang-format off
constexpr std::array<Item, 11> kItems{{
    {"I_1.png",   80, "Tool_2.png",  {330, 508}},  // robot
    {"II_2.png", 170, "Tool_1.png",  {380, 555}},  // dress
    {"I_3.png",  270, "Tool_3.png",  {500, 360}},  // teddy
    {"I_4.png",  355, "Tool_4.png",  {373, 350}},  // blankets
    {"I_5.png",  455, "Tool_5.png",  {484, 235}},  // boots
    {"I_6.png",  570, "Tool_6.png",  {640, 250}},  // engine
    {"I_7.png",  650, "Tool_7.png",  {683, 391}},  // umbrella
    {"I_8.png",  740, "Tool_8.png",  {595, 387}},  // handbag
    {"I_9.png",  815, "Tool_9.png",  {690, 515}},  // drum
    {"I_10.png", 890, "Tool_10.png", {365, 250}},  // ball
    {"I_11.png", 960, "Tool_11.png", {570, 505}},  // duck
}};
// clang-format on

/// The boots fly as their icon, which shows the pair, and land as two pictures.
constexpr std::size_t kBoots = 4;
/// The items in the cupboard, from back to front.
constexpr std::array<std::size_t, 11> kStackingOrder{0, 1, 2, 3, 10, 4, 5, 6, 7, 8, 9};

// Used for both the icon's move and the touch lock, so that landItem swaps the pictures just as
// the icon arrives.
constexpr Seconds kFlight = 1;
constexpr int kBootsZ = 1;
constexpr int kFlyingZ = 10;
constexpr int kClosedDoorZ = 20;

}  // namespace

void RingAlert_Bexil::buildCupboard() {
    screenBackground = addSprite("FullBlack.png", GetPosition(kMiddle), stretched());
    screenBackground->setOpacity(200);
    cupboardView = addSprite("Cabod_Open.png", GetPosition(kMiddle), stretched());
    itemTray = addSprite("Aler-ipad.png", GetPosition({512, 62}), stretched());
    for (const Item& item : kItems) {
        itemIcon.push_back(addSprite(item.icon, GetPosition({item.trayX, 60}), scaleMin));
    }

    // Sized first and then filled by index, so placedItem[i] matches kItems[i] although the
    // sprites are created in stacking order. The duck, item 10, is created fifth but still goes to
    // slot 10. The order must name every index once, or a slot would stay null.
    placedItem.resize(kItems.size());
    for (const std::size_t item : kStackingOrder) {
        placedItem[item] =
            addHidden(kItems[item].picture, GetPosition(kItems[item].place), scaleMin);
    }
    placedItem[kBoots]->setZ(kBootsZ);
    placedItemExtra = addHidden("Tool_5_1.png", GetPosition({530, 235}), scaleMin, kBootsZ);
}

void RingAlert_Bexil::tapCupboard() {
    for (std::size_t item = 0; item < itemIcon.size(); ++item) {
        if (touched(itemIcon[item])) return putAway(item);
    }
}

// Touch stays locked during the flight, so only one item is in the air and a single lastPlacedItem
// is enough for landItem. The count goes up at the tap, so it already includes this item when it
// lands.
void RingAlert_Bexil::putAway(std::size_t item) {
    audio().playEffect("SelectTool.mp3");
    ++placedItemCount;
    lastPlacedItem = item;

    Sprite* icon = itemIcon[item];
    icon->setZ(kFlyingZ);
    // The icon takes on the look of the placed picture before it flies, so the swap on landing
    // does not show.
    if (item != kBoots) icon->setPicture(kItems[item].picture);
    icon->run(moveTo(kFlight, placedItem[item]->position()));
    playOut(kFlight);
}

void RingAlert_Bexil::landItem() {
    audio().stopAllEffects();
    audio().playEffect("perfect1.mp3");
    itemIcon[lastPlacedItem]->hide();
    placedItem[lastPlacedItem]->show();
    if (lastPlacedItem == kBoots) placedItemExtra->show();

    // The eleventh landing finds the count at 11 and closes the cupboard.
    if (placedItemCount == kItems.size()) closeCupboard();
}

void RingAlert_Bexil::closeCupboard() {
    offerWayBack();
    itemTray->hide();
    itemTray->setZ(kClosedDoorZ + 1);
    // The open cupboard's own sprite becomes the closed door. At 20 it lies above the boots at 1
    // and the flown icons at 10, so the placed items need not be hidden one by one.
    cupboardView->setZ(kClosedDoorZ);
    cupboardView->setPicture("Cabod_Close.png");
    ParticalAnim();
    celebrate({"fix_success.mp3", "superb1.mp3"});
}

}  // namespace tansyvale
