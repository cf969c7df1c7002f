#include "engine/sdl/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/posix/Heap.h"

namespace engine::sdl {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<Seconds>;

/// The fingers of a touch screen count from 0.
constexpr int kMouseFinger = -1;

/// A signal may land on another thread and end no wait, so even the background looks up at times.
constexpr int kBackgroundWaitMs = 250;

class FrameLoop {
public:
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event) const;
    void handleMotion(const SDL_MouseMotionEvent& event) const;
    void handleFinger(const SDL_TouchFingerEvent& event) const;
    void showFrame();

    Vec2 pointAt(Vec2 fractionFromTopLeft) const;
    Vec2 mousePointAt(int x, int y) const;

    SDL_Window* window_ = SDL_GL_GetCurrentWindow();
    bool quitting_ = false;
    bool minimised_ = false;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
};

void FrameLoop::run() {
    // The tap that takes the focus back from a message box is meant for the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Nothing is typed, so no on-screen keyboard is wanted.
    SDL_StopTextInput();

    while (!quitting_) {
        if (minimised_) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        if (!minimised_) showFrame();
    }
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitting_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            handleMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            director().touches().cancelAll();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!std::exchange(minimised_, true)) Application::current().enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(minimised_, false)) Application::current().enterForeground();
            break;
        default:
            break;
    }
}

// SDL can echo a finger as the mouse, and the mouse as a finger. Each is heard only as itself.

void FrameLoop::handleButton(const SDL_MouseButtonEvent& event) const {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = mousePointAt(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        director().touches().began(kMouseFinger, point);
    } else {
        director().touches().ended(kMouseFinger, point);
    }
}

void FrameLoop::handleMotion(const SDL_MouseMotionEvent& event) const {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    director().touches().moved(kMouseFinger, mousePointAt(event.x, event.y));
}

void FrameLoop::handleFinger(const SDL_TouchFingerEvent& event) const {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const int finger = int(event.fingerId & std::numeric_limits<int>::max());
    const Vec2 point = pointAt({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        director().touches().began(finger, point);
    } else if (event.type == SDL_FINGERMOTION) {
        director().touches().moved(finger, point);
    } else {
        director().touches().ended(finger, point);
    }
}

void FrameLoop::showFrame() {
    const Clock::time_point now = Clock::now();
    director().advance(Duration(now - std::exchange(lastFrame_, now)).count());
    director().draw();
    director().view().present();
    posix::tidyAfterFrame(director().frameNumber());

    // The clock sets the pace, not the display. A late frame is not made up for by a burst.
    nextFrame_ += std::chrono::round<Clock::duration>(Duration(director().frameInterval()));
    nextFrame_ = std::max(nextFrame_, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

/// The game draws in pixels, of which a dense display has several to one of the window's units.
Vec2 FrameLoop::pointAt(Vec2 fractionFromTopLeft) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {fractionFromTopLeft.x * float(width), (1 - fractionFromTopLeft.y) * float(height)};
}

Vec2 FrameLoop::mousePointAt(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return pointAt({float(x) / float(width), float(y) / float(height)});
}

}  // namespace

void runFrameLoop() {
    FrameLoop().run();
}

}  // namespace engine::sdl
