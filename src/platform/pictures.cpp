/*
 * Locates the folder of SVG files, rasterises them into textures on demand and works out the
 * geometry to draw them with. The folder lookup is shared by the whole process and done on first
 * need, while each cache remembers the path its textures came from and empties itself when that
 * path changes. Inside a cache, the map, the age list and the pixel total describe the same
 * textures and must change together, because each entry holds an iterator into the list.
 */
#include "platform/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/log.h"
#include "platform/os.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

// Compares path components, not text: "/a/build2" relative to "/a/build" is "../build2", so it is
// outside. The folder itself gives "." and counts as inside.
bool IsWithin(const std::string& path, const std::string& folder) {
  std::error_code ec;
  auto p = fs::weakly_canonical(path, ec);
  auto f = fs::weakly_canonical(folder, ec);
  auto rel = p.lexically_relative(f);
  return !ec && !rel.empty() && *rel.begin() != "..";
}

struct FolderState {
  bool found = false;
  std::string path;
  std::unordered_set<std::string> keys;
};

// The first candidate that is a directory wins, even when it holds no pictures. Keys are file
// names without ".svg".
FolderState Scan(const std::vector<std::string>& candidates) {
  FolderState st;
  for (const std::string& c : candidates) {
    std::error_code ec;
    if (!fs::is_directory(c, ec)) continue;
    for (fs::directory_iterator it(c, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path& p = it->path();
      if (p.extension() == ".svg") st.keys.insert(p.stem().string());
    }
    st.path = c;
    break;
  }
  std::string looked;
  for (const std::string& c : candidates) looked += (looked.empty() ? "" : ", ") + c;
  if (st.path.empty())
    Log::Warning("pictures: no picture folder (looked in " + looked + "); sprites are drawn as placeholder shapes");
  else if (st.keys.empty())
    Log::Warning("pictures: " + st.path + " holds no pictures; sprites are drawn as placeholder shapes");
  // Means that the search was made, not that it succeeded; otherwise a missing folder would be
  // searched for and logged again at each lookup.
  st.found = true;
  return st;
}

FolderState& State() {
  static FolderState* st = new FolderState;  // outlives every renderer
  if (!st->found) *st = Scan(PictureFolder::Candidates());
  return *st;
}

}  // namespace

std::vector<std::string> PictureFolder::Candidates() {
  std::vector<std::string> out;
  std::string exeDir = Os::ExecutableDir();
  if (!exeDir.empty()) out.push_back(exeDir + "/" BOSS_DATA_FROM_BIN "/pictures");
  // The build folder is offered only to a program running from inside it, or when the executable's
  // place is unknown.
  if (exeDir.empty() || IsWithin(exeDir, BOSS_BINARY_DIR)) out.push_back(BOSS_BINARY_DIR "/pictures");
  return out;
}

const std::string& PictureFolder::Path() { return State().path; }

bool PictureFolder::Has(std::string_view key) {
  const FolderState& st = State();
  return !st.keys.empty() && st.keys.contains(std::string(key));
}

void PictureFolder::Use(const std::string& folder) {
  State() = Scan(folder.empty() ? Candidates() : std::vector<std::string>{folder});
}

SDL_FRect FitPicture(int pw, int ph, const SDL_FRect& o) {
  if (pw <= 0 || ph <= 0) return o;
  float k = std::min(o.w / static_cast<float>(pw), o.h / static_cast<float>(ph));
  // Within 3% of full size the picture is taken as made for this box and is not rescaled: 100x50
  // in a 101x51 box stays 100x50. Further off it is scaled, so 100x50 in 200x200 becomes 200x100,
  // set 50 down.
  if (std::fabs(k - 1) < 0.03f) {
    float w = static_cast<float>(pw), h = static_cast<float>(ph);
    return {std::round(o.x + (o.w - w) / 2), std::round(o.y + (o.h - h) / 2), w, h};
  }
  float w = static_cast<float>(pw) * k, h = static_cast<float>(ph) * k;
  return {o.x + (o.w - w) / 2, o.y + (o.h - h) / 2, w, h};
}

