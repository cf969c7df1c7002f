// The wall is drilled out, filled with two trayfuls of bricks, plastered and painted. Here are its
// layout, the order of those steps, and the bricks.

#include <array>
#include <string>

#include "rooms/bedroom/RingAlert_Bexil.h"
#include "rooms/common/Tools.h"

namespace tansyvale {
namespace {

// One brick's x in the tray and its target on the wall, in design units. An entry's index ties
// together `brick`, `brickTarget` and `laidBrick`, so the three must keep the same order.
struct BrickPlaces {
    float trayX = 0;
    Vec2 target;
};

// clang-format off
constexpr std::array<BrickPlaces, 11> kBricks{{
    {114, {633, 197}}, {281, {761, 184}}, {429, {872, 202}},
    {583, {770, 237}}, {745, {676, 264}}, {900, {866, 266}},

    {123, {814, 308}}, {290, {696, 325}}, {497, {829, 346}},
    {699, {731, 384}}, {883, {878, 384}},
}};
// clang-format on
constexpr int kFirstLoad = 6;

constexpr float kTrayWaitingY = -200;
constexpr float kTrayY = 90;

constexpr int kOnWallZ = 10;
constexpr int kDrillZ = 100;
constexpr int kFrameZ = 200;
constexpr int kOverFrameZ = 201;

// Indices 0 to 5 of eleven. The list must hold at least `kFirstLoad` bricks, or the range runs
// past its end.
Sprites firstLoad(const Sprites& bricks) {
    return {bricks.begin(), bricks.begin() + kFirstLoad};
}

Sprites secondLoad(const Sprites& bricks) {
    return {bricks.begin() + kFirstLoad, bricks.end()};
}

/// The picture of a series, which counts from 1.
std::string numbered(const std::string& series, std::size_t index) {
    return series + std::to_string(index + 1) + ".png";
}

}  // namespace

void RingAlert_Bexil::buildWall() {
    // Every layer of the patch lies here, and carries its own brick or plaster at its own place.
    const Vec2 patch = GetPosition({765, 273});

    screenBackground = addSprite("Bg-iPad_Wall.png", GetPosition(kMiddle), stretched());
    crackFrame = addSprite("Wall_Crack_Frame.png", patch, stretched(), kFrameZ);
    crackedWall = addSprite("1_Wall.png", patch, stretched());
    drilledWall = addHidden("2_Wall.png", patch, stretched());
    drill = addSprite("Brick Perforator.png", GetPosition({868, 614}), scaleMin, kDrillZ);
    // clang-format off
    checkDot = addCheckDots(*this, stretched(0.35f), {
        {696, 369}, {687, 320}, {669, 261}, {643, 188}, {763, 192}, {868, 198},
        {845, 274}, {883, 347}, {836, 383}, {766, 356}, {737, 274}, {802, 250},
    });
    // clang-format on

    brickTray =
        addSprite("Aler-ipad.png", GetPosition({512, kTrayWaitingY}), stretched(), kOverFrameZ);
    for (std::size_t i = 0; i < kBricks.size(); ++i) {
        const Vec2 inTray = GetPosition({kBricks[i].trayX, kTrayWaitingY});
        brick.push_back(addSprite(numbered("Brick_", i), inTray, stretched(), kOverFrameZ));
    }
    // Both loads use the same stretch of tray, with first bricks at x 114 and 123, so only one may
    // show at a time.
    hideAll(secondLoad(brick));
    for (std::size_t i = 0; i < kBricks.size(); ++i) {
        plaster.push_back(addHidden(numbered("Plaster_", i), patch, stretched(), kOverFrameZ));
    }
    for (const BrickPlaces& places : kBricks) {
        brickTarget.push_back(
            addHidden("25*25.png", GetPosition(places.target), stretched(), kOnWallZ));
    }
    for (std::size_t i = 0; i < kBricks.size(); ++i) {
        laidBrick.push_back(addHidden(numbered("Brickes_", i), patch, stretched(), kOnWallZ));
    }
    trowel = addHidden("Trowel.png", GetPosition({530, 75}), stretched(), kOnWallZ);
    roller = addHidden("Tool_Roller.png", GetPosition({490, 75}), stretched(), kOnWallZ);

    // Polled because `dragBrick` only hides the piece it lays and does not touch the stage.
    schedule(&RingAlert_Bexil::CheckUpdate, 0.1);
}

// The boxes of the trowel and the roller count only in their own stage. Among bricks that lie over
// each other the lowest index wins, and `activeBrick` has a meaning only while `activeTool` is
// `brick`.
void RingAlert_Bexil::tapWall() {
    if (touched(drill)) return takeDrill();
    if (touchedBoxOf(trowel) && wallStage == WallStage::plastering) return takeTrowel();
    if (touchedBoxOf(roller) && wallStage == WallStage::painting) return takeRoller();

    for (std::size_t i = 0; i < brick.size(); ++i) {
        if (!touched(brick[i])) continue;
        activeTool = Tool::brick;
        activeBrick = i;
        return;
    }
}

void RingAlert_Bexil::onTouchMoved(Vec2 point) {
    if (activeTool == Tool::brick) dragBrick(point);
    if (activeTool == Tool::drill) dragDrill(point);
    if (activeTool == Tool::trowel) dragTrowel(point);
    if (activeTool == Tool::roller) dragRoller(point);
}

// A brick has no release step: short of its target it stays where the finger left it, ready for
// another try.
void RingAlert_Bexil::onTouchEnded() {
    if (activeTool == Tool::drill) releaseDrill();
    if (activeTool == Tool::trowel) releaseTrowel();
    if (activeTool == Tool::roller) releaseRoller();
    activeTool = Tool::none;
}

void RingAlert_Bexil::bringBricks() {
    // Each piece keeps its own x and only rises, so the bricks hold their places in the tray. The
    // height is scaled by hand: 90 becomes 180 at a `scaleY` of 2.
    const auto slideUp = [this](Sprite* piece) {
        travel(piece, sequence(delay(0.5), moveTo(1, {piece->position().x, kTrayY * scaleY})));
    };
    slideUp(brickTray);
    // The second load travels unseen.
    for (Sprite* loose : brick) slideUp(loose);
}

// The brick is laid as soon as it meets its own target, without waiting for the finger to lift.
// Clearing `activeTool` then makes the rest of the stroke do nothing, where it would otherwise
// drag the hidden brick and lay it again.
void RingAlert_Bexil::dragBrick(Vec2 point) {
    Sprite* held = brick[activeBrick];
    dragTo(held, point);
    if (!overlap(held, brickTarget[activeBrick])) return;

    audio().playEffect("perfect1.mp3");
    laidBrick[activeBrick]->show();
    held->hide();
    activeTool = Tool::none;
}

// A hidden loose brick counts as laid. When the sixth is laid the whole list is hidden, since the
// second load has not shown yet, so the stage has to decide which test applies. In later stages
// neither does, and `takeRoller` can hide the bricks without setting anything off.
void RingAlert_Bexil::CheckUpdate() {
    if (wallStage == WallStage::firstLoad && allHidden(firstLoad(brick))) {
        wallStage = WallStage::secondLoad;
        showAll(secondLoad(brick));
    } else if (wallStage == WallStage::secondLoad && allHidden(brick)) {
        wallStage = WallStage::plastering;
        brickTray->hide();
        trowel->show();
    }
}

}  // namespace tansyvale
