// The frame loop on input that no test can make with a real mouse: fingers, and SDL's echoes.

#include "engine/sdl/FrameLoop.h"

#include <SDL.h>

#include <chrono>

#include "app/SceneManager.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

/// A screen that notes its touches.
class Pad final : public engine::Layer {
public:
    // The listeners keep a reference to `touches`, which therefore has to outlive them.
    explicit Pad(Names& touches) {
        // Makes a listener that owns a copy of its phase, so a touch at (100, 150) is noted as
        // "began(100, 150)".
        const auto noting = [&touches](const std::string& phase) {
            return [&touches, phase](Vec2 point) {
                touches.push_back(phase + testing::PrintToString(point));
            };
        };
        touchListener = {noting("began"), noting("moved"), noting("ended")};
    }
};

// Positions are in window pixels with y running down. SDL_TOUCH_MOUSEID as `mouse` marks a mouse
// event that SDL made up from a finger.
SDL_Event button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}};
}

SDL_Event motion(int x, int y, Uint32 mouse = 0) {
    return {.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = x, .y = y}};
}

// Finger positions are fractions of the window, from 0 to 1. SDL_MOUSE_TOUCHID as `screen` marks
// the opposite echo, a finger made up from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID screen = 1) {
    return {.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = x, .y = y}};
}

SDL_Event window(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

class FrameLoop : public testing::Test {
protected:
    FrameLoop() {
        SceneManager::go(std::make_unique<Pad>(touches));
        game.step();
    }

    /// The touches that the screen gets from these events.
    Names play(std::vector<SDL_Event> events) {
        // The quit event ends runFrameLoop. It goes last, so that the events before it are handled
        // first; without it the call would not return.
        events.push_back({.type = SDL_QUIT});
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        engine::sdl::runFrameLoop();
        // Leaves the list empty, so a test can play several times and see each result by itself.
        return std::exchange(touches, {});
    }

    // Declared before `game`, so it is made first and destroyed last.
    Names touches;
    Player game{sighted({400, 200})};
};

TEST_F(FrameLoop, OnlyTheLeftButtonIsAFinger) {
    // The screen is 200 high and its y runs up, so the press at y 50 is heard at 200 - 50 = 150.
    // Of the two moves just the later is heard, and the release at (500, -20) is brought back to
    // the corner (400, 200). Motion before the press and both right-button events leave no trace.
    EXPECT_THAT(play({motion(1, 1), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
                      button(SDL_MOUSEBUTTONDOWN, 100, 50), motion(150, 50), motion(200, 100),
                      button(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
                      button(SDL_MOUSEBUTTONUP, 500, -20)}),
                ElementsAre("began(100, 150)", "moved(200, 100)", "ended(400, 200)"));
}

TEST_F(FrameLoop, FingersAndTheMouseAreHeardApartAndWithoutEchoes) {
    // Finger 0 at a quarter of each side begins at (100, 150), finger 7 at (400, 0) and the real
    // mouse at (0, 200); the three events with an echo's id are dropped. The move of finger 0 is
    // heard after the later lift of finger 7, because a move waits while further events come in,
    // whereas a lift does not.
    EXPECT_THAT(
        play({button(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
              finger(SDL_FINGERDOWN, 0, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 7, 1, 1),
              button(SDL_MOUSEBUTTONDOWN, 0, 0), finger(SDL_FINGERDOWN, 0, 0, 0, SDL_MOUSE_TOUCHID),
              motion(200, 100, SDL_TOUCH_MOUSEID), finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f),
              finger(SDL_FINGERUP, 7, 1, 1)}),
        ElementsAre("began(100, 150)", "began(400, 0)", "began(0, 200)", "ended(400, 0)",
                    "moved(200, 100)"));
}

TEST_F(FrameLoop, LosingTheFocusOrBeingMinimisedLiftsTheFinger) {
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        // The touch ends where it was last known to be, (100, 150), and not at the later (5, 5).
        // The motion and the release that follow belong to no touch any more and are ignored.
        EXPECT_THAT(play({button(SDL_MOUSEBUTTONDOWN, 100, 50), window(change), motion(5, 5),
                          button(SDL_MOUSEBUTTONUP, 5, 5)}),
                    ElementsAre("began(100, 150)", "ended(100, 150)"));
    }
}

TEST_F(FrameLoop, LosingTheFocusLetsAHeldButtonGoWithoutFiringIt) {
    auto* menu = engine::director().runningScene()->addChild(std::make_unique<engine::Menu>());
    // In a window 200 high, y 100 is the same counted from either edge, so the presses below use
    // the item's own coordinates.
    menu->addItem("BT_Play_1_2-ipad.png", {300, 100}, 1, [&] { touches.emplace_back("fired"); });
    EXPECT_THAT(play({button(SDL_MOUSEBUTTONDOWN, 300, 100), window(SDL_WINDOWEVENT_FOCUS_LOST),
                      button(SDL_MOUSEBUTTONUP, 300, 100)}),
                IsEmpty());
    // The same press now fires, which shows that the first one did hit the item and that the lost
    // focus left it usable.
    EXPECT_THAT(play({button(SDL_MOUSEBUTTONDOWN, 300, 100), button(SDL_MOUSEBUTTONUP, 300, 100)}),
                ElementsAre("fired"));
}

TEST_F(FrameLoop, RunsNoFasterThanSixtyFramesASecond) {
    // The loop is ended from inside the game: after half a second of its time the action queues
    // the quit event.
    engine::director().runningScene()->run(engine::sequence(engine::delay(0.5), engine::call([] {
                                                                SDL_Event quit{.type = SDL_QUIT};
                                                                SDL_PushEvent(&quit);
                                                            })));
    const auto start = std::chrono::steady_clock::now();
    // Frames have already run while the fixture was set up, so just the difference counts.
    const long firstFrame = game.frame();
    engine::sdl::runFrameLoop();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Half a second of the game must take about as long in real time; the 0.02 s are slack.
    EXPECT_GT(taken.count(), 0.48);
    // Half a second at 60 frames a second is 30 frames, with three to spare for the start and the
    // end.
    EXPECT_LE(game.frame() - firstFrame, 33);
}

}  // namespace
}  // namespace tansyvale::tools
