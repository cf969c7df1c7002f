#pragma once

// What every test that plays the game needs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "tools/player/Guide.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Colour c, std::ostream* out) {
    *out << "rgba(" << +c.red << ", " << +c.green << ", " << +c.blue << ", " << +c.alpha << ')';
}

}  // namespace engine

namespace tansyvale::tools {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A player who stands in a room, with its first intro over and nothing heard yet.
class RoomVisitor : public Player {
public:
    explicit RoomVisitor(const Guide& room, Machine machine = blind())
        : Player(std::move(machine)), room_(room) {
        enter(*this, room);
        forget();
    }

    // Both forget what was heard on the way.
    void mend(const std::string& repair) {
        tools::mend(*this, room_, repair);
        forget();
    }
    void playUntilSeen(const std::string& repair, const std::string& picture) {
        playUntil(*this, room_, repair, [&] { return sees(picture); });
        forget();
    }

    /// In seconds, until the next intro begins.
    double waitForIntro() {
        const std::size_t before = introsSoFar(*this);
        return waitUntil([&] { return introsSoFar(*this) > before; });
    }

private:
    const Guide& room_;
};

/// A point within half a pixel of this one.
MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - float(x)) <= 0.5f && std::abs(arg.y - float(y)) <= 0.5f;
}

/// A time in seconds, to within two frames.
inline auto IsAbout(double seconds) {
    return testing::DoubleNear(seconds, 2.01 * HeadlessGame::kFrame);
}

/// The seconds from a frame to each event of that name.
inline std::vector<double> timesOf(const Player& player, const std::string& name, long since) {
    std::vector<double> times;
    for (const long frame : player.framesOf(name)) {
        times.push_back(double(frame - since) * HeadlessGame::kFrame);
    }
    return times;
}

/// Where the piece stands in the drawing order: the greater, the further in front.
inline std::ptrdiff_t depthOf(const Player& player, const std::string& picture) {
    const auto pieces = player.pieces();
    const auto topmost = std::find_if(pieces.rbegin(), pieces.rend(), [&](const Piece& piece) {
        return piece.visible && piece.picture == picture;
    });
    if (topmost == pieces.rend()) throw Stuck(picture + " is not shown");
    return pieces.rend() - topmost;
}

}  // namespace tansyvale::tools
