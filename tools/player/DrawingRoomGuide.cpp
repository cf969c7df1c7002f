/*
 * Plays the drawing room's four repairs. A tap function opens each one, and carryOn() then makes
 * one move per call, chosen afresh from the pictures that show, until nothing is in hand and it
 * returns false. No progress is stored between calls, so a move that fails is simply tried again.
 * The pliers stay about after the sofa, so the window's steps may first have to spend a turn on
 * shifting them.
 */
#include <algorithm>
#include <array>

#include "tools/player/Guide.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kLampDust = "Light_Dust_1_1-ipad.png";
// While this shows, the pliers are still needed: pullSpring() works and movePliersOff() leaves
// them alone.
constexpr const char* kTornSofa = "Red_Sofa_1_2-ipad.png";
constexpr const char* kCrackedWindow = "Drawing_Room_Window_1_2-ipad.png";

/// The piece that shows one of these frames, even if it is beyond the window's edge.
std::optional<Piece> showing(const Player& player, const Names& frames) {
    for (const Piece& piece : player.pieces()) {
        if (piece.visible && std::ranges::count(frames, piece.picture) > 0) return piece;
    }
    return std::nullopt;
}

// One of the two frames must be showing, since value() throws on an empty optional.
Piece pliersOf(const Player& player) {
    return showing(player, {"pliers_open.png", "pliers_closed.png"}).value();
}

/// Puts the finger on a tool, but not on the back button, where it may have been dropped.
void grab(Player& player, const Piece& tool) {
    const Rect back = player.piece(kBackButton).box;
    // Only the part inside the window can be touched. The corner grips lie one pixel inside it,
    // and if the back button covers all three, the centre has to do.
    const Rect reach = tool.box.overlap(Rect::from({}, player.window()));
    const std::array grips{reach.centre(), Vec2{reach.right - 1, reach.bottom + 1},
                           Vec2{reach.right - 1, reach.top - 1}};
    const auto* clear = std::ranges::find_if_not(grips, [&](Vec2 p) { return back.contains(p); });
    player.press(clear == grips.end() ? grips.front() : *clear);
}

/// The pliers outlast their repair, and take the touch from whatever they were left on.
bool movePliersOff(Player& player, const Piece& piece) {
    // Returns true if it moved them, which uses up the caller's turn.
    const Piece pliers = pliersOf(player);
    if (player.sees(kTornSofa) || !pliers.box.intersects(piece.box)) return false;
    if (pliers.box.overlap(Rect::from({}, player.window())).empty()) return false;
    grab(player, pliers);
    // To the far side: a piece at x 300 sends the pliers to 900, one at 700 sends them to 200.
    player.slideTo(player.at({piece.box.centre().x < player.at({512, 0}).x ? 900.0f : 200.0f, 20}));
    player.release();
    return true;
}

/// Rubs for a second, with the finger at `point`.
void rubWith(Player& player, const Piece& tool, Vec2 point) {
    grab(player, tool);
    player.slideTo(point);
    player.rub(point, 60, 30);
    player.release();
}

bool sprayLamp(Player& player) {
    const auto spray =
        showing(player, {"Spy_1_1-ipad.png", "Spy_1_2-ipad.png", "Spy_1_3-ipad.png"});
    if (!spray) return false;
    // The spray shows but cannot be taken yet. The turn is still claimed, so that no other repair
    // begins, and play() steps a frame.
    if (!player.sees(spray->picture)) return true;

    // The finger goes where the mist's offset is cancelled: at full size, 40 right of the dust and
    // 50 below it.
    const Vec2 mist = spray->at({-40, 50}) - spray->box.centre();
    rubWith(player, *spray, player.aim("Light_Dust_1_2-ipad.png") - mist);
    return true;
}

bool mendTelevision(Player& player) {
    if (!player.sees("Alert_1_1-ipad.png")) return false;

    const std::array<std::pair<const char*, Vec2>, 3> gaps{{{"Green_Wire_2_1-ipad.png", {-10, 95}},
                                                            {"Blue_Wire_1_1-ipad.png", {-22, 15}},
                                                            {"Red_Wire_3_1-ipad.png", {14, -135}}}};
    // One wire for each call, the first that is still found. With none left, the remote is next.
    for (const auto& [picture, gap] : gaps) {
        if (const auto wire = player.find(picture)) {
            player.tap(wire->at(gap));
            return true;
        }
    }
    player.wait(0.3);
    if (player.sees("remote.png")) player.tapOn("remote.png");
    return true;
}

