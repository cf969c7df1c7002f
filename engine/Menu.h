#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class Menu;

/// What a button that must be held tells the game. Any of the call-backs may be left empty, and
/// any may call anything back. A hold ends in `done` or in `letGoSooner`, told once, before its
/// button is destroyed, though perhaps after it has been removed.
struct Hold {
    /// How long one finger must hold it, without letting go, for it to act.
    Seconds length = 0;
    /// The share of `length` held so far: 0 as the finger presses it, then once a frame, and 1
    /// just before `done`.
    std::function<void(float)> progress;
    /// It has been held for all of `length`. The finger lifts later without firing anything.
    std::function<void()> done;
    /// The hold ended sooner: the finger lifted or slid off, or the button moved or shrank away
    /// from it; the button stopped taking taps (it or an ancestor was hidden, it or its menu
    /// disabled, or it shrank to nothing) or was removed; every finger was let go, as in the
    /// background; or another scene was asked for.
    std::function<void()> letGoSooner;
};

/// A button. A plain one fires when the finger that pressed it is lifted inside it, if it still
/// takes taps. One that must be held fires nothing on release: it counts the hold, and tells the
/// game as its `Hold` says.
class MenuItem : public Sprite {
public:
    /// Menu::addItem and Menu::addHeldItem make these.
    MenuItem(const Menu& menu, const std::string& picture, std::function<void()> callback,
             std::shared_ptr<const Hold> hold = nullptr);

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
    std::function<void()> callback_;
    /// Null for a plain button. Shared with the finger that holds it, which may outlast it.
    std::shared_ptr<const Hold> hold_;
    std::shared_ptr<Texture> normal_;
    std::shared_ptr<Texture> selected_;
    bool enabled_ = true;
    bool pressed_ = false;  ///< a finger is on it, and other fingers press nothing
};

/// A group of buttons. A touch that begins on one of them reaches no touch listener.
class Menu : public Node {
public:
    /// Adds a button that has one picture, at rest and pressed.
    MenuItem* addItem(const std::string& picture, Vec2 position, Scale scale,
                      std::function<void()> callback);
    /// Adds a button that must be held for `hold.length` before it acts.
    MenuItem* addHeldItem(const std::string& picture, Vec2 position, Scale scale, Hold hold);

    bool isEnabled() const { return enabled_; }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }

private:
    MenuItem* add(std::unique_ptr<MenuItem> item, Vec2 position, Scale scale);

    bool enabled_ = true;
};

}  // namespace engine
