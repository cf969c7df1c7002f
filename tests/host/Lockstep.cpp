// Preloaded into the real host, this lets a test deal out its frames. A rehearsed play then holds
// however busy the machine is: each frame takes 1/60 s on the game's clock, and between two frames
// the game writes a byte to the socket LOCKSTEP_FD and waits for one in return.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

namespace {

std::atomic<long> frames = 0;

}  // namespace

std::chrono::steady_clock::time_point std::chrono::steady_clock::now() noexcept {
    return time_point(frames.load() * nanoseconds(16'666'667));
}

extern "C" void SDL_GL_SwapWindow(void* window) {
    static void* const sdl = ::dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    reinterpret_cast<void (*)(void*)>(::dlsym(sdl, "SDL_GL_SwapWindow"))(window);
    ++frames;

    static const int socket = std::atoi(std::getenv("LOCKSTEP_FD"));
    char byte = 0;
    if (::write(socket, &byte, 1) != 1 || ::read(socket, &byte, 1) != 1) std::_Exit(1);
}
