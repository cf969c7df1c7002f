#include "tools/player/Mischief.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <utility>

namespace tansyvale::tools {
namespace {

constexpr std::array<Size, 3> kWindows{{{1024, 768}, {1920, 1080}, {2400, 1080}}};
constexpr int kMostBursts = 12;
constexpr int kMostAntics = 14;
constexpr int kLongestGuidedSpell = 700;

constexpr const char* kClose = "BT_Close.png";
/// Reset acts when held for 2 s: in its 120th frame, counting the one in which the finger came
/// down.
constexpr long kFramesToReset = 120;

/// What a child goes for on the screens between the rooms: the buttons of the title, the house,
/// its popup and the certificate.
const std::set<std::string> kButtons{"BT_Play_1_2-ipad.png",
                                     "BT_Sound_On_1_2-ipad.png",
                                     "BT_Sound_On_1_3-ipad.png",
                                     "i1.png",
                                     "i2.png",
                                     "i3.png",
                                     "i4.png",
                                     "BT_Home_1_1-ipad.png",
                                     "BT_Book_1_2-ipad.png",
                                     kClose,
                                     kReset,
                                     "BT_Icon_1_1-ipad.png",
                                     "BT_Icon_1_2-ipad.png",
                                     "BT_Icon_1_3-ipad.png",
                                     "BT_Icon_1_4-ipad.png",
                                     "BT_Icon_1_5-ipad.png",
                                     "BT_Icon_1_6-ipad.png"};

/// Where the child is, as Mischief::bursts counts it.
std::string placeOf(const Player& player) {
    const std::string screen = player.screen();
    if (screen == "MainMenu") return "title";
    if (screen == "ChooseBunch") return player.sees(kClose) ? "popup" : "house";
    if (screen == "Certificate") return "certificate";
    return "room";
}

class Child {
public:
    Child(Player& player, unsigned seed) : player_(player), random_(seed) {}

    long events() const { return events_; }
    const std::map<std::string, int>& bursts() const { return bursts_; }
    /// From 0 to below `limit`, the same with every standard library.
    int below(std::size_t limit) { return int(random_() % limit); }

    /// A few seconds of nonsense. It ends early if it leaves the screen, and with no finger down.
    void burst() {
        const std::string screen = player_.screen();
        std::set<std::string> places;
        for (int left = 1 + below(kMostAntics); left > 0 && player_.screen() == screen; --left) {
            places.insert(placeOf(player_));
            antic(below(2));
        }
        for (const int finger : {0, 1}) up(fingers_.at(finger), finger);
        for (const std::string& place : places) ++bursts_[place];
    }

private:
    void antic(int finger) {
        const Vec2 spot = somewhere();
        switch (below(15)) {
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
                return goAway();
            case 11:
            case 12:
            case 13:
                return keepPressing(aButton(), finger);
            default:
                return player_.step(below(90));
        }
    }

    /// Presses something for half a second to four and a half, with a finger that is not quite
    /// still, while the other hand taps about now and then. The game may go to the background
    /// meanwhile. Mostly lets go at the end.
    void keepPressing(Vec2 spot, int finger) {
        const std::string screen = player_.screen();
        down(spot, finger);
        for (const long end = player_.frame() + 30 + below(240);
             player_.frame() < end && player_.screen() == screen;) {
            const int what = below(40);
            if (what < 5) {
                const Vec2 elsewhere = somewhere();
                down(elsewhere, 1 - finger);
                up(elsewhere, 1 - finger);
            } else if (what < 10) {
                const auto wobble = [this] { return float(below(7) - 3); };
                player_.move(fingers_.at(finger) = spot + Vec2{wobble(), wobble()}, finger);
                ++events_;
            } else if (what == 10) {
                goAway();
            } else {
                player_.step(1 + below(30));
            }
        }
        if (below(4) != 0) up(fingers_.at(finger), finger);
    }

    /// The game goes to the background for a moment, and comes back.
    void goAway() {
        player_.background();
        player_.step(below(3));
        player_.foreground();
        events_ += 2;
    }

