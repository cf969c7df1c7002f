// Plays a room in real time and captures what the real mixer makes of it:  listen ROOM FILE
// FILE gets raw 16-bit stereo at 44100 Hz. Each sound event is printed with its second in there.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/sdl/MixerAudio.h"
#include "tools/player/Guide.h"

namespace tansyvale::tools {
namespace {

constexpr double kBytesPerSecond = 44100 * 2 * 2;

void capture(const Guide& room, const std::filesystem::path& file) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    engine::sdl::MixerAudio mixer(TANSYVALE_ASSETS);
    Player player(blind(), {}, &mixer);

    // The capture is the game's clock, so the two keep in step on a busy machine too.
    player.afterFrame = [&] {
        const double bytesDue = double(player.frame()) * Player::kFrame * kBytesPerSecond;
        while (double(std::filesystem::file_size(file)) < bytesDue) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    enter(player, room);
    finishRoom(player, room);
    player.tapOn(kCameraButton);
    player.wait(2);

    for (const Event& event : player.recorder().events) {
        if (event.kind.find("effect") == std::string::npos) continue;
        std::cout << double(event.frame) * Player::kFrame << '\t'
                  << (event.loop ? "loop" : event.kind) << '\t' << event.name << event.value
                  << '\n';
    }
}

}  // namespace
}  // namespace tansyvale::tools

int main(int argc, char** argv) try {
    using namespace tansyvale::tools;
    const auto rooms = allGuides();
    const auto room = std::ranges::find(rooms, argc == 3 ? argv[1] : "", &Guide::screen);
    if (room == rooms.end()) {
        std::cerr << "usage: listen Kitchen|BathRoom|BadRoom|StudyRoom|DrawingRoom FILE\n";
        return 2;
    }
    capture(**room, argv[2]);
} catch (const std::runtime_error& error) {
    std::cerr << "listen: " << error.what() << '\n';
    return 1;
}
