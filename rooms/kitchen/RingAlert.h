#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "rooms/common/CloseUp.h"

namespace tansyvale {

/// The kitchen's close-up of the open fridge. The player melts the ice, mends the pipe and puts
/// four tins on the shelves, in that order.
class RingAlert final : public CloseUp {
public:
    static std::unique_ptr<RingAlert> create() { return std::make_unique<RingAlert>(); }
    RingAlert();

private:
    enum class Phase { ice, iceMelted, pipe, tins, finished };
    /// What the current touch drags.
    enum class Tool { none, dryer, pipePiece, tin };

    /// Where a pipe piece or a tin lies once it has been dragged.
    static constexpr int kDraggedZ = 100;

    // RingAlert.cpp
    void addFridge();
    void addPuzzle();
    void addTins();
    void TouchOnSprite() override;
    void pickFrom(const Sprites& pieces, Tool kind);
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded() override;
    static bool dragOnto(Sprite* piece, Vec2 point, const Node* target);
    void lowerTray(const Sprites& load);
    void raiseTray(const Sprites& load);

    // RingAlertIce.cpp
    void pickDryer();
    void moveDryer(Vec2 point);
    void meltBlock(std::size_t index);
    void meltSideIce();
    void releaseDryer();
    void finishIce();
    Vec2 beneath(const Node* zone) const;
    ParticleSystem* ParticalSprey1(Vec2 point, const std::string& file);
    void ParticalIce(Vec2 point, const std::string& file);
    void CheckParti();

    // RingAlertPipe.cpp
    void openPuzzle();
    void AlertShow();
    void movePipePiece(Vec2 point);
    void finishPipe();
    void ParticalPipe(Vec2 point, const std::string& file);
    Action sparkleAllOver();

    // RingAlertTins.cpp
    void DabiCall();
    void ArrowForDabi();
    void moveTin(Vec2 point);
    void finishTins();
    static void SoundCallforBack();
    void OnBack();

    Phase phase = Phase::ice;
    Tool activeTool = Tool::none;
    std::size_t held = 0;  ///< which pipe piece or tin
    Sprite* hintArrow = nullptr;
    Sprite* tray = nullptr;

    // The ice, from the top shelf down.
    Sprites iceBlock;
    Sprites iceCompanion;  ///< the icicles over the first two blocks
    Sprite* sideIce = nullptr;
    Sprites meltZone;                       ///< one for each block, then the side's
    std::array<std::size_t, 3> iceStage{};  ///< how many of its pictures each block has used up
    bool iceParticleBusy = false;
    Sprite* dryerIcon = nullptr;
    Sprite* dryer = nullptr;
    Sprite* dryerNozzle = nullptr;
    Handle<ParticleSystem> lastParticle;  ///< the hot air, while the dryer is held

    // The pipe. A piece is fitted when it is hidden.
    Sprite* linePicture = nullptr;
    Sprite* lineZone = nullptr;
    Sprite* puzzlePanel = nullptr;
    Sprite* pipeBase = nullptr;
    Sprites pipeSlot;
    Sprites pieceTarget;
    Sprites pipePiece;

    // The tins. A tin is placed when it is hidden and its slot is shown.
    Sprites tinSlot;
    Sprites tin;
};

}  // namespace tansyvale
