// How to play the bathroom. Offsets are pixels from the middle of the picture named, y up.

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/player/Guide.h"

namespace tansyvale::tools {
namespace {

/// Presses a tool, then leads the point of its picture that does the work along the path.
void stroke(Player& player, const std::string& tool, Vec2 workingEnd,
            const std::vector<Vec2>& path) {
    player.press(player.aim(tool));
    player.wait(0.2);
    const Piece held = player.piece(tool);
    const Vec2 reach = held.at(workingEnd) - held.box.centre();
    for (const Vec2 point : path) player.slideTo(point - reach);
    player.release();
}

// The towel. Its rail pales while it is in hand.

bool carriesTowel(const Player& player) {
    const auto rail = player.find("Napkin_1_2-ipad.png");
    return rail && rail->opacity < 255;
}

void liftTowel(Player& player) {
    if (!player.sees("Napkin_1_3-ipad.png")) return;
    const Vec2 towel = player.aim("Napkin_1_3-ipad.png");
    player.press(towel);
    player.slideTo(towel + Vec2{0, 5});
    if (!carriesTowel(player)) player.release();
}

/// Takes it a third of the way to the gap on the rail.
void carryTowel(Player& player) {
    const Vec2 gap = player.piece("Napkin_1_2-ipad.png").at({45, -10});
    player.slideTo(mix(player.piece("Napkin_1_3-ipad.png").box.centre(), gap, 0.33f));
    if (!carriesTowel(player)) player.release();
}

// The mirror.

void glueMirror(Player& player) {
    player.wait(0.6);  // for the zoom
    const Piece mirror = player.piece("B_Mirror_1_1-ipad.png");
    std::vector<Vec2> crack{{-52, 61}, {-9, 21},  {-45, 12},  {-9, 21},
                            {32, 33},  {30, -11}, {-18, -49}, {20, -87}};
    // In a tall window the glue lands above the nozzle, so the stroke runs on over the frame.
    if (player.window().height > player.window().width) crack.push_back({20, -125});
    for (Vec2& point : crack) point = mirror.at(point);
    stroke(player, "glue_01.png", {0, 78}, crack);
}

// The tub.

void mendTub(Player& player) {
    const auto tub = player.find("B_Bath_Tub_1_7-ipad.png");
    if (!tub) return player.wait(0.1);  // The water is running.

    constexpr float kTileRow = -230;
    if (player.sees("Hamer_1_1-ipad.png")) {
        player.wait(0.5);  // for the room to dim
        return stroke(player, "Hamer_1_1-ipad.png", {-60, 35},
                      {tub->at({-240, kTileRow}), tub->at({245, kTileRow})});
    }
    for (const auto& [picture, gap] : {std::pair{"B_Bath_Tub_1_10-ipad.png", -165.0f},
                                       {"B_Bath_Tub_1_11-ipad.png", 58},
                                       {"B_Bath_Tub_1_12-ipad.png", 211},
                                       {"B_Bath_Tub_1_13-ipad.png", 136},
                                       {"B_Bath_Tub_1_14-ipad.png", -35}}) {
        const Piece loose = player.all(picture).front();
        if (!loose.visible) continue;
        if (!player.sees(picture)) break;  // The tray is on its way.
        return player.drag({loose.ink().centre(), tub->at({gap, kTileRow})});
    }
    player.wait(0.1);
}

// The wash basin.

bool isOnTap(const Player& player, const std::string& picture) {
    const auto part = player.find(picture);
    if (!part) return false;
    const Vec2 off = part->box.centre() - player.window().centre();
    return std::hypot(off.x, off.y) < 1;
}

void sweepLump(Player& player, const std::string& lump) {
    if (!player.sees("D_D_1.png")) return player.wait(0.2);
    player.drag({player.aim(lump), player.piece("D_D_1.png").at({33, 160})});
}

/// Where the wrench's handle ends, at whatever angle it stands.
Vec2 wrenchKnob(const Player& player) {
    return player.piece("Tool_1_1.png").at({179, -192});
}

void mendTap(Player& player) {
    const Vec2 middle = player.aim("Dust_Inside.png");
    const Names lumps{"D_A_1_1.png", "D_2_1.png", "D_3_1.png",
                      "D_4_1.png",   "D_5_1.png", "D_6_1.png"};
    const auto lump = std::ranges::find_if(lumps, [&](auto& name) { return player.sees(name); });

    if (player.all(kBackButton).back().visible) {
        player.tapOn(kBackButton);
    } else if (player.sees("Tool.png")) {
        // From the star on the wrench to the star on the neck.
        player.drag(
            {player.piece("Tool.png").at({0, 0}), player.piece("Dust_Neck.png").at({89, -95})});
    } else if (player.sees("Spy_1_1-ipad.png")) {
        player.press(player.aim("Spy_1_1-ipad.png"));
        player.slideTo(middle);
        player.rub(middle, 100, 80);
        player.release();
    } else if (isOnTap(player, "Neck.png") && isOnTap(player, "Tool_1_1.png")) {
        player.tap(wrenchKnob(player));
        player.wait(0.6);
    } else if (lump != lumps.end()) {
        sweepLump(player, *lump);
    } else if (player.sees("Neck.png") && !isOnTap(player, "Neck.png")) {
        player.drag({player.aim("Neck.png"), middle});
    } else if (player.sees("Tool_1_1.png") && player.piece("Tool_1_1.png").rotation > 0) {
        player.drag({player.piece("Tool_1_1.png").at({0, 0}), middle});
    } else {
        player.wait(0.2);
    }
}

bool carryOn(Player& player) {
    if (player.sees("Tab_BG copy.jpg")) {
        mendTap(player);
    } else if (player.sees("Alert_1_1-ipad.png") && player.sees("Bath_Tub_1_17-ipad.png")) {
        mendTub(player);
    } else if (player.sees("glue_01.png")) {
        glueMirror(player);
    } else if (carriesTowel(player)) {
        carryTowel(player);
    } else {
        return false;
    }
    return true;
}

/// Taps a point of the picture, if that is still to be seen.
auto tapping(const std::string& picture, Vec2 offset) {
    return [=](Player& player) {
        if (const auto thing = player.find(picture)) player.tap(thing->at(offset));
    };
}

}  // namespace

const Guide& bathroomGuide() {
    static const Guide guide{.screen = "BathRoom",
                             .door = {283, 357},
                             .certificate = "BathRoom.png",
                             .repairs = {{"towel", liftTowel},
                                         {"mirror", tapping("B_Mirror_1_1-ipad.png", {0, 0})},
                                         {"tub", tapping("Bath_Tub_1_17-ipad.png", {10, -180})},
                                         {"basin", tapping("Wash_Basing_1_2-ipad.png", {-30, 86})}},
                             .carryOn = carryOn};
    return guide;
}

}  // namespace tansyvale::tools
