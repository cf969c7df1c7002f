#include "engine/TouchRouter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Menu.h"

namespace engine {
namespace {

/// The longest pause, from the lifting of one tap, after which another is still a double tap.
constexpr Seconds kDoubleTap = 0.4;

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

    const auto items = receivers<MenuItem>();
    const auto item = std::ranges::find_if(items, [&](auto* i) { return i->answersAt(point); });
    fingers_[finger] = {.point = point, .onMenu = item != items.end()};
    if (item == items.end()) {
        tellListeners(&TouchListener::began, point);
        // A room asks for its scene as the finger comes down, and it counts from the lifting.
        if (director().isChangingScene()) bringer_ = finger;
    } else if (!(*item)->heldBy_ && !isSecondTapOnto(**item)) {
        fingers_[finger].holdsHeldButton = bool((*item)->letGo_);
        press(**item, finger);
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
    for (auto& [id, finger] : fingers_) deliverMove(id, finger);
}

void TouchRouter::deliverMove(int id, Finger& finger) {
    const bool hasMoved = std::exchange(finger.hasMoved, false);
    if (!finger.onMenu) {
        if (hasMoved) tellListeners(&TouchListener::moved, finger.point);
        return;
    }
    // Looking for the button is work, and only a held one changes without a move.
    if (!hasMoved && !finger.holdsHeldButton) return;
    MenuItem* item = itemHeldBy(id);
    if (!item) return;
    const bool inside = item->answersAt(finger.point);
    if (!item->letGo_) {
        item->setSelected(inside);
    } else if (!inside) {
        // Sliding back onto it later does not take hold again.
        letGo(*item);
        finger.holdsHeldButton = false;
    }
}

void TouchRouter::lift(int finger, Vec2 point, bool mayFire) {
    auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    const bool sceneAskedFor = director().isChangingScene();
    deliverMove(finger, lifted.mapped());

    if (!lifted.mapped().onMenu) {
        // A cancelled touch ends too: a room puts its tool down, and its sound stops.
        tellListeners(&TouchListener::ended, point);
    } else if (MenuItem* item = itemHeldBy(finger)) {
        const bool fires = mayFire && !item->letGo_ && item->answersAt(point);
        letGo(*item);
        if (fires) item->callback_();
    }
    const bool asksForScene = !sceneAskedFor && director().isChangingScene();
    if (asksForScene || bringer_ == finger) {
        bringer_.reset();
        firstTap_ = {.point = point, .lifted = director().time()};
    }
}

bool TouchRouter::isSecondTapOnto(const MenuItem& item) const {
    return firstTap_ && director().time() - firstTap_->lifted < kDoubleTap &&
           item.answersAt(firstTap_->point);
}

void TouchRouter::press(MenuItem& item, int finger) {
    item.heldBy_ = finger;
    item.setSelected(true);
    if (item.pressed_) item.pressed_();
}

void TouchRouter::letGo(MenuItem& item) {
    item.heldBy_.reset();
    item.setSelected(false);
    if (item.letGo_) item.letGo_();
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
