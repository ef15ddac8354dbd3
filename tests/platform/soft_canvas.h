#pragma once
// A software target with the game's renderer on it, by default at half the
// canvas's size (canvas (x, y) is pixel (x/2, y/2)), and the cases of a
// filled image, which every kind of image (a plain shape, a picture) must
// draw alike.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/render.h"
#include "platform/types.h"
#include "platform/ui.h"

namespace softcanvas {

class SoftCanvas {
 public:
  explicit SoftCanvas(int w = 540, int h = 1200) : w_(w), h_(h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer = std::make_unique<plat::Renderer>(sdl_);
  }
  ~SoftCanvas() {
    renderer.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  SoftCanvas(const SoftCanvas&) = delete;
  SoftCanvas& operator=(const SoftCanvas&) = delete;

  bool Draw() {
    bool drew = renderer->Draw(w_, h_);
    SDL_RenderFlush(sdl_);
    return drew;
  }
  // How many pixels differ from `other`'s.
  int Differences(const SoftCanvas& other) const {
    int n = 0;
    for (int y = 0; y < h_; ++y) {
      const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
      const auto* b =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(other.surface_->pixels) + y * other.surface_->pitch);
      for (int x = 0; x < w_; ++x) n += a[x] != b[x];
    }
    return n;
  }
  SDL_Color At(float canvasX, float canvasY) const {
    const float k = static_cast<float>(w_) / plat::kCanvasWidth;
    int x = static_cast<int>(canvasX * k), y = static_cast<int>(canvasY * k);
    Uint32 px = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(px, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  bool AnyBright(plat::Rect canvas) const {
    for (float y = canvas.y; y < canvas.y + canvas.h; y += 2)
      for (float x = canvas.x; x < canvas.x + canvas.w; x += 2)
        if (SDL_Color c = At(x, y); c.r > 200 && c.g > 200 && c.b > 200) return true;
    return false;
  }
  SDL_Renderer* sdl() const { return sdl_; }

  std::unique_ptr<plat::Renderer> renderer;

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

inline bool Black(SDL_Color c) { return c.r < 8 && c.g < 8 && c.b < 8; }

// Where an image filled this far shows and where it does not, as shares of
// its box. Radial fills turn from twelve o'clock.
struct FillCase {
  plat::FillMethod method;
  float amount;
  bool clockwise;
  plat::Vec2 filled, empty;
};
inline constexpr FillCase kFillCases[] = {
    {plat::FillMethod::Horizontal, 0.5f, true, {0.2f, 0.5f}, {0.8f, 0.5f}},
    {plat::FillMethod::Vertical, 0.5f, true, {0.5f, 0.8f}, {0.5f, 0.2f}},
    {plat::FillMethod::Radial, 0.5f, true, {0.8f, 0.5f}, {0.2f, 0.5f}},
    {plat::FillMethod::Radial, 0.5f, false, {0.2f, 0.5f}, {0.8f, 0.5f}},
    {plat::FillMethod::Radial, 0.25f, true, {0.8f, 0.2f}, {0.8f, 0.8f}},
    {plat::FillMethod::Radial, 0.75f, true, {0.2f, 0.8f}, {0.2f, 0.2f}},
};

// For every case: `show` loads a scene with a black background and one
// image filling `box`, which it returns; the image is filled as the case
// says and drawn, and must show at the filled point and not at the empty.
inline void ExpectEveryFillCase(const plat::Rect& box, const std::function<plat::Image*()>& show) {
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.amount << " " << c.clockwise);
    plat::Image* img = show();
    ASSERT_NE(img, nullptr);
    img->filled = true;
    img->fillMethod = c.method;
    img->fillClockwise = c.clockwise;
    img->SetFill(c.amount);
    SoftCanvas canvas;
    canvas.Draw();
    auto at = [&](plat::Vec2 share) { return canvas.At(box.x + box.w * share.x, box.y + box.h * share.y); };
    EXPECT_FALSE(Black(at(c.filled)));
    const SDL_Color e = at(c.empty);
    EXPECT_TRUE(Black(e)) << int(e.r) << "," << int(e.g) << "," << int(e.b);
  }
}

}  // namespace softcanvas
