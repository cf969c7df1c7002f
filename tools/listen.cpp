// Plays a room, or the title screen, in real time and captures what the real mixer makes of it:
//   listen ROOM|MainMenu FILE [--only SOUND...]
// FILE gets raw 16-bit stereo at 44100 Hz. Each sound event is printed with its second in there.
// On the title screen the music plays through once and a little more, then the sound button is
// pressed twice and Play once.
// With --only, the mixer hears of no other sound files, while the game plays just the same: the
// same play captured twice, whole and with only the music, shows the music under every line.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "engine/sdl/MixerAudio.h"
#include "tools/player/Guide.h"

namespace tansyvale::tools {
namespace {

constexpr double kBytesPerSecond = 44100 * 2 * 2;
constexpr const char* kTitle = "MainMenu";
/// The music's loop is 91.4 s: this hears it close once.
constexpr double kTitleSeconds = 95;

/// Passes on to the mixer only what concerns the sounds that it lets through.
class Sieve final : public engine::Audio {
public:
    Sieve(engine::Audio& mixer, std::set<std::string> sounds)
        : mixer_(mixer), sounds_(std::move(sounds)) {}

    void playMusic(const std::string& file) override {
        if (passes(file)) mixer_.playMusic(file);
    }
    void pauseMusic() override { mixer_.pauseMusic(); }
    void resumeMusic() override { mixer_.resumeMusic(); }
    bool isMusicPlaying() const override { return mixer_.isMusicPlaying(); }
    void setMusicVolume(float volume) override { mixer_.setMusicVolume(volume); }
    void playEffect(const std::string& file) override {
        if (passes(file)) mixer_.playEffect(file);
    }
    void loopEffect(const std::string& file) override {
        if (passes(file)) mixer_.loopEffect(file);
    }
    void stopAllEffects() override { mixer_.stopAllEffects(); }
    void setEffectsVolume(float volume) override { mixer_.setEffectsVolume(volume); }

private:
    bool passes(const std::string& file) const { return sounds_.empty() || sounds_.contains(file); }

    engine::Audio& mixer_;
    std::set<std::string> sounds_;
};

/// With no `sounds`, the mixer hears them all.
void capture(const Guide* room, const std::filesystem::path& file,
             const std::set<std::string>& sounds) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    engine::sdl::MixerAudio mixer(TANSYVALE_ASSETS);
    Sieve sieve(mixer, sounds);
    Player player(blind(), {}, &sieve);

    // The capture is the game's clock, so the two keep in step on a busy machine too.
    player.afterFrame = [&] {
        const double bytesDue = double(player.frame()) * Player::kFrame * kBytesPerSecond;
        while (double(std::filesystem::file_size(file)) < bytesDue) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    if (room) {
        enter(player, *room);
        finishRoom(player, *room);
        player.tapOn(kCameraButton);
    } else {
        player.wait(kTitleSeconds);
        for (int press = 0; press < 2; ++press) {
            player.tapOn(press == 0 ? "BT_Sound_On_1_2-ipad.png" : "BT_Sound_On_1_3-ipad.png");
            player.wait(1);
        }
        player.tapOn("BT_Play_1_2-ipad.png");
    }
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
    const bool sifted = argc > 4 && argv[3] == std::string("--only");
    const std::string screen = argc == 3 || sifted ? argv[1] : "";
    const auto room = std::ranges::find(rooms, screen, &Guide::screen);
    if (room == rooms.end() && screen != kTitle) {
        std::cerr << "usage: listen Kitchen|BathRoom|BadRoom|StudyRoom|DrawingRoom|MainMenu FILE"
                     " [--only SOUND...]\n";
        return 2;
    }
    const std::set<std::string> sounds(argv + (sifted ? 4 : argc), argv + argc);
    capture(room == rooms.end() ? nullptr : *room, argv[2], sounds);
} catch (const std::runtime_error& error) {
    std::cerr << "listen: " << error.what() << '\n';
    return 1;
}