void RadialPicture(const SDL_FRect& dst, float f, bool clockwise, SDL_Color c, std::vector<SDL_Vertex>& verts,
                   std::vector<int>& indices) {
  if (f <= 0 || dst.w <= 0 || dst.h <= 0) return;
  f = std::min(f, 1.f);
  constexpr float kPi = 3.14159265358979f;
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  const float turn = clockwise ? 1.f : -1.f;
  // The hand's positions, as shares of the sweep: even steps and the
  // corners it passes, so that between two neighbours the hand's end runs
  // along one side of the box. Neighbouring triangles share their vertices,
  // so no pixel between them is left out or blended twice.
  const int n = std::max(2, static_cast<int>(std::ceil(64 * f)));
  // Shares run from 0 to 1 inclusive: a quarter turn has 16 steps and so 17 shares, before corners
  // are added.
  std::vector<float> at;
  for (int i = 0; i <= n; ++i) at.push_back(static_cast<float>(i) / static_cast<float>(n));
  const SDL_FPoint corners[] = {
      {dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
  for (const SDL_FPoint& k : corners) {
    // Screen y grows downwards, so a growing angle turns clockwise.
    float from12 = (std::atan2(k.y - cy, k.x - cx) + kPi / 2) * turn;
    // fmod keeps the sign of its argument, so whole turns are added first to bring the angle into
    // 0 to 2π. In a square the top right corner lies an eighth of a turn clockwise; with f = 0.25
    // its share is 0.5.
    from12 = std::fmod(from12 + 4 * kPi, 2 * kPi);
    const float share = from12 / (2 * kPi * f);
    if (share > 0 && share < 1) at.push_back(share);
  }
  std::sort(at.begin(), at.end());
  auto vertex = [&](float x, float y) {
    // Clamped because rounding can put an edge point slightly outside the box.
    const SDL_FPoint uv{std::clamp((x - dst.x) / dst.w, 0.f, 1.f), std::clamp((y - dst.y) / dst.h, 0.f, 1.f)};
    verts.push_back({{x, y}, c, uv});
  };
  // The lists may already hold other shapes, so indices count from here, where the centre vertex
  // goes.
  const int base = static_cast<int>(verts.size());
  vertex(cx, cy);
  for (float share : at) {
    const float a = -kPi / 2 + 2 * kPi * f * share * turn;
    const float dx = std::cos(a), dy = std::sin(a);
    // Where the hand meets the box's edge.
    const float sx = std::fabs(dx) > 1e-6f ? (dst.w / 2) / std::fabs(dx) : 1e30f;
    const float sy = std::fabs(dy) > 1e-6f ? (dst.h / 2) / std::fabs(dy) : 1e30f;
    // The hand leaves through whichever side it meets first; 1e30 rules out the sides it runs
    // parallel to.
    const float reach = std::min(sx, sy);
    vertex(cx + dx * reach, cy + dy * reach);
  }
  const int points = static_cast<int>(at.size());
  for (int k = 1; k < points; ++k) indices.insert(indices.end(), {base, base + k, base + k + 1});
}

// Must run while the renderer still exists, since SDL frees a renderer's textures along with it.
PictureCache::~PictureCache() {
  for (auto& [k, e] : entries_)
    if (e.pic.tex) SDL_DestroyTexture(e.pic.tex);
}

// The result points into the cache. A later call may evict that entry, so use it before asking for
// another picture.
const PictureCache::Picture* PictureCache::Get(std::string_view key, float boxW, float boxH) {
  if (boxW < 1 || boxH < 1 || key.empty()) return nullptr;
  const std::string& folder = PictureFolder::Path();
  if (folder != folder_) {
    // The folder was looked up again: what came from the old one goes.
    for (auto& [k, e] : entries_)
      if (e.pic.tex) SDL_DestroyTexture(e.pic.tex);
    entries_.clear();
    ages_.clear();
    broken_.clear();
    pixels_ = 0;
    folder_ = folder;
  }
  // Sizes are rounded to whole pixels, so boxes 63.6 and 64.2 wide share one raster.
  Key k{std::string(key), static_cast<int>(std::lround(boxW)), static_cast<int>(std::lround(boxH))};
  if (auto it = entries_.find(k); it != entries_.end()) {
    // Splicing moves the list node without invalidating the iterator stored in the entry.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return &it->second.pic;
  }
  // A failure is remembered by key alone, so no other size is tried until the folder changes.
  if (!PictureFolder::Has(key) || broken_.contains(k.key)) return nullptr;

  std::string file = folder + "/" + k.key + ".svg";
  SDL_Surface* s = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
    s = IMG_LoadSizedSVG_RW(rw, k.w, k.h);
    SDL_RWclose(rw);
  }
  SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(r_, s) : nullptr;
  if (!tex) {
    Log::Warning("pictures: cannot draw " + file + ": " + IMG_GetError() + "; its placeholder is drawn instead");
    broken_.insert(k.key);
    if (s) SDL_FreeSurface(s);
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  Picture pic{tex, s->w, s->h};
  SDL_FreeSurface(s);
  ++rasters_;
  pixels_ += static_cast<size_t>(pic.w) * static_cast<size_t>(pic.h);
  // Goes in before the map entry, which needs its iterator; `k` is copied here because the next
  // statement moves from it.
  ages_.push_front(k);
  auto [it, added] = entries_.emplace(std::move(k), Entry{pic, ages_.begin()});
  (void)added;
  // `it` survives this: the newest entry is kept, and erasing others leaves its place in the map
  // untouched.
  Trim();
  return &it->second.pic;
}

void PictureCache::Trim() {
  // The newest entry (the one just made) always stays.
  while ((entries_.size() > kMaxEntries || pixels_ > kMaxPixels) && ages_.size() > 1) {
    // The oldest key leads to its entry, whose size is subtracted before the erase makes it
    // unreadable.
    auto it = entries_.find(ages_.back());
    pixels_ -= static_cast<size_t>(it->second.pic.w) * static_cast<size_t>(it->second.pic.h);
    SDL_DestroyTexture(it->second.pic.tex);
    entries_.erase(it);
    ages_.pop_back();
  }
}

}  // namespace plat
