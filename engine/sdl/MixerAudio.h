#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace engine::sdl {

/// Sound through SDL2_mixer. Without a sound device it behaves the same, silently.
/// A step from one sample to the next would click, so gains glide, at a pace that takes 5 ms from
/// silence to full: the effects' as they stop and as their volume changes, and the music's as it
/// starts, pauses and resumes. An effect that begins away from silence fades in, a loop at that
/// pace and a one-shot over 1 ms; one that begins near silence starts at once, and a one-shot is
/// not faded at its own end. The music's volume is not smoothed: it steps at once. Nor is a change
/// of track: the new one cuts off the one before it, and glides in.
/// There is one at a time.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(std::filesystem::path assetDirectory);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void playMusic(const std::string& file) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void playEffect(const std::string& file) override;
    void loopEffect(const std::string& file) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    /// The effects, mixed here rather than on the library's channels so that a stop, a change of
    /// the volume and the start of a sound that begins away from silence glide rather than step
    /// from one sample to the next. A sound that begins near silence starts at once, and a
    /// one-shot's own end is not faded. The game's thread tells it what to play; the mixer's thread
    /// adds it to the music.
    class Effects {
    public:
        void start(const Mix_Chunk& chunk, bool loops);
        void stopAll();
        void setVolume(float volume);
        void mix(std::span<std::int16_t> stream);

    private:
        struct Sound {
            /// Left and right, frame after frame.
            std::span<const std::int16_t> samples;
            bool loops = false;
            std::size_t next = 0;
            bool heard = false;
            /// The effects volume as this sound has it, gliding towards the one that is set; only
            /// down while the sound fades out.
            float volume = 0;
            /// Its own fade in or out, from 0 to 1, and how far that moves in a frame.
            float fade = 1;
            float fadeStep = 0;
            bool over = false;
        };

        /// Mixes one sound into the stream; false when it has ended.
        bool mix(Sound& sound, std::span<std::int16_t> stream) const;

        std::mutex mutex_;
        std::vector<Sound> sounds_;
        float volume_ = 1;
    };

    /// Starts, pauses and resumes the music with a glide too. It works on the buffer while that
    /// holds the music alone, before the effects are added, and pauses the library's music only
    /// once it is silent.
    class MusicGlide {
    public:
        /// Before a track starts: it glides in from silence.
        void start();
        /// Whether none of the track has come out yet, so that the library may pause it at once.
        bool pause();
        void resume();
        void process(std::span<std::int16_t> music);

    private:
        std::mutex mutex_;
        bool playing_ = true;
        /// Whether any of the track has come out since it started.
        bool heard_ = false;
        float gain_ = 0;
    };

    /// Holds the mix under a ceiling, however many sounds coincide: the gain drops at once to what
    /// the loudest sample allows, and comes back within a few tenths of a second. It runs on the
    /// mixer's thread and touches nothing else.
    class Limiter {
    public:
        void process(std::span<std::int16_t> frames);

    private:
        /// 1 less the gain. It fades away rather than the gain creeping up, which would stop a
        /// hair short of 1 for want of precision.
        float cut_ = 0;
    };

    /// What the mixer's thread does to each buffer once the music is in it.
    static void finishMix(void* audio, Uint8* stream, int bytes);

    /// Decoded at its first use, and kept. Null when the file is missing or damaged.
    Mix_Chunk* effect(const std::string& file);
    void start(const std::string& file, bool loops);

    std::filesystem::path assetDirectory_;
    std::unique_ptr<Mix_Music, Free> music_;
    bool musicPaused_ = false;
    MusicGlide musicGlide_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> chunks_;
    Effects effects_;
    Limiter limiter_;
};

}  // namespace engine::sdl
