// The drill, the trowel and the roller. Each rubs a snapshot of the wall away to show its next
// state, and is done when it is let go after passing over all the check dots.

#include <vector>

#include "rooms/bedroom/RingAlert_Bexil.h"
#include "rooms/common/Sounds.h"
#include "rooms/common/Tools.h"

namespace tansyvale {
namespace {

/// Above the snapshot.
constexpr int kInHandZ = 300;

// Each tool tags the dots in its own way, so each has to pass over all of them.
constexpr int kDrilled = 2;
constexpr int kPlastered = 3;
constexpr int kPainted = 4;

std::vector<Node*> joined(std::initializer_list<Sprites> groups) {
    std::vector<Node*> nodes;
    for (const Sprites& group : groups) nodes.insert(nodes.end(), group.begin(), group.end());
    return nodes;
}

}  // namespace

// The drill opens the gaps for the bricks.

void RingAlert_Bexil::takeDrill() {
    take(Tool::drill, drill);
    audio().loopEffect("congo_brake_wall.mp3");
    drill->run(buzz(scaleMin));
    drilledWall->show();
}

void RingAlert_Bexil::dragDrill(Vec2 point) {
    drill->setPosition(point);
    rub(eraseBrush, point + Vec2{-83, 58} * scaleMin, kDrilled);
}

void RingAlert_Bexil::releaseDrill() {
    debugLog("Drill released");
    audio().stopAllEffects();
    drill->stopAllActions();
    const bool drilledOut = allPassed(checkDot, kDrilled);
    debugLog("Wall drilled out: %s", drilledOut ? "yes" : "not yet");
    if (!drilledOut) return;

    finishWith(drill, {"fix_success.mp3"});
    bringBricks();
}

// The trowel spreads plaster over them.

void RingAlert_Bexil::takeTrowel() {
    take(Tool::trowel, trowel);
    showAll(plaster);
}

void RingAlert_Bexil::dragTrowel(Vec2 point) {
    trowel->setPosition(point);
    rub(trowelBrush, point + Vec2{-50, 40} * scaleMin, kPlastered);
}

void RingAlert_Bexil::releaseTrowel() {
    audio().stopAllEffects();
    if (!allPassed(checkDot, kPlastered)) return;

    finishWith(trowel, {"fix_success.mp3"});
    wallStage = WallStage::painting;
    roller->show();
}

// The roller uncovers the finished wall, which has been behind the patch all along.

void RingAlert_Bexil::takeRoller() {
    take(Tool::roller, roller);
    hideAll({brickTray, crackedWall, drilledWall, crackFrame});
    hideAll(laidBrick);
    hideAll(brick);
    hideAll(plaster);
}

void RingAlert_Bexil::dragRoller(Vec2 point) {
    roller->setPosition(point);
    rub(rollerBrush, point + Vec2{0, 60} * scaleMin, kPainted);
}

void RingAlert_Bexil::releaseRoller() {
    audio().stopAllEffects();
    if (!allPassed(checkDot, kPainted)) return;

    finishWith(roller, {"fix_success.mp3.mp3", "superb1.mp3"});
    wallStage = WallStage::done;
    offerWayBack();
}

// What the three do alike.

void RingAlert_Bexil::take(Tool tool, Sprite* sprite) {
    sprite->setZ(kInHandZ);
    activeTool = tool;
    if (!snapshotTexture->snapshotActive()) clearTexture();
}

void RingAlert_Bexil::clearTexture() {
    const Sprites bottom{screenBackground, brickTray};
    const Sprites walls{crackedWall, drilledWall};
    // The roller stacks the bricks beneath the walls, where its plaster covers them all the same.
    snapshotTexture->clearTexture(
        activeTool == Tool::roller
            ? joined({bottom, laidBrick, brick, walls, {crackFrame}, plaster})
            : joined({bottom, walls, laidBrick, brick, plaster, {crackFrame}}));
}

void RingAlert_Bexil::rub(Sprite* brush, Vec2 point, int tag) {
    snapshotTexture->drawTexture(brush, point);
    if (overlap(brush, crackFrame)) markPassed(checkDot, brush, tag);
}

void RingAlert_Bexil::finishWith(Sprite* tool, std::initializer_list<const char*> praise) {
    snapshotTexture->finish();
    ParticalPipe();
    celebrate(praise);
    tool->hide();
}

void RingAlert_Bexil::ParticalPipe() {
    addParticles(GetPosition({778, 279}), "curedParticles.plist");
}

}  // namespace tansyvale
