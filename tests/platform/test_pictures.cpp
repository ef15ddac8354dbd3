#include "platform/pictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/soft_canvas.h"
#include "platform/sprites.h"
#include "platform/ui.h"
#include "temp_folder.h"

using namespace plat;
using softcanvas::Black;
using softcanvas::SoftCanvas;

namespace {

bool Near(SDL_Color c, Color want, int tol = 10) {
  return std::abs(c.r - want.r * 255) < tol && std::abs(c.g - want.g * 255) < tol && std::abs(c.b - want.b * 255) < tol;
}

class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Engine::Get().Reset();
    PictureFolder::Use("");
    if (!PictureFolder::Has("gold")) GTEST_SKIP() << "this build has no pictures (node or npm ci missing)";
  }
  void TearDown() override {
    Engine::Get().Reset();
    PictureFolder::Use("");
  }
  // One image on a black canvas.
  Image* LoadImage(const std::string& sprite, Rect box, Color c = {1, 1, 1, 1}) {
    Image* img = nullptr;
    Engine::Get().RegisterScene("pictures", [&](Scene& s) {
      s.Create("Main Camera")->AddComponent<Camera>()->background = {0, 0, 0, 1};
      GameObject* o = s.CreateUI("picture");
      o->SetBox(box.x, box.y, box.w, box.h);
      img = o->AddComponent<Image>();
      img->sprite = sprite;
      img->color = c;
    });
    Engine::Get().LoadScene("pictures");
    return img;
  }
};

TEST_F(PicturesTest, EveryKeyOfTheTableIsExtractedAndNothingElse) {
  std::ifstream in(BOSS_SOURCE_DIR "/config/pictures.json");
  nlohmann::json table = nlohmann::json::parse(in);
  size_t keys = 0;
  for (const auto& [key, entry] : table["pictures"].items()) {
    EXPECT_TRUE(PictureFolder::Has(key)) << key;
    ++keys;
  }
  size_t files = 0;
  for (const auto& f : std::filesystem::directory_iterator(PictureFolder::Path()))
    if (f.path().extension() == ".svg") ++files;
  EXPECT_EQ(files, keys);
}

TEST_F(PicturesTest, APictureReplacesThePlaceholderAndIsRasterisedOncePerSize) {
  // The battle backgrounds are opaque scenes of their own aspect.
  Image* img = LoadImage("background1", {40, 40, 1000, 1000});
  SoftCanvas t;
  t.Draw();
  const Color placeholder = LookupSprite("background1").color;
  // Kept in its aspect (900 x 560): centred, with the box's top and bottom left empty.
  EXPECT_TRUE(Black(t.At(540, 60)));
  EXPECT_TRUE(Black(t.At(540, 1020)));
  EXPECT_FALSE(Black(t.At(540, 540)));
  EXPECT_FALSE(Near(t.At(540, 540), placeholder));
  SDL_Color before = t.At(540, 700);
  for (int i = 0; i < 5; ++i) t.Draw();
  EXPECT_EQ(t.At(540, 700).r, before.r);

  // A tint multiplies the picture.
  img->color = {1, 0, 0, 1};
  t.Draw();
  SDL_Color tinted = t.At(540, 700);
  EXPECT_EQ(tinted.g, 0);
  EXPECT_EQ(tinted.b, 0);
}

TEST_F(PicturesTest, CacheKeepsOneTexturePerKeyAndSizeAndStaysBounded) {
  SoftCanvas t;
  PictureCache cache(t.sdl());
  const PictureCache::Picture* a = cache.Get("gold", 100, 100);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->w, a->h);
  EXPECT_EQ(cache.Get("gold", 100, 100), a);
  EXPECT_EQ(cache.Get("gold", 99.6f, 100.3f), a);  // the same whole pixels
  EXPECT_EQ(cache.rasterCount(), 1u);
  const PictureCache::Picture* wide = cache.Get("background0", 900, 900);
  ASSERT_NE(wide, nullptr);
  EXPECT_NEAR(static_cast<float>(wide->w) / static_cast<float>(wide->h), 900.f / 560.f, 0.02f);
  EXPECT_LE(wide->w, 900);
  EXPECT_EQ(cache.Get("no_such_key", 100, 100), nullptr);
  EXPECT_EQ(cache.Get("gold", 0, 100), nullptr);

  // Each size is rasterised once, and the cache never holds more than its
  // bound however many sizes are asked for.
  for (int px = 20; px < 20 + static_cast<int>(PictureCache::kMaxEntries) + 50; ++px)
    cache.Get("mana", static_cast<float>(px), 20);
  const uint64_t made = cache.rasterCount();
  cache.Get("mana", static_cast<float>(20 + PictureCache::kMaxEntries + 49), 20);
  EXPECT_EQ(cache.rasterCount(), made);
  EXPECT_LE(cache.size(), PictureCache::kMaxEntries);
}

