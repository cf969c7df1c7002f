// The drawing room's layout, its damage, and which repair a touch belongs to.

#include "rooms/drawingroom/DrawingRoom.h"

#include "rooms/common/Tools.h"

namespace tansyvale {
namespace {

/// Above the dimmer, so that the lamp and its spray stay bright while the room is dark.
constexpr int kLampZ = 10;
constexpr int kLampMarkerZ = 200;

}  // namespace

// `LoadAllItem` has to come first, because the intro calls `damage`, which reads the positions of
// the sprites it adds.
DrawingRoom::DrawingRoom()
    : Room({.key = "DrawingRoom", .number = 3, .backButton = {35, 710}, .restoresVolume = true}) {
    LoadAllItem();
    CrashAlertCall();
    eraseBrush = addBrush(*this, stretched(0.2f));
}

void DrawingRoom::LoadAllItem() {
    const auto at = [this](float x, float y) { return GetPosition({x, y}); };

    // clang-format off
    // The television shows the remote's zone to make it answer, so that one lies behind the wall.
    remoteZone     = addHidden("RemoteBlack.png", at(590, 260), scaleMin);
    redWire.zone   = addHidden("130*50.png",      at(530, 225), stretched(), 1);
    greenWire.zone = addHidden("Green.png",       at(500, 470), stretched(), 1);
    blueWire.zone  = addHidden("130*50.png",      at(485, 355), stretched(), 1);

    wall        = addSprite("Wall_Drawing_Room_1_1-ipad.png",        at(512, 403), stretched());
    floor       = addSprite("Main_Room_Floor_1_1-ipad.png",          at(512, 153), stretched());
    window      = addSprite("Drawing_Room_Window_1_2-ipad.png",      at(840, 620), stretched());
    windowDust  = addSprite("Window_Dust_1_1-ipad.png",              at(840, 620), stretched());
    pasteWindow = addHidden("Past_Drawing_Room_Window_1_4-ipad.png", at(840, 620), stretched(), 5);

    lamp        = addSprite("Light_Dust_1_2-ipad.png", at( 535, 695), scaleMin, kLampZ);
    lampDust    = addSprite("Light_Dust_1_1-ipad.png", at( 535, 695), scaleMin, kLampZ);
    spray       = addHidden("Spy_1_1-ipad.png",        at(1200, 682), scaleMin, kLampZ);
    sofa        = addSprite("Red_Sofa_1_2-ipad.png",   at( 540, 380), scaleX);
    // Takes the touch for the sofa: `TouchOnSprite` starts that repair from this strip, not from
    // the whole picture.
    sofaZone    = addHidden("330*30.png",              at( 536, 362), scaleX);
    sofaSide    = addSprite("Sofa_Side_1_5-ipad.png",  at( 900, 225), stretched());
    centreTable = addSprite("Table_1_2-ipad.png",      at( 535, 230), stretched());
    leftTable   = addSprite("Table_1_1-ipad.png",      at( 150, 220), stretched());
    tv          = addSprite("Tv_1_1-ipad.png",         at( 130, 490), scaleMin);
    addSprings();

    pliers      = addSprite("pliers_open.png",         at(430, -200), 0.7f * scaleMin);
    pliersTip   = addHidden("RemoteBlack.png",         at(430,  245), 0.7f * scaleMin);
    glue        = addChild(std::make_unique<GlueTube>( at(430,  260), stretched(0.7f)));
    cloth       = addHidden("B_T_Tower_PG_5-ipad.png", at(430,  260), stretched(0.7f));
    taskDimmer  = addTransparent("FullBlack.png",      at(512,  384), stretched());
    // clang-format on
    checkDot = addCheckDots(
        *this, 0.35f * scaleMin,
        {{806, 700}, {855, 672}, {811, 619}, {900, 605}, {900, 545}, {818, 554}, {768, 600}});

    greenWire.zone->setRotation(-40);
    tv->run(forever(animate(
        {"Tv_1_1-ipad.png", "Tv_1_2-ipad.png", "Tv_1_3-ipad.png", "Tv_1_4-ipad.png"}, 0.2)));
    // The tube's constructor hides the cap, and the pulse below does not show it as `offer` would.
    // The tube itself stays hidden for now, though already pulsing.
    glue->glueCap->show();
    glue->run(pulse(0.35f * scaleMin, 0.5f * scaleMin));
    cloth->run(pulse(0.55f * scaleMin, 0.7f * scaleMin));
}

bool DrawingRoom::isRepaired() const {
    return sofaDone && tvDone && lampDone && windowDone;
}

Room::DamageReport DrawingRoom::damage() const {
    // The window has no marker of its own. It borrows the first one that is no longer needed.
    const Sprite* lender = nullptr;
    // Tried in the order sofa, lamp, television. While all three are still broken there is no
    // lender, so the window goes unmarked until one of them is done.
    if (!windowDone) lender = sofaDone ? sofa : lampDone ? lamp : tvDone ? tv : nullptr;

    // With the sofa mended and the window not, the snap marker is lent: it pops at the window
    // although `done` is true, and its sparks start from the window's own position, without the
    // offset. With no lender, `lent` is false for all three, since an owner is never null.
    const auto marker = [&](const Sprite* owner, bool done, Vec2 offset, Seconds wait, int z = 0) {
        const bool lent = owner == lender;
        return Damage{.broken = lent || !done,
                      .at = (lent ? window : owner)->position() + GetPosition(offset),
                      .wait = wait,
                      .z = z,
                      .sparksAt = lent ? std::optional(window->position()) : std::nullopt};
    };
    // The waits set the order in which the markers pop: sofa at 0.2 s, television at 0.7 s, lamp
    // at 1.6 s.
    return {.crash = marker(tv, tvDone, {0, -30}, 0.7),
            .poof = marker(lamp, lampDone, {10, 0}, 1.6, kLampMarkerZ),
            .snap = marker(sofa, sofaDone, {20, 20}, 0.2)};
}

void DrawingRoom::TouchOnSprite() {
    // A repair begins only when no other is running and its own flag is not yet set.
    const auto starts = [this](const Sprite* target, bool started) {
        return !repairRunning && !started && touchedBoxOf(target);
    };

    // Outside the chain below, so a touch that starts the lamp still runs through the other tests.
    if (starts(lampDust, lampStarted)) startLamp();

    // The first match wins, so where sprites lie over each other the order of these tests decides.
    // A loose wire, for one, goes before the remote, and the glue comes last.
    if (touched(spray)) {
        activeTool = Tool::spray;
    } else if (starts(tv, tvStarted)) {
        startTv();
    } else if (Wire* wire = touchedLooseWire()) {
        connect(*wire);
    } else if (touched(remoteZone)) {
        pressRemote();
    } else if (starts(sofaZone, sofaStarted)) {
        startSofa();
    } else if (touched(pliers) && canPickPliers()) {
        activeTool = Tool::pliers;
    } else if (starts(window, windowDustClean)) {
        startWindow();
    } else if (touched(cloth)) {
        activeTool = Tool::cloth;
    } else if (touched(glue)) {
        pickGlue();
    }
}

void DrawingRoom::onTouchMoved(Vec2 point) {
    switch (activeTool) {
        case Tool::spray:
            return dragSpray(point);
        case Tool::pliers:
            return dragPliers(point);
        case Tool::cloth:
            return dragCloth(point);
        case Tool::glue:
            return dragGlue(point);
        case Tool::none:
            return;
    }
}

// The spray and the glue have steps of their own when let go, and `activeTool` is not cleared here
// for them. The pliers and the cloth are simply dropped.
void DrawingRoom::onTouchEnded() {
    if (activeTool == Tool::spray) {
        releaseSpray();
    } else if (activeTool == Tool::glue) {
        releaseGlue();
    } else {
        activeTool = Tool::none;
    }
}

void DrawingRoom::dimRoom() {
    // The room may still be brightening after the lamp.
    taskDimmer->stopAllActions();
    taskDimmer->show();
    // Takes 0.7 s to reach an opacity of 180, far darker than the intro's 50.
    taskDimmer->run(fadeTo(0.7, 180));
}

/// One move's worth of cleaning, however far the finger went.
void DrawingRoom::thinOut(Sprite* dust) {
    // Dust at 255 stands at 200 after 55 moves. When it counts as gone is for the caller to judge.
    dust->setOpacity(dust->opacity() - 1);
    debugLog("%d", dust->opacity());
}

}  // namespace tansyvale
