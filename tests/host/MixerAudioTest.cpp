// The real mixer, heard through SDL's driver that plays into a file.

#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <numbers>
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

/// Writes a stereo WAV file whose two channels both follow `wave`, a function of the frame.
void writeWave(const fs::path& file, std::uint32_t frames, const auto& wave) {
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
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const std::int16_t sample = wave(frame);
        put(sample, sample);
    }
}

/// Writes a WAV file whose samples all have one value, so that a mix tells what is in it.
void writeLevel(const fs::path& file, std::int16_t level, std::uint32_t frames) {
    writeWave(file, frames, [level](std::uint32_t) { return level; });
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
        return played(fs::file_size(tape) / 4 * 4 + 32768, seconds);
    }

    /// So many seconds of the tape from the byte `start` on, once the mixer has played them.
    /// Throws, failing the test, if the mixer stops.
    Samples played(std::uintmax_t start, double seconds) const {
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

/// A low tone whose wave keeps well away from zero: wherever the mixer cut it, the output would
/// step by 8000 or more (-12 dBFS), while from one sample to the next the tone moves by 29 at most.
constexpr long kToneCycle = 882;
std::int16_t tone(long frame) {
    const double turn = double((frame % kToneCycle + kToneCycle) % kToneCycle) / kToneCycle;
    return std::int16_t(std::lround(12000 + 4000 * std::sin(2 * std::numbers::pi * turn)));
}

/// Silence, or the tone at full volume.
struct Steady {
    /// The frame of the tone that the first sample of the capture would be.
    std::optional<long> toneAtZero;

    int at(std::size_t sample) const { return toneAtZero ? tone(long(sample) + *toneAtZero) : 0; }
};

/// Holds the mixer's thread still while it lives: it mixes nothing until this ends, since it mixes
/// each buffer under the lock of the audio device.
class Still {
public:
    Still() : device_(playingDevice()) { SDL_LockAudioDevice(device_); }
    ~Still() { SDL_UnlockAudioDevice(device_); }
    Still(const Still&) = delete;
    Still& operator=(const Still&) = delete;

private:
    /// The one device that plays, which the mixer opened.
    static SDL_AudioDeviceID playingDevice() {
        // Number 1 stands for the device of SDL's older interface, which the mixer does not use.
        for (SDL_AudioDeviceID device = 2; device < 100; ++device) {
            if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) return device;
        }
        throw std::runtime_error("no audio device plays");
    }

    SDL_AudioDeviceID device_;
};

/// Lets the mixer's thread mix a number of buffers and then holds it in the next one, before the
/// effects go into it. The mixer adds them once the library's own processing, this among it, has
/// been done.
class Gate {
public:
    Gate() { Mix_RegisterEffect(MIX_CHANNEL_POST, pass, nullptr, this); }
    ~Gate() {
        open();
        Mix_UnregisterEffect(MIX_CHANNEL_POST, pass);
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    /// From now on, or from the end of the Still that holds the mixer's thread: so many buffers.
    void letThrough(int buffers) {
        const std::scoped_lock lock(mutex_);
        left_ = buffers;
        held_ = false;
    }
    /// Until the mixer's thread is held, after the buffers that it was let through.
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, kPatience, [this] { return held_; })) {
            throw std::runtime_error("the mixer's thread never came to the gate");
        }
    }
    void open() {
        const std::scoped_lock lock(mutex_);
        left_ = kOpen;
        changed_.notify_all();
    }

