#include "platform/render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "platform/anim.h"
#include "platform/camera.h"
#include "platform/config.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/sprites.h"

namespace plat {

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr Color kDefaultBackground{0.08f, 0.09f, 0.12f, 1};
constexpr float kDisabledTint = 0.55f;
constexpr float kPixelsPerUnitWithoutCamera = 120.f;
// Initials are rasterised once at this size and scaled to each shape.
constexpr int kInitialsPx = 64;
// Text textures nobody drew for this many frames are dropped.
constexpr uint64_t kEvictAfterFrames = 300;
constexpr uint64_t kEvictEvery = 60;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kMaxCornerCanvasPx = 40.f;

// ------------------------------------------------------------------ fonts

// One font file for the whole process, opened per pixel size and weight.
class FontBank {
 public:
  static FontBank& Get() {
    static FontBank* bank = new FontBank;  // outlives every renderer
    return *bank;
  }

  // Opens the configured font file when it is not open yet (or the setting
  // changed); false when there is no usable font.
  bool Ready() { return Load(); }

  TTF_Font* Font(int px, bool bold) {
    if (!ok_ && !Load()) return nullptr;
    px = std::clamp(px, 1, 512);
    int key = px * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
      it->second.used = ++uses_;
      return it->second.font;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    TTF_Font* f = rw ? TTF_OpenFontIndexRW(rw, 1, px, 0) : nullptr;
    if (!f) {
      Log::Error(std::string("render: cannot open font size ") + std::to_string(px) + ": " + TTF_GetError());
    } else if (bold) {
      TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    fonts_[key] = {f, ++uses_};
    if (f) ++open_;
    return f;
  }

  // Each open size holds a few hundred kilobytes of the font's tables, and
  // the damage numbers come in many sizes over minutes of play: beyond
  // kMaxOpenFonts the least recently used close (opening one again takes a
  // fraction of a millisecond). Only between frames, since a text being
  // laid out holds its fonts. A size that could not be opened stays
  // remembered, so its error is logged once.
  static constexpr size_t kMaxOpenFonts = 16;
  void Trim() {
    while (open_ > kMaxOpenFonts) {
      auto oldest = fonts_.end();
      for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
        if (it->second.font && (oldest == fonts_.end() || it->second.used < oldest->second.used)) oldest = it;
      TTF_CloseFont(oldest->second.font);
      fonts_.erase(oldest);
      --open_;
    }
  }
  size_t open() const { return open_; }

 private:
  bool Load() {
    std::string path = Config::GetString("render.font", kDefaultFont);
    if (tried_ && path == path_) return ok_;
    Close();
    tried_ = true;
    path_ = path;
    std::ifstream in(path, std::ios::binary);
    if (in) bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes_.empty()) {
      Log::Error("render: font file " + path + " is missing or unreadable; texts will not be drawn");
      return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Log::Error(std::string("render: font engine failed to start: ") + TTF_GetError() + "; texts will not be drawn");
      return false;
    }
    ok_ = true;
    return true;
  }

  void Close() {
    for (auto& [k, f] : fonts_)
      if (f.font) TTF_CloseFont(f.font);
    fonts_.clear();
    open_ = 0;
    bytes_.clear();
    ok_ = false;
  }

  bool tried_ = false, ok_ = false;
  std::string path_;
  std::vector<char> bytes_;
  struct OpenFont {
    TTF_Font* font;  // nullptr: that size could not be opened
    uint64_t used;   // uses_ at its last use
  };
  std::unordered_map<int, OpenFont> fonts_;
  size_t open_ = 0;  // entries with a font
  uint64_t uses_ = 0;
};

// -------------------------------------------------------------- rich text

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x008000},
    {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"cyan", 0x00ffff},   {"aqua", 0x00ffff},
    {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"grey", 0x808080},  {"gray", 0x808080},
    {"lime", 0x00ff00},   {"purple", 0x800080}, {"brown", 0xa52a2a},  {"silver", 0xc0c0c0},
};

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseColorValue(std::string_view v) {
  v = Unquote(v);
  if (!v.empty() && v[0] == '#') {
    std::string_view hex = v.substr(1);
    int d[8];
    for (size_t i = 0; i < hex.size() && i < 8; ++i)
      if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    auto ch = [](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.f; };
    switch (hex.size()) {
      case 3: return Color{ch(d[0], d[0]), ch(d[1], d[1]), ch(d[2], d[2]), 1};
      case 4: return Color{ch(d[0], d[0]), ch(d[1], d[1]), ch(d[2], d[2]), ch(d[3], d[3])};
      case 6: return Color{ch(d[0], d[1]), ch(d[2], d[3]), ch(d[4], d[5]), 1};
      case 8: return Color{ch(d[0], d[1]), ch(d[2], d[3]), ch(d[4], d[5]), ch(d[6], d[7])};
      default: return std::nullopt;
    }
  }
  for (const auto& n : kNamedColors)
    if (EqualsNoCase(n.name, v)) return ColorFromRgb(n.rgb);
  return std::nullopt;
}

std::optional<int> ParseSizeValue(std::string_view v) {
  v = Unquote(v);
  if (v.empty() || v.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n <= 0) return std::nullopt;
  return n;
}

}  // namespace

std::vector<TextLine> ParseRichText(std::string_view s, Color color, int size, bool bold) {
  std::vector<TextLine> lines(1);
  std::vector<Color> colors{color};
  std::vector<int> sizes{size};
  int boldOpen = 0;
  std::string cur;
  auto flush = [&] {
    if (cur.empty()) return;
    lines.back().push_back({cur, colors.back(), sizes.back(), bold || boldOpen > 0});
    cur.clear();
  };
  // A known tag changes the style and disappears; false keeps it as text.
  auto apply = [&](std::string_view tag) {
    if (EqualsNoCase(tag, "b")) {
      flush();
      ++boldOpen;
      return true;
    }
    if (EqualsNoCase(tag, "/b")) {
      flush();
      if (boldOpen > 0) --boldOpen;
      return true;
    }
    auto pop = [&](auto& stack) {
      flush();
      if (stack.size() > 1) stack.pop_back();
      return true;
    };
    if (EqualsNoCase(tag, "/color")) return pop(colors);
    if (EqualsNoCase(tag, "/size")) return pop(sizes);
    size_t eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
    auto push = [&](auto& stack, const auto& v) {
      if (!v) return false;
      flush();
      stack.push_back(*v);
      return true;
    };
    if (EqualsNoCase(name, "color")) return push(colors, ParseColorValue(value));
    if (EqualsNoCase(name, "size")) return push(sizes, ParseSizeValue(value));
    return false;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\n') {
      flush();
      lines.emplace_back();
      continue;
    }
    if (c == '\r') continue;
    if (c == '<') {
      size_t end = s.find('>', i + 1);
      if (end != std::string_view::npos && apply(s.substr(i + 1, end - i - 1))) {
        i = end;
        continue;
      }
    }
    cur += c;
  }
  flush();
  return lines;
}

