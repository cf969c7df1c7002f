#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/Layer.h"
#include "engine/Menu.h"

namespace engine {

/// Takes the fingers from the host to the running scene's menus and listeners.
/// Points are window pixels from the lower left; those outside count as on the edge.
///
/// A touch that begins on a button that is shown and enabled belongs to it, and reaches no
/// listener; it presses the button unless another finger is already on it, or it is the second tap
/// of a double tap. The second tap is meant for what the first one was meant for. A touch asks for
/// another scene as it comes down or as it lifts: a listener that hears it begin or end asks, or
/// the button that it is lifted off. So for a double tap's time after the lifting of a touch that
/// asked, any button that lies where that touch was lifted refuses a touch, whichever scene shows
/// it. A touch that asks as it moves is a drag, and no double tap: its last move, delivered as it
/// lifts, counts as a move.
///
/// The listeners and call-backs that it calls may call anything back, the background and another
/// scene among them, and may remove any node.
class TouchRouter {
public:
    void began(int finger, Vec2 point);
    /// Held back until the next frame, where only the finger's latest move counts.
    void moved(int finger, Vec2 point);
    /// Also for a touch that is cancelled.
    void ended(int finger, Vec2 point);
    /// Lets every finger go, as when the game goes to the background or the window loses focus. A
    /// button that one presses goes back to rest without firing; the listeners hear the others end
    /// where they are, without a move still held back. The fingers' later ends do nothing. A touch
    /// whose lifting was being handed on as it came still ends, where it was lifted, for every
    /// listener that has not heard it end yet.
    void cancelAll();
    /// Delivers the moves that were held back. The director calls it as a frame begins.
    void deliverMoves();
    /// Counts the holds of the buttons that must be held, and ends those that are no longer held.
    /// The director calls it once a frame, when the frame's time has passed.
    void countHolds();
    /// Ends the holds of buttons that have been removed, while the buttons still exist. The
    /// director calls it as a frame ends, before the nodes removed in it go.
    void letGoOfRemovedButtons();
    /// Another scene has been asked for, and the running one takes no more input: the buttons
    /// that fingers press go back to rest without firing. If a touch is being handed on, it is the
    /// one that asked. The director calls it.
    void sceneAskedFor();

private:
    struct Finger {
        Vec2 point;
        bool hasMoved = false;
        /// It began on a button, so that its moves and its end reach no listener.
        bool onMenu = false;
        /// Its coming down asked for another scene, so its lifting starts a double tap's time.
        bool askedForScene = false;
        /// The button that it presses, until it lets go.
        Handle<MenuItem> button;
        /// While it holds a button that must be held: what to tell, and since when.
        std::shared_ptr<const Hold> hold;
        Seconds heldSince = 0;
    };

    /// Where and when the touch that asked for the running scene was lifted.
    struct FirstTap {
        Vec2 point;
        Seconds lifted = 0;
    };

    /// Lifts a finger; one that was cancelled fires no button.
    void lift(int finger, Vec2 point, bool mayFire);
    /// Hands on a touch's coming down or its lifting, and tells whether that asked for another
    /// scene.
    bool asksForScene(const std::function<void()>& handOn);
    /// Calls `visit` with each finger that is down, if it still is when its turn comes: what a
    /// visit tells may let any finger go.
    template <typename Visit>
    void forEachFinger(Visit visit);
    /// Whether a touch on this button now is the second tap of a double tap whose first one
    /// asked for a scene.
    bool isSecondTapOnto(const MenuItem& item) const;
    static void deliverMove(Finger& finger);
    static void press(MenuItem& item, Finger& finger);
    /// Puts the finger's button back to rest, and tells a hold that has not been done that it
    /// ended sooner.
    static void letGo(Finger& finger);
    static void tellListeners(TouchListener::Handler TouchListener::*handler, Vec2 point);

    std::map<int, Finger> fingers_;
    /// While a touch's coming down or lifting is handed on: where it is noted that it asked.
    bool* askedForScene_ = nullptr;
    std::optional<FirstTap> firstTap_;
};

}  // namespace engine
