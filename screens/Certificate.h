#pragma once

#include <memory>

#include "app/InterfaceJNI.h"
#include "app/Screen.h"

namespace tansyvale {

/// The reward for a finished room: a card with the picture of the room that `bg` names, which can
/// be saved and shared.
class Certificate final : public Screen {
public:
    static std::unique_ptr<Certificate> create() { return std::make_unique<Certificate>(); }
    Certificate();

private:
    void addMenuItem();
    void spinIn();
    /// Ends the spin-in.
    void onmnuEmail();
    void onTouchBegan(Vec2 point) override;

    // What the buttons of the bottom row do after their click. The first is the home button.
    static void onmnuPlay();
    static void onmnuMoreGame() { InterfaceJNI::MoreGame(); }
    static void tryPostOnFB() { InterfaceJNI::PostOnFaceBook(); }
    static void trySendATweet() { InterfaceJNI::PostOnTwitter(); }
    static void trySendAnEmail() { InterfaceJNI::PostOnEmail(); }

    void onmnuSave();
    /// Writes the card, without its buttons, to the picture file.
    void ImageGenerate1();
    /// Brings the buttons back, and tells the host and the player how the save went.
    void MoveFile11();

    /// The card, and the parent of all else. It has the window's size.
    Sprite* photo = nullptr;
    Menu* buttonMenu = nullptr;
    bool pictureSaved = false;
};

}  // namespace tansyvale
