#pragma once

#include <map>
#include <optional>

#include "engine/Layer.h"

namespace engine {

class MenuItem;

/// Takes the fingers from the host to the running scene's menus and listeners.
/// Points are window pixels from the lower left; those outside count as on the edge.
///
/// The second tap of a double tap is meant for what the first one was meant for. So when a touch
/// asks for the next scene, a button of that scene that lies where the touch was lifted refuses a
/// touch that begins within a double tap's time after the lifting: such a touch presses nothing and
/// reaches no listener. Every other touch on a button that is shown and enabled presses it.
class TouchRouter {
public:
    void began(int finger, Vec2 point);
    /// Held back until the next frame, where only the finger's latest move counts.
    void moved(int finger, Vec2 point);
    /// Also for a touch that is cancelled.
    void ended(int finger, Vec2 point);
    /// Lets every finger go, as when the game goes to the background or the window loses focus. A
    /// button that one holds goes back to rest without firing; the listeners hear the others end
    /// where they are. The fingers' later ends do nothing.
    void cancelAll();
    /// Delivers the moves that were held back, and lets go of the buttons that must be held and
    /// are no longer under their finger. The director calls it once a frame.
    void deliverMoves();

private:
    struct Finger {
        Vec2 point;
        bool onMenu = false;
        bool hasMoved = false;
        /// It holds a button that must be held, which is let go once it stops being under it.
        bool holdsHeldButton = false;
    };

    /// Where and when the touch that asked for the running scene was lifted.
    struct FirstTap {
        Vec2 point;
        Seconds lifted = 0;
    };

    /// Lifts a finger; one that was cancelled fires no button.
    void lift(int finger, Vec2 point, bool mayFire);
    /// Whether a touch on this button now is the second tap of a double tap whose first one
    /// brought it.
    bool isSecondTapOnto(const MenuItem& item) const;
    static void deliverMove(int id, Finger& finger);
    static void press(MenuItem& item, int finger);
    static void letGo(MenuItem& item);
    static MenuItem* itemHeldBy(int finger);
    static void tellListeners(TouchListener::Handler TouchListener::*handler, Vec2 point);

    std::map<int, Finger> fingers_;
    /// The finger whose touch asked for the next scene, until it is lifted.
    std::optional<int> bringer_;
    std::optional<FirstTap> firstTap_;
};

}  // namespace engine
