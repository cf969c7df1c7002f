/*
 * Starts, ends and builds the movements of tools and loose pieces. A journey runs under a tag of
 * its own, so `dragTo` can end it and leave the piece's other actions running.
 */
#include "rooms/common/Tools.h"

#include <utility>

namespace tansyvale {
namespace {

constexpr int kTravel = 1;

}  // namespace

void travel(Node* piece, Action journey) {
    piece->run(std::move(journey), kTravel);
}

void endTravel(Node* piece) {
    piece->stopActions(kTravel);
}

void dragTo(Node* piece, Vec2 point) {
    // Otherwise the journey would pull the piece off the finger again.
    endTravel(piece);
    piece->setPosition(point);
}

Action pulse(Scale first, Scale second, Seconds each) {
    return forever(scaleTo(each, first), scaleTo(each, second));
}

Action buzz(float scale) {
    // At a scale of 0.5 it swings between 0.46 and 0.5.
    return pulse(0.92f * scale, scale, 0.06);
}

Action snapTwice() {
    return animate({"pliers_closed.png", "pliers_open.png", "pliers_closed.png", "pliers_open.png"},
                   0.25);
}

void startSpraying(Sprite* spray) {
    spray->run(
        forever(animate({"Spy_1_1-ipad.png", "Spy_1_2-ipad.png", "Spy_1_3-ipad.png"}, 0.001)));
}

void stopSpraying(Sprite* spray) {
    spray->stopAllActions();
    spray->setPicture("Spy_1_1-ipad.png");
}

}  // namespace tansyvale
