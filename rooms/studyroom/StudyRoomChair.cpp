// The chair: the pliers pull its two springs, then the thread sews patches over its four tears.

#include <vector>

#include "rooms/common/Sounds.h"
#include "rooms/common/Tools.h"
#include "rooms/studyroom/StudyRoom.h"

namespace tansyvale {
namespace {

/// How much larger the chair is in the frame.
constexpr float kZoom = 1.5;

// Both lie above the snapshot.
constexpr int kThreadZ = 103;
constexpr int kDraggedThreadZ = 104;

struct Pull {
    Vec2 pliersAt;
    Vec2 springFliesTo;  ///< from the chair's lower-left corner
};
constexpr std::array<Pull, 2> kPulls{{{{526, 387}, {-100, -100}}, {{575, 365}, {-30, -100}}}};

/// The two phones' windows show the enlarged chair further right than `GetPositionMin` would.
std::vector<Vec2> patchPlaces() {
    if (deviceCheck == 5) return {{480, 382}, {553, 350}, {615, 529}, {552, 474}};
    if (deviceCheck == 4) return {{470, 382}, {543, 350}, {605, 529}, {542, 474}};
    return {{456, 382}, {533, 350}, {595, 529}, {532, 474}};
}

}  // namespace

void StudyRoom::addPatches() {
    for (const Vec2 place : patchPlaces()) {
        const Vec2 at = GetPositionMin(place);
        sewnPatch.push_back(addHidden("Cloth_Pink_1_1-ipad.png", at, kZoom * scaleMin, kOnPieceZ));
        tornPatch.push_back(addHidden("Cloth_Pink_1_2-ipad.png", at, kZoom * scaleMin, kOnPieceZ));
    }
}

void StudyRoom::startChair() {
    openFrame();
    TouchEnable(false);
    chair->setZ(kPieceZ);
    pliers->setZ(kPieceZ);
    thread->setZ(kThreadZ);

    chair->hide();
    chair->setScale(kZoom * scaleMin);
    chair->run(reappearAt(GetPosition(kMiddle)));

    const Vec2 high = GetPosition({717, 275});
    const Vec2 low = GetPosition({717, 265});
    pliers->run(sequence(delay(1.9), moveTo(1.12, high), moveTo(0.35, low), moveTo(0.35, high),
                         moveTo(0.35, low), call([this] { TouchEnable(true); })));
}

void StudyRoom::dragPliers(Vec2 point) {
    pliers->setPosition(point);
    pliersTip->setPosition(point - Vec2{30 * scaleAvg, 0});
    pliersTip->setZ(kOnPieceZ);
    for (std::size_t which = 0; which < spring.size(); ++which) {
        const Vec2 root = chair->toParent()(spring[which]->position());
        if (Rect::from(root, {5 * scaleX, 5 * scaleY}).intersects(pliersTip->box())) {
            pullSpring(which);
            return;
        }
    }
}

void StudyRoom::pullSpring(std::size_t which) {
    springPulled[which] = true;
    TouchEnable(false);
    if (springPulled[0] && springPulled[1]) startSewing();

    pliers->run(snapTwice());
    pliers->setPosition(GetPosition(kPulls[which].pliersAt));
    spring[which]->stopAllActions();
    spring[which]->run(spawn(moveTo(1, GetPosition(kPulls[which].springFliesTo)),
                             rotateBy(0.3, 360), call([this] { TouchEnable(true); })));
    playAloud({"perfect.mp3"});
    // The pliers have to be picked up anew for the other spring.
    activeTool = Tool::none;
}

void StudyRoom::startSewing() {
    taskStage = Stage::last;
    // In a tall window the frame holds the chair higher up than the patches were laid out.
    const Vec2 lift{0, (scaleY - scaleMin) * kMiddle.y};
    for (const Sprites& patches : {tornPatch, sewnPatch}) {
        for (Sprite* patch : patches) patch->setPosition(patch->position() + lift);
    }

    pliers->run(sequence(delay(1.5), disappear()));
    const Action blink = sequence(delay(0.3), disappear(), delay(0.3), appear());
    runOnAll(tornPatch, sequence(delay(1.5), appear(), blink, blink));
    thread->run(sequence(delay(3), appear()));
}

void StudyRoom::pickUpThread() {
    activeTool = Tool::thread;
    thread->setZ(kThreadZ);
    if (snapshotTexture->snapshotActive()) return;

    snapshotTexture->clearTexture({wall, floor, cupboard, carpet, roomWindow, musicInstruments,
                                   armchair, studyTable, lamp, taskDimmer, alertFrame, bulb, chair,
                                   tornPatch[0], tornPatch[1], tornPatch[2], tornPatch[3], menu});
    // The snapshot holds the tears now; the needle is to uncover the patches instead.
    hideAll(tornPatch);
    runOnAll(sewnPatch, sequence(delay(0.5), appear()));
}

void StudyRoom::dragThread(Vec2 point) {
    thread->setPosition(point + GetPosition({-90, 5}));
    thread->setZ(kDraggedThreadZ);
    snapshotTexture->drawTexture(eraseBrush, point + GetPosition({1, -25}));
    markPassed(sewnPatch, thread);
}

void StudyRoom::releaseThread() {
    if (!allPassed(sewnPatch)) return;
    activeTool = Tool::none;
    // A quick hand may be done before the patches have come up.
    for (Sprite* patch : sewnPatch) patch->stopAllActions();
    hideAll(sewnPatch);
    thread->hide();
    snapshotTexture->finish();

    chair->setPicture("Chair_1_1-ipad.png");
    ParticalSprey1(GetPosition(kMiddle), "cleanParticles.plist");
    playAloud({"fix_success.mp3", "fantastic1.mp3"});
    applaud(1, 1.95, &StudyRoom::ChairCompleted);
}

void StudyRoom::ChairCompleted() {
    hideAll({pliersTip, chairZone, spring[0], spring[1]});
    chair->setScale(scaleMin);
    chair->setPosition(GetPositionMin(kChairPlace));
    chair->setZ(0);
    closeFrame(kChairPlace);
    playAloud({"fix_success.mp3"});
    finishRepair(chairDone, 2);
}

}  // namespace tansyvale
