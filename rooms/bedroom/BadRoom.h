#pragma once

#include <memory>

#include "rooms/common/Room.h"

namespace tansyvale {

/// The bedroom. It has no tools of its own: the cupboard, the make-up table and the wall crack are
/// each repaired in the close-up `RingAlert_Bexil`.
class BadRoom final : public Room {
public:
    static std::unique_ptr<BadRoom> create() { return std::make_unique<BadRoom>(); }
    BadRoom();

private:
    void LoadAllItem();
    static void Update_Ads();

    bool isRepaired() const override;
    DamageReport damage() const override;
    void CrashAlertCall() override;

    void TouchOnSprite() override;
    void beginRepair(int closeUp);
    /// Polls for the close-up's result.
    void CheckUpdate();

    Sprite* cupboard = nullptr;
    Sprite* makeupTable = nullptr;
    Sprite* tableCrack = nullptr;
    Sprite* wallCrack = nullptr;

    bool repairRunning = false;
    bool cupboardDone = false;
    bool makeupTableDone = false;
    bool wallCrackDone = false;
};

}  // namespace tansyvale
