/*
 * Builds, chains and inverts the affine maps that carry points and boxes between spaces.
 */
#include "engine/Geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

Vec2 direction(float degrees) {
    // Whole turns are dropped while still in degrees, where 360 is exact: 725 becomes 5.
    const float radians = std::fmod(degrees, 360.0f) * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Transform Transform::placing(Vec2 position, Scale scale, float degrees) {
    // `direction` counts anticlockwise and this map turns clockwise, hence the minus: at 90
    // degrees the x axis points down.
    const Vec2 turn = direction(-degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
}

Rect Transform::operator()(const Rect& box) const {
    // Under a turn any corner may become the outermost, so all four are mapped.
    const Vec2 a = (*this)(Vec2{box.left, box.bottom});
    const Vec2 b = (*this)(Vec2{box.right, box.bottom});
    const Vec2 c = (*this)(Vec2{box.right, box.top});
    const Vec2 d = (*this)(Vec2{box.left, box.top});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
}

Transform Transform::operator*(const Transform& inner) const {
    const auto turned = [this](Vec2 v) { return xAxis * v.x + yAxis * v.y; };
    return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const float factor = 1 / determinant();
    Transform back{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    // `back` still has a zero origin here, so it only unscales and turns back. For scale 2 and
    // origin (10, 0) this gives (-5, 0).
    back.origin = back(origin) * -1;
    return back;
}

}  // namespace engine
