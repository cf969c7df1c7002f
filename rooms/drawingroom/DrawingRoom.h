#pragma once

#include <array>
#include <memory>

#include "rooms/common/GlueTube.h"
#include "rooms/common/Room.h"

namespace tansyvale {

/// The drawing room: a dusty lamp, a television with loose wires, a sofa whose springs stick out
/// and a cracked window. They are repaired in any order, one at a time.
class DrawingRoom final : public Room {
public:
    static std::unique_ptr<DrawingRoom> create() { return std::make_unique<DrawingRoom>(); }
    DrawingRoom();

private:
    enum class Tool { none, spray, pliers, cloth, glue };
    enum class TvStage { before, wiresConnected, remotePressed };

    /// A wire in the television's close-up.
    struct Wire {
        const char* connectedPicture = nullptr;
        Sprite* zone = nullptr;
        Sprite* sprite = nullptr;
        bool done = false;
    };
    /// A spring of the sofa.
    struct Spring {
        Sprite* sprite = nullptr;
        bool pulled = false;
    };

    // DrawingRoom.cpp
    void LoadAllItem();
    bool isRepaired() const override;
    DamageReport damage() const override;
    void TouchOnSprite() override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded() override;
    void dimRoom();
    static void thinOut(Sprite* dust);

    // DrawingRoomLamp.cpp
    void startLamp();
    void TestTouchEnable();
    void dragSpray(Vec2 point);
    void releaseSpray();
    void finishLamp();

    // DrawingRoomTelevision.cpp
    void startTv();
    Wire* touchedLooseWire();
    void connect(Wire& wire);
    void scheduleTask();
    void offerRemote();
    void pressRemote();
    void finishTv();

    // DrawingRoomSofa.cpp
    void addSprings();
    void startSofa();
    bool canPickPliers() const;
    void dragPliers(Vec2 point);
    void pullSpring(std::size_t index);
    void finishSofa(bool withPraise);

    // DrawingRoomWindow.cpp
    void startWindow();
    void dragCloth(Vec2 point);
    void finishWiping();
    void pickGlue();
    void dragGlue(Vec2 point);
    void releaseGlue();
    void finishWindow();

    Tool activeTool = Tool::none;
    bool repairRunning = false;
    /// Whether the spray or the cloth has already begun its work on the dust.
    bool toolAnimRunning = false;

    Sprite* wall = nullptr;
    Sprite* floor = nullptr;
    Sprite* sofaSide = nullptr;
    Sprite* centreTable = nullptr;
    Sprite* leftTable = nullptr;
    Sprite* taskDimmer = nullptr;

    Sprite* lamp = nullptr;
    Sprite* lampDust = nullptr;
    Sprite* spray = nullptr;
    bool lampStarted = false;
    bool lampDone = false;

    Sprite* tv = nullptr;
    Sprite* alertFrame = nullptr;
    Sprite* bigTv = nullptr;
    Sprite* remote = nullptr;
    Sprite* remoteZone = nullptr;
    Wire redWire{"Red_Wire_3_2-ipad.png"};
    Wire greenWire{"Green_Wire_2_2-ipad.png"};
    Wire blueWire{"Blue_Wire_1_2-ipad.png"};
    TvStage tvStage = TvStage::before;
    bool tvStarted = false;
    bool wirePanelOpen = false;
    bool tvDone = false;

    Sprite* sofa = nullptr;
    Sprite* sofaZone = nullptr;
    std::array<Spring, 3> springs;
    Sprite* pliers = nullptr;
    Sprite* pliersTip = nullptr;
    bool sofaStarted = false;
    bool sofaDone = false;

    Sprite* window = nullptr;
    Sprite* windowDust = nullptr;
    Sprite* pasteWindow = nullptr;
    Sprite* cloth = nullptr;
    GlueTube* glue = nullptr;
    Sprite* eraseBrush = nullptr;
    Sprites checkDot;
    bool windowDustClean = false;
    bool windowDone = false;
};

}  // namespace tansyvale
