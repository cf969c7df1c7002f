// The make-up table takes three taps: the saw cuts the broken leg off, the nail goes to the new
// one, and the hammer drives it in.

#include <array>

#include "rooms/bedroom/RingAlert_Bexil.h"
#include "rooms/common/Sounds.h"
#include "rooms/common/Tools.h"

namespace tansyvale {
namespace {

constexpr Seconds kSawing = 7;
/// Above its sawdust.
constexpr int kSawingZ = 301;
/// In window pixels, whatever the window's size.
constexpr Vec2 kSawStroke{30, -30};

constexpr std::array kNailAfterBlow{"N_2.png", "N_3.png", "N_4.png"};

}  // namespace

void RingAlert_Bexil::buildTable() {
    screenBackground = addSprite("BG_Table.png", GetPosition(kMiddle), stretched());
    tableView = addSprite("Creck_Table.png", GetPositionMin(kMiddle), scaleMin);
    tablePart = addHidden("Table_Part.png", GetPositionMin({1100, 384}), scaleMin);
    sawSpot = addHidden("52*53.png", GetPositionMin({530, 120}), scaleMin);
    saw = addSprite("Tool_aari.png", GetPositionMin({780, 110}), scaleMin);
    nail = addHidden("N_1.png", GetPositionMin({710, 110}), scaleMin);
    hammer = addHidden("Hemar.png", GetPositionMin({780, 110}), scaleMin);
}

void RingAlert_Bexil::tapTable() {
    // A tap between the nail and the hammer takes both.
    if (touched(nail) && !nailSet) setNail();
    if (touched(saw)) startSawing();
    if (touched(hammer) && nailSet && !hammering) startHammering();
}

void RingAlert_Bexil::startSawing() {
    audio().loopEffect("saw_wood.mp3");
    saw->setRotation(-10);
    saw->setZ(kSawingZ);
    ParticalWood();
    audio().playEffect("SelectTool.mp3");

    const Vec2 spot = sawSpot->position();
    saw->setPosition(spot);
    saw->run(forever(moveTo(0.5, spot), moveTo(0.5, spot + kSawStroke)));
    playOut(kSawing);
}

void RingAlert_Bexil::ParticalWood() {
    woodParticle = addParticles(sawSpot->position(), "woodParticles.plist");
}

void RingAlert_Bexil::finishSawing() {
    audio().stopAllEffects();
    tablePart->show();
    // In a tall window the table stands below the window's middle, and its leg must go there too.
    tablePart->run(moveTo(1, tableView->position()));
    tableView->setPicture("Haff_Table.png");
    saw->hide();
    woodParticle->hide();

    showAll({nail, hammer});
    nail->run(pulse(0.7f * scaleMin, 1.2f * scaleMin, 1));
}

void RingAlert_Bexil::setNail() {
    nail->stopAllActions();
    nailSet = true;
    nail->setPosition(GetPosition({562, 138}));
}

void RingAlert_Bexil::startHammering() {
    const auto blow = [this](float degrees) {
        return sequence(rotateTo(0.3, 0), delay(0.4), rotateTo(0.3, degrees),
                        call([this] { ChangeNail(); }));
    };
    hammering = true;
    hammer->setPosition(GetPosition({605, 130}));
    hammer->run(sequence(blow(-20), blow(-40), blow(-60), delay(0.5), disappear(),
                         call([this] { finishTable(); })));
}

void RingAlert_Bexil::ChangeNail() {
    audio().playEffect("hammer1.mp3");
    nail->setPicture(kNailAfterBlow.at(hammerStrikes++));
}

void RingAlert_Bexil::finishTable() {
    offerWayBack();
    ParticalAnim();
    celebrate({"fix_success.mp3.mp3", "excellent1.mp3"});
    nail->hide();
    tableView->setPicture("Full_Table.png");
}

}  // namespace tansyvale
