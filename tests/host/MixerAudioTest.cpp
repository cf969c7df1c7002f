// The real mixer, heard through SDL's driver that plays into a file.

#include "engine/sdl/MixerAudio.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

constexpr std::uint32_t kRate = 44100;
constexpr std::uint32_t kBytesASecond = kRate * 4;
/// The driver writes many times faster than the sound plays: ten seconds of it, the longest that a
/// test listens to, come in well under one. A mixer that takes this long is stuck.
constexpr auto kPatience = std::chrono::seconds(30);

/// Writes a WAV file whose samples all have one value, so that a mix tells what is in it.
void writeLevel(const fs::path& file, std::int16_t level, std::uint32_t frames) {
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](auto... values) {
        (out.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    using Short = std::uint16_t;
    out << "RIFF";
    put(36 + frames * 4);
    out << "WAVEfmt ";
    put(16U, Short(1), Short(2), kRate, kBytesASecond, Short(4), Short(16));
    out << "data";
    put(frames * 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) put(level, level);
}

class Mixer : public testing::Test {
protected:
    Mixer() {
        writeLevel(folder.path() / "music.wav", 1024, 3000);
        writeLevel(folder.path() / "hum.wav", 128, 3000);
        fs::copy(fs::path(TANSYVALE_ASSETS) / "water.mp3", folder.path());
        ::setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
        open("disk");
    }

    void open(const char* driver) {
        audio.reset();
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        audio.emplace(folder.path());
    }

    /// So many seconds of what comes out from now on. Throws, failing the test, if the mixer stops.
    Samples listen(double seconds) const {
        // What is mixed already, but not yet in the file, is less than this.
        const std::uintmax_t start = fs::file_size(tape) / 4 * 4 + 32768;
        Samples samples(std::size_t(seconds * kRate) * 2);
        const std::size_t bytes = samples.size() * sizeof samples[0];
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (fs::file_size(tape) < start + bytes) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the mixer is stuck: it has not played " +
                                         std::to_string(std::lround(seconds * 1000)) +
                                         " ms of sound in " + std::to_string(kPatience.count()) +
                                         " s");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::ifstream(tape, std::ios::binary)
            .seekg(std::streamoff(start))
            .read(reinterpret_cast<char*>(samples.data()), std::streamsize(bytes));
        return samples;
    }

    /// The value of all samples for the next few rounds of the test sounds; -1 if they differ.
    int level() const {
        const auto [least, most] = std::ranges::minmax(listen(0.2));
        return least == most ? least : -1;
    }

    Player game;
    TemporaryDirectory folder;
    fs::path tape = folder.path() / "tape.raw";
    std::optional<engine::sdl::MixerAudio> audio;
};

TEST_F(Mixer, MusicAndEffectsHaveTheirOwnVolumesAndStops) {
    audio->playMusic("music.wav");
    audio->setMusicVolume(0.5f);
    audio->setEffectsVolume(0);
    audio->loopEffect("hum.wav");
    EXPECT_EQ(level(), 512);
    audio->setEffectsVolume(1);
    EXPECT_EQ(level(), 512 + 128);

    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(level(), 128);
    audio->resumeMusic();
    audio->stopAllEffects();
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(level(), 512);

    audio->pauseMusic();
    audio->playMusic("music.wav");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(level(), 512);
}

TEST_F(Mixer, DropsNoEffectHoweverManyPlay) {
    audio->setEffectsVolume(0.5f);
    for (int i = 0; i < 100; ++i) audio->loopEffect("hum.wav");
    EXPECT_EQ(level(), 100 * 64);
}

TEST_F(Mixer, HoldsTheMixUnderTheCeilingAndThenLetsItBe) {
    writeLevel(folder.path() / "loud.wav", 5000, 44100);
    for (int i = 0; i < 5; ++i) audio->loopEffect("loud.wav");
    EXPECT_EQ(level(), 25000);
    // -2 dBFS, which a sixth would pass.
    audio->loopEffect("loud.wav");
    listen(0.1);
    EXPECT_EQ(level(), 26017);
    audio->stopAllEffects();
    for (int i = 0; i < 5; ++i) audio->loopEffect("loud.wav");
    listen(0.5);
    EXPECT_EQ(level(), 25000);
}

TEST_F(Mixer, PlaysAnEffectOnceAndWhole) {
    audio->playEffect("hum.wav");
    listen(0.5);
    audio.reset();
    Samples all(fs::file_size(tape) / 2);
    std::ifstream(tape, std::ios::binary)
        .read(reinterpret_cast<char*>(all.data()), std::streamsize(all.size() * 2));
    EXPECT_EQ(std::ranges::count(all, 128), 3000 * 2);
}

TEST_F(Mixer, LoopsAnMp3WithoutTheEncodersPadding) {
    // The padding would be hundreds of samples of silence in the running water.
    const auto hasGap = [](const Samples& samples) {
        const auto within = [](int sample, int limit) { return std::abs(sample) < limit; };
        return std::search_n(samples.begin(), samples.end(), 100, 30, within) != samples.end();
    };
    audio->loopEffect("water.mp3");
    EXPECT_FALSE(hasGap(listen(10)));
    audio->stopAllEffects();
    audio->playMusic("water.mp3");
    EXPECT_FALSE(hasGap(listen(10)));
}

TEST_F(Mixer, WarnsOnceOfEachMissingOrDamagedSound) {
    std::ofstream(folder.path() / "empty.mp3").flush();
    std::ofstream(folder.path() / "garbled.mp3") << "ID3" << std::string(5000, '\xff');
    fs::resize_file(folder.path() / "water.mp3", 300);

    for (const char* file : {"missing.mp3", "empty.mp3", "garbled.mp3", "water.mp3"}) {
        game.recorder().warnings.clear();
        testing::internal::CaptureStderr();
        audio->playEffect(file);
        audio->loopEffect(file);
        audio->playMusic(file);
        EXPECT_EQ(level(), 0) << file;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        EXPECT_THAT(game.recorder().warnings, ElementsAre(testing::HasSubstr(file)));
    }
}

TEST_F(Mixer, BehavesTheSameWithoutASoundDevice) {
    open("no-such-device");
    audio->playMusic("music.wav");
    audio->playEffect("hum.wav");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_THAT(game.recorder().warnings, IsEmpty());
}

}  // namespace
}  // namespace tansyvale::tools
