#include "platform/pictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/sprites.h"
#include "platform/ui.h"
#include "temp_folder.h"

using namespace plat;

namespace {

constexpr int kW = 540, kH = 1200;  // half the canvas: canvas (x, y) is pixel (x/2, y/2)

// A software target with the game's renderer on it.
class Target {
 public:
  Target() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface_);
  }
  ~Target() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface_);
  }
  void Draw() {
    if (!renderer) renderer = std::make_unique<Renderer>(sdl);
    renderer->Draw(kW, kH);
    SDL_RenderFlush(sdl);
  }
  SDL_Color At(float canvasX, float canvasY) const {
    int x = static_cast<int>(canvasX / 2), y = static_cast<int>(canvasY / 2);
    Uint32 px = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(px, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;

 private:
  SDL_Surface* surface_ = nullptr;
};

bool Near(SDL_Color c, Color want, int tol = 10) {
  return std::abs(c.r - want.r * 255) < tol && std::abs(c.g - want.g * 255) < tol && std::abs(c.b - want.b * 255) < tol;
}
bool Black(SDL_Color c) { return c.r < 8 && c.g < 8 && c.b < 8; }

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
  Target t;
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
  Target t;
  PictureCache cache(t.sdl);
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
  struct Case {
    FillMethod method;
    float amount;
    bool clockwise;
    Vec2 filled, empty;  // canvas points inside the 900 x 560 picture at (90, 420)
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0.5f, true, {300, 700}, {800, 700}},
      {FillMethod::Vertical, 0.5f, true, {540, 900}, {540, 500}},
      {FillMethod::Radial, 0.5f, true, {800, 700}, {300, 700}},
      {FillMethod::Radial, 0.5f, false, {300, 700}, {800, 700}},
      {FillMethod::Radial, 0.25f, true, {800, 500}, {800, 900}},
      {FillMethod::Radial, 0.75f, true, {300, 900}, {300, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.amount << " " << c.clockwise);
    Engine::Get().Reset();
    Image* img = LoadImage("background2", {90, 420, 900, 560});
    img->filled = true;
    img->fillMethod = c.method;
    img->fillClockwise = c.clockwise;
    img->SetFill(c.amount);
    Target t;
    t.Draw();
    EXPECT_FALSE(Black(t.At(c.filled.x, c.filled.y)));
    SDL_Color e = t.At(c.empty.x, c.empty.y);
    EXPECT_TRUE(Black(e)) << int(e.r) << "," << int(e.g) << "," << int(e.b);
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
    Target t;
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
