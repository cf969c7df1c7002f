#pragma once

namespace engine::sdl {

/// Plays the launched application in its SDL window, at the director's frame interval, until the
/// window is closed or the process gets SIGINT or SIGTERM. The left mouse button and the fingers on
/// a touch screen are touches; a minimised window is in the background.
void runFrameLoop();

}  // namespace engine::sdl
