#pragma once

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/Emitter.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "engine/TouchRouter.h"

namespace engine {

/// The engine's hub: the view, the running scene and time. The host makes one and feeds it frames.
class Director {
public:
    explicit Director(Platform platform);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // For the game.

    /// What the next view must offer.
    void setContextAttributes(const ContextAttributes& attributes) { attributes_ = attributes; }
    bool hasView() const { return view_ != nullptr; }
    /// Opens the window. Throws std::runtime_error when there can be none.
    void createView(const std::string& title);
    Size windowSize() const { return view_->size(); }
    /// Whether the debug log tells the frame rate every second.
    void showStatistics(bool on) { statistics_ = on; }
    /// The time from one frame to the next that the host aims for.
    Seconds frameInterval() const { return frameInterval_; }
    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

    /// Null before the first scene.
    Scene* runningScene() const { return scene_.get(); }
    /// Runs the first scene, at once.
    void runScene(std::unique_ptr<Scene> scene) { scene_ = std::move(scene); }
    /// Replaces the running scene at the next frame. The last request wins. From the first one
    /// on, the running scene takes no input (TouchRouter::sceneAskedFor).
    void replaceScene(std::unique_ptr<Scene> scene);

    /// Lets every finger go (TouchRouter::cancelAll) and stops time.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // For the host.

    TouchRouter& touches() { return touches_; }
    /// One frame, `elapsed` after the one before. A stall counts as one frame interval.
    void advance(Seconds elapsed);
    /// Draws the running scene over black. `view().present()` puts it on display.
    void draw();
    View& view() { return *view_; }
    /// How many frames have been advanced.
    long frameNumber() const { return frameNumber_; }
    /// The time that the game has lived through, as its actions and timers have: the background,
    /// stalls and the building of scenes do not count.
    Seconds time() const { return time_; }

    // For the rest of the engine.

    const Platform& platform() const { return platform_; }
    Renderer& renderer() { return view_->renderer(); }
    Scheduler& scheduler() { return scheduler_; }
    Store& store() { return store_; }
    TextureCache& textures() { return textures_; }
    EmitterCache& emitters() { return emitters_; }
    /// False in the background, and from the request for another scene until it runs.
    bool takesInput() const { return animating_ && scene_ && !isSceneAskedFor(); }
    /// From the request for another scene until it runs.
    bool isSceneAskedFor() const { return nextScene_ != nullptr; }
    /// Keeps a removed node alive until the end of the frame: its call-back may still be running.
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }
    /// True the first time that it is asked about a line.
    bool isNewWarning(const std::string& line) { return warnings_.insert(line).second; }
    /// The same seeds in every run, so that a replay looks the same.
    unsigned nextSeed() { return unsigned(seeds_()); }

private:
    void countFrame(Seconds elapsed);

    Platform platform_;
    ContextAttributes attributes_;
    Seconds frameInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool justResumed_ = true;
    long frameNumber_ = 0;
    Seconds time_ = 0;
    bool statistics_ = true;
    Seconds countedTime_ = 0;
    int countedFrames_ = 0;
    std::set<std::string> warnings_;
    std::mt19937 seeds_;

    // Nodes hold textures and emitters, and textures hold surfaces of the view: mind the order.
    std::unique_ptr<View> view_;
    Store store_;
    TextureCache textures_;
    EmitterCache emitters_;
    Scheduler scheduler_;
    TouchRouter touches_;
    std::vector<std::unique_ptr<Node>> discarded_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> nextScene_;
};

/// The one director, and short cuts to its services.
Director& director();
Audio& audio();
Store& store();
TextureCache& textures();

}  // namespace engine
