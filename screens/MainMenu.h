#pragma once

#include <memory>

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "app/Screen.h"

namespace tansyvale {

/// The title screen. It is also the only screen that starts, pauses or resumes the music.
class MainMenu final : public Screen {
public:
    static std::unique_ptr<MainMenu> create() { return std::make_unique<MainMenu>(); }
    MainMenu();

private:
    // The scenery and its entrance: MainMenu.cpp.
    void addLandscape();
    void addTitle();
    void addGirls();
    /// Sends a row of three clouds across the sky.
    void ComeSky();
    void addCloud(const char* picture, Vec2 start, Seconds driftTime);
    /// Wobbles the tool whose turn it is.
    void RotateTool();

    // The buttons and the music: MainMenuButtons.cpp.
    void addButtons();
    void addPromotion(const char* normal, const char* selected, Vec2 position, void (*onPress)());
    void bringInPlay();
    /// Puts the music in the state that the player left it in.
    void SoundCheck();
    void showSound(bool on);
    void OnSound();
    void OnPlay();
    void LoadParticleEffect1(Vec2 point);
    static void PlayCall() { SceneManager::OnChooseBunch(); }

    // The four promotions: the butterfly, the balloon, the bird and the bee.
    static void vorlin() { InterfaceJNI::MoreGame1(); }
    static void pemmet() { InterfaceJNI::MoreGame2(); }
    static void drusk() { InterfaceJNI::MoreGame3(); }
    static void yaxel() { InterfaceJNI::MoreGame4(); }

    Sprite* titleTool1 = nullptr;
    Sprite* titleTool2 = nullptr;
    int toolTurn = 0;

    Menu* menu = nullptr;
    MenuItem* soundItem = nullptr;
    MenuItem* playItem = nullptr;

    /// The garden and all that stands in it. Clouds pass behind; only the title lies in front.
    static constexpr int kGardenZ = 5;
};

}  // namespace tansyvale
