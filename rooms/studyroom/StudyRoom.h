#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "rooms/common/GlueTube.h"
#include "rooms/common/Room.h"

namespace tansyvale {

/// The study room: a lamp without a bulb, a torn chair, a cracked cupboard and three guitars that
/// are out of tune. All but the cupboard are mended in a close-up made of the room's own sprites.
class StudyRoom final : public Room {
public:
    static std::unique_ptr<StudyRoom> create() { return std::make_unique<StudyRoom>(); }
    StudyRoom();

private:
    /// How far the close-up has come. The chair's last stage is its sewing.
    enum class Stage { idle, first, last };
    /// What a drag moves. A tool stays in hand when the finger lifts.
    enum class Tool { none, bulb, pliers, thread, glue, guitars };
    enum class Strum { untouched, begun, tuned, confirmed };

    static constexpr int kFrameZ = 10;
    /// What lies on the close-up's frame, and what lies on that in turn.
    static constexpr int kPieceZ = 100;
    static constexpr int kOnPieceZ = 101;

    // The lamp's places, for `GetPositionCentred`, and the chair's, for `GetPositionMin`.
    static constexpr Vec2 kLampPlace{160, 330};
    static constexpr Vec2 kSocketPlace{553, 563};
    static constexpr Vec2 kChairPlace{430, 300};

    static constexpr std::size_t kGuitars = 3;

    // StudyRoom.cpp
    void LoadAllItem();
    void addFurniture();
    void addCloseUpPieces();
    void addCupboardPieces();
    void addGuitars();
    /// Like `GetPositionMin`, but around the window's middle.
    Vec2 GetPositionCentred(Vec2 p) const { return p * scaleMin + Vec2{marginX, 0}; }
    void Update_Ads();

    bool isRepaired() const override;
    DamageReport damage() const override;

    void TouchOnSprite() override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded() override;

    void openFrame();
    /// The way into the frame of a piece that has just vanished from the room.
    static Action reappearAt(Vec2 position);
    /// Fireworks and a fanfare after `wait`, and `completed` when they have had their time.
    void applaud(Seconds wait, Seconds applause, void (StudyRoom::*completed)());
    void CompletedSound();
    /// Back to the room, with a sparkle at a design point.
    void closeFrame(Vec2 sparkle);
    /// Lays the tool down and frees the room for the next repair, after an intro.
    void finishRepair(bool& done, Seconds introWait);

    // StudyRoomLamp.cpp
    void parkBulb();
    void startLamp();
    void pickUpBulb();
    void dragBulb(Vec2 point);
    void seatBulb();
    void LampCompleted();

    // StudyRoomChair.cpp
    void addPatches();
    void startChair();
    void dragPliers(Vec2 point);
    void pullSpring(std::size_t which);
    void startSewing();
    void pickUpThread();
    void dragThread(Vec2 point);
    void releaseThread();
    void ChairCompleted();

    // StudyRoomCupboard.cpp
    void startCupboard(int roomOpacity, int chairOpacity);
    void fadeRoom(Seconds duration, int roomOpacity, int chairOpacity);
    void pickUpGlue();
    void dragGlue(Vec2 point);
    void releaseGlue();
    void finishCupboard();

    // StudyRoomMusic.cpp
    void startMusic();
    void strum(Vec2 point);
    void tuneGuitar(std::size_t which);
    void releaseGuitars();
    void MusicCompleted();
    Sprite* upperDot(std::size_t which) const { return guitarDot[2 * which]; }
    Sprite* lowerDot(std::size_t which) const { return guitarDot[2 * which + 1]; }

    const float marginX = margin(kMiddle.x);

    Stage taskStage = Stage::idle;
    Tool activeTool = Tool::none;
    std::array<bool, 2> springPulled{};
    std::array<Strum, kGuitars> guitarProgress{};
    bool cupboardDone = false;
    bool chairDone = false;
    bool musicDone = false;
    bool lampDone = false;

    Sprite* wall = nullptr;
    Sprite* floor = nullptr;
    Sprite* carpet = nullptr;
    Sprite* roomWindow = nullptr;
    Sprite* armchair = nullptr;
    Sprite* studyTable = nullptr;
    Sprite* taskDimmer = nullptr;
    Sprite* alertFrame = nullptr;
    Sprite* eraseBrush = nullptr;

    Sprite* lamp = nullptr;
    Sprite* lampZone = nullptr;
    Sprite* bulb = nullptr;
    Sprite* socketZone = nullptr;

    Sprite* chair = nullptr;
    Sprite* chairZone = nullptr;
    Sprites spring;
    Sprite* pliers = nullptr;
    Sprite* pliersTip = nullptr;
    Sprite* thread = nullptr;
    Sprites tornPatch;
    Sprites sewnPatch;

    Sprite* cupboard = nullptr;
    Sprites crackZone;
    GlueTube* glueTube = nullptr;
    Sprite* pasteCupboard = nullptr;
    Sprites glueDot;

    Sprite* musicInstruments = nullptr;
    Sprite* musicZone = nullptr;
    Sprites guitar;
    Sprites guitarDot;
    Sprite* arrowHint = nullptr;
};

}  // namespace tansyvale
