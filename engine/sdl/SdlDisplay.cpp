/*
 * Opens the game's window and gets it ready for drawing. The steps build on each other: video
 * first, then the context attributes, the window, the context, the swap interval and last the
 * renderer, which needs a current context. When video, window, context or renderer fails,
 * std::runtime_error comes out and what was built before is taken down in reverse.
 */
#include "engine/sdl/SdlDisplay.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/gles/GlesRenderer.h"
#include "engine/posix/Hush.h"

namespace engine::sdl {
namespace {

using Mode = SdlDisplay::Mode;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// SDL's video, for as long as this lives.
struct Video {
    explicit Video(Mode mode) {
        if (mode == Mode::offscreen) {
            // Override priority outranks an SDL_VIDEODRIVER set in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SDL then leaves SIGINT and SIGTERM as they are, so they do not turn into quit
            // events.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // SDL would switch the desktop's compositor off, even for a small window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const posix::Hush hush;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to play on");

        // Without a display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (mode != Mode::offscreen && (driver == "offscreen" || driver == "dummy")) {
            // The destructor does not run when the constructor throws, so video is shut down here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("there is no display to play on");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// SDL uses these when it creates the window and the context, so they must be set before. The sizes
// are minimums: the context may have more bits.
void requestContext(const ContextAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

/// Waiting for the display prevents tearing, but a slow display must not slow the game down.
void chooseSwapInterval(SDL_Window* window) {
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display);
    // A 59.94 Hz display may be reported as 59 and still waits; 50 Hz does not, nor does an
    // unknown rate, which stays 0.
    SDL_GL_SetSwapInterval(display.refresh_rate >= 59 ? 1 : 0);
}

class SdlView final : public View {
public:
    SdlView(const std::string& title, Size size, Mode mode, const ContextAttributes& attributes)
        : video_(mode) {
        requestContext(attributes);
        SDL_Rect area{0, 0, int(size.width), int(size.height)};
        Uint32 flags = SDL_WINDOW_OPENGL;
        if (mode == Mode::fullscreen) {
            // Fullscreen replaces the requested size with the bounds of the first display, and
            // size() then reports those.
            SDL_GetDisplayBounds(0, &area);
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, area.w, area.h, flags));
        if (!window_) fail("cannot open a window");
        context_.reset(SDL_GL_CreateContext(window_.get()));
        if (!context_) fail("cannot draw with OpenGL ES 2.0");
        chooseSwapInterval(window_.get());

        size_ = {float(area.w), float(area.h)};
        renderer_ = std::make_unique<gles::GlesRenderer>(area.w, area.h);
    }

    Size size() const override { return size_; }
    Renderer& renderer() override { return *renderer_; }
    void present() override { SDL_GL_SwapWindow(window_.get()); }

private:
    // Members are destroyed from the last up: the renderer while its context still exists, then
    // context, window and video. Keep this order.
    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    Size size_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace

std::unique_ptr<View> SdlDisplay::openView(const std::string& title,
                                           const ContextAttributes& attributes) {
    return std::make_unique<SdlView>(title, size_, mode_, attributes);
}

}  // namespace engine::sdl
