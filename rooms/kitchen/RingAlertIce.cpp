// The fridge's first stage: the ice fades with every move of the hair dryer over it.

#include <algorithm>

#include "rooms/common/Tools.h"
#include "rooms/kitchen/RingAlert.h"

namespace tansyvale {
namespace {

/// Above the melt water.
constexpr int kDryerZ = 301;

/// Each block's pictures, and the opacity at which each picture gives way to the next.
constexpr std::array kIcePictures{std::array{"i_1_1.png", "i_1_2.png", "i_1_3.png"},
                                  std::array{"i_2_1.png", "i_2_2.png", "i_2_3.png"},
                                  std::array{"i_4_1.png", "i_4_2.png", "i_4_3.png"}};
constexpr std::array kFadesTo{200, 150, 0};

bool isMelted(const Sprite* ice) {
    return ice->opacity() == 0;
}

}  // namespace

void RingAlert::pickDryer() {
    activeTool = Tool::dryer;
    dryer->run(buzz(scaleMin));
    audio().loopEffect("hairDryer.mp3");
    ParticalSprey1({5, 120}, "hairDryerParticles.plist")->setRotation(180);
}

void RingAlert::moveDryer(Vec2 point) {
    dryer->setPosition(point);
    dryer->setZ(kDryerZ);
    dryerNozzle->setPosition(point + Vec2{-60, 50} * scaleMin);

    // Where zones overlap, the first takes the move, even if its ice is gone.
    for (std::size_t index = 0; index < iceBlock.size(); ++index) {
        if (!overlap(meltZone[index], dryerNozzle)) continue;
        meltBlock(index);
        return;
    }
    if (overlap(meltZone.back(), dryerNozzle)) meltSideIce();
}

void RingAlert::meltBlock(std::size_t index) {
    Sprite* block = iceBlock[index];
    debugLog("UPIce->getOpacity()=%d", block->opacity());
    if (!isMelted(block)) ParticalIce(beneath(meltZone[index]), "fridge_iceMelt.plist");
    if (!block->isVisible()) return;

    Sprites melting{block};
    if (index < iceCompanion.size()) melting.push_back(iceCompanion[index]);
    std::size_t& stage = iceStage[index];
    if (block->opacity() > kFadesTo[stage]) {
        for (Sprite* ice : melting) ice->setOpacity(ice->opacity() - 1);
    } else if (++stage < kFadesTo.size()) {
        block->setPicture(kIcePictures[index][stage]);
    } else {
        hideAll(melting);
    }
}

void RingAlert::meltSideIce() {
    if (isMelted(sideIce)) {
        sideIce->hide();
    } else {
        sideIce->setOpacity(sideIce->opacity() - 5);
    }
}

void RingAlert::releaseDryer() {
    if (ParticleSystem* hotAir = lastParticle.get()) hotAir->removeFromParent();
    audio().stopAllEffects();
    dryer->stopAllActions();
    if (std::ranges::all_of(iceBlock, isMelted) && isMelted(sideIce)) finishIce();
}

void RingAlert::finishIce() {
    phase = Phase::iceMelted;
    dryer->hide();
    ParticalIce(beneath(meltZone[1]), "cleanParticles.plist");
    audio().playEffect("general_success3.mp3");

    const Vec2 place = hintArrow->position();
    hintArrow->show();
    hintArrow->run(forever(moveTo(0.3, place + Vec2{20 * scaleMin, 0}), moveTo(0.3, place)));
}

/// Where the particles of a melt zone start.
Vec2 RingAlert::beneath(const Node* zone) const {
    return zone->position() - Vec2{0, 30 * scaleMin};
}

/// Particles that ride on the dryer, at a point of its picture.
ParticleSystem* RingAlert::ParticalSprey1(Vec2 point, const std::string& file) {
    ParticleSystem* hotAir = dryer->addChild(std::make_unique<ParticleSystem>(file), 300);
    hotAir->setPosition(point);
    lastParticle = hotAir;
    return hotAir;
}

/// Particles that may be asked for on every move: it makes at most one lot in two seconds.
void RingAlert::ParticalIce(Vec2 point, const std::string& file) {
    if (iceParticleBusy) return;
    iceParticleBusy = true;
    addParticles(point, file, 4);
    scheduleOnce(&RingAlert::CheckParti, 2);
}

void RingAlert::CheckParti() {
    iceParticleBusy = false;
}

}  // namespace tansyvale
