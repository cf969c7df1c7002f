#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>

#include "rooms/common/CloseUp.h"
#include "rooms/common/ScratchOff.h"

namespace tansyvale {

/// The bedroom's close-up. `AlertIndex` chooses which of its three repairs it shows, and its back
/// button copies that number to `RingIndex`.
class RingAlert_Bexil final : public CloseUp {
public:
    static std::unique_ptr<RingAlert_Bexil> create() { return std::make_unique<RingAlert_Bexil>(); }
    RingAlert_Bexil();

private:
    // What the three repairs share: RingAlert_Bexil.cpp.

    void TouchOnSprite() override;
    /// Switches touch off for an automatic step, which ends in `CheckWire`.
    void playOut(Seconds duration);
    void CheckWire();
    void TestTouchEnable();
    /// Sparkles all over the window.
    void ParticalAnim();
    void offerWayBack();
    void BackMethodDrawing();

    Sprite* screenBackground = nullptr;

    // RingAlert_BexilCupboard.cpp.

    void buildCupboard();
    void tapCupboard();
    void putAway(std::size_t item);
    void landItem();
    void closeCupboard();

    Sprite* cupboardView = nullptr;
    Sprite* itemTray = nullptr;
    Sprites itemIcon;
    Sprites placedItem;
    Sprite* placedItemExtra = nullptr;
    std::size_t placedItemCount = 0;
    std::size_t lastPlacedItem = 0;

    // RingAlert_BexilTable.cpp.

    void buildTable();
    void tapTable();
    void startSawing();
    void ParticalWood();
    void finishSawing();
    void setNail();
    void startHammering();
    /// One blow of the hammer.
    void ChangeNail();
    void finishTable();

    Sprite* tableView = nullptr;
    Sprite* tablePart = nullptr;
    Sprite* sawSpot = nullptr;
    Sprite* saw = nullptr;
    Sprite* nail = nullptr;
    Sprite* hammer = nullptr;
    ParticleSystem* woodParticle = nullptr;
    bool nailSet = false;
    bool hammering = false;
    std::size_t hammerStrikes = 0;

    // The wall and its bricks: RingAlert_BexilWall.cpp.

    /// The drill's work comes before the first load, and has no stage of its own.
    enum class WallStage { firstLoad, secondLoad, plastering, painting, done };
    enum class Tool { none, brick, trowel = 12, roller = 13, drill = 21 };

    void buildWall();
    void tapWall();
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded() override;
    void bringBricks();
    void dragBrick(Vec2 point);
    /// Polls for an empty tray.
    void CheckUpdate();

    Sprite* crackFrame = nullptr;
    Sprite* crackedWall = nullptr;
    Sprite* drilledWall = nullptr;
    Sprite* brickTray = nullptr;
    Sprites brick;
    Sprites brickTarget;
    Sprites laidBrick;
    Sprites plaster;
    WallStage wallStage = WallStage::firstLoad;
    Tool activeTool = Tool::none;
    std::size_t activeBrick = 0;  ///< while `activeTool` is a brick

    // The drill, the trowel and the roller: RingAlert_BexilWallTools.cpp.

    void takeDrill();
    void dragDrill(Vec2 point);
    void releaseDrill();
    void takeTrowel();
    void dragTrowel(Vec2 point);
    void releaseTrowel();
    void takeRoller();
    void dragRoller(Vec2 point);
    void releaseRoller();
    /// Puts a tool in hand. The first time, that takes the snapshot.
    void take(Tool tool, Sprite* sprite);
    void clearTexture();
    /// Wipes the snapshot away at the point, and tags the check dots there.
    void rub(Sprite* brush, Vec2 point, int tag);
    /// Ends a tool's stage, with sparkles and these sounds.
    void finishWith(Sprite* tool, std::initializer_list<const char*> praise);
    void ParticalPipe();

    Sprite* drill = nullptr;
    Sprite* trowel = nullptr;
    Sprite* roller = nullptr;
    Sprite* eraseBrush = nullptr;
    Sprite* trowelBrush = nullptr;
    Sprite* rollerBrush = nullptr;
    Sprites checkDot;
    ScratchOff* snapshotTexture = nullptr;
};

}  // namespace tansyvale
