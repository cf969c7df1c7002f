// Photographs a room at every stage of its repairs:  album ROOM DIRECTORY [WIDTHxHEIGHT [EVERY]]
// One picture as the room opens, one every EVERY frames while it is played (45 if not given), one
// as each repair ends, then the certificate and the picture that its save button writes.
// ROOM is the screen's class name, as in "Kitchen".

#include <array>
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/player/Guide.h"

namespace tansyvale::tools {
namespace {

int album(const std::string& screen, const std::filesystem::path& directory, Size window,
          long every) {
    const auto rooms = allGuides();
    const auto found = std::ranges::find(rooms, screen, &Guide::screen);
    if (found == rooms.end()) throw std::invalid_argument("no room " + screen);
    const Guide& room = **found;

    std::filesystem::create_directories(directory);
    Player player(sighted(window));
    int taken = 0;
    const auto fileFor = [&](const std::string& what) {
        std::array<char, 8> number{};
        std::snprintf(number.data(), number.size(), "%03d-", taken++);
        return directory / (number.data() + what + ".png");
    };
    const auto take = [&](const std::string& what) {
        const auto file = fileFor(what);
        if (!player.shot(file)) throw std::runtime_error("cannot write " + file.string());
    };

    walkTo(player, room);
    player.wait(1.0);
    take("intro");
    player.wait(1.5);
    take("opened");
    for (const Guide::Repair& repair : room.repairs) {
        long next = player.frame() + every;
        player.afterFrame = [&] {
            if (player.frame() < next) return;
            next = player.frame() + every;
            take(repair.name);
        };
        mend(player, room, repair.name);
        player.afterFrame = nullptr;
        take(repair.name + "-done");
    }
    finishRoom(player, room);
    player.wait(1);
    take("finished");
    player.tapOn(kCameraButton);
    player.wait(1.5);
    take("certificate");
    player.tapOn("BT_Icon_1_2-ipad.png");
    player.wait(0.5);
    std::filesystem::copy_file(player.dataDirectory() / "screenshot.png", fileFor("saved"),
                               std::filesystem::copy_options::overwrite_existing);
    std::cout << taken << " pictures in " << directory.string() << '\n';
    return 0;
}

}  // namespace
}  // namespace tansyvale::tools

int main(int argc, char** argv) try {
    if (argc < 3 || argc > 5) throw std::invalid_argument("");
    tansyvale::tools::Size window{1024, 768};
    if (argc > 3 && std::sscanf(argv[3], "%fx%f", &window.width, &window.height) != 2) {
        throw std::invalid_argument("");
    }
    const long every = argc > 4 ? std::stol(argv[4]) : 45;
    return tansyvale::tools::album(argv[1], argv[2], window, every);
} catch (const std::invalid_argument&) {
    std::cerr << "usage: album ROOM DIRECTORY [WIDTHxHEIGHT [EVERY]]\n";
    return 2;
} catch (const std::exception& failure) {
    std::cerr << "album: " << failure.what() << '\n';
    return 1;
}