private:
    static constexpr int kOpen = -1;

    static void pass(int /*channel*/, void* /*stream*/, int /*bytes*/, void* gate) {
        auto& self = *static_cast<Gate*>(gate);
        std::unique_lock lock(self.mutex_);
        if (self.left_ > 0) {
            --self.left_;
        } else if (self.left_ == 0) {
            self.held_ = true;
            self.changed_.notify_all();
            self.changed_.wait(lock, [&] { return self.left_ != 0; });
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int left_ = kOpen;
    bool held_ = false;
};

/// A fifth of a second of what comes out around a change: the steady sound before it, a short
/// glide, and the steady sound after.
class Glides : public Mixer {
protected:
    using Change = void (*)(engine::Audio&);

    /// The frames of the longest glide that keeps a tool's response prompt, and of a one-shot's.
    static constexpr std::size_t kFiveMilliseconds = 221;
    static constexpr std::size_t kOneMillisecond = 44;
    /// The frames that the mixer's thread mixes at a time.
    static constexpr std::size_t kMixerBuffer = 1024;
    /// -40 dBFS, for one sample to the next.
    static constexpr int kLargestStep = 328;

    Glides() { writeWave(folder.path() / "tone.wav", kToneCycle * 50, tone); }

    /// The left channel from a little before `make` to a fifth of a second after. The mixer's
    /// thread is held still while the change is made, so that however long the game's thread
    /// takes, no mix comes between its calls and the window is the change's own. `thenMake`, if
    /// any, comes after exactly one buffer more.
    Samples around(Change make, Change thenMake) {
        // The change comes in the buffer after the last one in the file, or in the one after that.
        const std::uintmax_t heardBefore = 4096;
        Gate gate;
        std::uintmax_t start = 0;
        {
            const Still still;
            start = fs::file_size(tape) / 4 * 4 - heardBefore;
            make(*audio);
            if (thenMake) gate.letThrough(1);
        }
        if (thenMake) {
            gate.waitUntilHeld();
            thenMake(*audio);
            gate.open();
        }
        const Samples stereo = played(start, 0.2);
        Samples left;
        for (std::size_t frame = 0; 2 * frame < stereo.size(); ++frame) {
            left.push_back(stereo[2 * frame]);
        }
        return left;
    }

    /// What the 32 samples from `first` on are, if they are steady.
    static std::optional<Steady> steadyAt(const Samples& left, std::size_t first) {
        const auto holds = [&](const Steady& steady) {
            for (std::size_t sample = first; sample < first + 32; ++sample) {
                if (left[sample] != steady.at(sample)) return false;
            }
            return true;
        };
        if (holds(Steady{})) return Steady{};
        for (long frame = 0; frame < kToneCycle; ++frame) {
            if (holds(Steady{frame})) return Steady{frame};
        }
        return std::nullopt;
    }

    static int largestStep(const Samples& left) {
        int largest = 0;
        for (std::size_t sample = 1; sample < left.size(); ++sample) {
            largest = std::max(largest, std::abs(left[sample] - left[sample - 1]));
        }
        return largest;
    }
};

TEST_F(Glides, NothingStartsOrStopsWithAClick) {
    using Audio = engine::Audio;
    const auto nothing = [](Audio&) {};
    const auto loop = [](Audio& audio) { audio.loopEffect("tone.wav"); };
    const auto stop = [](Audio& audio) { audio.stopAllEffects(); };
    struct Case {
        const char* change;
        Change before;
        Change make;
        /// 0 for a change that must not be heard at all.
        std::size_t longestGlide;
        /// From its first frame, where the change begins; or, with `thenMake`, a buffer later.
        bool startsTheTone;
        /// Made a buffer of the mixer's after `make`, which then glides to silence.
        Change thenMake = nullptr;
    };
    const std::vector<Case> cases{
        {"a loop starts", nothing, loop, kFiveMilliseconds, true},
        {"a one-shot starts", nothing, [](Audio& audio) { audio.playEffect("tone.wav"); },
         kOneMillisecond, true},
        {"a loop stops", loop, stop, kFiveMilliseconds, false},
        {"a loop starts again in the same frame", loop,
         [](Audio& audio) {
             audio.stopAllEffects();
             audio.loopEffect("tone.wav");
         },
         kFiveMilliseconds, true},
        // As the mixer's thread may mix between two calls of one frame.
        {"a loop starts again with a mix between the calls", loop, stop, kFiveMilliseconds, true,
         loop},
        {"the effects volume drops", loop, [](Audio& audio) { audio.setEffectsVolume(0); },
         kFiveMilliseconds, false},
        {"the effects volume rises",
         [](Audio& audio) {
             audio.loopEffect("tone.wav");
             audio.setEffectsVolume(0);
         },
         [](Audio& audio) { audio.setEffectsVolume(1); }, kFiveMilliseconds, false},
        {"the effects volume rises as a muted loop stops",
         [](Audio& audio) {
             audio.loopEffect("tone.wav");
             audio.setEffectsVolume(0);
         },
         [](Audio& audio) {
             audio.stopAllEffects();
             audio.setEffectsVolume(1);
         },
         0, false},
        {"the music starts", nothing, [](Audio& audio) { audio.playMusic("tone.wav"); },
         kFiveMilliseconds, true},
        {"the music pauses", [](Audio& audio) { audio.playMusic("tone.wav"); },
         [](Audio& audio) { audio.pauseMusic(); }, kFiveMilliseconds, false},
        {"the music resumes",
         [](Audio& audio) {
             audio.playMusic("tone.wav");
             audio.pauseMusic();
         },
         [](Audio& audio) { audio.resumeMusic(); }, kFiveMilliseconds, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        open("disk");
        each.before(*audio);
        listen(0.05);
        const Samples left = around(each.make, each.thenMake);
        const std::optional<Steady> before = steadyAt(left, 0);
        const std::optional<Steady> after = steadyAt(left, left.size() - 32);
        ASSERT_TRUE(before && after);
        std::size_t begins = 0;
        while (begins < left.size() && left[begins] == before->at(begins)) ++begins;
        std::size_t ends = left.size();
        while (ends > begins && left[ends - 1] == after->at(ends - 1)) --ends;

        EXPECT_LT(largestStep(left), kLargestStep);
        if (each.startsTheTone && !each.thenMake && before->toneAtZero &&
            before->toneAtZero == after->toneAtZero) {
            // Once in 882 times, a restart falls where the tone begins its cycle anyway.
            continue;
        }
        const bool heard = begins < left.size();
        EXPECT_EQ(heard, each.longestGlide > 0);
        // The second change begins where the first has mixed its one buffer.
        const std::size_t second = each.thenMake ? begins + kMixerBuffer : begins;
        if (each.thenMake) {
            // The first change glides to silence, which holds until the second.
            ASSERT_LT(second, ends);
            const auto gone = left.begin() + std::ptrdiff_t(begins + each.longestGlide);
            EXPECT_EQ(std::count(gone, left.begin() + std::ptrdiff_t(second), 0),
                      second - begins - each.longestGlide);
        }
        EXPECT_LE(ends - second, each.longestGlide);
        if (each.startsTheTone) {
            ASSERT_TRUE(after->toneAtZero);
            EXPECT_EQ((long(second) + *after->toneAtZero) % kToneCycle, 0);
        }
    }
}

}  // namespace
}  // namespace tansyvale::tools
