#pragma once
// Procedural placeholders for every sprite key: the game ships no art, so
// each key becomes a shape, a colour and up to two initials that keep
// objects visible and tell them apart.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace plat {

enum class SpriteShape { Rect, RoundRect, Circle, Diamond };

struct SpriteLook {
  SpriteShape shape = SpriteShape::Rect;
  Color color{1, 1, 1, 1};
  char initials[3] = {0, 0, 0};  // up to two characters, NUL-terminated
};

// The look of a sprite key. Keys outside the table get a colour from a hash
// of the key and its first letters as initials, so they stay stable run to run.
SpriteLook LookupSprite(std::string_view key);

// 0xRRGGBB -> Color.
constexpr Color ColorFromRgb(uint32_t rgb, float a = 1.f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
          static_cast<float>(rgb & 0xff) / 255.f, a};
}

}  // namespace plat
