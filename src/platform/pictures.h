#pragma once
// The pictures of the sprite keys: one SVG file per key (`<key>.svg`),
// extracted at build time from the picture table and the icon sets. Each is
// rasterised on first use at the pixel size it is drawn at and kept as a
// texture, so drawing it is a copy without scaling (the software
// renderer's fast path); a key without a picture keeps its placeholder
// shape.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL_render.h>

namespace plat {

// Where the pictures are looked for: `<bin>/<data dir>/pictures` beside
// the executable (a moved install still finds them) and, for a program
// run from the build folder, that build's own `pictures`. Found once per
// process; a missing folder is one log line, after which every key draws
// its placeholder.
class PictureFolder {
 public:
  // The folder in use, or "" when there is none.
  static const std::string& Path();
  // True when `key` has a picture file there.
  static bool Has(std::string_view key);
  // Looks again, in `folder` (or by the rule above when it is empty):
  // for tests and benchmarks.
  static void Use(const std::string& folder);
  // The folders looked in, in order.
  static std::vector<std::string> Candidates();
};

// Rasterised pictures of one SDL renderer, bounded in count and pixels;
// the least recently drawn go first.
class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* r) : r_(r) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  struct Picture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;  // pixels, the picture's aspect
  };
  // The picture of `key` rasterised to fit boxW x boxH output pixels (in
  // its own aspect), or nullptr when the key has none (or it cannot be read).
  const Picture* Get(std::string_view key, float boxW, float boxH);

  size_t size() const { return entries_.size(); }
  uint64_t rasterCount() const { return rasters_; }

  static constexpr size_t kMaxEntries = 512;
  static constexpr size_t kMaxPixels = size_t{24} << 20;  // about 96 MiB of RGBA

 private:
  struct Key {
    std::string key;
    int w, h;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string>{}(k.key) ^ (static_cast<size_t>(k.w) * 0x9e3779b1u + static_cast<size_t>(k.h));
    }
  };
  struct Entry {
    Picture pic;
    std::list<Key>::iterator age;
  };
  void Trim();

  SDL_Renderer* r_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::list<Key> ages_;  // most recently drawn first
  std::unordered_set<std::string> broken_;
  size_t pixels_ = 0;
  uint64_t rasters_ = 0;
  std::string folder_;  // the folder the entries came from
};

// Where a picture of pw x ph pixels lands in the box `o`: as large as fits,
// keeping its aspect, centred; a picture rasterised for the box keeps its
// own pixel size, on whole pixels.
SDL_FRect FitPicture(int pw, int ph, const SDL_FRect& o);

// Triangles of the part of `dst` swept by a hand turning from twelve
// o'clock through `f` of a full turn, with texture coordinates spanning
// `dst`, appended to `verts` and `indices` (a radially filled picture).
void RadialPicture(const SDL_FRect& dst, float f, bool clockwise, SDL_Color c, std::vector<SDL_Vertex>& verts,
                   std::vector<int>& indices);


}  // namespace plat
