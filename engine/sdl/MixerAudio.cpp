#include "engine/sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/Log.h"
#include "engine/posix/Hush.h"

namespace engine::sdl {
namespace {

/// The rate of the sound files. Resampling them one by one would put a click in every loop.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr int kBufferFrames = 1024;

/// -2 dBFS: with this much room, the peaks between the samples stay under -1 dBFS too.
constexpr float kCeiling = 0.794f * 32767;
/// How much of the limiter's cut is left after a frame: it fades with a time constant of 50 ms.
const float kCutKept = std::exp(-1.0f / (0.05f * kSampleRate));

constexpr int kAllChannels = -1;
constexpr int kOnce = 0;
constexpr int kForever = -1;

bool openDevice() {
    const posix::Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const int noChanges = 0;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr,
                            noChanges) == 0) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// What `open` makes of a sound file; null, after a warning, when it makes nothing.
template <typename Sound>
Sound* load(const std::filesystem::path& file, Sound* (*open)(const char*)) {
    Sound* sound = nullptr;
    {
        const posix::Hush hush;
        sound = open(file.c_str());
    }
    if (!sound) warn("cannot read the sound " + file.string());
    return sound;
}

int mixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path assetDirectory)
    : assetDirectory_(std::move(assetDirectory)) {
    // Trying ALSA in vain takes a tenth of a second. The user's SDL_AUDIODRIVER outranks this.
    if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,dummy");
    }
    if (!openDevice()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    Mix_SetPostMix(Limiter::process, &limiter_);
}

MixerAudio::~MixerAudio() {
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& file) {
    // Streamed, which loops without a gap: decoding the whole track would hold up the first frame.
    music_.reset(load(assetDirectory_ / file, Mix_LoadMUS));
    if (music_) Mix_PlayMusic(music_.get(), kForever);
}

void MixerAudio::pauseMusic() {
    Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    Mix_ResumeMusic();
}

bool MixerAudio::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudio::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudio::playEffect(const std::string& file) {
    start(file, kOnce);
}

void MixerAudio::loopEffect(const std::string& file) {
    start(file, kForever);
}

void MixerAudio::stopAllEffects() {
    Mix_HaltChannel(kAllChannels);
}

void MixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    Mix_Volume(kAllChannels, effectsVolume_);
}

void MixerAudio::Limiter::process(void* limiter, Uint8* stream, int bytes) {
    float& cut = static_cast<Limiter*>(limiter)->cut_;
    const std::span frames(reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / 2);
    for (std::size_t left = 0; left + 1 < frames.size(); left += kStereo) {
        const float loudest = float(std::max(std::abs(frames[left]), std::abs(frames[left + 1])));
        if (loudest * (1 - cut) > kCeiling) cut = 1 - kCeiling / loudest;
        if (cut == 0) continue;
        for (std::int16_t& sample : frames.subspan(left, kStereo)) {
            sample = std::int16_t(std::lround(float(sample) * (1 - cut)));
        }
        // Well before it would sink into the slow denormal numbers, it is no cut at all.
        cut = cut * kCutKept < 1e-6f ? 0 : cut * kCutKept;
    }
}

Mix_Chunk* MixerAudio::effect(const std::string& file) {
    const auto [entry, isNew] = effects_.try_emplace(file);
    if (isNew) entry->second.reset(load(assetDirectory_ / file, Mix_LoadWAV));
    return entry->second.get();
}

void MixerAudio::start(const std::string& file, int repeats) {
    Mix_Chunk* chunk = effect(file);
    if (!chunk) return;

    // No effect is dropped or cut short for want of a channel.
    const int channels = Mix_AllocateChannels(kAllChannels);
    if (Mix_Playing(kAllChannels) == channels) {
        Mix_AllocateChannels(2 * channels);
        Mix_Volume(kAllChannels, effectsVolume_);
    }
    const int firstFree = -1;
    Mix_PlayChannel(firstFree, chunk, repeats);
}

}  // namespace engine::sdl
