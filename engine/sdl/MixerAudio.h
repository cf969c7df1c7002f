#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"

namespace engine::sdl {

/// Sound through SDL2_mixer. Without a sound device it behaves the same, silently.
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

    /// Holds the mix under a ceiling, however many sounds coincide: the gain drops at once to what
    /// the loudest sample allows, and comes back within a few tenths of a second. It runs on the
    /// mixer's thread and touches nothing else.
    class Limiter {
    public:
        static void process(void* limiter, Uint8* stream, int bytes);

    private:
        /// 1 less the gain. It fades away rather than the gain creeping up, which would stop a
        /// hair short of 1 for want of precision.
        float cut_ = 0;
    };

    /// Decoded at its first use, and kept. Null when the file is missing or damaged.
    Mix_Chunk* effect(const std::string& file);
    void start(const std::string& file, int repeats);

    std::filesystem::path assetDirectory_;
    std::unique_ptr<Mix_Music, Free> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    int effectsVolume_ = MIX_MAX_VOLUME;
    Limiter limiter_;
};

}  // namespace engine::sdl
