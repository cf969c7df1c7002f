#pragma once

#include <memory>

#include "rooms/common/GlueTube.h"
#include "rooms/common/Room.h"

namespace tansyvale {

/// The kitchen: dusty cabinets, a cracked oven, and a fridge that is mended in `RingAlert`.
/// A repair that has been started must be finished before another can be.
class Kitchen final : public Room {
public:
    static std::unique_ptr<Kitchen> create() { return std::make_unique<Kitchen>(); }
    Kitchen();

private:
    /// What the current touch works with.
    enum class Tool { none, spray, oven, glue };

    // Kitchen.cpp
    void LoadAllItem();
    bool isRepaired() const override;
    DamageReport damage() const override;
    void onTouchBegan(Vec2 point) override;
    void TouchOnSprite() override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded() override;
    void openFridge();
    void CompleteRefregrator();

    // KitchenDust.cpp
    void BeforeUse_SpreAnimation();
    void pickSpray();
    void moveSpray(Vec2 point);
    void sprayDust();
    void releaseSpray();
    void finishDust();

    // KitchenOven.cpp
    void openOven();
    void pickGlue();
    void moveGlue(Vec2 point);
    void releaseGlue();
    void finishOven();

    Tool activeTool = Tool::none;

    Sprite* wall = nullptr;
    Sprite* floor = nullptr;
    Sprite* curtainWindow = nullptr;
    Sprite* cabinets = nullptr;
    Sprite* kitchenTools = nullptr;
    Sprite* ventilation = nullptr;
    Sprite* carpet = nullptr;
    Sprite* fridge = nullptr;
    Sprite* fridgeZone = nullptr;

    // The dust.
    Sprite* dust = nullptr;
    Sprite* spray = nullptr;
    Sprite* sprayNozzle = nullptr;
    bool sprayInHand = false;      ///< from the first pick until the repair is done
    bool toolAnimRunning = false;  ///< whether the can shows its mist
    bool dustJustCleared = false;  ///< from the move that clears it until the finger is lifted
    bool dustDone = false;

    // The oven.
    Sprite* oven = nullptr;
    Sprite* appliance = nullptr;  ///< the toaster on top of it
    Sprite* ovenZone = nullptr;
    Sprite* pasteOven = nullptr;  ///< its glued look, which the brush uncovers
    GlueTube* glue = nullptr;
    Sprite* eraseBrush = nullptr;
    Sprites ovenDot;
    bool ovenOpen = false;  ///< from the tap on it until the repair is done
    bool ovenDone = false;
};

}  // namespace tansyvale
