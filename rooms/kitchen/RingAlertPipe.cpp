// The fridge's second stage: a tap on the burst pipe brings up a panel, where three pieces from the
// tray go into three gaps.

#include "rooms/kitchen/RingAlert.h"

namespace tansyvale {
namespace {

constexpr std::array kFittedPictures{"pipe_1.png", "pipe_2.png", "pipe_3.png"};

}  // namespace

void RingAlert::openPuzzle() {
    phase = Phase::pipe;
    hintArrow->stopAllActions();
    hideAll({hintArrow, lineZone});
    scheduleOnce(&RingAlert::AlertShow, 1);
}

/// The panel pops up, the pipe fades in on it, and the tray brings the pieces.
void RingAlert::AlertShow() {
    puzzlePanel->setOpacity(255);
    puzzlePanel->run(sequence(scaleTo(0.6, stretched()), scaleTo(0.3, stretched(0.85f)),
                              scaleTo(0.6, stretched())));

    const Action fadeInLater = sequence(delay(1.7), fadeIn(0.4));
    pipeBase->run(fadeInLater);
    runOnAll(pipeSlot, fadeInLater);

    tray->setOpacity(255);
    for (Sprite* piece : pipePiece) piece->setOpacity(255);
    raiseTray(pipePiece);
}

void RingAlert::movePipePiece(Vec2 point) {
    if (!dragOnto(pipePiece[held], point, pieceTarget[held])) return;
    pipeSlot[held]->setPicture(kFittedPictures[held]);
    ParticalPipe(pieceTarget[held]->position(), "successSparkle_small.plist");
    audio().playEffect("tool_fly_back.mp3");
}

void RingAlert::finishPipe() {
    phase = Phase::tins;
    audio().playEffect("general_success3.mp3");
    run(sparkleAllOver());
    lowerTray(tin);
    linePicture->setPicture("Wair_2.png");

    const Action hideLater = sequence(delay(1.5), disappear());
    runOnAll({puzzlePanel, pipeBase}, hideLater);
    runOnAll(pipeSlot, hideLater);
    run(sequence(delay(1.5), call([this] { DabiCall(); })));
}

/// Particles that stay for as long as the close-up does.
void RingAlert::ParticalPipe(Vec2 point, const std::string& file) {
    addParticles(point, file);
}

Action RingAlert::sparkleAllOver() {
    return call([this] { ParticalPipe(pipeBase->position(), "successSparkle_fullScreen.plist"); });
}

}  // namespace tansyvale
