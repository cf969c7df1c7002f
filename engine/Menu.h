#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class Menu;

/// A button. It fires when the finger that pressed it is lifted inside it.
class MenuItem : public Sprite {
public:
    /// Menu::addItem makes these.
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

    const Menu& menu_;
    /// Tells it from every other item, even from one that a later screen builds at its address.
    const std::uint64_t serial_;
    std::function<void()> callback_;
    std::shared_ptr<Texture> normal_;
    std::shared_ptr<Texture> selected_;
    bool enabled_ = true;
    std::optional<int> heldBy_;  ///< the finger that pressed it
    /// Since when, in the director's time, it takes taps, and whether a tap had just come then.
    struct Arrival {
        Seconds time = 0;
        bool followsATap = false;
    };
    std::optional<Arrival> arrival_;
};

/// A group of buttons. A touch that begins on one of them reaches no touch listener.
class Menu : public Node {
public:
    /// Adds a button that has one picture, at rest and pressed.
    MenuItem* addItem(const std::string& picture, Vec2 position, Scale scale,
                      std::function<void()> callback);

    bool isEnabled() const { return enabled_; }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }

private:
    bool enabled_ = true;
};

}  // namespace engine
