#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/Layer.h"

namespace engine {

class MenuItem;

/// Takes the fingers from the host to the running scene's menus and listeners.
/// Points are window pixels from the lower left; those outside count as on the edge.
///
/// A touch soon after another is meant for what that one was meant for. So a touch that begins on
/// a button that came into play a moment ago is refused when the touch before it began less than a
/// few seconds earlier at a point that lies on the button now but did not then: it presses nothing
/// and reaches no listener. A button that came with a tap, as the next screen's do, answers after a
/// double tap's time; one that came by itself under the finger, as a popup's do, once it has been
/// seen. So the second tap on Play does not land on the Reset that opens under it, while a child
/// who has had a look at a new screen may tap its buttons.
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
    /// Delivers the moves that were held back. The director calls it once a frame.
    void deliverMoves();
    /// Notes which buttons have begun or ceased to take taps. The director calls it at the end of
    /// each frame.
    void noteButtons();

private:
    struct Finger {
        Vec2 point;
        bool onMenu = false;
        bool hasMoved = false;
    };

    /// The touch that began last.
    struct Touch {
        Vec2 point;
        Seconds time = 0;
        std::vector<std::uint64_t> ready;  ///< the buttons that were taking taps at its point
    };

    /// Lifts a finger; one that was cancelled fires no button.
    void lift(int finger, Vec2 point, bool mayFire);
    /// Whether a touch on this button now repeats the last one, which was not meant for it.
    bool isRepeatOntoNewcomer(const MenuItem& item) const;
    static void deliverMove(int id, Finger& finger);
    static MenuItem* itemHeldBy(int finger);
    static void tellListeners(TouchListener::Handler TouchListener::*handler, Vec2 point);

    std::map<int, Finger> fingers_;
    std::optional<Touch> lastTouch_;
};

}  // namespace engine