    /// Mostly on a small thing that is in the window, shown or not, moving or not, and more
    /// often on a button between the rooms.
    Vec2 somewhere() {
        const Rect window = Rect::from({}, player_.window());
        std::vector<Rect> targets{window};
        for (const Piece& piece : player_.pieces()) {
            const Rect box = piece.box.overlap(window);
            if (box.empty() || box.width() > window.width() / 2) continue;
            int weight = 1;
            if (piece.visible && piece.opacity > 0 && piece.picture != kBackButton) {
                weight = kButtons.contains(piece.picture) ? 25 : 5;
            }
            targets.insert(targets.end(), weight, box);
        }
        return within(targets[below(targets.size())]);
    }

    /// Mostly on a button between the rooms, if one is shown.
    Vec2 aButton() {
        const Rect window = Rect::from({}, player_.window());
        std::vector<Rect> buttons;
        for (const Piece& piece : player_.pieces()) {
            const Rect box = piece.box.overlap(window);
            if (kButtons.contains(piece.picture) && piece.visible && piece.opacity > 0 &&
                !box.empty()) {
                buttons.push_back(box);
            }
        }
        if (buttons.empty() || below(4) == 0) return somewhere();
        return within(buttons[below(buttons.size())]);
    }

    /// Anywhere in the box.
    Vec2 within(const Rect& box) {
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
    std::map<std::string, int> bursts_;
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

/// Looks and listens in a finished room, and takes its photograph.
void photograph(Player& player, const Guide& room) {
    player.wait(5);
    if (player.stored(room.screen) != 1) throw Stuck("the finished room was not stored");
    if (!player.humming().empty()) throw Stuck(player.humming().front() + " goes on sounding");
    if (!player.recorder().warnings.empty()) throw Stuck(player.recorder().warnings.front());
    player.tapOn(kCameraButton);
    if (player.screen() != "Certificate") throw Stuck("the camera leads nowhere");
}

/// The guide's turn: a spell in a room, which may finish it, or else the way on towards the room
/// that it makes for. Now and then it dawdles between the rooms.
void guideTurn(Player& player, Child& child, const Guide& room) {
    if (const Guide* here = guideOf(player.screen())) {
        if (player.sees(kCameraButton)) return photograph(player, *here);
        // Now and then it plays on until the room is finished.
        const int frames = child.below(4) == 0 ? std::numeric_limits<int>::max()
                                               : child.below(kLongestGuidedSpell);
        return guideFor(frames, player, *here);
    }
    if (child.below(4) == 0) return player.step(child.below(120));
    walkOn(player, room);
}

/// From wherever the child left the game, to a finished room and its certificate.
void finishARoom(Player& player, const Guide& room) {
    // From the certificate it takes three screens, by the title and the house.
    for (int screens = 0; !guideOf(player.screen()); ++screens) {
        if (screens == 3) throw Stuck("three screens on, still no room");
        walkOn(player, room);
    }
    const Guide& here = *guideOf(player.screen());
    finishRoom(player, here);
    photograph(player, here);
    player.wait(1.1);
    if (!player.sees(here.certificate)) throw Stuck("the certificate shows another room");
}

/// Finishes some rooms, as the seed says, and launches the game anew, as it will find them.
void furnishHouse(Player& player, Child& child, unsigned kind) {
    if (kind == 0) return;
    for (const Guide* room : allGuides()) {
        if (kind == 1 || child.below(2) == 0) engine::store().setInteger(room->screen, 1);
    }
    player.relaunch();
}

/// The shell commands that fill a directory with the files of the game's writable one.
std::string copyOfData(const Player& player) {
    std::ostringstream copy;
    copy << "data=$(mktemp -d)\n";
    for (const auto& file : std::filesystem::directory_iterator(player.dataDirectory())) {
        std::ifstream in(file.path());
        copy << "cat >\"$data/" << file.path().filename().string() << "\" <<END\n"
             << std::string(std::istreambuf_iterator<char>(in), {}) << "END\n";
    }
    return copy.str();
}

}  // namespace

ResetWatch::ResetWatch(Player& player) : player_(player) {
    for (const Guide* room : allGuides()) {
        kept_[room->screen] = std::to_string(player.stored(room->screen));
    }
    player.beforeFrame = [this] { look(); };
}

ResetWatch::~ResetWatch() {
    player_.beforeFrame = nullptr;
}

void ResetWatch::look() {
    judgeWrites();
    followFingers();
}

void ResetWatch::judgeWrites() {
    const std::vector<Event>& events = player_.recorder().events;
    for (; seenEvents_ < events.size(); ++seenEvents_) {
        const Event& event = events[seenEvents_];
        const auto key = kept_.find(event.name);
        if (event.kind != "store" || key == kept_.end()) continue;
        if (key->second == "1" && event.value == "0") {
            const bool held = std::ranges::any_of(holds_, [&](const auto& hold) {
                return event.frame - hold.second + 1 >= kFramesToReset;
            });
            if (!held) {
                throw Stuck(event.name + " was wiped in frame " + std::to_string(event.frame) +
                            " with no finger that had held Reset for 2 s");
            }
            if (std::exchange(lastWipe_, event.frame) != event.frame) ++wipes_;
        }
        key->second = event.value;
    }
}

void ResetWatch::followFingers() {
    const std::vector<Player::Input>& input = player_.input();
    for (; seenInput_ < input.size(); ++seenInput_) {
        const auto& [verb, finger, point] = input[seenInput_];
        const std::string_view what = verb;
        if (what == "background") {
            holds_.clear();
        } else if (what == "down") {
            fingers_[int(finger)] = *point;
            // It comes with the next frame, and holds only if it came down on Reset.
            holds_[int(finger)] = player_.frame() + 1;
        } else if (what == "move") {
            fingers_[int(finger)] = *point;
        } else if (what == "up") {
            holds_.erase(int(finger));
        }
    }
    if (holds_.empty()) return;
    const std::optional<Piece> reset = player_.find(kReset);
    const long frame = player_.frame() + 1;
    std::erase_if(holds_, [&](const auto& hold) {
        if (!reset || !isOn(*reset, fingers_.at(hold.first))) return true;
        if (hold.second == frame) ++presses_;
        if (frame - hold.second + 1 == kFramesToReset) ++fullHolds_;
        return false;
    });
}

bool ResetWatch::isOn(const Piece& piece, Vec2 finger) const {
    const Size window = player_.window();
    const Vec2 point{std::clamp(finger.x, 0.0f, window.width),
                     std::clamp(finger.y, 0.0f, window.height)};
    constexpr float kHair = 0.05f;
    const Rect& box = piece.box;
    return Rect{box.left - kHair, box.bottom - kHair, box.right + kHair, box.top + kHair}.contains(
        point);
}

Mischief::Mischief(unsigned seed) {
    const auto rooms = allGuides();
    const Guide& room = *rooms[seed % rooms.size()];
    const Size window = kWindows.at(seed / rooms.size() % kWindows.size());
    // As new, all finished, or some.
    const unsigned house = seed / (rooms.size() * kWindows.size()) % 3;

    // The same visit again and again, one burst longer each time, so that every burst is the last.
    for (int turns = 1; turns <= kMostBursts && !failure; ++turns) {
        Player player(blind(window));
        Child child(player, seed);
        furnishHouse(player, child, house);
        const std::string data = house == 0 ? "" : copyOfData(player);
        try {
            ResetWatch watch(player);
            for (int turn = 0; turn < turns; ++turn) {
                guideTurn(player, child, room);
                child.burst();
            }
            events = child.events();
            bursts = child.bursts();
            finishARoom(player, room);
            watch.look();
            resetPresses = watch.presses();
            resetHolds = watch.fullHolds();
            wipes = watch.wipes();
        } catch (const Stuck& stuck) {
            std::ostringstream report;
            report << "seed " << seed << ", " << room.screen << ": " << stuck.what() << '\n'
                   << data << "build/bin/drive --size " << window.width << 'x' << window.height
                   << (data.empty() ? "" : " --data \"$data\"") << " <<END\n"
                   << player.script() << "END\n";
            failure = report.str();
        }
    }
}

}  // namespace tansyvale::tools
