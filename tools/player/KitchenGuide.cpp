/*
 * Plays the kitchen's repairs one gesture at a time, judging afresh from what is drawn at each
 * call. A repair begins with a tap or a spray; from then on carryOn looks for the open fridge, the
 * glue and the spray, in that order, and makes the gesture that fits. Nothing is remembered
 * between calls.
 */
#include <algorithm>
#include <array>

#include "tools/player/Guide.h"

namespace tansyvale::tools {
namespace {

constexpr const char* kSpray = "Spy_1_1-ipad.png";
constexpr const char* kDust = "Dust_1_1-ipad.png";
constexpr const char* kCrackedOven = "Own_1_1-ipad.png";
constexpr const char* kGlue = "glue_01.png";
constexpr const char* kOpenFridge = "Fridge-iPad.jpg";
constexpr const char* kDryer = "Dryer11.png";

// Points of pictures, from their middles.
constexpr Vec2 kGlueNozzle{0, 76};
constexpr Vec2 kDryerMouth{-70, 38};
constexpr std::array<Vec2, 7> kCrack{
    {{-76, -61}, {-57, -77}, {-37, -61}, {8, -56}, {-2, -88}, {35, -95}, {48, -75}}};
/// Each tin and its mat in the open fridge. Out of a heap the last comes first.
constexpr std::array<std::pair<const char*, Vec2>, 4> kTins{{{"T_4.png", {-57, -154}},
                                                             {"T_3.png", {-257, -154}},
                                                             {"T_2.png", {-57, 73}},
                                                             {"T_1.png", {-257, 71}}}};
/// Each piece of pipe and its gap, likewise.
constexpr std::array<std::pair<const char*, const char*>, 3> kPipePieces{
    {{"F_P_3.png", "pipe_3_1.png"}, {"F_P_2.png", "pipe_2_1.png"}, {"F_P_1.png", "pipe_1_1.png"}}};
constexpr std::array kIce{"i_1_1.png", "i_1_2.png", "i_1_3.png", "i_2_1.png", "i_2_2.png",
                          "i_2_3.png", "i_4_1.png", "i_4_2.png", "i_4_3.png", "i_111.png"};

/// From the finger that holds a tool to a point of the tool's picture.
Vec2 reach(const Piece& tool, Vec2 point) {
    // For a tool drawn upright and unscaled, kGlueNozzle gives (0, 76): the finger must stay 76
    // below what the nozzle is to touch, so callers subtract this from their target.
    return tool.at(point) - tool.box.centre();
}

/// A point of the can that is not over the back button.
Vec2 gripOnSpray(const Player& player) {
    const Rect can = player.piece(kSpray).ink().overlap(Rect::from({}, player.window()));
    const Rect button = player.piece(kBackButton).box;
    if (!button.contains(can.centre())) return can.centre();
    // Y grows upwards. A can from 0 to 200 whose middle lies on a button that ends at 150 is
    // gripped at 200; a can that rises no higher than the button is gripped at its bottom edge.
    return {can.centre().x, can.top > button.top ? can.top : can.bottom};
}

void sprayDust(Player& player) {
    if (!player.sees(kSpray)) return;
    // Unlike piece(), all() also returns dust that has faded to nothing, and does not throw.
    const Vec2 dust = player.all(kDust).front().ink().centre();
    player.press(gripOnSpray(player));
    player.slideTo(dust, 30);
    player.rub(dust, 45, 60);
    player.release();
}

void glueCrack(Player& player) {
    player.wait(0.6);  // The oven may still be growing.
    player.press(player.aim(kGlue));
    const Vec2 nozzle = reach(player.piece(kGlue), kGlueNozzle);
    const Piece oven = player.piece(kCrackedOven);
    for (const Vec2 corner : kCrack) player.slideTo(oven.at(corner) - nozzle);
    player.release();
}

void meltIce(Player& player) {
    const Vec2 mouth = reach(player.piece(kDryer), kDryerMouth);
    player.press(player.aim(kDryer));
    // One call works on one piece of ice, the first still seen. With none left, the dryer is just
    // pressed and released.
    const auto ice = std::ranges::find_if(kIce, [&](const char* i) { return player.sees(i); });
    if (ice != kIce.end()) {
        const Vec2 spot = player.aim(*ice) - mouth;
        player.slideTo(spot, 30);
        player.rub(spot, 60);
    }
    player.release();
}

/// Takes one piece of pipe or one tin to its place, if there is any to take.
bool placePiece(Player& player) {
    // True means that a drag was made, not that the piece landed. One that is still loose is found
    // again by the next call.
    for (const auto& [piece, gap] : kPipePieces) {
        if (!player.sees(piece)) continue;
        player.drag({player.aim(piece), player.aim(gap)});
        return true;
    }
    for (const auto& [tin, mat] : kTins) {
        if (!player.sees(tin)) continue;
        player.drag({player.aim(tin), player.piece(kOpenFridge).at(mat)});
        return true;
    }
    return false;
}

void workOnFridge(Player& player) {
    if (player.sees("dryer_icon.png")) {
        player.tapOn("dryer_icon.png");
    } else if (player.sees(kDryer)) {
        meltIce(player);
    } else if (player.sees("Wair_1.png") && player.sees("Arrow_1_2-ipad.png")) {
        player.tapOn("Wair_1.png");
    } else if (player.all(kBackButton).back().visible) {
        // The visible flag can be set while the button is still outside the window, where tapOn
        // would throw Stuck.
        player.wait(1);  // It jumps in.
        player.tapOn(kBackButton);
    } else if (!placePiece(player)) {
        // Nothing can be done yet, so the game runs on for 12 frames, and the repair still counts
        // as in hand.
        player.wait(0.2);
    }
}

bool carryOn(Player& player) {
    // sees() takes no notice of covering, so the open fridge must be asked for before anything
    // that may lie behind it.
    if (player.sees(kOpenFridge)) {
        workOnFridge(player);
    } else if (player.sees(kGlue)) {
        glueCrack(player);
    } else if (player.sees(kSpray) && player.all(kDust).front().opacity < 255) {
        // Dust at full opacity means that spraying has not begun, and then this returns false.
        sprayDust(player);
    } else {
        return false;
    }
    return true;
}

void tapOven(Player& player) {
    if (player.sees(kCrackedOven)) player.tapOn(kCrackedOven);
}

void tapFridge(Player& player) {
    player.tapOn("Refrigrator_1_4-ipad.png");
}

}  // namespace

const Guide& kitchenGuide() {
    static const Guide guide{
        .screen = "Kitchen",
        .door = {292, 126},
        .certificate = "Kitchen.png",
        .repairs = {{"dust", sprayDust}, {"oven", tapOven}, {"fridge", tapFridge}},
        .carryOn = carryOn};
    return guide;
}

}  // namespace tansyvale::tools
