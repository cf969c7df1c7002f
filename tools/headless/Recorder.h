#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace tansyvale::tools {

/// Something that the game did to the world outside its window.
struct Event {
    long frame = 0;
    /// effect, stop-effects, effects-volume, music, particles, host, store, message or log
    std::string kind;
    std::string name;
    std::string value;  ///< of a key or the volume
    bool loop = false;  ///< of an effect
};

/// Stands in for the mixer, the console and the Java host, and writes down what they are told.
class Recorder final : public engine::Audio, public engine::Console {
public:
    /// Makes itself the engine's Java virtual machine. Sounds are looked for among the assets.
    explicit Recorder(std::filesystem::path assetDirectory);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<Event> events;
    std::vector<std::string> warnings;

    // What can be heard now.
    std::vector<std::string> loops;
    float effectsVolume = 1;
    float musicVolume = 1;

    /// A real mixer to pass the sounds on to, if any.
    engine::Audio* speakers = nullptr;

    void record(const std::string& kind, const std::string& name, const std::string& value = "");

    void playMusic(const std::string& file) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& file) override;
    void loopEffect(const std::string& file) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    void debug(const std::string& line) override { record("log", line); }
    /// As the desktop host writes it to the debug log too.
    void system(const std::string& tag, const std::string& line) override {
        debug(tag + ": " + line);
    }
    void warning(const std::string& line) override { warnings.push_back(line); }
    void message(const std::string& text, const std::string& /*title*/) override {
        record("message", text);
    }
    void particlesMade(const std::string& file) override { record("particles", file); }
    void keyStored(const std::string& key, const std::string& value) override {
        record("store", key, value);
    }

private:
    void lookFor(const std::string& sound) const;

    std::filesystem::path assetDirectory_;
    bool musicPlaying_ = false;
};

}  // namespace tansyvale::tools
