#pragma once
// Draws the engine's objects with an SDL renderer: the world (sprite
// renderers seen by the main camera), then the canvas widgets on top. All
// layout is on the 1080 x 2400 logical canvas, scaled to fit the output.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

struct SDL_Renderer;

namespace plat {

// One stretch of rich text in a single style.
struct TextRun {
  std::string text;
  Color color;
  int size = 40;
  bool bold = false;
};
using TextLine = std::vector<TextRun>;

// Splits rich text into lines (at \n) of styled runs. Understood tags:
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>, <b> and their
// closing tags; anything else that looks like a tag stays as text.
std::vector<TextLine> ParseRichText(std::string_view text, Color color, int size, bool bold);

// Where the canvas lands on an output of w x h pixels (uniform scale,
// centred, letterboxed).
struct CanvasView {
  float scale = 1, offsetX = 0, offsetY = 0;
  static CanvasView For(int outW, int outH);
  Vec2 ToCanvas(float px, float py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
};

class Renderer {
 public:
  // Draws through `r`; textures it makes belong to `r`, so the renderer
  // must outlive this object. `outputFormat` is the SDL pixel format of what
  // `r` draws on (0: SDL_PIXELFORMAT_RGBA32, the surfaces of screenshots);
  // the kept frame has the same, so its pixels are the ones drawing straight
  // on the output would make.
  explicit Renderer(SDL_Renderer* r, uint32_t outputFormat = 0);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Brings the output up to the current scene (outW x outH pixels). The
  // frame is kept, and only what changed since the last call is painted
  // again; false when nothing changed, so the output was not touched.
  bool Draw(int outW, int outH);
  // The next Draw paints everything (the output's pixels were lost).
  void RepaintAll();

  // Texts rasterised so far (cache misses).
  uint64_t rasterCount() const;
  size_t cachedTexts() const;
  // Font sizes open (shared by every renderer), at most 16 after a Draw.
  static size_t openFonts();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// How a canvas text is drawn in `box` on an output of `scale` pixels per
// canvas unit: its size in canvas units and lines, the share of its font
// size it is drawn at (below 1 when brought down to fit the box), and
// whether it fits even so (no word cut, no more lines than the box holds,
// no caption broken inside a word). Nothing (fits) without a font.
struct TextFit {
  float w = 0, h = 0;
  int lines = 0;
  float fontShare = 1;
  bool fits = true;
};
TextFit MeasureText(const Text& t, const Rect& box, float scale);

// Renders the current scene in software into a w x h image and saves it as
// PNG; works without a display. False (with a log line) on failure.
bool WriteScreenshot(const std::string& pngPath, int w = 450, int h = 1000);

}  // namespace plat
