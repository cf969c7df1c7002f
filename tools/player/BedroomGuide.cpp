#include <algorithm>
#include <array>

#include "tools/player/Guide.h"

namespace tansyvale::tools {
namespace {

constexpr std::array kIcons{"I_1.png", "II_2.png", "I_3.png", "I_4.png",  "I_5.png", "I_6.png",
                            "I_7.png", "I_8.png",  "I_9.png", "I_10.png", "I_11.png"};

// clang-format off
/// The bends of the crack in "1_Wall.png".
constexpr std::array<Vec2, 23> kCrack{{
    {-66, 18}, {-78, 47}, {-56, 68}, {-69, 96}, {-36, 108}, {1, 83}, {40, 78}, {71, 110},
    {92, 80}, {118, 74}, {116, 32}, {80, 1}, {112, -36}, {103, -75}, {50, -98}, {-2, -81},
    {-44, -96}, {-122, -85}, {-96, -12}, {-66, 18}, {-28, 1}, {2, 8}, {37, -23},
}};
/// The middle of each brick's gap in "2_Wall.png".
constexpr std::array<Vec2, 11> kGaps{{
    {-118, -88}, {-10, -88}, {98, -88}, {22, -28}, {-86, -28}, {114, -28},
    {59, 32}, {-67, 32}, {48, 92}, {-44, 92}, {124, 92},
}};
// clang-format on

/// Takes a tool, and leads the point of its picture that does the work along a path.
void work(Player& player, const std::string& picture, Vec2 workingEnd,
          const std::vector<Vec2>& path) {
    const Piece tool = player.piece(picture);
    const Vec2 reach = tool.at(workingEnd) - tool.box.centre();
    player.press(tool.ink().centre());
    for (const Vec2 point : path) player.slideTo(point - reach);
    player.release();
}

/// To and fro over what is drawn of a piece.
std::vector<Vec2> strokesOver(const Piece& piece) {
    constexpr int kRows = 5;
    const Rect ink = piece.ink();
    std::vector<Vec2> path;
    float from = ink.left;
    float to = ink.right;
    for (int row = 0; row < kRows; ++row) {
        const float y = engine::mix(ink.top, ink.bottom, (float(row) + 0.5f) / kRows);
        path.insert(path.end(), {{from, y}, {to, y}});
        std::swap(from, to);
    }
    return path;
}

void tidyCupboard(Player& player) {
    const auto icon = std::ranges::find_if(kIcons, [&](auto* name) { return player.sees(name); });
    if (icon != kIcons.end()) player.tapOn(*icon);
}

void mendTable(Player& player) {
    for (const char* tool : {"Tool_aari.png", "N_1.png", "Hemar.png"}) {
        if (player.sees(tool)) player.tapOn(tool);
    }
}

void drillAlongCrack(Player& player) {
    const Piece wall = player.piece("1_Wall.png");
    std::vector<Vec2> path;
    path.reserve(kCrack.size());
    for (const Vec2 bend : kCrack) path.push_back(wall.at(bend));
    work(player, "Brick Perforator.png", {-88, 58}, path);
}

/// Takes the lowest number first, since that is the one that comes out of a heap.
void layBrick(Player& player) {
    for (std::size_t i = 0; i < kGaps.size(); ++i) {
        const std::string brick = "Brick_" + std::to_string(i + 1) + ".png";
        if (!player.sees(brick)) continue;
        return player.drag({player.aim(brick), player.piece("2_Wall.png").at(kGaps.at(i))});
    }
}

void rebuildWall(Player& player) {
    if (player.sees("Brick Perforator.png")) {
        drillAlongCrack(player);
    } else if (player.sees("Trowel.png")) {
        work(player, "Trowel.png", {-50, 40}, strokesOver(player.piece("2_Wall.png")));
    } else if (player.sees("Tool_Roller.png")) {
        // Once the roller has been taken, the plaster shows only in the snapshot.
        work(player, "Tool_Roller.png", {0, 60}, strokesOver(player.all("Plaster_1.png").front()));
    } else {
        layBrick(player);
    }
}

bool carryOn(Player& player) {
    // A close-up has a back button of its own, over the room's.
    const std::vector<Piece> backButtons = player.all(kBackButton);
    if (backButtons.size() < 2) return false;

    if (backButtons.back().visible) {
        player.tapOn(kBackButton);
    } else if (player.sees("Cabod_Open.png")) {
        tidyCupboard(player);
    } else if (player.sees("BG_Table.png")) {
        mendTable(player);
    } else {
        rebuildWall(player);
    }
    player.wait(0.25);
    return true;
}

auto tapOn(const char* picture) {
    return [picture](Player& player) {
        if (player.sees(picture)) player.tapOn(picture);
    };
}

}  // namespace

const Guide& bedroomGuide() {
    static const Guide guide{
        .screen = "BadRoom",
        .door = {732, 126},
        .certificate = "BedRoom.png",
        .repairs = {{"cupboard", tapOn("Cabort_Bed_Room_1_1-ipad.png")},
                    {"table", tapOn("Creack.png")},
                    {"wall", tapOn("Crack_all.png")}},
        .carryOn = carryOn,
    };
    return guide;
}

}  // namespace tansyvale::tools
