#include <array>
#include <string>

#include "tools/player/Guide.h"

namespace tansyvale::tools {
namespace {

// Points of the pictures, from their middles.

constexpr Vec2 kLampshade{20, 230};
constexpr Vec2 kEmptySocket{38, 186};
constexpr Vec2 kCoil{0, 10};
constexpr Vec2 kJaws{-100, 0};
constexpr Vec2 kNeedle{90, -5};
constexpr Vec2 kNeedlePoint{89, -34};
constexpr Vec2 kNozzle{0, 76};
constexpr std::array<std::array<Vec2, 4>, 2> kCracks{{
    {{{-96, 6}, {-75, 20}, {-35, 28}, {-58, -34}}},
    {{{36, 110}, {52, 100}, {76, 138}, {94, 84}}},
}};

struct Guitar {
    const char* picture;
    Vec2 nut, bridge;
};
constexpr std::array<Guitar, 3> kGuitars{{
    {"Giter_1_1-ipad.png", {-27, 152}, {-11, -83}},
    {"Giter_2_1-ipad.png", {-32, 144}, {56, -75}},
    {"Giter_3_1-ipad.png", {-44, 134}, {74, -71}},
}};

/// Taps a point of a broken thing's picture, unless it has been mended.
auto tapAt(const std::string& picture, Vec2 spot) {
    return [=](Player& player) {
        if (const auto broken = player.find(picture)) player.tap(broken->at(spot));
    };
}

bool frameIsOpen(const Player& player) {
    // At first it is transparent, and lies among the furniture until it is opened.
    const Piece frame = player.all("Alert_1_1-ipad.png").front();
    return frame.visible && frame.z > 0;
}

bool fitBulb(Player& player) {
    // Caught by its edge as it flies in, it stays there, mostly beyond the window: the hand takes
    // it by what shows.
    for (const Piece& bulb : player.all("Lamp_1_5-ipad.png")) {
        const Rect shown = bulb.box.overlap(Rect::from({}, player.window()));
        if (!bulb.visible || bulb.opacity == 0 || shown.empty()) continue;
        player.drag({shown.centre(), player.piece("Lamp_1_2-ipad.png").at(kEmptySocket)});
        return true;
    }
    return false;
}

bool pullSpring(Player& player) {
    const auto pliers = player.find("pliers_open.png");
    if (!pliers) return false;
    for (const char* picture : {"Sipg_1_1-ipad.png", "Sipg_1_2-ipad.png"}) {
        const auto spring = player.find(picture);
        if (spring && player.piece("Chair_1_2-ipad.png").box.contains(spring->box.centre())) {
            const Vec2 grip = pliers->box.centre();
            player.drag({grip, spring->at(kCoil) + (grip - pliers->at(kJaws))});
            return true;
        }
    }
    return false;
}

bool sew(Player& player) {
    // Only the needle is sure to be in the window: the reel may hang out of it.
    const Piece thread = player.all("Thred.png").front();
    if (!thread.visible) return false;
    const Vec2 grip = thread.at(kNeedle);
    player.press(grip);
    for (const Piece& tear : player.all("Cloth_Pink_1_2-ipad.png")) {
        const Vec2 overTear = tear.box.centre() + (grip - thread.at(kNeedlePoint));
        player.slideTo(overTear);
        player.rub(overTear, 15, 18);
    }
    player.release();
    return true;
}

bool strum(Player& player) {
    for (const auto& [picture, nut, bridge] : kGuitars) {
        if (const auto guitar = player.find(picture)) {
            player.drag({guitar->at(nut), guitar->at(bridge)});
            return true;
        }
    }
    return false;
}

bool glue(Player& player) {
    auto tube = player.find("glue_01.png");
    if (!tube) tube = player.find("glue_02.png");
    if (!tube) return false;

    // The back button takes a press on a tube that lies over it; but any drag fetches the tube.
    const Piece cupboard = player.piece("Cabort_1_1-ipad.png");
    const Vec2 grip = tube->box.centre();
    player.press(player.piece(kBackButton).box.contains(grip) ? cupboard.box.centre() : grip);
    // One crack a stroke: the one in the other half of the cupboard from the tube.
    for (const Vec2 bend : kCracks[grip.x > cupboard.box.centre().x ? 0 : 1]) {
        player.slideTo(cupboard.at(bend) + (grip - tube->at(kNozzle)));
    }
    player.release();
    return true;
}

bool carryOn(Player& player) {
    if (!frameIsOpen(player)) return glue(player);
    if (!(fitBulb(player) || pullSpring(player) || sew(player) || strum(player))) player.wait(0.1);
    return true;
}

}  // namespace

const Guide& studyRoomGuide() {
    static const Guide guide{
        .screen = "StudyRoom",
        .door = {739, 357},
        .certificate = "StudyRoom.png",
        .repairs = {{"lamp", tapAt("Lamp_1_2-ipad.png", kLampshade)},
                    {"chair", tapAt("Chair_1_2-ipad.png", {0, 0})},
                    {"cupboard", tapAt("Cabort_1_1-ipad.png", kCracks[1][2])},
                    {"music", tapAt("Music_Instruments_1_1-ipad.png", {0, 0})}},
        .carryOn = carryOn,
    };
    return guide;
}

}  // namespace tansyvale::tools
