// The tub opens in a frame. Its old tiles are hammered off, five new ones are laid, and it fills.

#include <algorithm>

#include "rooms/bathroom/BathRoom.h"
#include "rooms/common/Sounds.h"
#include "rooms/common/Tools.h"

namespace tansyvale {
namespace {

constexpr int kHeldHammerZ = 104;  ///< above the snapshot
// Longer than the drip interval: at one drip every 0.3 seconds, about 13 are alive together.
constexpr Seconds kParticleLife = 4;

/// From the finger to the hammer's face.
constexpr Vec2 kHammerFace{-60, 35};

}  // namespace

// The tap drips: first in the room, then in the close-up.

void BathRoom::S_WaterDrop() {
    ParticalWaterDrop(GetPosition({104, 640}), "bathroom_tapWaterDrops.plist");
}

void BathRoom::S_WaterDrop1() {
    ParticalWaterDrop(GetPosition({361, 614}), "bathroom_tapWaterDrops.plist");
}

void BathRoom::ParticalWaterDrop(Vec2 point, const std::string& file) {
    ParticleSystem* drip = addParticles(point, file, kParticleLife);
    drip->setScale({scaleMin, 1.5f * scaleMin});
    // A handle rather than a plain pointer, since the drip removes itself while the room may still
    // ask for it.
    lastDripParticle = drip;
}

void BathRoom::openTub() {
    if (ParticleSystem* drip = lastDripParticle.get()) drip->hide();
    unschedule(&BathRoom::S_WaterDrop);
    schedule(&BathRoom::S_WaterDrop1, kDripInterval);

    audio().playEffect("SelectTool.mp3");
    backItem->disable();
    // Opens the way to pickTile in TouchOnSprite and makes CheckUpdate watch the tray. The tiles
    // still wait below the window, so only the hammer can be used at first.
    bathStage = BathStage::closeUpOpen;
    TaskRunning = true;
    taskDimmer->run(fadeIn(0.5));
    showAll({hammer, alertFrame, bigTub, brokenTiles});
}

// The old tiles.

void BathRoom::pickHammer() {
    activeTool = Tool::hammer;
    audio().loopEffect("hairDryer.mp3");
    hammer->setZ(kHeldHammerZ);
    hammer->run(buzz(scaleMin));
    // As with the mirror, the snapshot comes first, here with the old tiles still showing. Hiding
    // them afterwards means that each stroke of the brush bares the tub without them.
    if (!snapshotTexture->snapshotActive()) {
        clearTexture1();
        brokenTiles->hide();
    }
}

void BathRoom::clearTexture1() {
    takeSnapshot({mirror, pasteMirror, taskDimmer});
}

void BathRoom::dragHammer(Vec2 point) {
    hammer->setPosition(point);
    // The offset grows with the picture of the hammer. At a scaleMin of 0.5 it is (-30, 17.5), so
    // a finger at (400, 200) strikes at (370, 217.5).
    snapshotTexture->drawTexture(eraseBrush, point + kHammerFace * scaleMin);

    const auto struck = [this](const Sprite* slot) { return overlap(eraseBrush, slot); };
    // The slots are still hidden and serve here as the area of the old tiles. Strokes elsewhere
    // rub the snapshot but raise no dust and mark no dots.
    if (std::ranges::none_of(tileSlot, struck)) return;
    ParticalPipe(eraseBrush->position(), "tub_breakTiles.plist");
    ParticalPipe(eraseBrush->position(), "tub_smallDustParticles.plist");
    markPassed(tubDot, eraseBrush);
}

void BathRoom::ParticalPipe(Vec2 point, const std::string& file) {
    addParticles(point, file, kParticleLife)->setScale(0.3f * scaleMin);
}

void BathRoom::releaseHammer() {
    audio().stopAllEffects();
    hammer->stopAllActions();
    // Lifting early only silences and stills the hammer. It stays the active tool, and the marked
    // dots are kept for the next stroke.
    if (!allPassed(tubDot)) return;

    activeTool = Tool::none;
    snapshotTexture->finish();
    audio().setEffectsVolume(0);
    audio().stopAllEffects();
    ParticalSprey1(GetPosition({518, 205}), "curedParticles.plist");
    celebrate({"general_success3.mp3", "excellent1.mp3"});
    hammer->hide();
    bringNewTiles();
}

// The new tiles.

void BathRoom::bringNewTiles() {
    // Makes a new action for every sprite. Tray and tiles share the same timing, 0.5 seconds of
    // waiting and 1 of rising, so they arrive as one.
    const auto riseAt = [this](float column) {
        return sequence(delay(0.5), moveTo(1, GetPosition({column, 90})));
    };
    tileTray->run(riseAt(512));
    for (std::size_t k = 0; k < kTiles.size(); ++k) travel(trayTile[k], riseAt(kTiles[k].column));
}

void BathRoom::pickTile() {
    // A laid tile is only hidden where the finger had it, often over the tray. It can be picked up
    // again, but must not take the touch from a tile that still waits there.
    auto tile = std::ranges::find_if(trayTile, [this](Sprite* t) { return touched(t); });
    if (tile == trayTile.end()) {
        tile = std::ranges::find_if(trayTile, [this](Sprite* t) { return touchedBoxOf(t); });
    }
    if (tile == trayTile.end()) return;
    activeTool = Tool::tile;
    tileInHand = std::size_t(tile - trayTile.begin());
}

void BathRoom::dragTile(Vec2 point) {
    Sprite* tile = trayTile[tileInHand];
    Sprite* slot = tileSlot[tileInHand];
    dragTo(tile, point);
    // A tile fits only the slot of its own index; over another it just keeps following the finger.
    if (!overlap(tile, slot)) return;

    activeTool = Tool::none;
    audio().playEffect("perfect-01.mp3");
    slot->show();
    // Hiding is also the record that the tile is laid: CheckUpdate starts the water when all five
    // are hidden. As no tool is active by now, releaseTile does not send it back to the tray.
    tile->hide();
}

void BathRoom::releaseTile() {
    activeTool = Tool::none;
    // A tile dropped short of its slot returns to its own column, such as (510, 100) for index 2.
    trayTile[tileInHand]->setPosition(GetPosition({kTiles[tileInHand].column, 100}));
}

// The water.

void BathRoom::startWater() {
    // Comes first to keep CheckUpdate from starting the water twice. It is never set back to idle,
    // so the tub cannot be opened again.
    bathStage = BathStage::waterRunning;
    tileTray->run(sequence(delay(0.3), moveTo(1, GetPosition({512, -210}))));
    unschedule(&BathRoom::S_WaterDrop1);
    ParticalWater(GetPosition({362, 614}), "water.plist");
    audio().loopEffect("water.mp3");
    bigTub->run(animate({"B_Bath_Tub_1_3-ipad.png", "B_Bath_Tub_1_4-ipad.png",
                         "B_Bath_Tub_1_5-ipad.png", "B_Bath_Tub_1_6-ipad.png"},
                        2.1));
    scheduleOnce(&BathRoom::StopWater, 8.5);
}

void BathRoom::ParticalWater(Vec2 point, const std::string& file) {
    // Given no lifetime, unlike the drips, so it flows until StopWater hides it through this
    // pointer.
    waterParticle = addParticles(point, file);
    waterParticle->setScale({scaleMin, 3 * scaleMin});
}

void BathRoom::StopWater() {
    audio().stopAllEffects();
    hideAll(tileSlot);
    waterParticle->hide();
    toy->show();
    // Changed while the close-up still stands in front; that begins to fade only after half a
    // second, and then uncovers a full tub with the duck in it.
    bathTub->setPicture("Bath_Tub_1_16-ipad.png");
    runOnAll({taskDimmer, alertFrame, bigTub, brokenTiles}, sequence(delay(0.5), fadeOut(0.5)));

    backItem->enable();
    TaskRunning = false;
    // Must be set before endRepair, as for the other repairs, or isRepaired() would still count
    // the tub as broken.
    bathDone = true;
    audio().playEffect("fantastic1.mp3");
    endRepair(1);
}

}  // namespace tansyvale
