/*
 * Runs the fridge's close-up in phases: the ice is melted with a dryer, then a pipe is pieced
 * together, then tins are put in their places. The constructor lays out the pieces of all phases
 * at once, and `phase` decides which of them answer a touch. A touch picks something by setting
 * `activeTool`, and `held` for a piece out of a row; moves carry it, and the lift checks whether
 * the phase is complete. One tray serves both rows, lowered out of sight with its load and then
 * raised.
 */
#include "rooms/kitchen/RingAlert.h"

#include <algorithm>

#include "rooms/common/Tools.h"

namespace tansyvale {
namespace {

constexpr Vec2 kTrayPlace{512, 95};
/// How far beneath their places the tray and its load wait.
constexpr float kTrayDrop = 400;

}  // namespace

RingAlert::RingAlert() : CloseUp(512) {
    // The puzzle and the tins are added after the fridge, so they are drawn over it.
    addFridge();
    addPuzzle();
    addTins();
    // Out of sight: this loads the melt water, and holds it back for the first two seconds.
    ParticalIce({1'000'000, 1'000'000}, "fridge_iceMelt.plist");
    addBackButton(GetPosition({950, -95}), [this] { OnBack(); });
    backItem->setRotation(270);
}

// Everything starts at z 0, so the order of these lines is the order of drawing.
void RingAlert::addFridge() {
    const Scale full = stretched();
    addSprite("Fridge-iPad.jpg", GetPosition(kMiddle), full);
    addSprite("Fridge_Window_Open.png", GetPosition({740, 335}), full);
    // The list is filled in two goes because the line and its arrow must be drawn over this block
    // but beneath the other two.
    iceBlock = {addSprite("i_1_1.png", GetPosition({340, 488}), full)};
    linePicture = addSprite("Wair_1.png", GetPosition({298, 420}), full);
    lineZone = addTransparent("Wair_1.png", linePicture->position(), full);
    hintArrow = addHidden("Arrow_1_2-ipad.png", GetPosition({420, 440}), scaleMin);
    iceBlock.push_back(addSprite("i_2_1.png", GetPosition({343, 289}), full));
    iceBlock.push_back(addSprite("i_4_1.png", GetPosition({360, 115}), full));
    addSprite("Bridge_Patetion.png", GetPosition({340, 360}), full);
    // Created ahead of the list, so that it is drawn beneath `i_2.png` although it comes second in
    // `iceCompanion`.
    Sprite* lowerIcicles = addSprite("i_3_1.png", GetPosition({339, 368}), full);
    iceCompanion = {addSprite("i_2.png", GetPosition({330, 600}), full), lowerIcicles};
    sideIce = addSprite("i_111.png", GetPosition({53, 340}), full);
    dryerIcon = addSprite("dryer_icon.png", GetPosition({745, 350}), scaleMin);
    dryer = addHidden("Dryer11.png", GetPosition({715, 350}), scaleMin);
    meltZone = {addTransparent("BlackPatti.png", GetPosition({335, 515}), full),
                addTransparent("BlackPatti.png", GetPosition({335, 335}), full),
                addTransparent("BlackPatti.png", GetPosition({335, 135}), full),
                addTransparent("BlackPatti copy.png", GetPosition({57, 350}), full)};
    dryerNozzle = addTransparent("hide_dot_large.png", GetPosition({57, 350}), 0.4f * scaleMin);

    hintArrow->setRotation(90);
    dryerIcon->setFlippedX(true);
}

void RingAlert::addPuzzle() {
    const Vec2 middle = GetPositionMin({512, 420});
    const Scale flat{scaleX, 0.5f * scaleY};
    // At scale 0 the panel has no extent until something enlarges it.
    puzzlePanel = addTransparent("A_BG.png", middle, 0);
    pipeBase = addTransparent("pipe.png", middle, stretched());
    pipeSlot = {addTransparent("pipe_1_1.png", middle, stretched()),
                addTransparent("pipe_2_1.png", middle, stretched()),
                addTransparent("pipe_3_1.png", middle, stretched())};
    pieceTarget = {addTransparent("hide_dot_large.png", GetPositionMin({333, 495}), flat),
                   addTransparent("hide_dot_large.png", GetPositionMin({653, 415}), flat),
                   addTransparent("hide_dot_large.png", GetPositionMin({381, 326}), flat)};
    tray = addTransparent("A_F.png", GetPositionMin(kTrayPlace), stretched());
    pipePiece = {addTransparent("F_P_1.png", GetPositionMin({290, 98}), scaleMin),
                 addTransparent("F_P_2.png", GetPositionMin({485, 98}), scaleMin),
                 addTransparent("F_P_3.png", GetPositionMin({720, 98}), scaleMin)};
    // The pieces were given their resting places above and are lowered from there. The tins are
    // not lowered here: they need a `lowerTray` of their own before `raiseTray`, or they would end
    // up too high.
    lowerTray(pipePiece);
}

void RingAlert::addTins() {
    tinSlot = {addHidden("Tin_Fridge_1.png", GetPosition({255, 455}), scaleMin),
               addHidden("Tin_Fridge_2.png", GetPosition({455, 457}), scaleMin),
               addHidden("Tin_Fridge_3.png", GetPosition({255, 230}), scaleMin),
               addHidden("Tin_Fridge_4.png", GetPosition({455, 230}), scaleMin)};
    tin = {addHidden("T_1.png", GetPositionMin({300, 95}), scaleMin),
           addHidden("T_2.png", GetPositionMin({445, 95}), scaleMin),
           addHidden("T_3.png", GetPositionMin({590, 95}), scaleMin),
           addHidden("T_4.png", GetPositionMin({735, 95}), scaleMin)};
}

void RingAlert::TouchOnSprite() {
    if (touched(dryerIcon)) {
        dryerIcon->hide();
        dryer->show();
    }
    // Tested after the icon's swap, so the touch that brings out the dryer can also pick it, if it
    // lies on both.
    if (activeTool != Tool::dryer && touched(dryer)) pickDryer();
    if (phase == Phase::iceMelted && touched(lineZone)) openPuzzle();
    if (phase == Phase::pipe) pickFrom(pipePiece, Tool::pipePiece);
    if (phase == Phase::tins) pickFrom(tin, Tool::tin);
}

/// Out of a heap, the last one is picked.
void RingAlert::pickFrom(const Sprites& pieces, Tool kind) {
    // There is no break: a touch on pieces 0 and 2 sets `held` to 0 and then to 2. A touch that
    // misses them all leaves `activeTool` and `held` as they were.
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (!touched(pieces[index])) continue;
        activeTool = kind;
        held = index;
    }
}

