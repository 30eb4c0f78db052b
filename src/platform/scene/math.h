#pragma once

#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace marzipan {

/// x runs right, y up, and z away from the viewer.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Length(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

inline float Distance(Vector3 a, Vector3 b) {
    return Length(b - a);
}

/// The unit vector along `v`; zero stays zero.
template <class V>
V Normalized(V v) {
    const float length = Length(v);
    return length > 0 ? v / length : V(0);
}

/// To the nearest integer; a half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        return {(hex >> 16 & 0xff) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vector2 min{0}, max{0};

    static Rect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Maps one object's space into another: a linear map of the plane, a scale of z, and an offset.
struct Affine {
    Vector2 xAxis{1, 0}, yAxis{0, 1};
    float zScale = 1;
    Vector3 origin{0};

    Vector2 Apply(Vector2 p) const { return xAxis * p.x + yAxis * p.y + Vector2(origin); }
    Vector3 Apply(Vector3 p) const { return {Apply(Vector2(p)), zScale * p.z + origin.z}; }

    /// The point that `Apply` maps to `p`. A map that has been scaled flat has none and gives the origin.
    Vector3 Unapply(Vector3 p) const {
        const Vector3 d = p - origin;
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const Vector2 flat =
            area == 0 ? Vector2(0) : Vector2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / area;
        return {flat, zScale == 0 ? 0 : d.z / zScale};
    }

    /// `inner` first, then `outer`.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.zScale * inner.zScale,
                outer.Apply(inner.origin)};
    }
};

}  // namespace marzipan
