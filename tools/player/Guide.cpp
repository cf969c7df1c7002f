#include "tools/player/Guide.h"

#include <algorithm>

namespace tansyvale::tools {
namespace {

/// The intro gives touch back after 2.1 s, and its last dust falls a little later.
constexpr double kIntro = 2.3;
/// In frames. No room takes half as long.
constexpr long kPatience = 10L * 60 * 60;

/// Carries on with the repair in hand, or else calls `begin`, until `reached` holds.
void play(Player& player, const Guide& room, const std::function<void(Player&)>& begin,
          const std::function<bool()>& reached) {
    for (const long deadline = player.frame() + kPatience; !reached();) {
        if (player.screen() != room.screen) throw Stuck("thrown out of " + room.screen);
        if (player.frame() > deadline) throw Stuck("no way forward in " + room.screen);
        const long before = player.frame();
        if (!room.carryOn(player)) {
            begin(player);
            if (!reached()) player.wait(0.2);
        }
        if (player.frame() == before) player.step();
    }
}

}  // namespace

std::vector<const Guide*> allGuides() {
    return {&kitchenGuide(), &bathroomGuide(), &bedroomGuide(), &studyRoomGuide(),
            &drawingRoomGuide()};
}

const Guide* guideOf(const std::string& screen) {
    for (const Guide* room : allGuides()) {
        if (room->screen == screen) return room;
    }
    return nullptr;
}

void walkTo(Player& player, const Guide& room) {
    if (player.screen() == "Certificate") {
        player.wait(1.1);
        player.tapOn("BT_Icon_1_3-ipad.png");
    }
    if (player.screen() == "MainMenu") {
        player.wait(1);
        player.tapOn("BT_Play_1_2-ipad.png");
        player.waitUntil([&] { return player.screen() == "ChooseBunch"; });
    }
    player.wait(1.8);
    if (player.sees("BT_Close.png")) player.tapOn("BT_Close.png");
    player.wait(0.5);
    player.tap(player.at(room.door));
    if (player.screen() != room.screen) throw Stuck("the door leads to " + player.screen());
}

void walkOn(Player& player, const Guide& room) {
    const std::string screen = player.screen();
    // A button may be on its way in, and a tap of the child's may yet take the game elsewhere.
    const auto waitAndTap = [&](double seconds, const char* button) {
        player.wait(seconds);
        if (player.screen() == screen) player.tapOn(button);
        player.waitUntil([&] { return player.screen() != screen; }, 3);
    };
    if (screen == "Certificate") return waitAndTap(1.1, "BT_Icon_1_3-ipad.png");
    if (screen == "MainMenu") return waitAndTap(1, "BT_Play_1_2-ipad.png");
    if (screen != "ChooseBunch") throw Stuck("no way on from " + screen);

    // The popup comes a second after the house, and the doors take no touch until it is closed.
    for (const long deadline = player.frame() + 5 * 60; player.screen() == screen;) {
        if (player.frame() > deadline) throw Stuck("the doors of the house stay shut");
        if (player.sees("BT_Close.png")) {
            player.tapOn("BT_Close.png");
            player.wait(0.5);
        } else {
            player.tap(player.at(room.door));
            if (player.screen() == screen) player.wait(0.2);
        }
    }
    if (guideOf(player.screen()) && player.screen() != room.screen) {
        throw Stuck("the door leads to " + player.screen());
    }
}

void enter(Player& player, const Guide& room) {
    walkTo(player, room);
    player.wait(kIntro);
}

void playUntil(Player& player, const Guide& room, const std::string& repair,
               const std::function<bool()>& reached) {
    const auto found = std::ranges::find(room.repairs, repair, &Guide::Repair::name);
    if (found == room.repairs.end()) throw Stuck(room.screen + " has no " + repair);
    play(player, room, found->begin, reached);
}

void mend(Player& player, const Guide& room, const std::string& repair) {
    const std::size_t before = introsSoFar(player);
    playUntil(player, room, repair, [&] { return introsSoFar(player) > before; });
    player.wait(kIntro);
}

void finishRoom(Player& player, const Guide& room) {
    std::size_t turn = 0;
    play(
        player, room, [&](Player&) { room.repairs[turn++ % room.repairs.size()].begin(player); },
        [&] { return player.sees(kCameraButton); });
}

std::size_t introsSoFar(const Player& player) {
    return player.all("Crash-iPad.png").size();
}

}  // namespace tansyvale::tools
