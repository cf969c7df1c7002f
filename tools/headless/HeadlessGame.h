#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "tools/headless/Machine.h"
#include "tools/headless/Recorder.h"
#include "tools/headless/TemporaryDirectory.h"

namespace tansyvale::tools {

/// A sprite or a button as it stands in the window.
struct Piece {
    std::string picture;
    Rect box;
    bool visible = false;  ///< false when it or an ancestor is hidden
    int opacity = 0;
    int z = 0;
    float rotation = 0;
    engine::Transform placement;  ///< from the pixels of its picture to the window

    /// The box around what is drawn of it.
    Rect ink() const { return placement(inkOf(picture)); }
    /// Where a point of its picture lies, given in pixels from the picture's middle, y up.
    Vec2 at(Vec2 offset) const { return box.centre() + placement(offset) - placement.origin; }
};

/// The real game on the real engine, with no window and with time under the caller's control.
/// There can be one at a time.
class HeadlessGame {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Launches the game. Without a writable directory it gets a temporary one.
    explicit HeadlessGame(Machine machine = blind(), const std::filesystem::path& data = {},
                          engine::Audio* speakers = nullptr);

    /// Ends the game without a word, as a killed process ends, and launches it anew.
    void relaunch();

    // Input. Each touch is followed by one frame.

    void step(long frames = 1);
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(Vec2 point, int finger = 0);
    void background();
    void foreground();

    /// Called around every frame and the touch that comes with it.
    std::function<void()> beforeFrame, afterFrame;

    /// A touch, a lifecycle call, or frames without input, as a `drive` command.
    struct Input {
        const char* verb = nullptr;
        long number = 0;  ///< of frames, or the finger
        std::optional<Vec2> point;
    };
    /// All input since the launch. A touch is in it as the frame that it comes with begins, and
    /// frames in a row share one `step`.
    const std::vector<Input>& input() const { return input_; }
    /// The `drive` commands that repeat all input since the launch.
    std::string script() const;

    // Output.

    long frame() const { return director_->frameNumber(); }
    Size window() const { return director_->windowSize(); }
    /// The class name of the running screen.
    std::string screen() const { return layers().front(); }
    /// The class names of the screen and of the close-up over it, if any.
    std::vector<std::string> layers() const;
    /// All of the running scene in drawing order, hidden ones too.
    std::vector<Piece> pieces() const;
    /// The same, of that picture alone.
    std::vector<Piece> pieces(const std::string& picture) const;
    /// How many nodes of any kind the running scene holds.
    std::size_t nodeCount() const;
    Recorder& recorder() { return *recorder_; }
    const Recorder& recorder() const { return *recorder_; }
    const std::filesystem::path& dataDirectory() const { return data_; }

    /// The current frame, on a sighted machine.
    engine::Image look();
    /// Writes it as a PNG. Says whether that worked.
    bool shot(const std::filesystem::path& file);

private:
    void advance(const std::function<void()>& touch);
    /// The sprites of the running scene that are chosen, in drawing order.
    std::vector<Piece> piecesWhere(const std::function<bool(const engine::Sprite&)>& chosen) const;

    Machine machine_;
    engine::Audio* speakers_;
    std::optional<TemporaryDirectory> temporary_;
    std::filesystem::path data_;
    std::vector<Input> input_;
    std::optional<Recorder> recorder_;
    std::optional<engine::Director> director_;
};

}  // namespace tansyvale::tools
