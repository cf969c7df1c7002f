#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "rooms/common/GlueTube.h"
#include "rooms/common/Room.h"

namespace tansyvale {

/// The bathroom: a fallen towel, a cracked mirror, a tub with broken tiles and a blocked wash
/// basin. `TaskRunning` keeps the four repairs apart.
class BathRoom final : public Room {
public:
    static std::unique_ptr<BathRoom> create() { return std::make_unique<BathRoom>(); }
    BathRoom();

private:
    /// What the finger works with. The glue and the hammer stay in hand between touches.
    enum class Tool { none, towel, glue, hammer, tile };
    enum class BathStage { idle = 1, closeUpOpen, waterRunning };

    /// A new tile's column on the tray and its place on the tub, in design units.
    struct TilePlan {
        const char* picture;
        float column;
        Vec2 slot;
    };
    static constexpr std::array<TilePlan, 5> kTiles{{
        {"B_Bath_Tub_1_10-ipad.png", 265, {380, 204}},
        {"B_Bath_Tub_1_11-ipad.png", 399, {558, 194}},
        {"B_Bath_Tub_1_12-ipad.png", 510, {681, 200}},
        {"B_Bath_Tub_1_13-ipad.png", 631, {621, 202}},
        {"B_Bath_Tub_1_14-ipad.png", 772, {484, 207}},
    }};
    static constexpr Vec2 kTowelOnFloor{676, 255};
    static constexpr Seconds kDripInterval = 0.3;

    // BathRoom.cpp
    void LoadAllItem();
    void loadFurniture();
    void loadCheckDots();
    void loadTubCloseUp();
    void loadSmallThings();
    bool isRepaired() const override;
    DamageReport damage() const override;
    void CrashAlertCall() override;
    void TouchOnSprite() override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded() override;
    void CheckUpdate();
    void takeSnapshot(const std::vector<Node*>& mirrorAndDimmer);

    // BathRoomTowel.cpp
    void pickTowel();
    void dragTowel(Vec2 point);
    void hangTowel();
    void releaseTowel();

    // BathRoomMirror.cpp
    void zoomMirror();
    void pickGlue();
    void clearTexture();
    void dragGlue(Vec2 point);
    void releaseGlue();
    void finishMirror();

    // BathRoomTub.cpp
    void S_WaterDrop();
    void S_WaterDrop1();
    void ParticalWaterDrop(Vec2 point, const std::string& file);
    void openTub();
    void pickHammer();
    void clearTexture1();
    void dragHammer(Vec2 point);
    void ParticalPipe(Vec2 point, const std::string& file);
    void releaseHammer();
    void bringNewTiles();
    void pickTile();
    void dragTile(Vec2 point);
    void releaseTile();
    void startWater();
    void ParticalWater(Vec2 point, const std::string& file);
    void StopWater();

    // BathRoomBasin.cpp
    void tapBasin();
    void noticeBasinClosed();

    Tool activeTool = Tool::none;
    std::size_t tileInHand = 0;
    BathStage bathStage = BathStage::idle;
    bool mirrorOpened = false;
    bool mirrorDone = false;
    bool bathDone = false;
    bool towelDone = false;

    // The room.
    Sprite* backWall = nullptr;
    Sprite* floor = nullptr;
    Sprite* rug = nullptr;
    Sprite* bathTub = nullptr;
    Sprite* cupboard = nullptr;
    Sprite* washBasin = nullptr;
    Sprite* mirror = nullptr;
    Sprite* pasteMirror = nullptr;
    Sprite* commode = nullptr;
    Sprite* photoFrame = nullptr;
    Sprite* towelHolder = nullptr;
    Sprite* towel = nullptr;
    std::array<Sprite*, 3> tools{};  ///< the toiletries on the wash basin
    Sprite* soapDish = nullptr;
    Sprite* soap = nullptr;
    Sprite* toy = nullptr;

    // The two scratch-off repairs.
    Sprite* taskDimmer = nullptr;
    Sprite* eraseBrush = nullptr;
    GlueTube* glue = nullptr;
    Sprite* hammer = nullptr;
    Sprites mirrorDot;
    Sprites tubDot;

    // The tub, close up.
    Sprite* alertFrame = nullptr;
    Sprite* bigTub = nullptr;
    Sprite* brokenTiles = nullptr;
    Sprite* tileTray = nullptr;
    Sprites trayTile;
    Sprites tileSlot;
    Handle<ParticleSystem> lastDripParticle;  ///< the latest drip, until it removes itself
    ParticleSystem* waterParticle = nullptr;
};

}  // namespace tansyvale
