/*
 * Builds the kitchen's scene, routes touches to its repairs and tells when all three are done. The
 * start of a touch picks the spray or the glue, or opens the oven or the fridge; moves and the
 * lift then go to whichever tool `activeTool` names, and the lift clears it. `sprayInHand` and
 * `ovenOpen` outlast the touch, and so keep the other repairs shut until the one begun is
 * finished. The fridge has a close-up of its own, whose result comes back through `Refrig_Main`,
 * polled by a timer.
 */
#include "rooms/kitchen/Kitchen.h"

#include "rooms/kitchen/RingAlert.h"

namespace tansyvale {
namespace {

/// The can is left out of the oven's snapshot, and goes on hopping above it.
constexpr int kWaitingSprayZ = 103;

/// Tells the debug log how far the set-up has come.
void logSetUp(std::initializer_list<const char*> marks) {
    for (const char* mark : marks) debugLog("dfjfdkdfjkfd%s", mark);
}

}  // namespace

Kitchen::Kitchen()
    : Room({.key = "Kitchen",
            .number = 4,
            .anchorX = 512,
            .backButton = {35, 710},
            .menuZ = 11,
            .restoresVolume = true,
            .touchWhenFinished = false}) {
    // Kitchen does not declare this flag itself, so it is reset here: a leftover true would make
    // `isRepaired` and `damage` take the fridge for mended from the start.
    Refrig_Main = false;
    logSetUp({"....", "....1", ".....2", "....3", "...4"});
    LoadAllItem();
    logSetUp({"...5"});
    eraseBrush = addBrush(*this, stretched(0.2f));
    logSetUp({"...6", "...7"});
    CrashAlertCall();
}

void Kitchen::LoadAllItem() {
    const Scale full = stretched();
    // clang-format off
    wall          = addSprite("Wall_1_4-ipad.png",             GetPosition({512, 403}), full);
    floor         = addSprite("Floor_1_2-ipad.png",            GetPosition({512, 153}), full);
    curtainWindow = addSprite("Curtain_Window_1_4-ipad.png",   GetPosition({490, 605}), scaleAvg);
    cabinets      = addSprite("Kitchen_1_4-ipad.png",          GetPosition({720, 250}), full);
    kitchenTools  = addSprite("Kitchen_Tools_1_4-ipad.png",    GetPosition({780, 430}), full);
    dust          = addSprite("Dust_1_1-ipad.png",             GetPosition({735, 350}), full);
    spray         = addSprite("Spy_1_1-ipad.png",              GetPosition({880, 310}), scaleMin,
                              kWaitingSprayZ);
    fridge        = addSprite("Refrigrator_1_4-ipad.png",      GetPosition({112, 438}), full);
    oven          = addSprite("Own_1_1-ipad.png",              GetPosition({315, 352}), full);
    appliance     = addSprite("Electronic_Instr_1_4-ipad.png", GetPosition({315, 485}), full);
    ventilation   = addSprite("Vantilation_1_2-ipad.png",      GetPosition({865, 610}), scaleMin);
    carpet        = addSprite("Carpet_1_2-ipad.png",           GetPosition({400, 120}), scaleAvg);
    // clang-format on

    sprayNozzle = addTransparent("BlackImage.png", GetPosition({836, 305}), 0.5f * scaleAvg);
    ovenZone = addTransparent("OwnBlack.png", GetPosition({310, 286}), full);
    glue = addChild(std::make_unique<GlueTube>(GetPositionMin({630, 135}), 0.5f * scaleMin));
    // Same place and scale as the oven, and `openOven` enlarges both alike, so the glued look
    // stays in line with the cracked one.
    pasteOven = addHidden("PastMask.png", oven->position(), full);
    ovenDot = addCheckDots(
        *this, stretched(0.35f),
        {{216, 273}, {241, 252}, {267, 273}, {325, 279}, {313, 237}, {361, 228}, {377, 255}});
    fridgeZone = addTransparent("BlackImage.png", GetPosition({55, 420}), stretched(1.1f));
    BeforeUse_SpreAnimation();
}

bool Kitchen::isRepaired() const {
    return ovenDone && dustDone && Refrig_Main;
}

// Reads the positions of three sprites, so `LoadAllItem` must have run. The waits differ, which
// staggers the effects.
Room::DamageReport Kitchen::damage() const {
    const Vec2 onOven = oven->position() + GetPosition({0, -30});
    const Vec2 onDust = dust->position() + GetPosition({10, 30});
    const Vec2 onFridge = fridge->position() + GetPosition({20, 20});
    return {.crash = {.broken = !ovenDone, .at = onOven, .wait = 0.2},
            .poof = {.broken = !dustDone, .at = onDust, .wait = 0.7},
            .snap = {.broken = !Refrig_Main, .at = onFridge, .wait = 1.6}};
}

void Kitchen::onTouchBegan(Vec2 point) {
    // Stored before `TouchOnSprite`, whose `touched` tests are given no point of their own.
    touchPoint = point;
    if (IS_ALERTOPEN) return;
    hideIntro();
    TouchOnSprite();
    logTouch(point);
}

void Kitchen::TouchOnSprite() {
    // The order sets the priority: an open oven leaves only the glue to pick. If the can is put
    // down with dust remaining, `sprayInHand` is still true, so a tap on the fridge or the oven
    // does nothing, but the can may be picked again.
    if (ovenOpen) {
        if (touched(glue)) pickGlue();
    } else if (touched(spray)) {
        pickSpray();
    } else if (!sprayInHand && touched(ovenZone)) {
        openOven();
    } else if (!sprayInHand && touched(fridgeZone)) {
        openFridge();
    }
}

void Kitchen::onTouchMoved(Vec2 point) {
    if (activeTool == Tool::spray) moveSpray(point);
    if (activeTool == Tool::glue) moveGlue(point);
}

// `Tool::oven` matches neither test, so lifting the finger that opened the oven only clears the
// tool.
void Kitchen::onTouchEnded() {
    if (activeTool == Tool::spray) releaseSpray();
    if (activeTool == Tool::glue) releaseGlue();
    activeTool = Tool::none;
}

void Kitchen::openFridge() {
    schedule(&Kitchen::CompleteRefregrator, 0.01);
    fridgeZone->hide();
    IS_ALERTOPEN = true;
    AlertIndex = kFridgeCloseUp;
    openCloseUp(RingAlert::create());
}

/// Polls for the close-up's result.
void Kitchen::CompleteRefregrator() {
    if (!Refrig_Main) return;
    // The flag stays true, so without this the next tick would end the repair again.
    unschedule(&Kitchen::CompleteRefregrator);
    backItem->enable();
    endRepair(1);
}

}  // namespace tansyvale
