// How fast the game is at 1920 x 1080:  bench [SCREEN]
//
// After a few seconds of the title, the guides play every room, or only SCREEN if it is a room's
// class name; MainMenu, the title's, plays none. Every frame is timed from its touch to its last
// pixel, and now and then the same visible sprites are drawn plainly through SDL_Renderer. That
// leaves out particles and snapshots, so the comparison errs against us.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <utility>

#include "engine/posix/Heap.h"
#include "tools/player/Guide.h"

namespace {

using namespace tansyvale::tools;
using Clock = std::chrono::steady_clock;
using Times = std::vector<double>;

constexpr Size kWindow{1920, 1080};
constexpr long kComparedFrames = 5;  ///< one in so many
// Entering a room and leaving it count as two, so this makes 100 visits.
constexpr int kSceneSwitches = 200;
constexpr const char* kTitle = "MainMenu";

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy because it sorts. The share runs from 0 to 1 and the position is rounded down: for
// 200 times, 0.99 gives 0.99 * 199 = 197.01 and so the element at 197, and 1 gives the slowest. An
// empty list gives 0, without reaching the subtraction that would wrap around.
double percentile(Times times, double share) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[std::size_t(share * double(times.size() - 1))];
}

double sum(const Times& times) {
    return std::accumulate(times.begin(), times.end(), 0.0);
}

double residentMegabytes() {
    // Linux lists the resident size here in kilobytes, after the word VmRSS:. Where the file
    // cannot be opened the result is 0.
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// Puts the game's graphics context back when SDL_Renderer has used its own.
struct KeepContext {
    // Both are read when the object is made, so it has to come before any SDL_Renderer call in its
    // scope. The destructor then restores them on every way out, exceptions included.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    ~KeepContext() { SDL_GL_MakeCurrent(window, context); }
};

/// The yardstick: each sprite whole, one after the other.
class PlainDrawing {
public:
    PlainDrawing() {
        const KeepContext ours;
        // Clears the attributes asked for the game's window, which the new window would otherwise
        // take on.
        SDL_GL_ResetAttributes();
        // Applies to textures created from now on, so it must precede the first load.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_.reset(
            SDL_CreateWindow("", 0, 0, int(kWindow.width), int(kWindow.height), SDL_WINDOW_OPENGL));
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        // Covers the window too, as no renderer can be made without one.
        if (!renderer_) throw std::runtime_error(SDL_GetError());
    }

    // Takes a copy because it drops the sprites that would not show. The others keep their order,
    // on which the overlaps depend.
    double time(std::vector<Piece> pieces) {
        const KeepContext ours;
        std::erase_if(pieces, [](const Piece& p) { return !p.visible || p.opacity == 0; });
        // Loading from disk happens before the clock starts, and so does any drawing still
        // pending, which waitForPixels finishes.
        for (const Piece& piece : pieces) textureOf(piece.picture);
        waitForPixels();

        const auto start = Clock::now();
        SDL_RenderClear(renderer_.get());
        for (const Piece& piece : pieces) draw(piece);
        SDL_RenderPresent(renderer_.get());
        waitForPixels();
        return millisecondsSince(start);
    }

private:
    SDL_Texture* textureOf(const std::string& picture) {
        // A reference into the map, so that the assignment below fills the slot. A picture is
        // loaded once, then found here.
        SDL_Texture*& texture = textures_[picture];  // The renderer frees them.
        if (!texture)
            texture = IMG_LoadTexture(renderer_.get(), (TANSYVALE_ASSETS "/" + picture).c_str());
        return texture;
    }

    void draw(const Piece& piece) {
        SDL_Texture* texture = textureOf(piece.picture);
        Uint32 format = 0;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, &format, nullptr, &width, &height);
        // A JPEG has no transparency, so at full opacity it can be copied without blending, which
        // is cheaper.
        const bool opaque = piece.opacity == 255 && piece.picture.ends_with(".jpg");
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

        // Takes a corner as a share of the picture, counted from its lower left. The game's
        // heights grow upwards and SDL's downwards, so both the place and the texture coordinate
        // are turned over: a point at height 1000 is drawn at 1080 - 1000 = 80, and corner 0, 0
        // samples the texture at 0, 1.
        const auto corner = [&](float u, float v) {
            const Vec2 p = piece.placement(Vec2{u * float(width), v * float(height)});
            return SDL_Vertex{
                {p.x, kWindow.height - p.y}, {255, 255, 255, Uint8(piece.opacity)}, {u, 1 - v}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        // Two triangles that share the diagonal from the lower left to the upper right corner.
        constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_.get(), texture, corners.data(), 4, kTriangles.data(), 6);
    }

    void waitForPixels() {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        // Reading back even one pixel forces the queued drawing to be carried out first. The 4 is
        // the length in bytes of a row of one pixel.
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

    // Declared before the renderer so that it is destroyed after it.
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr,
                                                                            SDL_DestroyRenderer};
    std::map<std::string, SDL_Texture*> textures_;
};

/// As the desktop host shows a frame, and waits for the last pixel.
void showFrame() {
    engine::director().draw();
    engine::director().view().present();
    // Blocks until the graphics commands are done; without it the time would cover little more
    // than handing them over.
    glFinish();
    engine::posix::tidyAfterFrame(engine::director().frameNumber());
}

