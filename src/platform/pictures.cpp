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
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2, rad = dst.w + dst.h;
  const int n = std::max(2, static_cast<int>(std::ceil(64 * f)));
  const float sweep = 2 * kPi * f * (clockwise ? 1.f : -1.f);
  auto rim = [&](int i) {
    // Screen y grows downwards, so a growing angle turns clockwise.
    float a = -kPi / 2 + sweep * static_cast<float>(i) / static_cast<float>(n);
    return SDL_FPoint{cx + rad * std::cos(a), cy + rad * std::sin(a)};
  };
  // Each wedge triangle cut to the picture's rectangle, one edge at a time.
  std::vector<SDL_FPoint> poly, next;
  for (int i = 0; i < n; ++i) {
    poly = {{cx, cy}, rim(i), rim(i + 1)};
    for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
      auto inside = [&](const SDL_FPoint& p) {
        switch (edge) {
          case 0: return p.x >= dst.x;
          case 1: return p.x <= dst.x + dst.w;
          case 2: return p.y >= dst.y;
          default: return p.y <= dst.y + dst.h;
        }
      };
      auto cross = [&](const SDL_FPoint& a, const SDL_FPoint& b) {
        float t = 0;
        switch (edge) {
          case 0: t = (dst.x - a.x) / (b.x - a.x); break;
          case 1: t = (dst.x + dst.w - a.x) / (b.x - a.x); break;
          case 2: t = (dst.y - a.y) / (b.y - a.y); break;
          default: t = (dst.y + dst.h - a.y) / (b.y - a.y); break;
        }
        return SDL_FPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      };
      next.clear();
      for (size_t k = 0; k < poly.size(); ++k) {
        const SDL_FPoint& a = poly[k];
        const SDL_FPoint& b = poly[(k + 1) % poly.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) next.push_back(a);
        if (ina != inb) next.push_back(cross(a, b));
      }
      poly.swap(next);
    }
    if (poly.size() < 3) continue;
    int base = static_cast<int>(verts.size());
    // SDL refuses texture coordinates a rounding error outside [0, 1].
    for (const SDL_FPoint& p : poly)
      verts.push_back({p, c, {std::clamp((p.x - dst.x) / dst.w, 0.f, 1.f), std::clamp((p.y - dst.y) / dst.h, 0.f, 1.f)}});
    for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) indices.insert(indices.end(), {base, base + k, base + k + 1});
  }
}

PictureCache::~PictureCache() {
  for (auto& [k, e] : entries_)
    if (e.pic.tex) SDL_DestroyTexture(e.pic.tex);
}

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
  Key k{std::string(key), static_cast<int>(std::lround(boxW)), static_cast<int>(std::lround(boxH))};
  if (auto it = entries_.find(k); it != entries_.end()) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return &it->second.pic;
  }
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
  ages_.push_front(k);
  auto [it, added] = entries_.emplace(std::move(k), Entry{pic, ages_.begin()});
  (void)added;
  Trim();
  return &it->second.pic;
}

void PictureCache::Trim() {
  // The newest entry (the one just made) always stays.
  while ((entries_.size() > kMaxEntries || pixels_ > kMaxPixels) && ages_.size() > 1) {
    auto it = entries_.find(ages_.back());
    pixels_ -= static_cast<size_t>(it->second.pic.w) * static_cast<size_t>(it->second.pic.h);
    SDL_DestroyTexture(it->second.pic.tex);
    entries_.erase(it);
    ages_.pop_back();
  }
}

}  // namespace plat
