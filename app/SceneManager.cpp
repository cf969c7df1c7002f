#include "app/SceneManager.h"

#include "engine/Director.h"
#include "rooms/bathroom/BathRoom.h"
#include "rooms/bedroom/BadRoom.h"
#include "rooms/drawingroom/DrawingRoom.h"
#include "rooms/kitchen/Kitchen.h"
#include "rooms/studyroom/StudyRoom.h"
#include "screens/Certificate.h"
#include "screens/ChooseBunch.h"
#include "screens/MainMenu.h"

namespace tansyvale {
namespace {

template <typename Target>
void switchTo() {
    textures().removeAll();
    SceneManager::go(Target::create());
}

}  // namespace

void SceneManager::OnMainMenu() {
    switchTo<MainMenu>();
}

void SceneManager::OnChooseBunch() {
    switchTo<ChooseBunch>();
}

void SceneManager::OnKitchen() {
    switchTo<Kitchen>();
}

void SceneManager::OnBathRoom() {
    switchTo<BathRoom>();
}

void SceneManager::OnBadRoom() {
    switchTo<BadRoom>();
}

void SceneManager::OnStudyRoom() {
    switchTo<StudyRoom>();
}

void SceneManager::OnDrawingRoom() {
    switchTo<DrawingRoom>();
}

void SceneManager::OnCertificate() {
    switchTo<Certificate>();
}

void SceneManager::go(std::unique_ptr<Layer> screen) {
    if (!screen) return;
    auto scene = std::make_unique<Scene>();
    scene->addChild(std::move(screen));
    if (director().runningScene()) {
        director().replaceScene(std::move(scene));
    } else {
        director().runScene(std::move(scene));
    }
}

}  // namespace tansyvale