TEST(FitPicture, KeepsTheAspectAndAPictureMadeForTheBoxItsOwnPixels) {
  const struct {
    int pw, ph;
    SDL_FRect box, want;
  } cases[] = {
      // Made for the box: its own size, centred on whole pixels.
      {100, 100, {10.6f, 20.6f, 100.2f, 100.2f}, {11, 21, 100, 100}},
      {100, 62, {0, 0, 100, 100}, {0, 19, 100, 62}},
      // Any other size is scaled to fit, in its aspect.
      {200, 100, {0, 0, 100, 100}, {0, 25, 100, 50}},
      {50, 100, {0, 0, 100, 100}, {25, 0, 50, 100}},
  };
  for (const auto& c : cases) {
    SDL_FRect got = FitPicture(c.pw, c.ph, c.box);
    EXPECT_FLOAT_EQ(got.x, c.want.x) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(got.y, c.want.y) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(got.w, c.want.w) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(got.h, c.want.h) << c.pw << "x" << c.ph;
  }
}

TEST_F(PicturesTest, FilledPicturesShowOnlyTheirFilledPart) {
  // The scene's own aspect: it fills the box.
  const Rect box{90, 420, 900, 560};
  softcanvas::ExpectEveryFillCase(box, [&] {
    Engine::Get().Reset();
    return LoadImage("background2", box);
  });
}

// The swept part of a radially filled picture is one even colour: no pixel
// between two of its triangles is left out or blended twice (a translucent
// sweep over a plain disc shows either as a speck).
TEST_F(PicturesTest, ARadialFillIsEvenInsideItsSweep) {
  constexpr float kPi = 3.14159265f;
  const Rect box{140, 700, 800, 800};
  for (float amount : {0.9f, 0.37f}) {
    SCOPED_TRACE(amount);
    Engine::Get().Reset();
    Image* img = LoadImage("ad_ring", box, {1, 0.85f, 0.3f, 0.45f});
    img->filled = true;
    img->fillMethod = FillMethod::Radial;
    img->SetFill(amount);
    SoftCanvas t;
    t.Draw();
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    const SDL_Color want = t.At(cx + box.w * 0.2f * std::sin(kPi * amount), cy - box.h * 0.2f * std::cos(kPi * amount));
    ASSERT_FALSE(Black(want));
    int uneven = 0;
    // The inside of the disc, short of its rim and of the hand's two edges.
    for (float r = 30; r < box.w * 0.42f; r += 6)
      for (float a = 0.03f; a < amount - 0.03f; a += 0.004f) {
        const SDL_Color c = t.At(cx + r * std::sin(2 * kPi * a), cy - r * std::cos(2 * kPi * a));
        uneven += c.r != want.r || c.g != want.g || c.b != want.b;
      }
    EXPECT_EQ(uneven, 0);
  }
}

TEST(PictureFolderMissing, OneLogLineThenPlaceholders) {
  Log::SetEcho(false);
  Engine::Get().Reset();
  TempFolder tmp("boss-pictures");
  LogCapture log;
  PictureFolder::Use((tmp.path() / "no-pictures-here").string());
  EXPECT_EQ(PictureFolder::Path(), "");
  EXPECT_FALSE(PictureFolder::Has("gold"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("pictures"), std::string::npos);
  EXPECT_NE(log.Lines()[0].find("placeholder"), std::string::npos);

  Engine::Get().RegisterScene("placeholders", [](Scene& s) {
    s.Create("Main Camera")->AddComponent<Camera>()->background = {0, 0, 0, 1};
    GameObject* o = s.CreateUI("picture");
    o->SetBox(40, 40, 1000, 1000);
    o->AddComponent<Image>()->sprite = "gold";
  });
  Engine::Get().LoadScene("placeholders");
  {
    SoftCanvas t;
    for (int i = 0; i < 3; ++i) t.Draw();
    // Off the initials, the placeholder's own colour.
    EXPECT_TRUE(Near(t.At(540, 120), LookupSprite("gold").color));
    // Another renderer (a screenshot) says nothing again.
    EXPECT_TRUE(WriteScreenshot((tmp.path() / "shot.png").string()));
  }
  int pictureLines = 0;
  for (const std::string& l : log.Lines()) pictureLines += l.find("pictures") != std::string::npos;
  EXPECT_EQ(pictureLines, 1);
  Engine::Get().Reset();
  PictureFolder::Use("");
}

}  // namespace
