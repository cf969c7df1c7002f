#pragma once

#include <memory>

#include "engine/Layer.h"

namespace tansyvale {

/// Every switch between the eight screens. Each builds its screen afresh; it runs from the next
/// frame on.
class SceneManager {
public:
    SceneManager() = delete;

    static void OnMainMenu();
    static void OnChooseBunch();
    static void OnKitchen();
    static void OnBathRoom();
    static void OnBadRoom();
    static void OnStudyRoom();
    static void OnDrawingRoom();
    static void OnCertificate();

    /// Runs a screen in a scene of its own. Given none, it keeps the running scene.
    static void go(std::unique_ptr<engine::Layer> screen);
};

}  // namespace tansyvale