CanvasView CanvasView::For(int outW, int outH) {
  CanvasView v;
  float w = static_cast<float>(std::max(outW, 1)), h = static_cast<float>(std::max(outH, 1));
  v.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  v.offsetX = (w - kCanvasWidth * v.scale) / 2;
  v.offsetY = (h - kCanvasHeight * v.scale) / 2;
  return v;
}

namespace {

// ----------------------------------------------------------- text layout

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Decodes one UTF-8 code point at s[i], advancing i (bad bytes count as one).
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  if (i + static_cast<size_t>(len) > s.size()) len = 1;
  uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
  for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3f);
  i += static_cast<size_t>(len);
  return cp;
}

struct Segment {
  const TextRun* run;
  std::string text;
};
struct VisualLine {
  std::vector<Segment> segs;
  int width = 0;  // measured, for wrapping
};

int MeasureWidth(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (f && !s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return w;
}

TTF_Font* RunFont(const TextRun& r, float scale) {
  return FontBank::Get().Font(static_cast<int>(std::lround(static_cast<float>(r.size) * scale)), r.bold);
}

class LineBuilder {
 public:
  LineBuilder(float scale, int maxWidth, std::vector<VisualLine>& out) : scale_(scale), max_(maxWidth), out_(out) {}

  // A word was cut between characters to fit the width.
  bool cut() const { return cut_; }
  // A line was broken where no space was (between two characters of a
  // script written without spaces, or inside a cut word).
  bool brokeWord() const { return brokeWord_; }

  TTF_Font* FontFor(const TextRun& r) const { return RunFont(r, scale_); }

  void Add(const TextLine& line) {
    out_.emplace_back();
    for (const TextRun& run : line) {
      TTF_Font* f = FontFor(run);
      std::string_view s = run.text;
      size_t i = 0;
      while (i < s.size()) {
        size_t start = i;
        uint32_t cp = NextCodePoint(s, i);
        if (cp == ' ') {
          while (i < s.size() && s[i] == ' ') ++i;
          AddSpace(run, f, std::string(s.substr(start, i - start)));
        } else if (BreaksAnywhere(cp)) {
          AddWord(run, f, std::string(s.substr(start, i - start)));
        } else {
          size_t j = i;
          while (j < s.size()) {
            size_t k = j;
            uint32_t next = NextCodePoint(s, k);
            if (next == ' ' || BreaksAnywhere(next)) break;
            j = k;
          }
          i = j;
          AddWord(run, f, std::string(s.substr(start, i - start)));
        }
      }
    }
    TrimTrailingSpaces();
  }

 private:
  void Append(const TextRun& run, const std::string& piece, int w, bool space = false) {
    lastSpace_ = space;
    trailing_ = space ? trailing_ + w : 0;
    VisualLine& l = out_.back();
    if (!l.segs.empty() && l.segs.back().run == &run)
      l.segs.back().text += piece;
    else
      l.segs.push_back({&run, piece});
    l.width += w;
  }
  void AddSpace(const TextRun& run, TTF_Font* f, const std::string& sp) {
    // Spaces at the start of a wrapped line vanish.
    if (wrapped_ && out_.back().segs.empty()) return;
    Append(run, sp, MeasureWidth(f, sp), true);
  }
  void Break() {
    if (!lastSpace_) brokeWord_ = true;
    TrimTrailingSpaces();
    out_.emplace_back();
    wrapped_ = true;
  }
  void AddWord(const TextRun& run, TTF_Font* f, const std::string& word) {
    int w = MeasureWidth(f, word);
    if (max_ > 0 && out_.back().width + w > max_ && !out_.back().segs.empty()) Break();
    if (max_ > 0 && w > max_) {
      // A word wider than the box is cut between characters.
      cut_ = true;
      size_t i = 0;
      while (i < word.size()) {
        size_t start = i;
        NextCodePoint(word, i);
        std::string ch = word.substr(start, i - start);
        int cw = MeasureWidth(f, ch);
        if (out_.back().width + cw > max_ && !out_.back().segs.empty()) Break();
        Append(run, ch, cw);
      }
      return;
    }
    Append(run, word, w);
  }
  // The spaces at the end of the line go, and their width with them.
  void TrimTrailingSpaces() {
    VisualLine& l = out_.back();
    l.width -= trailing_;
    trailing_ = 0;
    while (!l.segs.empty()) {
      std::string& t = l.segs.back().text;
      size_t end = t.find_last_not_of(' ');
      if (end == std::string::npos) {
        l.segs.pop_back();
        continue;
      }
      t.resize(end + 1);
      break;
    }
  }

  float scale_;
  int max_;
  std::vector<VisualLine>& out_;
  bool wrapped_ = false;
  bool lastSpace_ = false;
  int trailing_ = 0;  // width of the spaces at the end of the line so far
  bool cut_ = false, brokeWord_ = false;
};

SDL_Color ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Rich text broken into the lines it is drawn on, at one font scale.
struct LaidText {
  std::vector<TextLine> lines;     // the runs the segments point into
  std::vector<VisualLine> visual;
  int w = 0, h = 0;                // pixels
  bool cut = false, brokeWord = false;
};

// False when there is no font.
bool LayOut(std::string_view text, int size, float scale, Color color, bool bold, int wrapPx, LaidText& out) {
  out = LaidText{};
  if (!FontBank::Get().Ready()) return false;
  out.lines = ParseRichText(text, color, size, bold);
  LineBuilder builder(scale, wrapPx, out.visual);
  for (const TextLine& l : out.lines) builder.Add(l);
  out.cut = builder.cut();
  out.brokeWord = builder.brokeWord();
  TextRun base{"", color, size, bold};
  TTF_Font* baseFont = builder.FontFor(base);
  if (!baseFont) return false;
  for (const VisualLine& vl : out.visual) {
    int skip = 0;
    for (const Segment& s : vl.segs)
      if (TTF_Font* f = builder.FontFor(*s.run)) skip = std::max(skip, TTF_FontLineSkip(f));
    if (vl.segs.empty()) skip = TTF_FontLineSkip(baseFont);
    out.w = std::max(out.w, vl.width);
    out.h += skip;
  }
  return true;
}

// Whether a laid-out text stays in a box `fitPx` pixels high: no word cut,
// no more lines than the box holds and, for a caption (`whole`), no line
// broken inside a word. A single line may reach past the box's height: the
// line's spacing is taller than its letters.
bool Fits(const LaidText& t, int fitPx, bool whole) {
  if (t.cut || (whole && t.brokeWord)) return false;
  return fitPx <= 0 || t.visual.size() < 2 || t.h <= fitPx;
}

// The smallest step the font is brought down to when a text does not fit.
constexpr float kFitSteps[] = {1.f, 0.9f, 0.8f, 0.7f, 0.6f};

// Lays the text out at its size or, when it does not fit its box (`fitPx`
// high, 0: no box), at the largest step down that fits; the smallest step
// when none does. Returns the font scale used (0 without a font).
float LayOutFitted(std::string_view text, int size, float scale, Color color, bool bold, int wrapPx, int fitPx,
                   bool whole, LaidText& out) {
  for (float k : kFitSteps) {
    if (!LayOut(text, size, scale * k, color, bold, wrapPx, out)) return 0;
    if (fitPx <= 0 || Fits(out, fitPx, whole)) return scale * k;
  }
  return scale * kFitSteps[std::size(kFitSteps) - 1];
}

// Lays out and rasterises rich text into one surface (nullptr when there
// is nothing visible or no font).
SDL_Surface* RasteriseText(std::string_view text, int size, float scale, Color color, bool bold, TextAlign align,
                           int wrapPx, int fitPx, bool whole) {
  LaidText laid;
  const float used = LayOutFitted(text, size, scale, color, bold, wrapPx, fitPx, whole, laid);
  if (used <= 0) return nullptr;

  struct Placed {
    SDL_Surface* surf;
    int x, y;
  };
  std::vector<Placed> placed;
  std::vector<std::pair<size_t, int>> lineSpans;  // first placed index, width
  TextRun base{"", color, size, bold};
  TTF_Font* baseFont = RunFont(base, used);
  int y = 0, maxW = 0;
  for (const VisualLine& vl : laid.visual) {
    int ascent = 0, skip = 0;
    for (const Segment& s : vl.segs)
      if (TTF_Font* f = RunFont(*s.run, used)) {
        ascent = std::max(ascent, TTF_FontAscent(f));
        skip = std::max(skip, TTF_FontLineSkip(f));
      }
    if (vl.segs.empty()) skip = TTF_FontLineSkip(baseFont);
    size_t first = placed.size();
    int x = 0;
    for (const Segment& s : vl.segs) {
      TTF_Font* f = RunFont(*s.run, used);
      if (!f || s.text.empty()) continue;
      SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.text.c_str(), ToSdl(s.run->color));
      if (!surf) continue;
      placed.push_back({surf, x, y + ascent - TTF_FontAscent(f)});
      x += surf->w;
    }
    lineSpans.emplace_back(first, x);
    maxW = std::max(maxW, x);
    y += skip;
  }
  SDL_Surface* out = nullptr;
  if (maxW > 0 && y > 0) out = SDL_CreateRGBSurfaceWithFormat(0, maxW, y, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) SDL_FillRect(out, nullptr, 0);
  for (size_t li = 0; li < lineSpans.size(); ++li) {
    size_t end = li + 1 < lineSpans.size() ? lineSpans[li + 1].first : placed.size();
    int lineW = lineSpans[li].second;
    int shift = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (maxW - lineW) / 2 : maxW - lineW;
    for (size_t k = lineSpans[li].first; k < end; ++k) {
      if (out) {
        // Copy rather than blend: the target starts transparent and runs do not overlap.
        SDL_SetSurfaceBlendMode(placed[k].surf, SDL_BLENDMODE_NONE);
        SDL_Rect dst{placed[k].x + shift, placed[k].y, placed[k].surf->w, placed[k].surf->h};
        SDL_BlitSurface(placed[k].surf, nullptr, out, &dst);
      }
      SDL_FreeSurface(placed[k].surf);
    }
  }
  return out;
}

