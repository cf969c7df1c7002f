#pragma once

namespace engine {

/// The game as the engine sees it. There is one at a time: constructing it registers it.
class Application {
public:
    Application() { current_ = this; }
    virtual ~Application() { current_ = nullptr; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The one application. Its calls come in the order below.
    static Application& current() { return *current_; }

    /// Tells the director what graphics context the game wants.
    virtual void chooseContextAttributes() = 0;
    /// Shows the first scene. Says whether the game can run.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

private:
    static inline Application* current_ = nullptr;
};

}  // namespace engine
