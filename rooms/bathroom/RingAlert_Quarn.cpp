// The close-up's layout, what a touch does at each step, and the way out.

#include "rooms/bathroom/RingAlert_Quarn.h"

#include "rooms/common/Tools.h"

namespace tansyvale {

// The layout comes first because the pulse needs the wrench's sprite. The step is set again here,
// so nothing carries over from a close-up that was opened earlier.
RingAlert_Quarn::RingAlert_Quarn() {
    layOut();
    wrenchIcon->run(pulse(0.8f * scaleMin, scaleMin));
    CheckInd = WashBasinStep::wrenchWaiting;
    addBackButton(GetPosition({45, 710}), [this] { OnBack(); });
    // The drag hides one lump at a time and does not look for the last one. This poll does, ten
    // times a second, and moves the step on once all six are hidden.
    schedule(&RingAlert_Quarn::CheckUpdate, 0.1);
}

void RingAlert_Quarn::layOut() {
    const Vec2 middle = GetPosition(kMiddle);
    // clang-format off
                    addSprite("Tab_BG copy.jpg",  middle,                   stretched());
                    addSprite("Ring.png",         middle,                   scaleMin);
    dirtyTap      = addSprite("Tab.jpg",          middle,                   scaleMin);
                    addSprite("Dust_Inside.png",  middle,                   scaleMin);
    dirtPan       = addSprite("D_D_1.png",        GetPosition({-320, 210}), scaleMin, kPanZ);
    dirtPanFront  = addSprite("D_D_1_1.png",      GetPosition({-320, 210}), scaleMin, kPanFrontZ);
    dirtLump      = {
                    addSprite("D_A_1_1.png",      GetPosition({441, 251}),  scaleMin),
                    addSprite("D_2_1.png",        GetPosition({548, 296}),  scaleMin),
                    addSprite("D_3_1.png",        GetPosition({401, 385}),  scaleMin),
                    addSprite("D_4_1.png",        GetPosition({629, 356}),  scaleMin),
                    addSprite("D_5_1.png",        GetPosition({494, 482}),  scaleMin),
                    addSprite("D_6_1.png",        GetPosition({586, 464}),  scaleMin)};
    // The neck, its dirt and the mounted wrench share one position, so that the same turns and
    // moves keep them aligned.
    tapNeck       = addSprite("Neck.png",         middle,                   scaleMin);
    neckDirt      = addSprite("Dust_Neck.png",    middle,                   scaleMin);
    wrenchIcon    = addSprite("Tool.png",         GetPosition({873, 510}),  scaleMin, kToolZ);
    mountedWrench = addHidden("Tool_1_1.png",     middle,                   scaleMin, kToolZ);
    sprayCan      = addHidden("Spy_1_1-ipad.png", GetPosition({874, 619}),  scaleMin, kToolZ);
    // clang-format on
}

// The current step alone decides what a touch may do, so a touch on the wrong part has no effect.
// A turn sets the next step as it starts, not as it ends, so a quick second tap counts while the
// wrench is still moving.
void RingAlert_Quarn::TouchOnSprite() {
    using enum WashBasinStep;
    switch (CheckInd) {
        case wrenchWaiting:
            if (touched(wrenchIcon)) pickWrenchIcon();
            break;
        // The handle swings with the wrench, so each step has its own target: {694, 196} at 0
        // degrees, {486, 127} at 50, and {299, 238} at 100, when the wrench is back on.
        case wrenchFitted:
            if (tappedHandleAt({694, 196})) turnHalfWay(neckHalfOff);
            break;
        case neckHalfOff:
            if (tappedHandleAt({486, 127})) liftOff();
            break;
        case neckOff:
            pickLump();
            break;
        // Selecting the neck leaves the step as it is; dragNeck moves it on when the finger
        // reaches the tap.
        case dirtGone:
            if (touched(tapNeck)) select(Tool::neck);
            break;
        case neckBack:
            if (touched(mountedWrench)) select(Tool::mountedWrench);
            break;
        case wrenchBack:
            if (tappedHandleAt({299, 238})) turnHalfWay(neckHalfOn);
            break;
        case neckHalfOn:
            if (tappedHandleAt({486, 131})) screwHome();
            break;
        case neckOn:
            if (touched(sprayCan)) pickSpray();
            break;
    }
}

void RingAlert_Quarn::onTouchMoved(Vec2 point) {
    switch (activeTool) {
        case Tool::none:
            return;
        case Tool::wrenchIcon:
            return dragWrenchIcon(point);
        // dragLump dereferences lumpInHand, which pickLump sets whenever it selects this tool.
        case Tool::lump:
            return dragLump(point);
        case Tool::neck:
            return dragNeck(point);
        case Tool::mountedWrench:
            return dragMountedWrench(point);
        case Tool::spray:
            return dragSpray(point);
    }
}

void RingAlert_Quarn::onTouchEnded() {
    // The spray's sound loops, so lifting the finger has to stop it.
    if (activeTool == Tool::spray) releaseSpray();
}

void RingAlert_Quarn::OnBack() {
    CheckInd = WashBasinStep::wrenchWaiting;
    IS_ALERTOPEN = false;
    removeFromParent();
    Ind_WashBase = WashBasinState::closeUpClosed;
    Wash_Basing_Main = true;
    TaskRunning = false;
    audio().playEffect("BtnSound.mp3");
}

}  // namespace tansyvale