// ------------------------------------------------------------ text cache

struct TextKeyView {
  std::string_view text;
  int size;
  int scaleMilli;
  uint32_t rgb;
  int style;  // bold | align << 1 | keepWords << 3
  int wrap;
  int fit;    // the box's height in pixels, 0: not fitted
};
struct TextKey {
  std::string text;
  int size;
  int scaleMilli;
  uint32_t rgb;
  int style;
  int wrap;
  int fit;
  TextKeyView view() const { return {text, size, scaleMilli, rgb, style, wrap, fit}; }
};
struct TextKeyHash {
  using is_transparent = void;
  size_t operator()(const TextKeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    for (uint64_t v : {static_cast<uint64_t>(k.size), static_cast<uint64_t>(k.scaleMilli), static_cast<uint64_t>(k.rgb),
                       static_cast<uint64_t>(k.style), static_cast<uint64_t>(k.wrap), static_cast<uint64_t>(k.fit)})
      h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
  }
  size_t operator()(const TextKey& k) const { return (*this)(k.view()); }
};
struct TextKeyEq {
  using is_transparent = void;
  static bool Same(const TextKeyView& a, const TextKeyView& b) {
    return a.text == b.text && a.size == b.size && a.scaleMilli == b.scaleMilli && a.rgb == b.rgb &&
           a.style == b.style && a.wrap == b.wrap && a.fit == b.fit;
  }
  bool operator()(const TextKey& a, const TextKey& b) const { return Same(a.view(), b.view()); }
  bool operator()(const TextKeyView& a, const TextKey& b) const { return Same(a, b.view()); }
  bool operator()(const TextKey& a, const TextKeyView& b) const { return Same(a.view(), b); }
};

struct TextTexture {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  uint64_t lastUsed = 0;
};

}  // namespace

// ----------------------------------------------------------------- renderer

TextFit MeasureText(const Text& t, const Rect& box, float scale) {
  TextFit out;
  if (t.text().empty() || scale <= 0) return out;
  const int wrapPx = t.wrap ? std::max(1, static_cast<int>(std::lround(box.w * scale))) : 0;
  const int fitPx = std::max(1, static_cast<int>(std::lround(box.h * scale)));
  LaidText laid;
  const float used = LayOutFitted(t.text(), t.fontSize, scale, t.color, t.bold, wrapPx, fitPx, t.keepWords, laid);
  if (used <= 0) return out;
  out.w = static_cast<float>(laid.w) / scale;
  out.h = static_cast<float>(laid.h) / scale;
  out.lines = static_cast<int>(laid.visual.size());
  out.fontShare = used / scale;
  out.fits = Fits(laid, fitPx, t.keepWords);
  return out;
}

struct Renderer::Impl {
  SDL_Renderer* r;
  CanvasView view;
  uint64_t frame = 0;
  uint64_t rasters = 0;
  std::unordered_map<TextKey, TextTexture, TextKeyHash, TextKeyEq> texts;
  struct WorldItem {
    GameObject* obj;
    SpriteRenderer* sprite;
    int order;
  };
  std::vector<WorldItem> world;
  std::vector<std::pair<GameObject*, Text*>> worldTexts;
  // A canvas widget as this frame draws it, sorted out once: where it lies
  // and its drawn parts (in `parts`, enabled ones in component order).
  enum class Part : uint8_t { Image, Text, Slider, Toggle };
  struct Widget {
    GameObject* obj;
    uint32_t first, count;
    bool dimmed;
    bool visible = false;
    Rect box;
    std::optional<Rect> scrollClip;
  };
  std::vector<Widget> ui;
  std::vector<std::pair<Part, Component*>> parts;
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  std::optional<SDL_Rect> clip;
  PictureCache pictures;

