/*
 * Maps a sprite key to the shape, colour and initials it is drawn with. LookupSprite tries the
 * fixed table first. A key not found there gets a colour hashed from its characters and initials
 * picked from its letters and digits. No state is kept between calls, so a key gives the same look
 * each time.
 */
#include "platform/sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace plat {

namespace {

// A row's initials may be empty, and LookupSprite copies at most two characters of them. The views
// point at string literals, so they stay valid for the whole run.
struct SpriteEntry {
  std::string_view key;
  SpriteShape shape;
  uint32_t rgb;
  std::string_view initials;
};

using S = SpriteShape;

// Bosses differ in hue so consecutive stages never look alike; the party
// splits by shape (leader diamond, ranged circle, melee square).
constexpr SpriteEntry kSprites[] = {
    {"boss0", S::RoundRect, 0xc0392b, "B0"},
    {"boss1", S::RoundRect, 0x8e44ad, "B1"},
    {"boss2", S::RoundRect, 0x27ae60, "B2"},
    {"boss3", S::RoundRect, 0xd35400, "B3"},
    {"boss4", S::RoundRect, 0x2980b9, "B4"},
    {"boss5", S::RoundRect, 0x7f8c8d, "B5"},
    {"leader", S::Diamond, 0xf1c40f, "L"},
    {"member_ranged", S::Circle, 0x3498db, "R"},
    {"member_melee", S::Rect, 0xe67e22, "M"},
    {"skeleton", S::Diamond, 0xecf0f1, "Sk"},
    {"spell0", S::Circle, 0xe74c3c, "S0"},
    {"spell1", S::Circle, 0x9b59b6, "S1"},
    {"spell2", S::Circle, 0x1abc9c, "S2"},
    {"spell3", S::Circle, 0xf39c12, "S3"},
    {"spell4", S::Circle, 0x5dade2, "S4"},
    {"gold", S::Circle, 0xf4d03f, "G"},
    {"gem", S::Diamond, 0x48c9b0, "Gm"},
    {"mana", S::Circle, 0x2e86de, "Mn"},
    {"background0", S::Rect, 0x1b2631, ""},
    {"background1", S::Rect, 0x283618, ""},
    {"background2", S::Rect, 0x3b1f2b, ""},
    {"background3", S::Rect, 0x1f2f3f, ""},
    {"background4", S::Rect, 0x3d2c14, ""},
    {"logo1", S::RoundRect, 0xb03a2e, "BL"},
    {"logo2", S::RoundRect, 0x1f618d, "BL"},
    {"button", S::RoundRect, 0x5d6d7e, ""},
    {"panel", S::RoundRect, 0x212f3c, ""},
};

constexpr std::string_view kIconPrefix = "icon_";

// Bytes are taken as unsigned so that characters above 127 hash alike whether char is signed or
// not. The multiplication wraps in 32 bits. Changing the hash recolours every key outside the
// table.
uint32_t Fnv1a(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A bright-enough colour from a hash: any hue, mid saturation, high value,
// so it stands out on the dark backgrounds.
Color HashColor(std::string_view key) {
  // Hue is 0 to 359, so the sector below is 0 to 5 and the default case is the sixth one.
  // Saturation falls in 0.50 to 0.79 and value in 0.75 to 0.94. Hue 90, for example, is sector 1
  // with x at half of c: green full, red half.
  uint32_t h = Fnv1a(key);
  float hue = static_cast<float>(h % 360u);
  float sat = 0.5f + static_cast<float>((h >> 9) % 30u) / 100.f;
  float val = 0.75f + static_cast<float>((h >> 17) % 20u) / 100.f;
  float c = val * sat;
  float x = c * (1 - std::fabs(std::fmod(hue / 60.f, 2.f) - 1));
  float m = val - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue / 60.f)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

// First letter upper-case, then the start of the second word ("hit_melee"
// -> "HM"), else a trailing digit ("helm7" -> "H7"), else the second letter.
void MakeInitials(std::string_view key, char out[3]) {
  out[0] = out[1] = out[2] = 0;
  size_t i = 0;
  while (i < key.size() && !std::isalnum(static_cast<unsigned char>(key[i]))) ++i;
  if (i == key.size()) return;
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[i])));
  std::string_view rest = key.substr(i + 1);
  size_t sep = rest.find_first_of("_- ");
  if (sep != std::string_view::npos) {
    for (size_t j = sep + 1; j < rest.size(); ++j)
      if (std::isalnum(static_cast<unsigned char>(rest[j]))) {
        out[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[j])));
        return;
      }
  }
  // Also reached when a separator has nothing alphanumeric after it. A key such as "a_" passes
  // both remaining tests and keeps the single initial "A".
  if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.back()))) {
    out[1] = rest.back();
    return;
  }
  if (!rest.empty() && std::isalnum(static_cast<unsigned char>(rest[0])))
    out[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
}

}  // namespace

SpriteLook LookupSprite(std::string_view key) {
  SpriteLook look;
  for (const auto& e : kSprites)
    if (e.key == key) {
      look.shape = e.shape;
      look.color = ColorFromRgb(e.rgb);
      std::copy_n(e.initials.data(), std::min<size_t>(e.initials.size(), 2), look.initials);
      return look;
    }
  // The whole key is hashed, prefix included, while the initials skip the prefix: "icon_hit_melee"
  // shows "HM". The bare prefix leaves no initials.
  look.color = HashColor(key);
  if (key.substr(0, kIconPrefix.size()) == kIconPrefix) {
    look.shape = SpriteShape::RoundRect;
    MakeInitials(key.substr(kIconPrefix.size()), look.initials);
  } else {
    look.shape = SpriteShape::Rect;
    MakeInitials(key, look.initials);
  }
  return look;
}

}  // namespace plat
