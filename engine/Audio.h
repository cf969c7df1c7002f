#pragma once

#include <string>

namespace engine {

/// One track of music and any number of effects, named by their asset files.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts a track from its beginning, looping, in place of the one before.
    virtual void playMusic(const std::string& file) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// Paused music is not playing.
    virtual bool isMusicPlaying() const = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    /// Plays an effect once, beside those already playing.
    virtual void playEffect(const std::string& file) = 0;
    /// Plays an effect over and over until all effects are stopped.
    virtual void loopEffect(const std::string& file) = 0;
    /// Spares the music.
    virtual void stopAllEffects() = 0;
    /// From 0 to 1. Also changes the effects that are playing.
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
