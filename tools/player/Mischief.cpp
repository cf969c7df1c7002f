#include "tools/player/Mischief.h"

#include <array>
#include <random>
#include <sstream>

namespace tansyvale::tools {
namespace {

constexpr std::array<Size, 3> kWindows{{{1024, 768}, {1920, 1080}, {2400, 1080}}};
constexpr int kMostBursts = 12;
constexpr int kMostAntics = 14;
constexpr int kLongestGuidedSpell = 700;

class Child {
public:
    Child(Player& player, unsigned seed) : player_(player), random_(seed) {}

    long events() const { return events_; }
    /// From 0 to below `limit`, the same with every standard library.
    int below(std::size_t limit) { return int(random_() % limit); }

    /// A few seconds of nonsense. It ends early if it leaves the screen, and with no finger down.
    void burst() {
        const std::string screen = player_.screen();
        for (int left = 1 + below(kMostAntics); left > 0 && player_.screen() == screen; --left) {
            antic(below(2));
        }
        for (const int finger : {0, 1}) up(fingers_.at(finger), finger);
    }

private:
    void antic(int finger) {
        const Vec2 spot = somewhere();
        switch (below(12)) {
            case 0:  // Taps, fast, on one spot.
            case 1:
                for (int taps = 1 + below(3); taps > 0; --taps) {
                    down(spot, finger);
                    up(spot, finger);
                }
                return;
            case 2:  // Grabs something and holds on.
            case 3:
                return down(spot, finger);
            case 4:  // Drags something somewhere, and mostly lets go.
            case 5:
            case 6:
                down(spot, finger);
                slide(somewhere(), finger);
                if (below(3) != 0) up(fingers_.at(finger), finger);
                return;
            case 7:
                return slide(spot, finger);
            case 8:  // Lets go at an edge or in a corner.
                slide(atTheEdge(), finger);
                return up(fingers_.at(finger), finger);
            case 9:
                return up(fingers_.at(finger), finger);
            case 10:
                player_.background();
                player_.step(below(3));
                player_.foreground();
                events_ += 2;
                return;
            default:
                return player_.step(below(90));
        }
    }

    /// Mostly on a small thing that is in the window, shown or not, moving or not.
    Vec2 somewhere() {
        const Rect window = Rect::from({}, player_.window());
        std::vector<Rect> targets{window};
        for (const Piece& piece : player_.pieces()) {
            const Rect box = piece.box.overlap(window);
            if (box.empty() || box.width() > window.width() / 2) continue;
            const bool seen = piece.visible && piece.opacity > 0;
            targets.insert(targets.end(), seen && piece.picture != kBackButton ? 5 : 1, box);
        }
        const Rect box = targets[below(targets.size())];
        return {engine::mix(box.left, box.right, share()),
                engine::mix(box.bottom, box.top, share())};
    }

    Vec2 atTheEdge() {
        const auto beyond = [this](float side) {
            return std::array{-20.0f, side + 20, side * share(), side * 0.92f}.at(below(4));
        };
        return {beyond(player_.window().width), beyond(player_.window().height)};
    }

    float share() { return float(below(1001)) / 1000; }

    void down(Vec2 point, int finger) {
        player_.down(fingers_.at(finger) = point, finger);
        ++events_;
    }
    void up(Vec2 point, int finger) {
        player_.up(point, finger);
        ++events_;
    }
    void slide(Vec2 to, int finger) {
        const Vec2 from = fingers_.at(finger);
        const int moves = 1 + below(16);
        for (int i = 1; i <= moves; ++i) {
            player_.move(fingers_.at(finger) = mix(from, to, float(i) / float(moves)), finger);
        }
        events_ += moves;
    }

    Player& player_;
    std::mt19937 random_;
    std::array<Vec2, 2> fingers_{};
    long events_ = 0;
};

/// Lets the guide play for so many frames, and stops it there, in mid-stroke if need be.
void guideFor(int frames, Player& player, const Guide& room) {
    struct Interruption {};
    player.afterFrame = [&] {
        if (--frames <= 0) throw Interruption();
    };
    try {
        finishRoom(player, room);
    } catch (const Interruption&) {
        // The child's turn.
    }
    player.afterFrame = nullptr;
}

/// Guide and child take turns. Says whether the room lasted for so many bursts.
bool takeTurns(Player& player, Child& child, const Guide& room, int bursts) {
    walkTo(player, room);
    for (; bursts > 0; --bursts) {
        guideFor(child.below(kLongestGuidedSpell), player, room);
        if (player.sees(kCameraButton)) return false;
        child.burst();
        if (player.screen() != room.screen) walkTo(player, room);
    }
    return true;
}

void finishAndInspect(Player& player, const Guide& room) {
    finishRoom(player, room);

    player.wait(5);
    if (player.stored(room.screen) != 1) throw Stuck("the finished room was not stored");
    if (!player.humming().empty()) throw Stuck(player.humming().front() + " goes on sounding");
    if (!player.recorder().warnings.empty()) throw Stuck(player.recorder().warnings.front());
    player.tapOn(kCameraButton);
    if (player.screen() != "Certificate") throw Stuck("the camera leads nowhere");
}

}  // namespace

Mischief::Mischief(unsigned seed) {
    const auto rooms = allGuides();
    const Guide& room = *rooms[seed % rooms.size()];
    const Size window = kWindows.at(seed / rooms.size() % kWindows.size());

    // The same visit again and again, one burst longer each time, so that every burst is the last.
    for (int bursts = 1; bursts <= kMostBursts && !failure; ++bursts) {
        Player player(blind(window));
        Child child(player, seed);
        try {
            if (!takeTurns(player, child, room, bursts)) return;
            events = child.events();
            finishAndInspect(player, room);
        } catch (const Stuck& stuck) {
            std::ostringstream report;
            report << "seed " << seed << ", " << room.screen << ": " << stuck.what() << '\n'
                   << "build/bin/drive --size " << window.width << 'x' << window.height
                   << " <<END\n"
                   << player.script() << "END\n";
            failure = report.str();
        }
    }
}

}  // namespace tansyvale::tools
