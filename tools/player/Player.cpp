/*
 * Turns names of pictures into points in the window, and gestures into single touches of one
 * finger. Looking goes through find(), which piece(), sees() and aim() build on. Gestures share
 * finger_: press() sets it, slideTo() and rub() move it on, and release() lifts it where it was
 * left.
 */
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tansyvale::tools {

Vec2 Player::at(Vec2 design) const {
    return {design.x * window().width / 1024, design.y * window().height / 768};
}

float Player::scaleMin() const {
    // A window of 2400 by 1080 gives the smaller of 2.34 and 1.41, so the height decides.
    return std::min(window().width / 1024, window().height / 768);
}

std::optional<Piece> Player::find(const std::string& picture) const {
    std::optional<Piece> topmost;
    for (Piece& piece : all(picture)) {
        if (piece.visible && piece.opacity > 0 && !piece.box.empty() &&
            Rect::from({-1, -1}, {window().width + 2, window().height + 2})
                .contains(piece.box.centre())) {
            // Pieces come in drawing order, so the last one that passes is the topmost. The window
            // is widened by one pixel on each side for this test.
            topmost = std::move(piece);
        }
    }
    return topmost;
}

Piece Player::piece(const std::string& picture) const {
    std::optional<Piece> found = find(picture);
    if (!found) throw Stuck(picture + " is not to be seen in " + screen());
    return *found;
}

void Player::wait(double seconds) {
    step(std::lround(seconds / kFrame));
}

double Player::waitUntil(const std::function<bool()>& ready, double patience) {
    for (long frames = 0;; ++frames) {
        const double waited = double(frames) * kFrame;
        // Asked before the first step and before patience is judged, so a condition that already
        // holds costs no frame and returns 0.
        if (ready()) return waited;
        if (waited > patience) throw Stuck("waited in vain in " + screen());
        step();
    }
}

double Player::waitFor(const std::string& picture, double patience) {
    try {
        return waitUntil([&] { return sees(picture); }, patience);
    } catch (const Stuck& stuck) {
        throw Stuck(stuck.what() + (" for " + picture));
    }
}

void Player::tap(Vec2 point) {
    press(point);
    release();
}

void Player::press(Vec2 point) {
    down(finger_ = point);
}

void Player::slideTo(Vec2 point, float pace) {
    const Vec2 from = finger_;
    const float distance = std::hypot(point.x - from.x, point.y - from.y);
    // A distance of 100 at pace 12 and scale 1 takes 9 moves of about 11. Even a distance of zero
    // makes one move, and the last ends on the point itself.
    const int moves = std::max(int(std::ceil(distance / (pace * scaleMin()))), 1);
    for (int i = 1; i <= moves; ++i) move(finger_ = mix(from, point, float(i) / float(moves)));
}

void Player::rub(Vec2 around, int moves, float reach) {
    for (int i = 0; i < moves; ++i) {
        // Each point lies off the centre by the reach, so the finger does not end in the middle.
        move(finger_ = around + engine::direction(float(i) * 24) * (reach * scaleMin()));
    }
}

void Player::drag(const std::vector<Vec2>& path, float pace) {
    press(path.front());
    std::for_each(path.begin() + 1, path.end(), [&](Vec2 point) { slideTo(point, pace); });
    release();
}

Names Player::noticed(const std::string& kind) const {
    Names names;
    for (const Event& event : recorder().events) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

std::vector<long> Player::framesOf(const std::string& name) const {
    std::vector<long> frames;
    for (const Event& event : recorder().events) {
        // Matches the name whatever the kind, and a frame with two such events is listed twice.
        if (event.name == name) frames.push_back(event.frame);
    }
    return frames;
}

Names Player::humming() const {
    return recorder().effectsVolume > 0 ? recorder().loops : Names{};
}

int Player::stored(const std::string& key) const {
    // A new Store is made here instead of asking engine::store(), which the running game uses.
    return engine::Store(engine::director().platform()).getInteger(key);
}

}  // namespace tansyvale::tools
