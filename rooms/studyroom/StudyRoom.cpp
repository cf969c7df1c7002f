// The study room's layout, its touch routing, and the frame that three of its repairs share.

#include "rooms/studyroom/StudyRoom.h"

#include "rooms/common/Sounds.h"

namespace tansyvale {

// Builds the room's sprites, then sends each touch to the repair it belongs to. Three shared
// members steer this: TaskRunning keeps a second repair from starting, taskStage tells how far a
// close-up has come, and activeTool decides which handler gets the moves and the lift. The chair's
// close-up passes through openFrame, applaud, closeFrame and finishRepair in that order, while the
// cupboard is mended in place and needs only finishRepair. The done flags set there feed
// isRepaired and damage.
StudyRoom::StudyRoom()
    : Room({.key = "StudyRoom",
            .number = 5,
            .anchorX = kChairPlace.x,
            .backButton = {35, 710},
            .restoresVolume = true,
            .burstLife = 4}) {
    LoadAllItem();
    schedule(&StudyRoom::Update_Ads, 0.001);
    Update_Ads();
    eraseBrush = addBrush(*this, stretched(0.35));
    CrashAlertCall();
    TaskRunning = false;
}

// The furniture has to come first, because later steps copy the position of the cupboard and the
// picture and position of the instruments.
void StudyRoom::LoadAllItem() {
    addFurniture();
    addCloseUpPieces();
    addPatches();
    addCupboardPieces();
    addGuitars();
    // Three dots lie along each crack. releaseGlue ends the repair only when all six are passed,
    // so both cracks must be rubbed.
    glueDot =
        addCheckDots(*this, stretched(0.35),
                     {{450, 520}, {490, 528}, {482, 480}, {577, 600}, {601, 638}, {624, 602}});

    parkBulb();
    spring[0]->run(forever(rotateTo(0.3, 15), rotateTo(0.3, 0)));
    spring[1]->run(forever(rotateTo(0.3, 14), rotateTo(0.3, 0)));
}

void StudyRoom::addFurniture() {
    wall = addSprite("Wall_Study_Room_1_3-ipad.png", GetPosition({512, 419}), stretched());
    floor = addSprite("Study_Rooms_Floor_1_3-ipad.png", GetPosition({512, 163}), stretched());
    cupboard = addSprite("Cabort_1_1-ipad.png", GetPosition({525, 500}), scaleAvg);
    carpet = addSprite("Calin_Carpet_1_1-ipad.png", GetPosition({660, 160}), scaleAvg);
    roomWindow = addSprite("Study_Room_Window_1_2-ipad.png", GetPosition({850, 630}), scaleAvg);
    musicInstruments =
        addSprite("Music_Instruments_1_1-ipad.png", GetPosition({850, 380}), scaleAvg);
    armchair = addSprite("Comfort_Chair_1_1-ipad.png", GetPosition({875, 160}), scaleAvg);
    studyTable = addSprite("Study_Table_1_2-ipad.png", GetPosition({280, 405}), scaleAvg);
    chair = addSprite("Chair_1_2-ipad.png", GetPositionMin(kChairPlace), scaleMin);
    // The touch zone is separate from the chair, so it can be hidden for good after the repair
    // while the chair itself stays.
    chairZone = addTransparent(chair->picture(), chair->position(), scaleMin);
    // As children of the chair the springs move and grow with it. Their positions are in its
    // coordinates, which dragPliers converts before testing for a hit.
    spring = {addSpriteTo(*chair, "Sipg_1_1-ipad.png", {60, 142}),
              addSpriteTo(*chair, "Sipg_1_2-ipad.png", {100, 120})};
    lamp = addSprite("Lamp_1_2-ipad.png", GetPositionCentred(kLampPlace), scaleMin);
}

void StudyRoom::addCloseUpPieces() {
    taskDimmer = addTransparent("FullBlack.png", GetPosition(kMiddle), stretched());
    alertFrame = addTransparent("Alert_1_1-ipad.png", GetPosition(kMiddle), stretched(1.25));
    lampZone = addTransparent("BlackImage.png", GetPositionCentred({202, 510}), scaleMin);
    bulb = addSprite("Lamp_1_5-ipad.png", GetPositionCentred({1300, 370}), scaleMin, kPieceZ);
    socketZone =
        addTransparent("Lamp_1_3-ipad.png", GetPositionCentred(kSocketPlace), scaleAvg, kPieceZ);
    socketZone->setRotation(70);
    pliers = addSprite("pliers_open.png", GetPosition({717, 1300}), 0.5f * scaleAvg);
    pliersTip = addTransparent("hide_dot_large.png", GetPosition({614, 278}), 0.5f * scaleAvg);
    thread = addHidden("Thred.png", GetPosition({614, 278}), scaleAvg);
}

void StudyRoom::addCupboardPieces() {
    crackZone = {addTransparent("BlackImage.png", GetPosition({572, 619}), 1.7f * scaleAvg),
                 addTransparent("BlackImage.png", GetPosition({469, 502}), 1.7f * scaleAvg)};
    glueTube = addChild(std::make_unique<GlueTube>(GetPositionMin({845, 600}), 0.5f * scaleMin));
    // It must lie exactly on the cracked cupboard, since rubbing the snapshot uncovers it in
    // place.
    pasteCupboard = addHidden("Past_Cabort_1_3-ipad.png", cupboard->position(), scaleAvg);
}

void StudyRoom::addGuitars() {
    musicZone = addTransparent(musicInstruments->picture(), musicInstruments->position(), scaleAvg);
    guitar = {addHidden("Giter_1_1-ipad.png", GetPosition({300, 380}), scaleAvg),
              addHidden("Giter_2_1-ipad.png", GetPosition({500, 384}), scaleAvg),
              addHidden("Giter_3_1-ipad.png", GetPosition({700, 380}), scaleAvg)};
    // The order matters: each guitar has its upper dot and then its lower one, so guitar 1 owns
    // entries 2 and 3, {473, 515} and {536, 360}.
    for (const Vec2 dot :
         {Vec2{272, 541}, {282, 405}, {473, 515}, {536, 360}, {649, 524}, {750, 351}}) {
        guitarDot.push_back(
            addTransparent("hide_dot_large.png", GetPosition(dot), 1.3f * scaleAvg));
    }
    arrowHint = addHidden("Arrow_1_1-ipad.png", GetPosition({285, 447}), 0.6f * scaleAvg);
}

void StudyRoom::Update_Ads() {
    textures().removeUnused();
}

bool StudyRoom::isRepaired() const {
    return cupboardDone && chairDone && musicDone && lampDone;
}

Room::DamageReport StudyRoom::damage() const {
    DamageReport report{
        .crash = {.broken = !cupboardDone, .at = cupboard->position(), .wait = 0.2},
        .poof = {.broken = !chairDone, .at = chair->position(), .wait = 1.6},
        .snap = {.broken = !musicDone, .at = musicInstruments->position(), .wait = 0.7},
    };
    if (lampDone) return report;

    // The lamp has no marker of its own, and borrows one that is no longer needed.
    const auto lend = [this](Damage& marker, Vec2 offset) {
        marker.broken = true;
        marker.at = lamp->position() + GetPosition(offset);
        marker.sparksAt = lamp->position();
        marker.dustDrop = 20;
    };
    // With only the chair mended, poof is marked broken again but now points at the lamp, still
    // with its wait of 1.6. With nothing mended no marker is free, and the lamp goes unreported.
    if (musicDone) {
        lend(report.snap, {20, 140});
    } else if (chairDone) {
        lend(report.poof, {20, 140});
    } else if (cupboardDone) {
        lend(report.crash, {0, 140});
    }
    return report;
}

void StudyRoom::TouchOnSprite() {
    // Each test sees what those before it did, so one tap never starts two repairs.
    const auto starts = [this](const Sprite* zone) { return !TaskRunning && touched(zone); };
    if (starts(lampZone)) startLamp();
    if (taskStage == Stage::first && touched(bulb)) pickUpBulb();
    if (starts(chairZone)) startChair();
    if (taskStage == Stage::first && touched(pliers)) activeTool = Tool::pliers;
    if (taskStage == Stage::last && touched(thread)) pickUpThread();
    if (starts(crackZone[0])) startCupboard(100, 100);
    if (starts(crackZone[1])) startCupboard(130, 200);
    // No stage is tested here, because startCupboard leaves taskStage alone.
    if (touched(glueTube)) pickUpGlue();
    if (starts(musicZone)) startMusic();
}

void StudyRoom::onTouchMoved(Vec2 point) {
    if (activeTool == Tool::bulb && taskStage == Stage::first) dragBulb(point);
    if (activeTool == Tool::pliers) dragPliers(point);
    if (activeTool == Tool::thread) dragThread(point);
    if (activeTool == Tool::guitars) strum(point);
    if (activeTool == Tool::glue) dragGlue(point);
}

// Lifting the finger ends the thread's or the glue's work only if every spot has been passed, so
// the rubbing may take several strokes.
void StudyRoom::onTouchEnded() {
    if (activeTool == Tool::thread) releaseThread();
    if (activeTool == Tool::glue) releaseGlue();
    if (activeTool == Tool::guitars && taskStage == Stage::first) releaseGuitars();
}

void StudyRoom::openFrame() {
    TaskRunning = true;
    taskStage = Stage::first;
    backItem->disable();
    for (Sprite* sprite : {taskDimmer, alertFrame}) {
        sprite->show();
        // This lifts the frame over the room's sprites, so a repair has to raise its own pieces
        // higher still, as startChair does with kPieceZ.
        sprite->setZ(kFrameZ);
    }
    // Both keep their opacity, so only a visit's first close-up is seen to fade in.
    taskDimmer->run(fadeTo(0.6, 180));
    alertFrame->run(sequence(delay(0.7), fadeTo(0.7, 255)));
}

// The wait outlasts the frame's fade, which ends after 1.4 seconds. The piece travels unseen and
// appears at 1.9, just when startChair sends the pliers down.
Action StudyRoom::reappearAt(Vec2 position) {
    return sequence(delay(1.5), moveTo(0.4, position), appear());
}

// The two times add up: the chair's 1 and 1.95 bring the fireworks after 1 second and
// ChairCompleted after 2.95. TaskRunning is still set meanwhile, so no other repair can start.
void StudyRoom::applaud(Seconds wait, Seconds applause, void (StudyRoom::*completed)()) {
    const auto fireworks = [this] {
        ParticalSprey1(GetPosition(kMiddle), "successMap.plist");
        CompletedSound();
    };
    run(sequence(delay(wait), call(fireworks), delay(applause),
                 call([this, completed] { (this->*completed)(); })));
}

void StudyRoom::CompletedSound() {
    playAloud({"general_success3.mp3"});
}

// TaskRunning stays set here; finishRepair has to follow before another repair can start.
void StudyRoom::closeFrame(Vec2 sparkle) {
    taskStage = Stage::idle;
    backItem->enable();
    hideAll({taskDimmer, alertFrame});
    ParticalSprey1(GetPosition(sparkle), "selectionSparkle.plist");
}

void StudyRoom::finishRepair(bool& done, Seconds introWait) {
    // The flag is one of the four that isRepaired and damage read, so it is set before endRepair
    // runs.
    done = true;
    TaskRunning = false;
    activeTool = Tool::none;
    endRepair(introWait);
}

}  // namespace tansyvale
