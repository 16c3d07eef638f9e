#pragma once
// Small value types shared by every engine module. World units are metre-like;
// pixels appear only at the drawing edge.
#include <cmath>

namespace vz {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    bool finite() const { return std::isfinite(x) && std::isfinite(y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Linear RGBA colour, each channel 0 to 1. White means "no tint".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float degToRad(float d) { return d * kPi / 180.0f; }
constexpr float radToDeg(float r) { return r * 180.0f / kPi; }

/// Rotates v by angle degrees counter-clockwise.
inline Vec2 rotate(Vec2 v, float degrees) {
    float r = degToRad(degrees), c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace vz

namespace vz {

/// Moves `from` toward `to` by at most `maxDistance`, never passing it.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    Vec3 d = to - from;
    float dist = d.length();
    if (dist <= maxDistance || dist == 0.0f) return to;
    return from + d * (maxDistance / dist);
}

/// A 2D affine map: x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 trs(Vec2 t, float degrees, Vec2 s) {
        // Most objects are not turned: cos and sin of zero (of either sign) are known exactly.
        float r = degToRad(degrees), cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? r : std::sin(r);
        return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, t.x, t.y};
    }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    Affine2 inverse() const {
        float det = determinant();
        if (det == 0.0f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
    }
    /// Rotation in degrees; a mirrored map counts as a rotation of its mirrored x axis.
    float rotation() const {
        // Most objects are not turned, and atan2 gives a zero back as it is (either sign).
        if (b == 0 && d > 0) return -b;
        return radToDeg(std::atan2(-b, d));
    }
    /// Scale; x is negative when the map mirrors.
    Vec2 scale() const {
        float sx = std::sqrt(a * a + c * c), sy = std::sqrt(b * b + d * d);
        return {determinant() < 0 ? -sx : sx, sy};
    }
};

}  // namespace vz
