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

    /// Decoded at its first use, and kept. Null when the file is missing or damaged.
    Mix_Chunk* effect(const std::string& file);
    void start(const std::string& file, int repeats);

    std::filesystem::path assetDirectory_;
    std::unique_ptr<Mix_Music, Free> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace engine::sdl
