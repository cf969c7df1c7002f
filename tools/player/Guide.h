#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/player/Player.h"

namespace tansyvale::tools {

/// How to play one room. A guide remembers nothing and judges by the window alone, so it can take
/// over from a child at any moment.
struct Guide {
    struct Repair {
        std::string name;
        /// Taps the broken thing. That does nothing if it is mended, or while touch is off.
        std::function<void(Player&)> begin;
    };

    std::string screen;       ///< also the room's key
    Vec2 door;                ///< in the house overview, in design units
    std::string certificate;  ///< the room's picture there
    std::vector<Repair> repairs;
    /// If a repair is in hand, makes one gesture towards its end, or waits a little, and says so.
    std::function<bool(Player&)> carryOn;
};

const Guide& kitchenGuide();
const Guide& bathroomGuide();
const Guide& bedroomGuide();
const Guide& studyRoomGuide();
const Guide& drawingRoomGuide();
std::vector<const Guide*> allGuides();
/// The guide of the room of that name, if it is one.
const Guide* guideOf(const std::string& screen);

inline constexpr const char* kBackButton = "BT_Back_2_2-ipad.png";
inline constexpr const char* kCameraButton = "BT_Camera.png";

// All of these throw Stuck when the game does not let the player through.

/// Goes from the title screen, the overview or the certificate to the room's first frame.
void walkTo(Player& player, const Guide& room);
/// The same, and waits until the damage intro has given touch back.
void enter(Player& player, const Guide& room);
/// Goes one screen further on the way to the room, from the title screen, the overview or the
/// certificate in whatever state a child has left it.
void walkOn(Player& player, const Guide& room);
/// Begins a repair, and plays it until `reached` holds between two gestures.
void playUntil(Player& player, const Guide& room, const std::string& repair,
               const std::function<bool()>& reached);
/// Plays a repair to its end, and waits until the intro that follows has given touch back.
void mend(Player& player, const Guide& room, const std::string& repair);
/// Plays on from any state of the room until the camera button shows.
void finishRoom(Player& player, const Guide& room);

/// How many damage intros have begun in this visit.
std::size_t introsSoFar(const Player& player);

}  // namespace tansyvale::tools
