/*
 * Sets up the exits and the snapshot that the rooms share. The constructor hides the camera
 * button, and the damage intro shows it once the room is repaired. A touch clears the intro before
 * the base class acts on it. Both exits go through `SceneManager`, the camera's after `bg` has
 * been set to the room's number.
 */
#include "rooms/common/Room.h"

#include <utility>

#include "app/SceneManager.h"
#include "rooms/common/Sounds.h"

namespace tansyvale {
namespace {

constexpr int kSnapshotZ = 102;
constexpr int kCloseUpZ = 500;

}  // namespace

Room::Room(const Traits& traits) : Screen(traits.anchorX), traits_(traits) {
    noteFirstRun();
    menu = addMenu(traits.menuZ);
    backItem = menu->addItem("BT_Back_2_2-ipad.png", GetPosition(traits.backButton), scaleMin,
                             [this] { OnBack(); });
    cameraItem =
        menu->addItem("BT_Camera.png", GetPosition({960, 710}), scaleMin, [this] { OnNext(); });
    cameraItem->hide();
    cameraItem->disable();
    snapshotTexture = addChild(std::make_unique<ScratchOff>(), kSnapshotZ);
}

void Room::onTouchBegan(Vec2 point) {
    hideIntro();
    Screen::onTouchBegan(point);
}

void Room::openCloseUp(std::unique_ptr<CloseUp> closeUp) {
    // The room still hears touches under the close-up, so its own way out is shut.
    backItem->disable();
    addChild(std::move(closeUp), kCloseUpZ);
}

void Room::ParticalSprey1(Vec2 point, const std::string& file) {
    addParticles(point, file, traits_.burstLife);
}

void Room::OnBack() {
    // A repair in mid-scratch keeps the child in the room.
    if (snapshotTexture->snapshotActive()) return;
    // A child may leave before the intro that would have finished the room.
    if (isRepaired() && !cameraItem->isVisible()) store().setInteger(traits_.key, 1);

    backItem->disable();
    audio().stopAllEffects();
    if (traits_.restoresVolume) audio().setEffectsVolume(1);
    audio().playEffect("BtnSound.mp3");
    SceneManager::OnChooseBunch();
}

void Room::OnNext() const {
    playAloud({"Camera.mp3"});
    bg = traits_.number;
    SceneManager::OnCertificate();
}

}  // namespace tansyvale
