// The bathroom's layout, and which touch goes to which repair.

#include "rooms/bathroom/BathRoom.h"

namespace tansyvale {
namespace {

// Layers decide what the dimmer covers: furniture, added without a layer, lies under it at 5,
// while the tub's close-up at 10 and the glue at 12 stay bright above it.
constexpr int kDimmerZ = 5;
constexpr int kTubZ = 10;
constexpr int kGlueZ = 12;
constexpr int kHammerZ = 101;

}  // namespace

// The sprites must exist before anything else here runs: CheckUpdate looks at the tray's tiles,
// and damage() reads the positions of the mirror, basin and tub.
BathRoom::BathRoom()
    : Room({.key = "BathRoom", .number = 1, .backButton = {45, 710}, .burstLife = 4}) {
    Wash_Basing_Main = false;
    Ind_WashBase = WashBasinState::broken;
    TaskRunning = false;

    LoadAllItem();
    // One brush serves both the mirror and the tub. That works because `TaskRunning` lets only one
    // of them be under repair at a time.
    eraseBrush = addBrush(*this, stretched(0.2));
    // Polled, because neither the last tile laid nor the basin's close-up calls the room directly;
    // both only leave a state behind for CheckUpdate to find.
    schedule(&BathRoom::CheckUpdate, 0.001);
    schedule(&BathRoom::S_WaterDrop, kDripInterval);
    CrashAlertCall();
}

void BathRoom::LoadAllItem() {
    loadFurniture();
    glue = addChild(std::make_unique<GlueTube>(GetPositionMin({563, 280}), scaleMin / 2), kGlueZ);
    glue->glueCap->setZ(kGlueZ);
    loadCheckDots();
    loadTubCloseUp();
    loadSmallThings();
    taskDimmer = addTransparent("BG_Black_Barth_Room_1-ipad.jpg", GetPosition(kMiddle), stretched(),
                                kDimmerZ);
    // Stays hidden until openTub shows it. TouchOnSprite tests the hammer during any running
    // repair, the mirror's included.
    hammer = addHidden("Hamer_1_1-ipad.png", GetPosition({856, 390}), stretched(), kHammerZ);
}

void BathRoom::loadFurniture() {
    // clang-format off
    backWall    = addSprite("Bathroom_Back_Wall_1_2-ipad.png", GetPosition({512, 403}), stretched());
    floor       = addSprite("Floor_Bath_Room_1_1-ipad.png", GetPosition({512, 153}), stretched());
    rug         = addSprite("Calin_1_5-ipad.png",           GetPosition({450, 130}), stretched());
    bathTub     = addSprite("Bath_Tub_1_17-ipad.png",       GetPosition({225, 460}), stretched());
    cupboard    = addSprite("Cabat_1_2-ipad.png",           GetPosition({525, 555}), scaleAvg);
    washBasin   = addSprite("Wash_Basing_1_2-ipad.png",     GetPosition({795, 340}), stretched());
    mirror      = addSprite("B_Mirror_1_1-ipad.png",        GetPosition({825, 600}), scaleMin);
    // Same place and scale as the mirror, so that zoomMirror can scale the two together and the
    // glue still lies on the crack when it appears.
    pasteMirror = addHidden("Past_Mirror_1_3-ipad.png",     GetPosition({825, 600}), scaleMin);
    commode     = addSprite("Cammod_1_2-ipad.png",          GetPosition({880, 220}), scaleAvg);
    photoFrame  = addSprite("Photo_Frame_1_1-ipad.png",     GetPosition({965, 510}), scaleAvg);
    towelHolder = addSprite("Napkin_1_2-ipad.png",          GetPosition({528, 470}), scaleAvg);
    towel       = addSprite("Napkin_1_3-ipad.png",          GetPosition(kTowelOnFloor), scaleAvg);
    // clang-format on

    towel->run(forever(moveTo(0.5, GetPosition(kTowelOnFloor + Vec2{0, 20})),
                       moveTo(0.5, GetPosition(kTowelOnFloor))));
}

// The dots measure progress. Each drag marks those the brush passes, and a repair is finished once
// all are marked: 7 along the mirror's crack, 12 across the tub's broken tiles. A dot that the
// brush cannot reach would make its repair impossible to finish.
void BathRoom::loadCheckDots() {
    // clang-format off
    mirrorDot = addCheckDots(*this, stretched(0.35), {
        {765, 667}, {767, 616}, {802, 536}, {866, 643}, {864, 586}, {846, 503}, {813, 627}});
    tubDot = addCheckDots(*this, stretched(0.35), {
        {338, 218}, {344, 196}, {386, 182}, {426, 181}, {444, 207}, {499, 213},
        {544, 200}, {575, 179}, {615, 211}, {652, 209}, {679, 191}, {699, 205}});
    // clang-format on
}

void BathRoom::loadTubCloseUp() {
    const Vec2 middle = GetPosition(kMiddle);
    const Scale tubScale = stretched(0.8);
    alertFrame = addHidden("Alert_1_1-ipad.png", middle, stretched(1.3), kTubZ);
    bigTub = addHidden("B_Bath_Tub_1_7-ipad.png", middle, tubScale, kTubZ);
    brokenTiles = addHidden("Bath_Tub_1_15-ipad.png", middle, tubScale, kTubZ);

    // The tray and its tiles wait below the window.
    tileTray = addSprite("Aler-ipad.png", GetPosition({512, -200}), {0.7f * scaleX, scaleY}, kTubZ);
    // Both loops follow the order of kTiles, so one index names a tile's plan, its sprite on the
    // tray and its slot on the tub. Index 0, for instance, waits in column 265 and belongs at
    // (380, 204). dragTile and releaseTile depend on this.
    for (const TilePlan& tile : kTiles) {
        trayTile.push_back(
            addSprite(tile.picture, GetPosition({tile.column, -200}), tubScale, kTubZ));
    }
    for (const TilePlan& tile : kTiles) {
        tileSlot.push_back(addHidden(tile.picture, GetPosition(tile.slot), tubScale, kTubZ));
    }
}

void BathRoom::loadSmallThings() {
    // clang-format off
    tools[0] = addSprite("Tools_1_1-ipad.png",     GetPosition({850, 395}), scaleMin);
    tools[1] = addSprite("Tools_1_2-ipad.png",     GetPosition({771, 470}), scaleMin);
    tools[2] = addSprite("Tools_1_3-ipad.png",     GetPosition({830, 394}), scaleMin);
    soapDish = addSprite("Soap_Disc_1_1-ipad.png", GetPosition({700, 453}), scaleMin);
    soap     = addSprite("Soap_1_1-ipad.png",      GetPosition({700, 460}), scaleMin);
    toy      = addHidden("Toys_1_1-ipad.png",      GetPosition({370, 435}), scaleMin / 2);
    // clang-format on

    soap->run(forever(moveTo(0.3, GetPosition({700, 460})), moveTo(0.3, GetPosition({700, 470}))));
    // The duck swims from the start, unseen until the tub is full.
    toy->run(forever(moveTo(3, GetPosition({105, 435})), flipX(true),
                     moveTo(3, GetPosition({370, 435})), flipX(false)));
}

// Closing the basin's close-up does not count as a repair by itself: `Ind_WashBase` only says that
// it has closed, and `Wash_Basing_Main` is what counts here.
bool BathRoom::isRepaired() const {
    return mirrorDone && Wash_Basing_Main && bathDone && towelDone;
}

// The towel has no marker: it bobs instead.
Room::DamageReport BathRoom::damage() const {
    return {.crash = {!mirrorDone, mirror->position(), 0.2},
            .poof = {!Wash_Basing_Main, washBasin->position() + GetPosition({-10, 60}), 0.7},
            .snap = {!bathDone, bathTub->position() + GetPosition({-10, -50}), 1.6}};
}

void BathRoom::CrashAlertCall() {
    audio().stopAllEffects();
    // The close-up's back button lay over ours. Any sooner, and a double tap would leave the room.
    backItem->enable();
    Room::CrashAlertCall();
}

// Runs when a touch begins. An open basin close-up swallows it. During a repair only the tools and
// the tub's tiles answer, so a second repair cannot start. Otherwise the first match wins, and the
// state tested beside the mirror, basin and tub keeps each from being opened again.
void BathRoom::TouchOnSprite() {
    if (IS_ALERTOPEN) return;

    if (TaskRunning) {
        if (touched(glue)) {
            pickGlue();
        } else if (touched(hammer)) {
            pickHammer();
        } else if (bathStage == BathStage::closeUpOpen) {
            // Reached only when the touch missed the hammer, so the tiles get their turn once
            // releaseHammer has hidden it.
            pickTile();
        }
    } else if (touched(towel)) {
        pickTowel();
    } else if (touched(mirror) && !mirrorOpened) {
        zoomMirror();
    } else if (touched(washBasin) && Ind_WashBase == WashBasinState::broken) {
        tapBasin();
    } else if (touched(bathTub) && bathStage == BathStage::idle) {
        openTub();
    }
}

// The tool chosen when the touch began gets the moves. A drag may finish its own work by setting
// `activeTool` to none, and the rest of that touch, its end included, then does nothing.
void BathRoom::onTouchMoved(Vec2 point) {
    switch (activeTool) {
        case Tool::towel:
            return dragTowel(point);
        case Tool::glue:
            return dragGlue(point);
        case Tool::hammer:
            return dragHammer(point);
        case Tool::tile:
            return dragTile(point);
        default:
            return;
    }
}

void BathRoom::onTouchEnded() {
    switch (activeTool) {
        case Tool::towel:
            return releaseTowel();
        case Tool::glue:
            return releaseGlue();
        case Tool::hammer:
            return releaseHammer();
        case Tool::tile:
            return releaseTile();
        default:
            return;
    }
}

// Each handler moves its state on at once, to waterRunning or noticed, so that the next tick does
// not start it again. With four of the five tiles laid, nothing happens yet.
void BathRoom::CheckUpdate() {
    if (bathStage == BathStage::closeUpOpen && allHidden(trayTile)) startWater();
    if (Ind_WashBase == WashBasinState::closeUpClosed) noticeBasinClosed();
}

// Copies the room into the texture that the brush then rubs away, baring the live sprites beneath.
// The caller chooses the order of mirror and dimmer: the zoomed mirror comes after the dimmer, but
// for the tub it comes before, to be darkened with the room. The glue and hammer are left out, as
// they move during the repair.
void BathRoom::takeSnapshot(const std::vector<Node*>& mirrorAndDimmer) {
    std::vector<Node*> nodes{backWall, floor,      rug,         bathTub, cupboard, washBasin,
                             commode,  photoFrame, towelHolder, towel,   tools[0], tools[1],
                             tools[2], soapDish,   soap,        toy};
    nodes.insert(nodes.end(), mirrorAndDimmer.begin(), mirrorAndDimmer.end());
    nodes.insert(nodes.end(), {alertFrame, bigTub, brokenTiles, menu});
    snapshotTexture->clearTexture(nodes);
}

}  // namespace tansyvale