/// Times the frames of a player, under the name of what is being played.
class Stopwatch {
public:
    explicit Stopwatch(Player& player) : player_(player), layers_(player.layers()) {
        // Both hooks hold this object's address, so it must stay where it is and outlive the last
        // frame that the player runs.
        player.beforeFrame = [this] { start_ = Clock::now(); };
        player.afterFrame = [this] { finishFrame(); };
    }

    /// The repair in hand, if any.
    std::string repair;

    void report() const {
        std::printf("%-26s %6s %7s %7s %7s | %7s %7s %6s | %7s\n", "milliseconds", "frames",
                    "median", "99%", "worst", "SDL", "SDL 99%", "ratio", "built");
        double ours = 0;
        double plain = 0;
        for (const auto& [name, row] : rows_) {
            std::printf("%-26s %6zu %7.2f %7.2f %7.2f | %7.2f %7.2f %6.2f | %7.1f\n", name.c_str(),
                        row.ours.size(), percentile(row.ours, 0.5), percentile(row.ours, 0.99),
                        percentile(row.ours, 1), percentile(row.plain, 0.5),
                        percentile(row.plain, 0.99), sum(row.compared) / sum(row.plain), row.built);
            ours += sum(row.compared);
            plain += sum(row.plain);
        }
        std::printf("over all screens: %.2f of SDL_Renderer's time\n", ours / plain);
    }

private:
    struct Row {
        Times ours;
        Times compared, plain;  ///< of the same frames
        double built = 0;       ///< the slowest frame that opened it, its first drawing included
    };

    void finishFrame() {
        showFrame();
        // Read before the comparison further down, whose cost therefore stays out of the game's
        // time.
        const double took = millisecondsSince(start_);
        const Names before = std::exchange(layers_, player_.layers());
        Row& row = rows_[layers_.front() + (repair.empty() ? "" : ": " + repair)];
        // A new top layer on a stack that has not shrunk means that this frame opened something.
        // Going from A to A, B or from A to B counts as opening, but going from A, B back to A is
        // an ordinary frame. Openings are kept apart, since their loading would distort the
        // percentiles.
        if (layers_.back() != before.back() && layers_.size() >= before.size()) {
            row.built = std::max(row.built, took);
            return;
        }
        row.ours.push_back(took);
        if (player_.frame() % kComparedFrames == 0) {
            row.compared.push_back(took);
            row.plain.push_back(plain_.time(player_.pieces()));
        }
    }

    Player& player_;
    Names layers_;
    PlainDrawing plain_;
    Clock::time_point start_;
    std::map<std::string, Row> rows_;
};

void timeFrames(const std::string& only) {
    Player player(sighted(kWindow));
    // Shown before the stopwatch exists, so the cost of the very first drawing is not counted.
    showFrame();
    Stopwatch stopwatch(player);
    player.wait(4);
    for (const Guide* room : allGuides()) {
        // The title's name matches no room, so asking for it skips them all and leaves the four
        // seconds above.
        if (!only.empty() && room->screen != only) continue;
        enter(player, *room);
        for (const Guide::Repair& repair : room->repairs) {
            stopwatch.repair = repair.name;
            mend(player, *room, repair.name);
        }
        // The certificate's frames belong to no repair.
        stopwatch.repair.clear();
        player.tapOn(kCameraButton);
        player.wait(2);
    }
    stopwatch.report();
}

void weighSceneSwitches() {
    Player player(sighted(kWindow));
    const auto rooms = allGuides();
    std::printf("resident megabytes after scene switches:");
    for (int switches = 2; switches <= kSceneSwitches; switches += 2) {
        enter(player, *rooms[std::size_t(switches / 2) % rooms.size()]);
        // No stopwatch is attached here, so frames have to be drawn by hand for each screen to be
        // really put to use.
        showFrame();
        player.tapOn(kBackButton);
        showFrame();
        // Keeps the player's own notes from piling up and passing for memory that the game holds
        // on to.
        player.forget();
        // Prints five figures, at 40, 80 and so on up to 200. A steady rise would mean that
        // switching leaves memory behind.
        if (switches % 40 == 0) std::printf("  %d: %.0f", switches, residentMegabytes());
    }
    std::printf("\n");
}

/// What can be timed alone.
std::vector<std::string> screens() {
    std::vector<std::string> names{kTitle};
    for (const Guide* room : allGuides()) names.push_back(room->screen);
    return names;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::string only = words.empty() ? "" : words[0];
    const auto names = screens();
    if (words.size() > 1 || (!only.empty() && std::ranges::find(names, only) == names.end())) {
        // A request for help, or too many words, gets the usage alone; only an unknown name is
        // also reported.
        if (words.size() == 1 && only != "-h" && only != "--help") {
            std::fprintf(stderr, "bench: there is no screen called \"%s\"\n", only.c_str());
        }
        std::string choices;
        for (const std::string& name : names) choices += (choices.empty() ? "" : "|") + name;
        std::fprintf(stderr,
                     "usage: bench [%s]\n"
                     "Plays the whole game, one room or the title alone, and times its frames.\n",
                     choices.c_str());
        return 2;
    }
    // As the desktop host does.
    engine::posix::reuseFreedMemory();
    // Only a full run weighs the switches, since they visit every room.
    if (only.empty()) weighSceneSwitches();
    timeFrames(only);
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
