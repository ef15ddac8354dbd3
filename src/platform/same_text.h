#pragma once
// Text equality for the short texts compared many times a frame (store keys,
// masked numbers, captions): whole words at a time, the last one
// overlapping, and no library call below 64 bytes.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace plat {

inline bool SameText(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char *x = a.data(), *y = b.data();
  const auto word = [](const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  };
  if (n >= 8) {
    if (n > 64) return std::memcmp(x, y, n) == 0;
    for (size_t i = 0; i + 8 < n; i += 8)
      if (word(x + i) != word(y + i)) return false;
    return word(x + n - 8) == word(y + n - 8);
  }
  if (n >= 4) {
    uint32_t p, q, r, u;
    std::memcpy(&p, x, 4);
    std::memcpy(&q, y, 4);
    std::memcpy(&r, x + n - 4, 4);
    std::memcpy(&u, y + n - 4, 4);
    return p == q && r == u;
  }
  for (size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) return false;
  return true;
}

}  // namespace plat