bool pullSpring(Player& player) {
    const Piece pliers = pliersOf(player);
    if (!player.sees(kTornSofa) || !player.sees(pliers.picture)) return false;

    const Vec2 jaws = pliers.at({-100, 0}) - pliers.box.centre();
    for (const char* picture :
         {"Spiring_1_1-ipad.png", "Spiring_1_2-ipad.png", "Spiring_1_5-ipad.png"}) {
        const Vec2 spring = player.aim(picture);
        // A spring that has been pulled lies below height 340, so the first one above it is next.
        const bool fallen = spring.y < player.at({0, 340}).y;
        if (fallen) continue;
        grab(player, pliers);
        player.slideTo(spring - jaws);
        player.release();
        if (player.sees(kTornSofa)) player.wait(0.3);
        break;
    }
    return true;
}

bool wipeWindow(Player& player) {
    const auto cloth = player.find("B_T_Tower_PG_5-ipad.png");
    if (!cloth) return false;
    // If the pliers had to be moved, the wiping waits for the next call.
    if (!movePliersOff(player, *cloth)) rubWith(player, *cloth, player.aim(kCrackedWindow));
    return true;
}

bool glueWindow(Player& player) {
    const auto glue = showing(player, {"glue_01.png", "glue_02.png"});
    if (!glue) return false;
    // With this picture in sight the pliers no longer matter, and the stroke starts at once.
    const bool picked = player.sees("Past_Drawing_Room_Window_1_4-ipad.png");
    if (!picked && movePliersOff(player, *glue)) return true;

    // Four cracks run outwards from one hole.
    const Vec2 hole{-29, -1};
    const std::vector<std::vector<Vec2>> cracks{{{15, 52}, {-34, 80}},
                                                {{60, -15}, {60, -75}},
                                                {{-30, -44}, {-22, -66}},
                                                {{-56, -17}, {-72, -20}}};
    const Piece window = player.piece(kCrackedWindow);
    const Vec2 nozzle = glue->at({0, 76}) - glue->box.centre();
    player.press(glue->box.centre());
    for (const auto& crack : cracks) {
        // Back to the hole before each crack, in one unbroken press.
        player.slideTo(window.at(hole) - nozzle);
        for (const Vec2 bend : crack) player.slideTo(window.at(bend) - nozzle, 6);
    }
    player.release();
    return true;
}

// finishRoom() goes round all the repairs, finished or not, so each of these taps does nothing
// once its picture is gone.
void tapLamp(Player& player) {
    if (player.sees(kLampDust)) player.tapOn(kLampDust);
}

void tapTelevision(Player& player) {
    const auto tv = showing(
        player, {"Tv_1_1-ipad.png", "Tv_1_2-ipad.png", "Tv_1_3-ipad.png", "Tv_1_4-ipad.png"});
    if (tv) player.tap(tv->ink().centre());
}

void tapSofa(Player& player) {
    if (player.sees(kTornSofa)) player.tapOn("Spiring_1_2-ipad.png");
}

void tapWindow(Player& player) {
    const auto window = player.find(kCrackedWindow);
    if (window && !movePliersOff(player, *window)) player.tap(window->ink().centre());
}

bool carryOn(Player& player) {
    // The first that returns true ends the turn, so the order is also the priority.
    return sprayLamp(player) || mendTelevision(player) || pullSpring(player) ||
           wipeWindow(player) || glueWindow(player);
}

}  // namespace

const Guide& drawingRoomGuide() {
    // Static, because allGuides() hands out its address.
    static const Guide guide{
        .screen = "DrawingRoom",
        .door = {512, 570},
        .certificate = "Drawing Room.png",
        .repairs = {{"lamp", tapLamp},
                    {"television", tapTelevision},
                    {"sofa", tapSofa},
                    {"window", tapWindow}},
        .carryOn = carryOn,
    };
    return guide;
}

}  // namespace tansyvale::tools
