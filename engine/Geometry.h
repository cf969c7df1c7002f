#pragma once

#include <algorithm>

namespace engine {

/// A point or an offset. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    /// The middle, counted from the lower-left corner.
    Vec2 centre() const { return {width / 2, height / 2}; }
    friend bool operator==(Size, Size) = default;
};

/// A scale for each axis. A single number stands for the same scale on both.
struct Scale {
    float x = 1;
    float y = 1;

    Scale() = default;
    Scale(float both) : x(both), y(both) {}
    Scale(float x, float y) : x(x), y(y) {}
};

/// An axis-aligned box. Its edges belong to it.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    /// The box of a size whose lower-left corner is `corner`.
    static Rect from(Vec2 corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    /// The box of a size whose middle is `centre`.
    static Rect around(Vec2 centre, Size size) { return from(centre - size.centre(), size); }

    float width() const { return right - left; }
    float height() const { return top - bottom; }
    Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    /// Whether it has no area.
    bool empty() const { return right <= left || top <= bottom; }

    bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    bool intersects(const Rect& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top &&
               other.bottom <= top;
    }
    /// What lies in both boxes; empty when they are apart.
    Rect overlap(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom),
                std::min(right, other.right), std::min(top, other.top)};
    }
    /// The smallest box that holds both.
    Rect joined(const Rect& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom),
                std::max(right, other.right), std::max(top, other.top)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Vec2 position, Scale scale, float degrees);

    Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The axis-aligned box around the mapped box.
    Rect operator()(const Rect& box) const;
    /// The map that applies `inner` first and this one after it.
    Transform operator*(const Transform& inner) const;

    /// Whether it flattens everything to a line or a point, as a scale of 0 does.
    bool collapses() const { return determinant() == 0; }
    /// Whether it keeps boxes axis-aligned without turning them.
    bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }
    /// The way back. The map must not collapse.
    Transform inverse() const;

private:
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

/// The value a fraction `t` of the way from one to another; exactly `to` at 1.
inline float mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

/// The unit vector at an angle, counted anticlockwise from the x axis.
Vec2 direction(float degrees);

}  // namespace engine
