#include "engine/TouchRouter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Director.h"

namespace engine {
namespace {

/// The longest pause, from the lifting of one tap, after which another is still a double tap.
constexpr Seconds kDoubleTap = 0.4;

/// The running scene's nodes of one kind, topmost first.
template <typename Kind>
std::vector<Kind*> receivers() {
    std::vector<Kind*> found;
    director().runningScene()->forEach([&](Node& node) {
        if (auto* match = dynamic_cast<Kind*>(&node)) found.push_back(match);
    });
    std::ranges::reverse(found);
    return found;
}

Vec2 inWindow(Vec2 point) {
    const Size window = director().windowSize();
    return {std::clamp(point.x, 0.0f, window.width), std::clamp(point.y, 0.0f, window.height)};
}

/// Calls a call-back that may have been left empty.
template <typename... Arguments>
void tell(const std::function<void(Arguments...)>& callback, Arguments... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

void TouchRouter::began(int finger, Vec2 point) {
    if (fingers_.contains(finger)) ended(finger, fingers_[finger].point);
    if (!director().takesInput()) return;
    point = inWindow(point);

    const auto items = receivers<MenuItem>();
    const auto item = std::ranges::find_if(items, [&](auto* i) { return i->answersAt(point); });
    Finger& touch = fingers_[finger] = {.point = point, .onMenu = item != items.end()};
    if (item == items.end()) {
        // A room asks for its scene as the finger comes down; the double tap counts from the
        // lifting. A listener may have let the finger go meanwhile.
        if (asksForScene([&] { tellListeners(&TouchListener::began, point); })) {
            if (const auto still = fingers_.find(finger); still != fingers_.end()) {
                still->second.askedForScene = true;
            }
        }
    } else if (!(*item)->pressed_ && !isSecondTapOnto(**item)) {
        press(**item, touch);
    }
}

void TouchRouter::moved(int finger, Vec2 point) {
    const auto held = fingers_.find(finger);
    if (held == fingers_.end()) return;
    held->second.point = inWindow(point);
    held->second.hasMoved = true;
}

void TouchRouter::ended(int finger, Vec2 point) {
    lift(finger, inWindow(point), true);
}

void TouchRouter::cancelAll() {
    while (!fingers_.empty()) lift(fingers_.begin()->first, fingers_.begin()->second.point, false);
}

void TouchRouter::deliverMoves() {
    forEachFinger([](Finger& finger) { deliverMove(finger); });
}

void TouchRouter::deliverMove(Finger& finger) {
    if (!std::exchange(finger.hasMoved, false)) return;
    if (!finger.onMenu) return tellListeners(&TouchListener::moved, finger.point);
    // A plain button shows whether it would fire; one that must be held is let go of, by
    // countHolds, once the finger slides off.
    MenuItem* item = finger.button.get();
    if (item && !item->hold_) item->setSelected(item->answersAt(finger.point));
}

void TouchRouter::countHolds() {
    forEachFinger([](Finger& finger) {
        if (!finger.hold) return;
        const MenuItem* item = finger.button.get();
        if (!item || !item->answersAt(finger.point)) {
            // Sliding back onto it later does not take hold again.
            return letGo(finger);
        }
        const Seconds held = director().time() - finger.heldSince;
        const std::shared_ptr<const Hold> hold = finger.hold;
        if (hasReached(held, hold->length)) {
            // The finger stays on the button until it lifts, and is heard no more.
            finger.hold.reset();
            tell(hold->progress, 1.0f);
            tell(hold->done);
        } else {
            tell(hold->progress, float(held / hold->length));
        }
    });
}

void TouchRouter::letGoOfRemovedButtons() {
    // A call-back may remove another finger's button: the search starts again after each.
    for (;;) {
        const auto orphan = std::ranges::find_if(fingers_, [](const auto& entry) {
            return entry.second.hold && !entry.second.button.get();
        });
        if (orphan == fingers_.end()) return;
        letGo(orphan->second);
    }
}

void TouchRouter::sceneAskedFor() {
    if (askedForScene_) *askedForScene_ = true;
    forEachFinger(letGo);
}

void TouchRouter::lift(int finger, Vec2 point, bool mayFire) {
    auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    Finger& touch = lifted.mapped();
    // A listener that hears a cancelled touch's move might stop the game again, and the touches
    // after it would go unheard.
    if (mayFire) deliverMove(touch);
    const bool asked = asksForScene([&] {
        // A cancelled touch ends too: a room puts its tool down, and its sound stops.
        if (!touch.onMenu) return tellListeners(&TouchListener::ended, point);
        const MenuItem* item = touch.button.get();
        const bool fires = mayFire && item && !item->hold_ && item->answersAt(point);
        const std::function<void()> callback = fires ? item->callback_ : nullptr;
        letGo(touch);
        tell(callback);
    });
    if (asked || touch.askedForScene) firstTap_ = {.point = point, .lifted = director().time()};
}

bool TouchRouter::asksForScene(const std::function<void()>& handOn) {
    // A call-back may hand on other fingers' touches meanwhile, as the background lifts them.
    bool asked = false;
    bool* const outer = std::exchange(askedForScene_, &asked);
    handOn();
    askedForScene_ = outer;
    return asked;
}

template <typename Visit>
void TouchRouter::forEachFinger(Visit visit) {
    std::vector<int> ids;
    for (const auto& [id, finger] : fingers_) ids.push_back(id);
    for (const int id : ids) {
        if (const auto finger = fingers_.find(id); finger != fingers_.end()) visit(finger->second);
    }
}

bool TouchRouter::isSecondTapOnto(const MenuItem& item) const {
    return firstTap_ && !hasReached(director().time() - firstTap_->lifted, kDoubleTap) &&
           item.answersAt(firstTap_->point);
}

void TouchRouter::press(MenuItem& item, Finger& finger) {
    item.pressed_ = true;
    item.setSelected(true);
    finger.button = &item;
    if (!item.hold_) return;
    const std::shared_ptr<const Hold> hold = finger.hold = item.hold_;
    finger.heldSince = director().time();
    tell(hold->progress, 0.0f);
}

void TouchRouter::letGo(Finger& finger) {
    if (MenuItem* item = finger.button.get()) {
        item->pressed_ = false;
        item->setSelected(false);
    }
    finger.button = {};
    if (const std::shared_ptr<const Hold> hold = std::exchange(finger.hold, nullptr)) {
        tell(hold->letGoSooner);
    }
}

void TouchRouter::tellListeners(TouchListener::Handler TouchListener::*handler, Vec2 point) {
    // The background lets every finger go but one whose lifting is being handed on. That one's end
    // still goes on to the listeners, unless another scene has been asked for, so that each puts
    // down what the touch held.
    const auto hear = [handler] {
        return handler == &TouchListener::ended ? !director().isSceneAskedFor()
                                                : director().takesInput();
    };
    for (Layer* layer : receivers<Layer>()) {
        // Each handler may remove a layer, switch its listener off or ask for another scene.
        const TouchListener& listener = layer->touchListener;
        if (hear() && layer->isRunning() && listener.enabled && listener.*handler) {
            (listener.*handler)(point);
        }
    }
}

}  // namespace engine
