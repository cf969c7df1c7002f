#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class Menu;

/// A button. It fires when the finger that pressed it is lifted inside it.
///
/// A button that must be held fires nothing itself: it tells when a finger presses it, and when
/// that finger lets go of it by lifting, by sliding off, by being let go, or because the button
/// has stopped taking taps. What holding it does, and for how long, is the game's.
class MenuItem : public Sprite {
public:
    /// Menu::addItem and Menu::addHeldItem make these.
    MenuItem(const Menu& menu, const std::string& picture, std::function<void()> callback);

    /// The picture at rest, and the one under a finger.
    void setPictures(const std::string& normal, const std::string& selected);
    /// A disabled item keeps its picture and lets touches through.
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }

private:
    friend class TouchRouter;

    /// Whether it is shown, enabled and not shrunk to nothing.
    bool takesTaps() const;
    /// Whether it takes taps and lies under that point of the window.
    bool answersAt(Vec2 point) const;
    void setSelected(bool selected) { setTexture(selected ? selected_ : normal_); }

    friend class Menu;
    const Menu& menu_;
    std::function<void()> callback_;
    /// For a button that must be held: told as a finger begins to hold it, and as it lets go.
    std::function<void()> pressed_;
    std::function<void()> letGo_;
    std::shared_ptr<Texture> normal_;
    std::shared_ptr<Texture> selected_;
    bool enabled_ = true;
    std::optional<int> heldBy_;  ///< the finger that pressed it
};

/// A group of buttons. A touch that begins on one of them reaches no touch listener.
class Menu : public Node {
public:
    /// Adds a button that has one picture, at rest and pressed.
    MenuItem* addItem(const std::string& picture, Vec2 position, Scale scale,
                      std::function<void()> callback);
    /// Adds a button that must be held: `pressed` is told when a finger presses it, and `letGo`
    /// when that finger lets go of it in any way.
    MenuItem* addHeldItem(const std::string& picture, Vec2 position, Scale scale,
                          std::function<void()> pressed, std::function<void()> letGo);

    bool isEnabled() const { return enabled_; }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }

private:
    bool enabled_ = true;
};

}  // namespace engine
