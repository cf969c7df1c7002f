#include "engine/TouchRouter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Menu.h"

namespace engine {
namespace {

/// A child goes on tapping at one spot for a few seconds after what it tapped there has gone.
constexpr Seconds kRepeatedTapping = 4;
/// A button that a tap has brought, with the next screen, is looked at: after the time of a double
/// tap, a tap on it is meant for it.
constexpr Seconds kDoubleTap = 0.5;
/// A button that came by itself under a tapping finger, as a popup does, takes longer to be seen.
constexpr Seconds kUnasked = 2;

/// The nodes of one kind that may get input now, topmost first.
template <typename Kind>
std::vector<Kind*> receivers() {
    std::vector<Kind*> found;
    if (!director().takesInput()) return found;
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

}  // namespace

void TouchRouter::began(int finger, Vec2 point) {
    if (fingers_.contains(finger)) ended(finger, fingers_[finger].point);
    if (!director().takesInput()) return;
    point = inWindow(point);

    std::vector<MenuItem*> here = receivers<MenuItem>();
    std::erase_if(here, [&](const MenuItem* button) { return !button->answersAt(point); });
    MenuItem* item = here.empty() ? nullptr : here.front();
    const bool refused = item && isRepeatOntoNewcomer(*item);
    Touch& touch = lastTouch_.emplace(Touch{.point = point, .time = director().time()});
    for (const MenuItem* ready : here) {
        // Leaving the refused button out keeps it refused for as long as the tapping goes on.
        if (ready != item || !refused) touch.ready.push_back(ready->serial_);
    }

    fingers_[finger] = {.point = point, .onMenu = item != nullptr};
    if (!item) {
        tellListeners(&TouchListener::began, point);
    } else if (!refused && !item->heldBy_) {
        item->heldBy_ = finger;
        item->setSelected(true);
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

void TouchRouter::noteButtons() {
    const Seconds now = director().time();
    for (MenuItem* button : receivers<MenuItem>()) {
        if (!button->takesTaps()) {
            button->arrival_.reset();
        } else if (!button->arrival_) {
            const bool followsATap = lastTouch_ && now - lastTouch_->time < kDoubleTap;
            button->arrival_ = {.time = now, .followsATap = followsATap};
        }
    }
}

void TouchRouter::deliverMoves() {
    for (auto& [id, finger] : fingers_) deliverMove(id, finger);
}

void TouchRouter::deliverMove(int id, Finger& finger) {
    if (!std::exchange(finger.hasMoved, false)) return;
    if (!finger.onMenu) {
        tellListeners(&TouchListener::moved, finger.point);
    } else if (MenuItem* item = itemHeldBy(id)) {
        item->setSelected(item->answersAt(finger.point));
    }
}

void TouchRouter::lift(int finger, Vec2 point, bool mayFire) {
    auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    deliverMove(finger, lifted.mapped());

    if (!lifted.mapped().onMenu) {
        // A cancelled touch ends too: a room puts its tool down, and its sound stops.
        tellListeners(&TouchListener::ended, point);
    } else if (MenuItem* item = itemHeldBy(finger)) {
        const bool fires = mayFire && item->answersAt(point);
        item->heldBy_.reset();
        item->setSelected(false);
        if (fires) item->callback_();
    }
}

bool TouchRouter::isRepeatOntoNewcomer(const MenuItem& item) const {
    const Seconds now = director().time();
    // One that began to take taps since the last frame came with this very touch.
    const MenuItem::Arrival arrival = item.arrival_.value_or(MenuItem::Arrival{now, true});
    const bool isNew = now - arrival.time < (arrival.followsATap ? kDoubleTap : kUnasked);
    return isNew && lastTouch_ && now - lastTouch_->time < kRepeatedTapping &&
           item.answersAt(lastTouch_->point) &&
           std::ranges::find(lastTouch_->ready, item.serial_) == lastTouch_->ready.end();
}

MenuItem* TouchRouter::itemHeldBy(int finger) {
    const auto items = receivers<MenuItem>();
    const auto held = std::ranges::find(items, finger, &MenuItem::heldBy_);
    return held == items.end() ? nullptr : *held;
}

void TouchRouter::tellListeners(TouchListener::Handler TouchListener::*handler, Vec2 point) {
    for (Layer* layer : receivers<Layer>()) {
        // Each handler may remove a layer, switch its listener off or ask for another scene.
        const TouchListener& listener = layer->touchListener;
        if (director().takesInput() && layer->isRunning() && listener.enabled &&
            listener.*handler) {
            (listener.*handler)(point);
        }
    }
}

}  // namespace engine
