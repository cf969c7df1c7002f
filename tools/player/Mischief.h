#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/player/Guide.h"

namespace tansyvale::tools {

inline constexpr const char* kReset = "BT_Reset_1_1-ipad.png";

/// Finished rooms may be lost only where a finger held Reset for its whole time: came down on it
/// and stayed on it, without being lifted and without a stay in the background, for 2 s. It
/// judges by what went in, the touches and where Reset was drawn as each frame began, and by what
/// came out, the store's writes and their frames.
class ResetWatch {
public:
    /// Watches the player's game from now on, until it is relaunched. It takes the player's
    /// beforeFrame, throws Stuck from there, and needs all that the player notices meanwhile.
    explicit ResetWatch(Player& player);
    ~ResetWatch();
    ResetWatch(const ResetWatch&) = delete;
    ResetWatch& operator=(const ResetWatch&) = delete;

    /// Judges the writes so far, and then takes in the input that the next frame brings.
    void look();

    /// How often a finger came down on Reset, how often one stayed on it for 2 s, and how often
    /// finished rooms were wiped.
    int presses() const { return presses_; }
    int fullHolds() const { return fullHolds_; }
    int wipes() const { return wipes_; }

private:
    void judgeWrites();
    void followFingers();
    /// Whether a finger there touches the piece, with a hair to spare for rounding. As the engine
    /// does, it takes a finger beyond the window to be on its edge.
    bool isOn(const Piece& piece, Vec2 finger) const;

    Player& player_;
    /// What the store holds for each room, as its writes tell.
    std::map<std::string, std::string> kept_;
    /// The fingers that hold Reset, and the frames that they came down in.
    std::map<int, long> holds_;
    std::map<int, Vec2> fingers_;
    std::size_t seenEvents_ = 0;
    std::size_t seenInput_ = 0;
    int presses_ = 0;
    int fullHolds_ = 0;
    int wipes_ = 0;
    long lastWipe_ = -1;
};

/// One visit to the game by a child with two fingers and no plan, taking turns with the guide.
/// The seed decides everything: the room that the guide makes for, the window, which rooms are
/// finished as the game starts, and every touch.
struct Mischief {
    /// Plays the visit. The child's bursts of mischief happen on whatever screen the game is on,
    /// and after each of them the guide must be able to go on from there, to finish a room and
    /// reach its certificate. Finished rooms may be lost only where a finger held Reset for its
    /// whole time.
    explicit Mischief(unsigned seed);

    /// How many events the child made, not counting replays.
    long events = 0;
    /// How many of the child's bursts were on the "title", the "house", its "popup", in a "room"
    /// or on the "certificate", not counting replays. A burst may be in two places.
    std::map<std::string, int> bursts;
    /// How often a finger came down on Reset, how often one stayed on it for its whole time, and
    /// how often finished rooms were wiped, not counting replays.
    int resetPresses = 0;
    int resetHolds = 0;
    int wipes = 0;
    /// What went wrong, with the seed and the commands that repeat it.
    std::optional<std::string> failure;
};

}  // namespace tansyvale::tools