  // What one thing drew in a frame: the frame is kept in a texture, and only
  // the places where something came, went, moved or changed are painted
  // again. `sig` sums up every input of its drawing; `box` holds every
  // output pixel it may touch.
  enum class Kind : uint8_t { World, WorldText, UI };
  struct Item {
    Kind kind;
    const void* id;  // the sprite renderer, the text or the widget's object
    uint64_t sig;
    SDL_Rect box;
    size_t index;  // into world, worldTexts or ui
    // Painted whole or not at all: a picture scaled to its box samples its
    // pixels by where the clip starts.
    bool whole;
  };
  std::vector<Item> items, lastItems;
  std::vector<std::pair<const void*, uint32_t>> lastById;  // sorted by id
  std::vector<uint8_t> lastSeen;
  std::vector<SDL_Rect> damage;
  SDL_Rect base{0, 0, 0, 0};  // the part of the output being painted
  SDL_Texture* target = nullptr;
  int targetW = 0, targetH = 0;
  uint32_t outputFormat;
  bool repaintAll = true;
  uint64_t lastSceneSig = 0;

  // The software renderer draws on a surface that keeps its pixels from one
  // frame to the next, so only the damage needs copying there; what other
  // renderers show after a present is undefined.
  bool keepsOutput = false;

  Impl(SDL_Renderer* rr, uint32_t format)
      : r(rr), pictures(rr), outputFormat(format ? format : uint32_t{SDL_PIXELFORMAT_RGBA32}) {
    SDL_RendererInfo info{};
    keepsOutput = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  ~Impl() {
    for (auto& [k, t] : texts)
      if (t.tex) SDL_DestroyTexture(t.tex);
    if (target) SDL_DestroyTexture(target);
  }

  // ---- coordinates
  SDL_FRect ToOut(const Rect& c) const {
    return {view.offsetX + c.x * view.scale, view.offsetY + c.y * view.scale, c.w * view.scale, c.h * view.scale};
  }
  Vec2 Project(Vec3 p) const {
    if (Camera::main) return Camera::main->WorldToScreenPoint(p);
    return {kCanvasWidth / 2 + p.x * kPixelsPerUnitWithoutCamera, kCanvasHeight / 2 - p.y * kPixelsPerUnitWithoutCamera};
  }
  float PixelsPerUnit() const { return Camera::main ? Camera::main->PixelsPerUnit() : kPixelsPerUnitWithoutCamera; }

  // ---- clipping (canvas rectangles; nullopt = none)
  static std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  // The output pixels a canvas rectangle touches (empty when none).
  SDL_Rect OutPixels(const Rect& c) const {
    SDL_FRect o = ToOut(c);
    if (o.w <= 0 || o.h <= 0) return {0, 0, 0, 0};
    int x0 = static_cast<int>(std::floor(o.x)), y0 = static_cast<int>(std::floor(o.y));
    int x1 = static_cast<int>(std::ceil(o.x + o.w)), y1 = static_cast<int>(std::ceil(o.y + o.h));
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Clips to `c` within the part being painted. False when that leaves
  // nothing to draw.
  bool SetClip(const std::optional<Rect>& c) {
    SDL_Rect want = base;
    if (c) {
      SDL_Rect px = OutPixels(*c);
      if (!SDL_IntersectRect(&base, &px, &want)) return false;
    }
    if (!clip || !SDL_RectEquals(&want, &*clip)) {
      SDL_RenderSetClipRect(r, &want);
      clip = want;
    }
    return true;
  }

  // ---- shapes
  void Vertex(float x, float y, SDL_Color c) { verts.push_back({{x, y}, c, {0, 0}}); }
  void FlushGeometry() {
    if (!verts.empty())
      SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                         static_cast<int>(indices.size()));
    verts.clear();
    indices.clear();
  }
  // The rim points pushed so far, closed around a centre as a triangle fan.
  void Fan(float cx, float cy, SDL_Color c) {
    int n = static_cast<int>(verts.size());
    verts.insert(verts.begin(), SDL_Vertex{{cx, cy}, c, {0, 0}});
    for (int i = 1; i <= n; ++i) indices.insert(indices.end(), {0, i, i % n + 1});
    FlushGeometry();
  }
  // Opaque colours are written rather than blended: the same pixels, but
  // the software renderer blends a shape through a scratch image of its own.
  struct OpaqueWrite {
    SDL_Renderer* r;
    bool on;
    OpaqueWrite(SDL_Renderer* rr, SDL_Color c) : r(rr), on(c.a == 255) {
      if (on) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    }
    ~OpaqueWrite() {
      if (on) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
  };
  void FillShape(SpriteShape shape, const SDL_FRect& o, SDL_Color c) {
    if (o.w <= 0 || o.h <= 0 || c.a == 0) return;
    OpaqueWrite opaque(r, c);
    switch (shape) {
      case SpriteShape::Rect:
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r, &o);
        return;
      case SpriteShape::Diamond: {
        float cx = o.x + o.w / 2, cy = o.y + o.h / 2;
        Vertex(cx, o.y, c);
        Vertex(o.x + o.w, cy, c);
        Vertex(cx, o.y + o.h, c);
        Vertex(o.x, cy, c);
        indices = {0, 1, 2, 0, 2, 3};
        FlushGeometry();
        return;
      }
      case SpriteShape::Circle: {
        float rx = o.w / 2, ry = o.h / 2;
        int n = std::clamp(static_cast<int>((rx + ry) * 0.5f), 12, 64);
        for (int i = 0; i < n; ++i) {
          float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
          Vertex(o.x + rx + rx * std::cos(a), o.y + ry + ry * std::sin(a), c);
        }
        Fan(o.x + rx, o.y + ry, c);
        return;
      }
      case SpriteShape::RoundRect: {
        // Big panels keep modest corners.
        float rad = std::min(std::min(o.w, o.h) * 0.18f, kMaxCornerCanvasPx * view.scale);
        if (rad < 1.5f) {
          FillShape(SpriteShape::Rect, o, c);
          return;
        }
        constexpr int kSteps = 5;
        const float cxs[4] = {o.x + o.w - rad, o.x + rad, o.x + rad, o.x + o.w - rad};
        const float cys[4] = {o.y + o.h - rad, o.y + o.h - rad, o.y + rad, o.y + rad};
        for (int q = 0; q < 4; ++q)
          for (int s = 0; s <= kSteps; ++s) {
            float a = kPi / 2 * (static_cast<float>(q) + static_cast<float>(s) / kSteps);
            Vertex(cxs[q] + rad * std::cos(a), cys[q] + rad * std::sin(a), c);
          }
        Fan(o.x + o.w / 2, o.y + o.h / 2, c);
        return;
      }
    }
  }
  void ThickLine(float x0, float y0, float x1, float y1, float width, SDL_Color c) {
    float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    OpaqueWrite opaque(r, c);
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Vertex(x0 + nx, y0 + ny, c);
    Vertex(x1 + nx, y1 + ny, c);
    Vertex(x1 - nx, y1 - ny, c);
    Vertex(x0 - nx, y0 - ny, c);
    indices = {0, 1, 2, 0, 2, 3};
    FlushGeometry();
  }

  // ---- text
  // `fitPx`: the height of the box the text is brought down to fit (0: none).
  const TextTexture* GetText(std::string_view text, int size, float scale, Color color, bool bold, TextAlign align,
                             int wrapPx, int fitPx = 0, bool keepWords = false) {
    if (text.empty()) return nullptr;
    SDL_Color rgb = ToSdl(color);
    TextKeyView key{text,
                    size,
                    static_cast<int>(std::lround(scale * 1000)),
                    (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b,
                    (bold ? 1 : 0) | (static_cast<int>(align) << 1) | (keepWords ? 8 : 0),
                    wrapPx,
                    fitPx};
    auto it = texts.find(key);
    if (it == texts.end()) {
      TextTexture t;
      // Alpha is left out of the key (fades would re-rasterise every
      // frame); it is applied when drawing.
      Color opaque{color.r, color.g, color.b, 1};
      if (SDL_Surface* s = RasteriseText(text, size, scale, opaque, bold, align, wrapPx, fitPx, keepWords)) {
        t.tex = SDL_CreateTextureFromSurface(r, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (t.tex) {
          SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        }
      }
      ++rasters;
      it = texts.emplace(TextKey{std::string(text), key.size, key.scaleMilli, key.rgb, key.style, key.wrap, key.fit}, t)
               .first;
    }
    it->second.lastUsed = frame;
    return it->second.tex ? &it->second : nullptr;
  }

  // Where a text lands in the output (its texture may reach past the box).
  // A canvas text (`fit`) is brought down to fit its box.
  const TextTexture* PlaceText(const std::string& s, const Rect& box, int fontSize, Color color, bool bold,
                               TextAlign align, bool wrap, SDL_FRect* dst, bool fit = false, bool keepWords = false) {
    if (color.a <= 0 || s.empty()) return nullptr;
    int wrapPx = wrap ? std::max(1, static_cast<int>(std::lround(box.w * view.scale))) : 0;
    int fitPx = fit ? std::max(1, static_cast<int>(std::lround(box.h * view.scale))) : 0;
    const TextTexture* t = GetText(s, fontSize, view.scale, color, bold, align, wrapPx, fitPx, keepWords);
    if (!t) return nullptr;
    SDL_FRect o = ToOut(box);
    float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    float x = align == TextAlign::Left ? o.x : align == TextAlign::Center ? o.x + (o.w - w) / 2 : o.x + o.w - w;
    *dst = {std::round(x), std::round(o.y + (o.h - h) / 2), w, h};
    return t;
  }
  // The output pixels a text touches, added to `box`.
  void AddTextPixels(const std::string& s, const Rect& at, int fontSize, Color color, bool bold, TextAlign align,
                     bool wrap, SDL_Rect* box, bool fit = false, bool keepWords = false) {
    SDL_FRect dst;
    if (!PlaceText(s, at, fontSize, color, bold, align, wrap, &dst, fit, keepWords)) return;
    SDL_Rect px{static_cast<int>(std::floor(dst.x)), static_cast<int>(std::floor(dst.y)),
                static_cast<int>(std::ceil(dst.w)) + 1, static_cast<int>(std::ceil(dst.h)) + 1};
    Union(box, px);
  }
  static void Union(SDL_Rect* into, const SDL_Rect& add) {
    if (add.w <= 0 || add.h <= 0) return;
    if (into->w <= 0 || into->h <= 0) {
      *into = add;
      return;
    }
    SDL_UnionRect(into, &add, into);
  }

  void DrawText(const std::string& s, const Rect& box, int fontSize, Color color, bool bold, TextAlign align,
                bool wrap, bool fit = false, bool keepWords = false) {
    SDL_FRect dst;
    const TextTexture* t = PlaceText(s, box, fontSize, color, bold, align, wrap, &dst, fit, keepWords);
    if (!t) return;
    SDL_SetTextureColorMod(t->tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(t->tex, ToSdl(color).a);
    SDL_RenderCopyF(r, t->tex, nullptr, &dst);
  }

  void DrawInitials(const char* initials, const SDL_FRect& o, Color fill) {
    if (!initials[0]) return;
    float boxH = std::min(o.w, o.h) * 0.6f;
    if (boxH < 8) return;
    const TextTexture* t = GetText(initials, kInitialsPx, 1.f, {1, 1, 1, 1}, true, TextAlign::Center, 0);
    if (!t) return;
    float k = boxH / static_cast<float>(t->h);
    float w = static_cast<float>(t->w) * k;
    if (w > o.w * 0.9f) {
      k *= o.w * 0.9f / w;
      w = o.w * 0.9f;
    }
    float h = static_cast<float>(t->h) * k;
    SDL_FRect dst{o.x + (o.w - w) / 2, o.y + (o.h - h) / 2, w, h};
    bool light = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b > 0.6f;
    Uint8 v = light ? 25 : 245;
    SDL_SetTextureColorMod(t->tex, v, v, v);
    SDL_SetTextureAlphaMod(t->tex, ToSdl(fill).a);
    SDL_RenderCopyF(r, t->tex, nullptr, &dst);
  }

  // A sprite key (or "" for a plain box) tinted by `tint`.
  void DrawSprite(const std::string& key, const Rect& box, Color tint) {
    SDL_FRect o = ToOut(box);
    if (key.empty()) {
      FillShape(SpriteShape::Rect, o, ToSdl(tint));
      return;
    }
    if (const PictureCache::Picture* p = pictures.Get(key, o.w, o.h)) {
      SDL_FRect dst = FitPicture(p->w, p->h, o);
      SDL_Color c = ToSdl(tint);
      SDL_SetTextureColorMod(p->tex, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(p->tex, c.a);
      SDL_RenderCopyF(r, p->tex, nullptr, &dst);
      return;
    }
    SpriteLook look = LookupSprite(key);
    Color c{look.color.r * tint.r, look.color.g * tint.g, look.color.b * tint.b, look.color.a * tint.a};
    FillShape(look.shape, o, ToSdl(c));
    DrawInitials(look.initials, o, c);
  }

  // ---- widgets
  void DrawImage(const Image& img, const Rect& box, const std::optional<Rect>& scrollClip, bool dimmed) {
    if (img.color.a <= 0) return;
    const Color color = dimmed ? Color{img.color.r * kDisabledTint, img.color.g * kDisabledTint,
                                       img.color.b * kDisabledTint, img.color.a}
                               : img.color;
    if (img.filled) {
      float f = img.fillAmount();
      if (f <= 0) return;
      if (img.fillMethod == FillMethod::Radial && f < 1) {
        if (SetClip(Intersect(scrollClip, box))) DrawRadial(img.sprite, color, box, f, img.fillClockwise);
        SetClip(scrollClip);
        return;
      }
      Rect part = img.fillMethod == FillMethod::Horizontal ? Rect{box.x, box.y, box.w * f, box.h}
                                                           : Rect{box.x, box.y + box.h * (1 - f), box.w, box.h * f};
      if (f < 1) {
        if (SetClip(Intersect(scrollClip, part))) DrawSprite(img.sprite, box, color);
        SetClip(scrollClip);
        return;
      }
    }
    DrawSprite(img.sprite, box, color);
  }

  // The part of the image swept by a hand turning from twelve o'clock. The
  // wedge reaches past the corners; the clip to the box trims it.
  void DrawRadial(const std::string& sprite, Color c, const Rect& box, float f, bool clockwise) {
    if (const PictureCache::Picture* p = pictures.Get(sprite, ToOut(box).w, ToOut(box).h)) {
      RadialPicture(FitPicture(p->w, p->h, ToOut(box)), f, clockwise, ToSdl(c), verts, indices);
      SDL_SetTextureColorMod(p->tex, 255, 255, 255);  // the vertices carry the tint
      SDL_SetTextureAlphaMod(p->tex, 255);
      if (!verts.empty())
        SDL_RenderGeometry(r, p->tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
      verts.clear();
      indices.clear();
      return;
    }
    if (!sprite.empty()) {
      SpriteLook look = LookupSprite(sprite);
      c = {look.color.r * c.r, look.color.g * c.g, look.color.b * c.b, look.color.a * c.a};
    }
    SDL_Color col = ToSdl(c);
    SDL_FRect o = ToOut(box);
    float cx = o.x + o.w / 2, cy = o.y + o.h / 2, rad = o.w + o.h;
    int n = std::max(2, static_cast<int>(std::ceil(64 * f)));
    float sweep = 2 * kPi * f * (clockwise ? 1.f : -1.f);
    Vertex(cx, cy, col);
    for (int i = 0; i <= n; ++i) {
      // Screen y grows downwards, so a growing angle turns clockwise.
      float a = -kPi / 2 + sweep * static_cast<float>(i) / static_cast<float>(n);
      Vertex(cx + rad * std::cos(a), cy + rad * std::sin(a), col);
    }
    for (int i = 1; i <= n; ++i) indices.insert(indices.end(), {0, i, i + 1});
    FlushGeometry();
  }

  void DrawSlider(const Slider& s, const Rect& box) {
    FillShape(SpriteShape::Rect, ToOut(box), ToSdl(s.backColor));
    float f = std::clamp(s.normalized(), 0.f, 1.f);
    if (f > 0) FillShape(SpriteShape::Rect, ToOut({box.x, box.y, box.w * f, box.h}), ToSdl(s.fillColor));
  }

  void DrawToggle(const Toggle& t, const Rect& box) {
    float side = std::min(box.w, box.h);
    if (side <= 0) return;
    Uint8 a = t.interactable ? 255 : 128;
    SDL_FRect o = ToOut({box.x, box.y + (box.h - side) / 2, side, side});
    FillShape(SpriteShape::RoundRect, o, {225, 225, 225, a});
    float in = o.w * 0.12f;
    FillShape(SpriteShape::Rect, {o.x + in, o.y + in, o.w - 2 * in, o.h - 2 * in}, {40, 44, 52, a});
    if (!t.isOn()) return;
    auto px = [&](float fx) { return o.x + o.w * fx; };
    auto py = [&](float fy) { return o.y + o.h * fy; };
    float lw = o.w * 0.13f;
    SDL_Color green{90, 220, 110, a};
    ThickLine(px(0.24f), py(0.52f), px(0.44f), py(0.72f), lw, green);
    ThickLine(px(0.40f), py(0.72f), px(0.78f), py(0.28f), lw, green);
  }

  // A widget's rectangle and the scroll view's clip it lies in; false when
  // it is scrolled out of view.
  static bool WidgetPlace(GameObject* o, Rect* box, std::optional<Rect>* scrollClip) {
    *box = o->CanvasRect();
    Rect c;
    scrollClip->reset();
    if (ClipRectFor(o, &c)) *scrollClip = c;
    if (*scrollClip) {
      std::optional<Rect> visible = Intersect(*scrollClip, *box);
      if (visible->w <= 0 || visible->h <= 0) return false;
    }
    return true;
  }
  void DrawUI(const Widget& w) {
    // Widgets scrolled out of view cost nothing more than the test made
    // when they were sorted out.
    if (!w.visible || !SetClip(w.scrollClip)) return;
    const Rect& box = w.box;
    for (uint32_t k = w.first; k < w.first + w.count; ++k) {
      Component* p = parts[k].second;
      switch (parts[k].first) {
        case Part::Image:
          DrawImage(*static_cast<Image*>(p), box, w.scrollClip, w.dimmed);
          break;
        case Part::Text: {
          auto* t = static_cast<Text*>(p);
          DrawText(t->text(), box, t->fontSize, t->color, t->bold, t->align, t->wrap, true, t->keepWords);
          break;
        }
        case Part::Slider:
          DrawSlider(*static_cast<Slider*>(p), box);
          break;
        case Part::Toggle:
          DrawToggle(*static_cast<Toggle*>(p), box);
          break;
      }
    }
  }

  // ---- what each thing draws, summed up
  struct Sig {
    uint64_t h = 0x84222325cbf29ce4ull;
    void Add(uint64_t v) {
      h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      h *= 0xff51afd7ed558ccdull;
      h ^= h >> 33;
    }
    void Add(float f) {
      uint32_t b;
      std::memcpy(&b, &f, sizeof b);
      Add(uint64_t{b});
    }
    void Add(std::string_view t) { Add(static_cast<uint64_t>(std::hash<std::string_view>{}(t))); }
    void Add(const Color& c) {
      Add(c.r);
      Add(c.g);
      Add(c.b);
      Add(c.a);
    }
    void Add(const Rect& rc) {
      Add(rc.x);
      Add(rc.y);
      Add(rc.w);
      Add(rc.h);
    }
    void AddText(const Text& t) {
      Add(t.version());
      Add(uint64_t{static_cast<uint64_t>(t.fontSize)});
      Add(t.color);
      Add(uint64_t{(t.bold ? 1u : 0u) | (t.wrap ? 2u : 0u) | (t.keepWords ? 16u : 0u) |
                   (static_cast<unsigned>(t.align) << 2)});
    }
  };

  // Everything DrawUI reads. The pixels are found only when asked, since
  // they may need the text's texture.
  uint64_t WidgetSig(const Widget& w, bool* pictured) const {
    Sig g;
    *pictured = false;
    g.Add(uint64_t{w.visible});
    if (!w.visible) return g.h;
    g.Add(w.box);
    g.Add(uint64_t{w.scrollClip.has_value()});
    if (w.scrollClip) g.Add(*w.scrollClip);
    g.Add(uint64_t{w.dimmed});
    for (uint32_t k = w.first; k < w.first + w.count; ++k) {
      Component* p = parts[k].second;
      g.Add(uint64_t{static_cast<uint8_t>(parts[k].first)});
      switch (parts[k].first) {
        case Part::Image: {
          auto* img = static_cast<Image*>(p);
          g.Add(img->sprite);
          *pictured = *pictured || !img->sprite.empty();
          g.Add(img->color);
          g.Add(uint64_t{(img->filled ? 1u : 0u) | (img->fillClockwise ? 2u : 0u) |
                         (static_cast<unsigned>(img->fillMethod) << 2)});
          g.Add(img->fillAmount());
          break;
        }
        case Part::Text:
          g.AddText(*static_cast<Text*>(p));
          break;
        case Part::Slider: {
          auto* sl = static_cast<Slider*>(p);
          g.Add(sl->normalized());
          g.Add(sl->backColor);
          g.Add(sl->fillColor);
          break;
        }
        case Part::Toggle: {
          auto* tg = static_cast<Toggle*>(p);
          g.Add(uint64_t{(tg->isOn() ? 1u : 0u) | (tg->interactable ? 2u : 0u)});
          break;
        }
      }
    }
    return g.h;
  }
  SDL_Rect WidgetPixels(const Widget& w) {
    if (!w.visible) return {0, 0, 0, 0};
    SDL_Rect px = OutPixels(w.box);
    for (uint32_t k = w.first; k < w.first + w.count; ++k)
      if (parts[k].first == Part::Text) {
        auto* t = static_cast<Text*>(parts[k].second);
        AddTextPixels(t->text(), w.box, t->fontSize, t->color, t->bold, t->align, t->wrap, &px, true, t->keepWords);
      }
    if (w.scrollClip) {
      SDL_Rect c = OutPixels(*w.scrollClip), both;
      if (!SDL_IntersectRect(&px, &c, &both)) return {0, 0, 0, 0};
      px = both;
    }
    return px;
  }

  // A world sprite's box on the canvas and the sprite it shows now.
  Rect WorldSpriteBox(const WorldItem& w, const std::string** key) const {
    const SpriteRenderer& sr = *w.sprite;
    float scale = 1;
    for (const GameObject* o = w.obj; o; o = o->parent()) scale *= o->localScale;
    float ppu = PixelsPerUnit() * std::fabs(scale);
    Vec2 c = Project(w.obj->position());
    float bw = sr.size.x * ppu, bh = sr.size.y * ppu;
    *key = &sr.sprite;
    if (auto* anim = w.obj->GetComponent<Animator>(); anim && anim->enabled())
      if (const AnimState* st = anim->current(); st && !st->sprite.empty()) *key = &st->sprite;
    return {c.x - bw / 2, c.y - bh / 2, bw, bh};
  }
  void DrawWorldSprite(const WorldItem& w) {
    const std::string* key = nullptr;
    Rect box = WorldSpriteBox(w, &key);
    DrawSprite(*key, box, w.sprite->color);
  }
  // Texts on world objects (floating numbers) sit centred on their point.
  Rect WorldTextBox(GameObject* o, const Text& t) const {
    Vec2 p = Project(o->position());
    float fs = static_cast<float>(t.fontSize);
    return {p.x - kCanvasWidth / 2, p.y - fs, kCanvasWidth, 2 * fs};
  }

  void Evict() {
    if (frame % kEvictEvery != 0) return;
    for (auto it = texts.begin(); it != texts.end();) {
      if (frame - it->second.lastUsed > kEvictAfterFrames) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }

  // ---- the frame
  void Collect() {
    world.clear();
    worldTexts.clear();
    ui.clear();
    parts.clear();
    // The engine's draw order (the active scene, then the objects that
    // outlive scenes), without a look into hidden branches.
    const Engine& e = Engine::Get();
    if (const Scene* scene = e.activeScene())
      for (const auto& root : scene->roots()) CollectFrom(root.get());
    for (const auto& root : e.persistentRoots()) CollectFrom(root.get());
    std::stable_sort(world.begin(), world.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
  }

  void CollectFrom(GameObject* o) {
    if (!o->activeInHierarchy()) return;  // nor is anything under it
    if (!o->pendingDestroy()) {
      if (o->isUI) {
        AddWidget(o);
      } else {
        for (const auto& comp : o->components()) {
          if (!comp->enabled()) continue;
          if (auto* sr = dynamic_cast<SpriteRenderer*>(comp.get()))
            world.push_back({o, sr, sr->sortingOrder});
          else if (auto* t = dynamic_cast<Text*>(comp.get()))
            worldTexts.emplace_back(o, t);
        }
      }
    }
    for (const auto& child : o->children()) CollectFrom(child.get());
  }

  void AddWidget(GameObject* o) {
    Widget w{o, static_cast<uint32_t>(parts.size()), 0, false, false, {}, std::nullopt};
    for (const auto& comp : o->components()) {
      Component* p = comp.get();
      // A button that cannot be pressed shows it (a tab bar's current tab).
      if (auto* b = dynamic_cast<const Button*>(p)) {
        w.dimmed = !b->interactable;
        continue;
      }
      if (!p->enabled()) continue;
      if (dynamic_cast<Image*>(p))
        parts.emplace_back(Part::Image, p);
      else if (dynamic_cast<Text*>(p))
        parts.emplace_back(Part::Text, p);
      else if (dynamic_cast<Slider*>(p))
        parts.emplace_back(Part::Slider, p);
      else if (dynamic_cast<Toggle*>(p))
        parts.emplace_back(Part::Toggle, p);
    }
    w.count = static_cast<uint32_t>(parts.size()) - w.first;
    w.visible = WidgetPlace(o, &w.box, &w.scrollClip);
    ui.push_back(w);
  }

  const Item* LastOf(const void* id) const {
    auto it = std::lower_bound(lastById.begin(), lastById.end(), id,
                               [](const std::pair<const void*, uint32_t>& e, const void* k) { return e.first < k; });
    return it != lastById.end() && it->first == id ? &lastItems[it->second] : nullptr;
  }

  // Adds a rectangle to the damage, merging it with any it touches, so the
  // damage stays a few disjoint rectangles.
  static constexpr size_t kMaxDamageRects = 8;
  void Damage(SDL_Rect rc) {
    SDL_Rect out{0, 0, targetW, targetH}, in;
    if (!SDL_IntersectRect(&rc, &out, &in)) return;
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < damage.size(); ++i) {
        SDL_Rect grown{damage[i].x - 8, damage[i].y - 8, damage[i].w + 16, damage[i].h + 16};
        if (!SDL_HasIntersection(&grown, &in)) continue;
        SDL_UnionRect(&in, &damage[i], &in);
        damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
    }
    damage.push_back(in);
    if (damage.size() <= kMaxDamageRects) return;
    // Too many: the two whose union wastes least become one.
    size_t bi = 0, bj = 1;
    long best = -1;
    for (size_t i = 0; i < damage.size(); ++i)
      for (size_t j = i + 1; j < damage.size(); ++j) {
        SDL_Rect u;
        SDL_UnionRect(&damage[i], &damage[j], &u);
        long waste = long{u.w} * u.h - long{damage[i].w} * damage[i].h - long{damage[j].w} * damage[j].h;
        if (best < 0 || waste < best) best = waste, bi = i, bj = j;
      }
    SDL_Rect u;
    SDL_UnionRect(&damage[bi], &damage[bj], &u);
    damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(bj));
    damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(bi));
    Damage(u);  // it may now touch another
  }

  // Sums up this frame's items, reusing last frame's boxes for the ones
  // that did not change, and finds what changed.
  void FindDamage(bool all) {
    items.clear();
    damage.clear();
    lastSeen.assign(lastItems.size(), all ? 1 : 0);
    uint32_t lastAt = 0;
    auto add = [&](Kind kind, const void* id, size_t index, uint64_t sig, bool whole, auto pixels) {
      Item it{kind, id, sig, {0, 0, 0, 0}, index, whole};
      const Item* was = all ? nullptr : LastOf(id);
      if (was && was->kind == kind && was->sig == sig) {
        it.box = was->box;
      } else {
        it.box = pixels();
        if (!all) Damage(it.box);
        if (was) Damage(was->box);
      }
      if (was) {
        auto at = static_cast<uint32_t>(was - lastItems.data());
        lastSeen[at] = 1;
        // Drawn in another order than before: what it overlaps changed.
        if (at < lastAt) {
          Damage(it.box);
          Damage(was->box);
        }
        lastAt = std::max(lastAt, at);
      }
      items.push_back(it);
    };
    for (size_t i = 0; i < world.size(); ++i) {
      const std::string* key = nullptr;
      Rect box = WorldSpriteBox(world[i], &key);
      Sig g;
      g.Add(*key);
      g.Add(box);
      g.Add(world[i].sprite->color);
      add(Kind::World, world[i].sprite, i, g.h, true, [&] { return OutPixels(box); });
    }
    for (size_t i = 0; i < worldTexts.size(); ++i) {
      GameObject* o = worldTexts[i].first;  // not a structured binding: the lambda below captures t, which clang 14 refuses for bindings
      Text* t = worldTexts[i].second;
      Rect box = WorldTextBox(o, *t);
      Sig g;
      g.AddText(*t);
      g.Add(box);
      add(Kind::WorldText, t, i, g.h, false, [&] {
        SDL_Rect px{0, 0, 0, 0};
        AddTextPixels(t->text(), box, t->fontSize, t->color, t->bold, t->align, false, &px);
        return px;
      });
    }
    for (size_t i = 0; i < ui.size(); ++i) {
      bool pictured = false;
      uint64_t sig = WidgetSig(ui[i], &pictured);
      add(Kind::UI, ui[i].obj, i, sig, pictured, [&] { return WidgetPixels(ui[i]); });
    }
    for (size_t j = 0; j < lastItems.size(); ++j)
      if (!lastSeen[j]) Damage(lastItems[j].box);
    // Damage cutting into a picture takes in all of it; that may cut others.
    const SDL_Rect out{0, 0, targetW, targetH};
    for (bool grew = !all; grew;) {
      grew = false;
      for (const Item& it : items) {
        SDL_Rect shown;
        if (!it.whole || !SDL_IntersectRect(&it.box, &out, &shown)) continue;
        bool touched = false, inside = false;
        for (const SDL_Rect& d : damage) {
          SDL_Rect in;
          if (!SDL_IntersectRect(&d, &shown, &in)) continue;
          touched = true;
          inside = inside || SDL_RectEquals(&in, &shown);
        }
        if (touched && !inside) {
          Damage(shown);
          grew = true;
        }
      }
    }
    if (all) {
      damage.clear();
      damage.push_back({0, 0, targetW, targetH});
    }
    std::swap(items, lastItems);
    lastById.clear();
    for (size_t j = 0; j < lastItems.size(); ++j) lastById.emplace_back(lastItems[j].id, static_cast<uint32_t>(j));
    std::sort(lastById.begin(), lastById.end());
  }

  // Paints one damaged rectangle afresh: black bars, the canvas background,
  // then every item that reaches into it, in draw order.
  void Paint(const SDL_Rect& area, SDL_Color bg) {
    base = area;
    clip.reset();
    SetClip(std::nullopt);
    {
      SDL_Color black{0, 0, 0, 255};
      OpaqueWrite opaque(r, black);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderFillRect(r, &area);
    }
    const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    FillShape(SpriteShape::Rect, ToOut(canvas), bg);
    if (!SetClip(canvas)) return;
    for (const Item& it : lastItems) {
      if (!SDL_HasIntersection(&it.box, &area)) continue;
      switch (it.kind) {
        case Kind::World:
          SetClip(canvas);
          DrawWorldSprite(world[it.index]);
          break;
        case Kind::WorldText: {
          SetClip(canvas);
          auto [o, t] = worldTexts[it.index];
          DrawText(t->text(), WorldTextBox(o, *t), t->fontSize, t->color, t->bold, t->align, false);
          break;
        }
        case Kind::UI:
          DrawUI(ui[it.index]);
          break;
      }
    }
  }

  bool Draw(int outW, int outH) {
    ++frame;
    CanvasView was = view;
    view = CanvasView::For(outW, outH);
    bool all = repaintAll || was.scale != view.scale || was.offsetX != view.offsetX || was.offsetY != view.offsetY;
    repaintAll = false;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (outW != targetW || outH != targetH || !target) {
      if (target) SDL_DestroyTexture(target);
      target = SDL_RenderTargetSupported(r) ? SDL_CreateTexture(r, outputFormat, SDL_TEXTUREACCESS_TARGET, outW, outH)
                                            : nullptr;
      if (target) SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
      targetW = outW;
      targetH = outH;
      all = true;
    }
    // Without a kept frame, every frame is painted whole.
    if (!target) all = true;
    SDL_Color bg = ToSdl(Camera::main ? Camera::main->background : kDefaultBackground);
    bg.a = 255;
    uint64_t sceneSig = (uint64_t{bg.r} << 16) | (uint64_t{bg.g} << 8) | bg.b;
    if (sceneSig != lastSceneSig) all = true;
    lastSceneSig = sceneSig;

    Collect();
    FindDamage(all);
    bool drew = !damage.empty();
    if (drew) {
      if (target) SDL_SetRenderTarget(r, target);
      for (const SDL_Rect& area : damage) Paint(area, bg);
      clip.reset();
      SDL_RenderSetClipRect(r, nullptr);
      if (target) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        if (keepsOutput) {
          for (const SDL_Rect& area : damage) SDL_RenderCopy(r, target, &area, &area);
        } else {
          SDL_RenderCopy(r, target, nullptr, nullptr);
        }
      }
    }
    Evict();
    FontBank::Get().Trim();
    return drew;
  }
};

Renderer::Renderer(SDL_Renderer* r, uint32_t outputFormat) : impl_(std::make_unique<Impl>(r, outputFormat)) {}
Renderer::~Renderer() = default;
bool Renderer::Draw(int outW, int outH) { return impl_->Draw(outW, outH); }
void Renderer::RepaintAll() { impl_->repaintAll = true; }
uint64_t Renderer::rasterCount() const { return impl_->rasters; }
size_t Renderer::cachedTexts() const { return impl_->texts.size(); }
size_t Renderer::openFonts() { return FontBank::Get().open(); }

bool WriteScreenshot(const std::string& pngPath, int w, int h) {
  if (w <= 0 || h <= 0) {
    Log::Error("screenshot: bad size " + std::to_string(w) + "x" + std::to_string(h));
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sr = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sr) {
    Log::Error(std::string("screenshot: cannot create a software renderer: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  {
    Renderer renderer(sr);
    renderer.Draw(w, h);
    SDL_RenderFlush(sr);
  }
  SDL_DestroyRenderer(sr);
  bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  if (!ok) Log::Error("screenshot: cannot write " + pngPath + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace plat