void RingAlert::onTouchMoved(Vec2 point) {
    if (activeTool == Tool::dryer) moveDryer(point);
    if (activeTool == Tool::pipePiece) movePipePiece(point);
    if (activeTool == Tool::tin) moveTin(point);
}

void RingAlert::onTouchEnded() {
    if (activeTool == Tool::dryer) releaseDryer();
    // A fitted pipe piece is hidden, whereas a filled tin slot is shown, hence the opposite tests.
    // The phase is what counts here, not the tool, so `finishPipe` has to leave `Phase::pipe`, or
    // the next lift would call it again.
    if (phase == Phase::pipe && allHidden(pipePiece)) finishPipe();
    if (phase == Phase::tins && std::ranges::all_of(tinSlot, &Node::isVisible)) finishTins();
    activeTool = Tool::none;
}

/// Puts a piece under the finger. When it meets its target, hides it and says so.
bool RingAlert::dragOnto(Sprite* piece, Vec2 point, const Node* target) {
    dragTo(piece, point);
    piece->setZ(kDraggedZ);
    // The tool stays in hand until the lift, so moves still arrive after a fit. Without the
    // visibility test, the hidden piece would report its fit again.
    if (!piece->isVisible() || !overlap(piece, target)) return false;
    piece->hide();
    return true;
}

/// Puts the tray and its next load beneath the window at once, even if it is still rising.
void RingAlert::lowerTray(const Sprites& load) {
    const Vec2 drop = GetPosition({0, kTrayDrop});
    // A rise still under way would carry the tray off from the position set next.
    endTravel(tray);
    tray->setPosition(GetPositionMin(kTrayPlace) - drop);
    // Relative to where each piece is now, so it must be at its resting place: at scale 1, y 98
    // becomes -302, and a second call would lower it by another 400.
    for (Sprite* piece : load) piece->setPosition(piece->position() - drop);
}

/// After a while they rise into the window, overshoot a little and settle.
void RingAlert::raiseTray(const Sprites& load) {
    Sprites slideGroup = load;
    slideGroup.push_back(tray);
    for (Sprite* member : slideGroup) {
        // Fixed now, before the delay, so `lowerTray` must come first. At scale 1 a piece at -302
        // gets the place 98: it sets off after 2.2 seconds, reaches 98 at 2.8 and 118 at 3.0, and
        // is back at 98 at 3.5.
        const Vec2 place = member->position() + GetPosition({0, kTrayDrop});
        travel(member, sequence(delay(2.2), moveTo(0.6, place),
                                moveTo(0.2, place + GetPosition({0, 20})), moveTo(0.5, place)));
    }
}

}  // namespace tansyvale
