#pragma once

#include <functional>

#include "app/Globals.h"
#include "app/Screen.h"

namespace tansyvale {

/// A full-window layer that a room puts over itself for one repair. It leaves its result in the
/// shared globals and removes itself. The room beneath hears every touch too.
class CloseUp : public Screen {
protected:
    using Screen::Screen;

    /// Adds the only way out, hidden and disabled until the repair is done.
    void addBackButton(Vec2 position, std::function<void()> callback);

    MenuItem* backItem = nullptr;
};

}  // namespace tansyvale
