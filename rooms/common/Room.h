#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Globals.h"
#include "app/Screen.h"
#include "rooms/common/CloseUp.h"
#include "rooms/common/ScratchOff.h"

namespace tansyvale {

/// What the five rooms do alike: the back and camera buttons, the damage intro, and the snapshot
/// of their scratch-off repairs. A room's constructor lays it out and ends with `CrashAlertCall`.
class Room : public Screen {
protected:
    /// What differs from room to room.
    struct Traits {
        const char* key = nullptr;  ///< stored as 1 when the room is finished
        int number = 0;             ///< for `bg`
        float anchorX = 0;          ///< of `GetPositionMin`
        Vec2 backButton;            ///< in design units
        int menuZ = 10;
        /// Whether the back button and the intro's crashes first turn the effects volume up.
        bool restoresVolume = false;
        /// Whether the intro that finds the room finished gives touch back.
        bool touchWhenFinished = true;
        Seconds burstLife = 3;  ///< of `ParticalSprey1`
    };

    /// Where and when one marker of the damage intro pops.
    struct Damage {
        bool broken = false;  ///< if not, the marker stays unseen
        Vec2 at;
        Seconds wait = 0;
        int z = 0;
        std::optional<Vec2> sparksAt;  ///< if not at the marker
        float dustDrop = 80;           ///< how far below the sparks the dust falls, in design units
    };
    struct DamageReport {
        Damage crash, poof, snap;
    };

    explicit Room(const Traits& traits);

    /// Whether every repair is done.
    virtual bool isRepaired() const = 0;
    /// What the intro is to point out now.
    virtual DamageReport damage() const = 0;

    /// The damage intro. It marks what is still broken, or else finishes the room.
    virtual void CrashAlertCall();
    /// Runs the damage intro after a wait.
    void introAfter(Seconds wait);
    /// Switches touch off until the end of an intro that starts after a wait.
    void endRepair(Seconds wait);
    /// Hides the dimmer and the markers of the latest intro.
    void hideIntro();

    /// Hides the intro before anything else.
    void onTouchBegan(Vec2 point) override;

    /// Puts a close-up over the room and disables the back button.
    void openCloseUp(std::unique_ptr<CloseUp> closeUp);
    /// A particle effect that removes itself.
    void ParticalSprey1(Vec2 point, const std::string& file);

    Menu* menu = nullptr;
    MenuItem* backItem = nullptr;
    ScratchOff* snapshotTexture = nullptr;

private:
    void OnBack();
    void OnNext() const;

    Sprite* addMarker(const std::string& picture, const Damage& damage);
    void ParticalCrash(Vec2 point, const std::string& file);
    void CraSHSoundCall() const;

    Traits traits_;
    MenuItem* cameraItem = nullptr;
    Sprite* dimOverlay = nullptr;
    Sprite* crashMark = nullptr;
    Sprite* poofMark = nullptr;
    Sprite* snapMark = nullptr;
};

}  // namespace tansyvale
