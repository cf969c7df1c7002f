#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/headless/HeadlessGame.h"

namespace tansyvale::tools {

using Names = std::vector<std::string>;

/// The player looked for something that is not there, or waited in vain.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays as a child does: looks at the window, aims at what is drawn, and listens.
class Player : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    // Eyes.

    /// A design point on a layout that stretches with the window.
    Vec2 at(Vec2 design) const;
    /// Pixels to a design unit, for things that keep their proportions.
    float scaleMin() const;
    /// Every piece with that picture, seen or not, in drawing order.
    std::vector<Piece> all(const std::string& picture) const { return pieces(picture); }
    /// The topmost piece with that picture that is shown, has a size and an opacity, and whose
    /// middle lies in the window. It may be covered.
    std::optional<Piece> find(const std::string& picture) const;
    bool sees(const std::string& picture) const { return find(picture).has_value(); }
    /// Like `find`, but throws Stuck.
    Piece piece(const std::string& picture) const;
    /// The middle of what is drawn of that piece.
    Vec2 aim(const std::string& picture) const { return piece(picture).ink().centre(); }

    // Hands.

    void wait(double seconds);
    /// Returns how many seconds it took. Throws Stuck after `patience`.
    double waitUntil(const std::function<bool()>& ready, double patience = 20);
    double waitFor(const std::string& picture, double patience = 20);

    void tap(Vec2 point);
    void tapOn(const std::string& picture) { tap(aim(picture)); }
    /// Puts the finger down, and keeps it there.
    void press(Vec2 point);
    /// Moves the pressed finger in a straight line, at most `pace` design units a frame.
    void slideTo(Vec2 point, float pace = 12);
    /// Moves the pressed finger to and fro around a point, for exactly so many moves.
    void rub(Vec2 around, int moves, float reach = 8);
    void release() { up(finger_); }
    /// Presses at the first point, slides through the others and releases.
    void drag(const std::vector<Vec2>& path, float pace = 12);

    // Ears, and what else leaves the game. All count from the last `forget`.

    void forget() { recorder().events.clear(); }
    /// The names of the events of a kind, in order.
    Names noticed(const std::string& kind) const;
    Names heard() const { return noticed("effect"); }
    /// The frames in which there was an event of that name.
    std::vector<long> framesOf(const std::string& name) const;
    /// The looping effects that can be heard now.
    Names humming() const;
    /// What the store's file holds under that key, as a new process would read it.
    int stored(const std::string& key) const;

private:
    Vec2 finger_;
};

}  // namespace tansyvale::tools
