/*
 * Small value types for positions, colours and canvas rectangles, plus the canvas size. Equality
 * compares components exactly, with no tolerance, so a value holding a NaN is not equal even to
 * itself.
 */
#pragma once
#include <cmath>

namespace plat {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
};

// A rectangle on the logical canvas, y growing downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // Left and top edges are inside, right and bottom edges outside, so two rectangles sharing an
  // edge never both contain a point on it. With x 0 and w 10, 0 is in and 10 is out; zero width or
  // height contains nothing.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
};

// The logical portrait canvas every layout is written against.
inline constexpr float kCanvasWidth = 1080.f;
inline constexpr float kCanvasHeight = 2400.f;

}  // namespace plat
