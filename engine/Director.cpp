#include "engine/Director.h"

#include <cassert>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Log.h"

namespace engine {
namespace {

/// A frame that took longer than this was a stall, not a slow machine.
constexpr Seconds kLongestFrame = 0.1;

Director* current = nullptr;

}  // namespace

Director::Director(Platform platform) : platform_(std::move(platform)), store_(platform_) {
    assert(!current);
    current = this;
}

Director::~Director() {
    current = nullptr;
}

void Director::createView(const std::string& title) {
    view_ = platform_.display.openView(title, attributes_);
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    const bool first = !nextScene_;
    nextScene_ = std::move(scene);
    if (first) touches_.sceneAskedFor();
}

void Director::stopAnimation() {
    touches_.cancelAll();
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    justResumed_ = true;
}

void Director::advance(Seconds elapsed) {
    if (!animating_) return;
    touches_.deliverMoves();
    ++frameNumber_;
    if (statistics_) countFrame(elapsed);

    // The time that went into building a scene, or passed in the background, is not the game's.
    if (std::exchange(justResumed_, false) || nextScene_ || elapsed > kLongestFrame) {
        elapsed = frameInterval_;
    }
    if (nextScene_) scene_ = std::move(nextScene_);
    time_ += elapsed;
    touches_.countHolds();
    scheduler_.advance(elapsed);
    touches_.letGoOfRemovedButtons();
    discarded_.clear();
    // A screen built in this frame has had its pictures decoded side by side. Their warnings
    // come now, whether they are drawn or not.
    textures_.settle();
}

void Director::countFrame(Seconds elapsed) {
    ++countedFrames_;
    countedTime_ += elapsed;
    if (!hasReached(countedTime_, 1)) return;
    debugLog("%.1f frames a second", countedFrames_ / countedTime_);
    countedFrames_ = 0;
    countedTime_ = 0;
}

void Director::draw() {
    Canvas canvas(windowSize(), Canvas::Target::window);
    if (scene_) scene_->visit(canvas, {});
    renderer().clear(nullptr, kOpaqueBlack);
    renderer().draw(nullptr, canvas.finish(), ColourMask::all);
}

Director& director() {
    return *current;
}

Audio& audio() {
    return director().platform().audio;
}

Store& store() {
    return director().store();
}

TextureCache& textures() {
    return director().textures();
}

}  // namespace engine
