#pragma once

#include <memory>
#include <string>

#include "rooms/common/CloseUp.h"

namespace tansyvale {

/// The wash basin's tap, close up. A wrench takes its neck off, six lumps of dirt go into a pan,
/// the neck is screwed back on, and a spray cleans it. `CheckInd` holds the step that has been
/// reached.
class RingAlert_Quarn final : public CloseUp {
public:
    static std::unique_ptr<RingAlert_Quarn> create() { return std::make_unique<RingAlert_Quarn>(); }
    RingAlert_Quarn();

private:
    /// What a move drags. All but the spray stay selected when the finger lifts.
    enum class Tool { none, wrenchIcon, lump, neck, mountedWrench, spray };

    // In drawing order. A lump in hand passes between the pan and its front rim.
    static constexpr int kToolZ = 10;
    static constexpr int kPanZ = 301;
    static constexpr int kHeldLumpZ = 302;
    static constexpr int kLumpDustZ = 305;
    static constexpr int kPanFrontZ = 310;

    // RingAlert_Quarn.cpp
    void layOut();
    void TouchOnSprite() override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded() override;
    void OnBack();

    // RingAlert_QuarnSteps.cpp
    Rect squareOnTap(float side, Vec2 point) const;
    void select(Tool tool);
    void pickWrenchIcon();
    void dragWrenchIcon(Vec2 point);
    bool tappedHandleAt(Vec2 point) const;
    void turnHalfWay(WashBasinStep next);
    void liftOff();
    void ParticalDust(Vec2 point, const std::string& file);
    void pickLump();
    void dragLump(Vec2 point);
    void CheckUpdate();
    bool putBack(const Sprites& parts, Vec2 point);
    void dragNeck(Vec2 point);
    void dragMountedWrench(Vec2 point);
    void screwHome();
    void pickSpray();
    void dragSpray(Vec2 point);
    void ParticalPipe(Vec2 point, const std::string& file);
    void releaseSpray();
    void finishRepair();

    Tool activeTool = Tool::none;
    Sprite* lumpInHand = nullptr;

    Sprite* dirtyTap = nullptr;
    Sprite* dirtPan = nullptr;
    Sprite* dirtPanFront = nullptr;
    Sprites dirtLump;
    Sprite* tapNeck = nullptr;
    Sprite* neckDirt = nullptr;  ///< always moves and turns with `tapNeck`
    Sprite* wrenchIcon = nullptr;
    Sprite* mountedWrench = nullptr;
    Sprite* sprayCan = nullptr;
    ParticleSystem* dustCloud = nullptr;
    Handle<ParticleSystem> lastParticle;  ///< the latest lump's dust, until it removes itself
};

}  // namespace tansyvale
