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

/// 5 ms: glide() moves a gain at a pace of 0 to 1 over this, the effects volume as each sound has
/// it and the music's gain as the music starts, pauses and resumes. A sound that is stopped fades
/// out, and a loop that begins away from silence fades in, at the same pace. A tool still answers
/// the finger at once.
constexpr float kGlideFrames = 220;
/// 1 ms: as long as a one-shot may take to fade in and still be on time.
constexpr float kQuickFadeFrames = 44;
/// -40 dBFS: a sound that begins further from silence than this would click.
constexpr int kNearSilence = 328;

constexpr int kForever = -1;

/// Moves a gain one frame's step of the glide towards where it is going.
void glide(float& gain, float target) {
    constexpr float step = 1 / kGlideFrames;
    gain = gain < target ? std::min(gain + step, target) : std::max(gain - step, target);
}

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
    Mix_SetPostMix(finishMix, this);
}

MixerAudio::~MixerAudio() {
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& file) {
    // Streamed, which loops without a gap: decoding the whole track would hold up the first frame.
    music_.reset(load(assetDirectory_ / file, Mix_LoadMUS));
    musicPaused_ = false;
    if (!music_) return;
    musicGlide_.start();
    Mix_PlayMusic(music_.get(), kForever);
}

void MixerAudio::pauseMusic() {
    musicPaused_ = true;
    // A track paused as it starts waits at its beginning.
    if (musicGlide_.pause()) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    musicPaused_ = false;
    musicGlide_.resume();
}

bool MixerAudio::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0 && !musicPaused_;
}

void MixerAudio::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudio::playEffect(const std::string& file) {
    start(file, false);
}

void MixerAudio::loopEffect(const std::string& file) {
    start(file, true);
}

void MixerAudio::stopAllEffects() {
    effects_.stopAll();
}

void MixerAudio::setEffectsVolume(float volume) {
    effects_.setVolume(volume);
}

void MixerAudio::Effects::start(const Mix_Chunk& chunk, bool loops) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.abuf);
    Sound sound{.samples = {samples, chunk.alen / sizeof *samples / kStereo * kStereo},
                .loops = loops};
    if (sound.samples.empty()) return;
    // Most sounds begin in silence, and a loop that does not would click. A one-shot that does not
    // fades in too, but so quickly that it is still on time.
    if (std::abs(sound.samples[0]) > kNearSilence || std::abs(sound.samples[1]) > kNearSilence) {
        sound.fade = 0;
        sound.fadeStep = 1 / (loops ? kGlideFrames : kQuickFadeFrames);
    }
    const std::scoped_lock lock(mutex_);
    sounds_.push_back(sound);
}

void MixerAudio::Effects::stopAll() {
    const std::scoped_lock lock(mutex_);
    // What has not been mixed yet needs no fading: above all the sound that a restart replaces
    // when it started in the same frame, unless the mixer's thread mixed in between.
    std::erase_if(sounds_, [](const Sound& sound) { return !sound.heard; });
    for (Sound& sound : sounds_) sound.fadeStep = -1 / kGlideFrames;
}

void MixerAudio::Effects::setVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MixerAudio::Effects::mix(std::span<std::int16_t> stream) {
    const std::scoped_lock lock(mutex_);
    for (Sound& sound : sounds_) sound.over = !mix(sound, stream);
    std::erase_if(sounds_, [](const Sound& sound) { return sound.over; });
}

bool MixerAudio::Effects::mix(Sound& sound, std::span<std::int16_t> stream) const {
    // A sound takes the volume in force when it is first mixed: a loop started and then muted with
    // no mix between the two calls is silent from its first frame. The mixer's thread may mix
    // between them, even within one frame of the game; then the loop sounds at the volume before,
    // and glides down.
    if (!sound.heard) sound.volume = volume_;
    sound.heard = true;
    for (std::size_t left = 0; left + 1 < stream.size(); left += kStereo) {
        if (sound.next == sound.samples.size()) {
            if (!sound.loops) return false;
            sound.next = 0;
        }
        // A sound that fades out follows the volume down but never up: rising under the fade,
        // a stopped sound would come back for a moment.
        glide(sound.volume, sound.fadeStep < 0 ? std::min(sound.volume, volume_) : volume_);
        sound.fade = std::clamp(sound.fade + sound.fadeStep, 0.0f, 1.0f);
        if (sound.fade == 0) return false;
        const float gain = sound.volume * sound.fade;
        for (int side = 0; side < kStereo; ++side) {
            const long sample = std::lround(float(sound.samples[sound.next + side]) * gain);
            std::int16_t& mixed = stream[left + side];
            mixed = std::int16_t(std::clamp(mixed + sample, -32768L, 32767L));
        }
        sound.next += kStereo;
    }
    return true;
}

void MixerAudio::MusicGlide::start() {
    const std::scoped_lock lock(mutex_);
    playing_ = true;
    heard_ = false;
    gain_ = 0;
}

bool MixerAudio::MusicGlide::pause() {
    const std::scoped_lock lock(mutex_);
    playing_ = false;
    return !heard_;
}

void MixerAudio::MusicGlide::resume() {
    const std::scoped_lock lock(mutex_);
    playing_ = true;
}

void MixerAudio::MusicGlide::process(std::span<std::int16_t> music) {
    // The library's calls below lock the audio device, which this thread already holds; the
    // game's thread makes none of them while it holds the mutex.
    const std::scoped_lock lock(mutex_);
    // No track yet: the one about to start must glide in from silence.
    if (Mix_PlayingMusic() == 0) return;
    if (Mix_PausedMusic() != 0) {
        // Back from the next buffer on, gliding in from silence.
        if (playing_) Mix_ResumeMusic();
        return;
    }
    if (!playing_ && !heard_) {
        // The game's thread is pausing it before any of it came out.
        std::ranges::fill(music, 0);
        return;
    }
    heard_ = true;
    const float target = playing_ ? 1 : 0;
    if (gain_ == 1 && target == 1) return;
    for (std::size_t left = 0; left + 1 < music.size(); left += kStereo) {
        glide(gain_, target);
        for (std::int16_t& sample : music.subspan(left, kStereo)) {
            sample = std::int16_t(std::lround(float(sample) * gain_));
        }
    }
    if (gain_ == 0) Mix_PauseMusic();
}

void MixerAudio::finishMix(void* audio, Uint8* stream, int bytes) {
    auto& self = *static_cast<MixerAudio*>(audio);
    const std::span samples(reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / 2);
    // None of the library's channels plays: what it has mixed so far is the music.
    self.musicGlide_.process(samples);
    self.effects_.mix(samples);
    self.limiter_.process(samples);
}

void MixerAudio::Limiter::process(std::span<std::int16_t> frames) {
    float& cut = cut_;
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
    const auto [entry, isNew] = chunks_.try_emplace(file);
    if (isNew) entry->second.reset(load(assetDirectory_ / file, Mix_LoadWAV));
    return entry->second.get();
}

void MixerAudio::start(const std::string& file, bool loops) {
    if (const Mix_Chunk* chunk = effect(file)) effects_.start(*chunk, loops);
}

}  // namespace engine::sdl
