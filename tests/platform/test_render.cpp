/*
 * Draws scenes through the software canvas, the screenshot writer and the window loop, then checks
 * pixels, counters and log lines; text parsing, text fitting, window sizing and SDL audio are
 * checked beside them. A typical test builds its scene in a function given to Load, keeps pointers
 * to the components it made, changes them and draws again. The engine, the configuration and the
 * main camera are shared by the whole process, so the fixture resets the engine before each test
 * and a changed setting is put back by hand. Boxes and sampled points are in canvas units, 1080
 * wide and 2400 high, with y growing downward.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/anim.h"
#include "platform/audio_sdl.h"
#include "platform/camera.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/soft_canvas.h"
#include "platform/sprites.h"
#include "platform/ui.h"
#include "platform/window.h"

using namespace plat;
using softcanvas::SoftCanvas;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Limits rather than exact values leave room for rounding and for soft edges: 201 or more in the
// wanted channel and under 40 in the other two.
bool IsRed(SDL_Color c) { return c.r > 200 && c.g < 40 && c.b < 40; }
bool IsBlue(SDL_Color c) { return c.b > 200 && c.r < 40 && c.g < 40; }

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Engine::Get().Reset();
  }
  // Loads a scene made by `build`, with a camera at the world origin.
  void Load(std::function<void(Scene&)> build) {
    // The function is captured by value because the engine keeps the registered scene after Load
    // returns. The camera is made first, so Camera::main can be used by the time the tests draw,
    // and its black background leaves unpainted areas dark.
    Engine::Get().RegisterScene("render", [build](Scene& s) {
      s.Create("Main Camera")->AddComponent<Camera>()->background = {0, 0, 0, 1};
      build(s);
    });
    Engine::Get().LoadScene("render");
  }
};

// Returns the component so that a test can change the text after the first draw. The pointer is
// good only while the scene object lives.
Text* AddText(Scene& s, const std::string& name, const std::string& text, Rect box) {
  GameObject* o = s.CreateUI(name);
  o->SetBox(box.x, box.y, box.w, box.h);
  auto* t = o->AddComponent<Text>();
  t->SetText(text);
  return t;
}

// Without a parent the image sits directly on the canvas. With one, its box counts from the
// parent, as the rows of a scrolled list need.
Image* AddImage(Scene& s, const std::string& name, Rect box, Color c, GameObject* parent = nullptr) {
  GameObject* o = s.CreateUI(name, parent);
  o->SetBox(box.x, box.y, box.w, box.h);
  auto* img = o->AddComponent<Image>();
  img->color = c;
  return img;
}

TEST_F(RenderTest, UnchangedTextIsNotRasterisedAgain) {
  Text* text = nullptr;
  Load([&](Scene& s) {
    AddImage(s, "panel", {0, 0, 1080, 400}, {0.2f, 0.2f, 0.3f, 1})->sprite = "panel";
    text = AddText(s, "caption", "Gold: 100", {0, 0, 1080, 400});
  });
  SoftCanvas canvas;
  canvas.Draw();
  // How many rasterisations the first draw takes is the renderer's affair, so the later checks
  // compare against this count and not against a fixed number.
  uint64_t first = canvas.renderer->rasterCount();
  ASSERT_GE(first, 1u);
  // A panel rewrites its caption every frame with the same content.
  for (int i = 0; i < 5; ++i) {
    text->SetText("Gold: 100");
    canvas.Draw();
  }
  EXPECT_EQ(canvas.renderer->rasterCount(), first);
  // A fade changes only the alpha, which is applied at draw time.
  text->color.a = 0.5f;
  canvas.Draw();
  EXPECT_EQ(canvas.renderer->rasterCount(), first);

  text->SetText("Gold: 101");
  canvas.Draw();
  // New content costs exactly one more rasterisation, and the draw after it must reuse that
  // result.
  EXPECT_EQ(canvas.renderer->rasterCount(), first + 1);
  canvas.Draw();
  EXPECT_EQ(canvas.renderer->rasterCount(), first + 1);
}

// The kept frame, painted again only where something changed, shows what a
// whole new painting of the scene shows, after every kind of change.
TEST_F(RenderTest, AKeptFramePaintedWhereThingsChangedMatchesAWholePainting) {
  // The scene function fills these in through its reference capture, and the steps below change
  // the components through them once Load has returned.
  SpriteRenderer *back = nullptr, *front = nullptr;
  Image *panel = nullptr, *bar = nullptr, *dial = nullptr, *cover = nullptr;
  Text *caption = nullptr, *floating = nullptr;
  ScrollView* view = nullptr;
  Slider* slider = nullptr;
  Toggle* toggle = nullptr;
  GameObject* doomed = nullptr;
  Load([&](Scene& s) {
    back = s.Create("back")->AddComponent<SpriteRenderer>();
    back->sprite = "boss1";
    back->size = {4, 4};
    front = s.Create("front")->AddComponent<SpriteRenderer>();
    front->sprite = "leader";
    front->size = {2, 2};
    front->sortingOrder = 3;
    GameObject* number = s.Create("number");
    number->localPosition = {0, 3, 0};
    floating = number->AddComponent<Text>();
    floating->SetText("-1,234");
    floating->fontSize = 60;
    // The widgets overlap on purpose: the caption and the bar lie on the panel, and the cover lies
    // over parts of the panel, the bar and the dial. Repainting one area therefore has to redraw
    // everything that crosses it, in the right order.
    panel = AddImage(s, "panel", {40, 1300, 1000, 500}, {0.2f, 0.3f, 0.4f, 1});
    panel->sprite = "panel";
    caption = AddText(s, "caption", "Gold: 100", {60, 1320, 400, 80});
    bar = AddImage(s, "bar", {60, 1450, 900, 40}, kRed);
    bar->filled = true;
    bar->SetFill(0.3f);
    dial = AddImage(s, "dial", {700, 1520, 200, 200}, kBlue);
    dial->filled = true;
    dial->fillMethod = FillMethod::Radial;
    dial->SetFill(0.25f);
    GameObject* sl = s.CreateUI("slider");
    sl->SetBox(60, 1850, 900, 50);
    slider = sl->AddComponent<Slider>();
    slider->SetValue(0.5f);
    GameObject* tg = s.CreateUI("toggle");
    tg->SetBox(60, 1950, 100, 100);
    toggle = tg->AddComponent<Toggle>();
    GameObject* list = s.CreateUI("list");
    list->SetBox(0, 2100, 1080, 300);
    view = list->AddComponent<ScrollView>();
    view->content = s.CreateUI("content", list);
    view->content->SetBox(0, 0, 1080, 720);
    // Rows 110 high at steps of 120 end at 710 in a content of 720, seen through a view of 300.
    // Scrolling by 130 moves the list by a little more than one row, well inside the 420 it can
    // travel.
    for (int i = 0; i < 6; ++i) {
      Rect row{0, 120 * static_cast<float>(i), 1080, 110};
      AddImage(s, "row" + std::to_string(i), row, {0.1f * static_cast<float>(i), 0.5f, 0.3f, 1}, view->content);
      GameObject* label = s.CreateUI("rowText" + std::to_string(i), view->content);
      label->SetBox(row.x, row.y, row.w, row.h);
      label->AddComponent<Text>()->SetText("row " + std::to_string(i));
    }
    // At an alpha of 0.6 the pixels underneath show through, so a cover blended onto its own
    // earlier painting would come out too strong and be noticed.
    cover = AddImage(s, "cover", {500, 1250, 300, 300}, {0.9f, 0.9f, 0.1f, 0.6f});
    doomed = AddImage(s, "doomed", {100, 100, 200, 200}, kBlue)->gameObject();
  });
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps build on each other and run in this order: the cover must hide before it can show
  // again, and the long caption must be there before the short one can prove that the part outside
  // the box is cleaned up.
  const Step steps[] = {
      {"nothing", [] {}},
      {"a sprite moves", [&] { front->gameObject()->localPosition.x += 0.37f; }},
      {"a sprite changes colour", [&] { back->color = {0.5f, 1, 0.5f, 1}; }},
      {"two sprites swap their order", [&] { front->sortingOrder = -1; }},
      {"a caption grows past its box", [&] { caption->SetText("Gold: 100,000,000,000 and more"); }},
      {"a caption shrinks back", [&] { caption->SetText("Gold: 1"); }},
      {"a caption fades", [&] { caption->color.a = 0.4f; }},
      {"a bar fills", [&] { bar->SetFill(0.8f); }},
      {"a dial turns", [&] { dial->SetFill(0.7f); }},
      {"a slider moves", [&] { slider->SetValue(0.1f); }},
      {"a toggle turns on", [&] { toggle->SetIsOn(true); }},
      {"a list scrolls", [&] { view->ScrollBy(130); }},
      {"a panel moves under a translucent cover", [&] { panel->gameObject()->SetBox(60, 1280, 900, 500); }},
      {"the cover hides", [&] { cover->gameObject()->SetActive(false); }},
      {"the cover shows again", [&] { cover->gameObject()->SetActive(true); }},
      {"a floating number rises", [&] { floating->gameObject()->localPosition.y += 0.5f; }},
      {"a widget is destroyed", [&] { Engine::Get().Destroy(doomed); }},
      {"a widget is made", [&] { AddImage(*Engine::Get().activeScene(), "new", {300, 600, 300, 100}, kRed); }},
      {"the background changes", [&] { Camera::main->background = {0.1f, 0.2f, 0.1f, 1}; }},
  };
  // This canvas lives through all steps and gets one full painting first, so that even the
  // "nothing" step has an earlier frame to keep.
  SoftCanvas kept;
  kept.Draw();
  for (const Step& step : steps) {
    step.change();
    Engine::Get().Frame(1.f / 60.f);
    // Draw tells whether it painted anything. Only the step that changes nothing may return false,
    // otherwise a change was missed or a frame was wasted.
    bool drew = kept.Draw();
    EXPECT_EQ(drew, std::string(step.what) != "nothing") << step.what;
    // A new canvas has no kept frame and must paint the whole scene. No engine frame runs between
    // the two draws, so both show the same state and have to agree in every pixel.
    SoftCanvas whole;
    whole.Draw();
    EXPECT_EQ(kept.Differences(whole), 0) << step.what;
  }
}

// Damage numbers come in many sizes: the fonts of the sizes drawn longest
// ago close after a frame, and a size drawn again opens again.
TEST_F(RenderTest, FontsOfManySizesStayFewAndStillDraw) {
  std::vector<Text*> texts;
  Load([&](Scene& s) {
    for (int i = 0; i < 30; ++i) {
      Text* t = AddText(s, "size" + std::to_string(i), "888", {0, 60.f * static_cast<float>(i), 1080, 60});
      // The sizes run from 20 to 49, thirty different ones against at most 16 open fonts, so some
      // have to close.
      t->fontSize = 20 + i;
      t->color = {1, 1, 1, 1};
      texts.push_back(t);
    }
  });
  SoftCanvas canvas;
  canvas.Draw();
  EXPECT_LE(Renderer::openFonts(), 16u);
  // The second round comes back to sizes whose fonts have been closed since. The text changes
  // every time, because an unchanged one could be drawn from the cache without opening a font.
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < texts.size(); ++i) {
      texts[i]->SetText(round == 0 ? "999" : "777");
      canvas.Draw();
      EXPECT_LE(Renderer::openFonts(), 16u);
      EXPECT_TRUE(canvas.AnyBright({0, 60.f * static_cast<float>(i), 1080, 60})) << texts[i]->fontSize;
    }
  }
}

TEST_F(RenderTest, TextsNotDrawnForAWhileLeaveTheCache) {
  Text* text = nullptr;
  Load([&](Scene& s) { text = AddText(s, "caption", "short-lived", {0, 0, 1080, 200}); });
  SoftCanvas canvas;
  canvas.Draw();
  size_t withText = canvas.renderer->cachedTexts();
  ASSERT_GE(withText, 1u);
  // The text is only hidden, so its component still exists and its cached picture has to go
  // because it is no longer drawn.
  text->gameObject()->SetActive(false);
  for (int i = 0; i < 400; ++i) canvas.Draw();
  EXPECT_LT(canvas.renderer->cachedTexts(), withText);
}

TEST(RichText, TagsAreParsedIntoStyledRuns) {
  const Color white{1, 1, 1, 1};
  // The outer list holds lines and the inner one the runs of a line, so an empty line is an empty
  // list of runs and not a run with empty text.
  struct Case {
    const char* text;
    std::vector<std::vector<std::tuple<std::string, uint32_t, int, bool>>> lines;  // text, 0xRRGGBB, size, bold
  };
  // The base style is white, size 40, not bold, and a closing tag returns to the style around it.
  // An unknown tag or a bad value stays in the text as written, while a closing tag without its
  // opening one disappears.
  const Case cases[] = {
      {"plain", {{{"plain", 0xffffff, 40, false}}}},
      {"<color=#FF0000>red</color> rest", {{{"red", 0xff0000, 40, false}, {" rest", 0xffffff, 40, false}}}},
      {"<color=#00ff0080>half</color>", {{{"half", 0x00ff00, 40, false}}}},
      {"<color=cyan>c</color><color=yellow>y</color>", {{{"c", 0x00ffff, 40, false}, {"y", 0xffff00, 40, false}}}},
      {"<size=35>big</size>n", {{{"big", 0xffffff, 35, false}, {"n", 0xffffff, 40, false}}}},
      {"<b>bold</b>", {{{"bold", 0xffffff, 40, true}}}},
      {"<size=30><color=white>x</color></size>", {{{"x", 0xffffff, 30, false}}}},
      {"a\nb", {{{"a", 0xffffff, 40, false}}, {{"b", 0xffffff, 40, false}}}},
      {"a\n\nb", {{{"a", 0xffffff, 40, false}}, {}, {{"b", 0xffffff, 40, false}}}},
      {"<i>kept</i>", {{{"<i>kept</i>", 0xffffff, 40, false}}}},
      {"1 < 2 > 0", {{{"1 < 2 > 0", 0xffffff, 40, false}}}},
      {"<color=nosuch>x", {{{"<color=nosuch>x", 0xffffff, 40, false}}}},
      {"<size=abc>x", {{{"<size=abc>x", 0xffffff, 40, false}}}},
      {"</color>stray", {{{"stray", 0xffffff, 40, false}}}},
  };
  // Adding a half before the cast rounds to the nearest step. Without it a channel stored slightly
  // below its value, say 127.99, would come out as 127. Alpha is left out and checked separately
  // below.
  auto rgb = [](Color c) {
    auto ch = [](float v) { return static_cast<uint32_t>(v * 255.f + 0.5f); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto lines = ParseRichText(c.text, white, 40, false);
    // The sizes are asserted and not just expected, since the loops index both lists by the same
    // numbers.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t l = 0; l < lines.size(); ++l) {
      ASSERT_EQ(lines[l].size(), c.lines[l].size()) << "line " << l;
      for (size_t r = 0; r < lines[l].size(); ++r) {
        const TextRun& run = lines[l][r];
        const auto& [text, color, size, bold] = c.lines[l][r];
        EXPECT_EQ(run.text, text);
        EXPECT_EQ(rgb(run.color), color);
        EXPECT_EQ(run.size, size);
        EXPECT_EQ(run.bold, bold);
      }
    }
  }
  // The last two hex digits are the alpha: 0x80 is 128, so about 0.502.
  auto half = ParseRichText("<color=#00ff0080>h</color>", white, 40, false);
  EXPECT_NEAR(half[0][0].color.a, 128 / 255.f, 1e-3);
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheRequestedSize) {
  Load([](Scene& s) {
    AddImage(s, "top", {0, 0, 1080, 1200}, kRed);
    AddText(s, "hello", "Boss Ladder", {0, 1400, 1080, 200});
  });
  // The process id in the name keeps test processes running at the same time from writing each
  // other's picture.
  std::string path = ::testing::TempDir() + "shot_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(WriteScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 450);
  EXPECT_EQ(png->h, 1000);
  // A loaded PNG may have three bytes to a pixel. After this conversion each pixel is one 32-bit
  // value, which the lookup below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  auto at = [&](int x, int y) {
    SDL_Color c;
    // The pitch is the length of a row in bytes and may include padding, so the row step is pitch
    // / 4 and not the width.
    SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x], rgba->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  };
  // The picture is 450 wide for a canvas of 1080, so (225, 200) is canvas point (540, 480), inside
  // the red image that ends at 1200. The point in the next check is (540, 1920), well below it.
  EXPECT_TRUE(IsRed(at(225, 200)));
  EXPECT_FALSE(IsRed(at(225, 800)));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::remove(path.c_str());
}

TEST_F(RenderTest, EveryLanguageScriptDrawsGlyphs) {
  const char* samples[] = {"Boss", "Босс", "보스", "ボス", "首領", "Jefe ñ", "Größe"};
  std::vector<Rect> boxes;
  Load([&](Scene& s) {
    float y = 0;
    for (const char* t : samples) {
      // Boxes 200 high at steps of 220 do not touch, so bright pixels in one cannot come from a
      // neighbour. The seventh ends at 1520, still on the canvas.
      boxes.push_back({0, y, 1080, 200});
      AddText(s, t, t, boxes.back())->fontSize = 80;
      y += 220;
    }
  });
  SoftCanvas canvas;
  canvas.Draw();
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_TRUE(canvas.AnyBright(boxes[i])) << samples[i];
  // The font covers each script (no boxes drawn in place of missing glyphs).
  TTF_Font* f = TTF_OpenFontIndex(Config::GetString("render.font", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc").c_str(), 20, 0);
  ASSERT_NE(f, nullptr);
  // Placeholder boxes would be bright as well, so the pixel check alone proves too little. The
  // font is asked for one character each of Cyrillic, Hangul, Katakana, Han and accented Latin.
  for (Uint32 cp : {0x0416u, 0xBCF4u, 0x30DCu, 0x9EDEu, 0x00F1u})
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << std::hex << cp;
  TTF_CloseFont(f);
}

// A canvas text that would cut a word or need more lines than its box
// holds is drawn smaller, by steps down to 60 % of its size; a caption is
// also drawn smaller rather than broken inside a word; one line taller than
// its box is left as it is.
TEST(TextFit, BringsTheFontDownOnlyWhereTheTextWouldNotFit) {
  // Output pixels per canvas unit: one pixel is two units here, which is the slack allowed on the
  // width below.
  constexpr float kScale = 0.5f;
  // The Katakana word appears twice with only caption changed. Its seven full-width characters at
  // size 44 come to about 308 units against a box of 300, so as a caption it shrinks onto one line
  // and as a paragraph it breaks into two at full size.
  const struct Case {
    const char* what;
    std::string text;
    Rect box;
    int size;
    bool caption;
    bool smaller, fits;
    int lines;  // 0: any
  } cases[] = {
      {"fits as written", "Gold: 100", {0, 0, 600, 80}, 40, false, false, true, 1},
      {"one line taller than its box", "Gold: 100", {0, 0, 600, 30}, 40, false, false, true, 1},
      {"a paragraph wrapping past its box", "Increases the attack speed of all party members by 150 %", {0, 0, 500, 100},
       40, false, true, true, 0},
      {"a word wider than its box", "Attributenpunkte", {0, 0, 300, 200}, 40, false, true, true, 1},
      {"a word too wide even at the smallest step", "Attributenpunkteverteilung", {0, 0, 200, 200}, 40, false, true,
       false, 0},
      {"a caption broken inside a word", "\u30a2\u30c3\u30d7\u30b0\u30ec\u30fc\u30c9", {0, 0, 300, 120}, 44, true, true,
       true, 1},
      {"the same text as a paragraph breaks anywhere", "\u30a2\u30c3\u30d7\u30b0\u30ec\u30fc\u30c9", {0, 0, 300, 120}, 44,
       false, false, true, 2},
      {"a caption broken between words", "Magic Stone", {0, 0, 200, 100}, 40, true, false, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Text t;
    t.SetText(c.text);
    t.fontSize = c.size;
    t.keepWords = c.caption;
    const TextFit fit = MeasureText(t, c.box, kScale);
    EXPECT_EQ(fit.fontShare < 1, c.smaller) << fit.fontShare;
    // The small tolerance is for float rounding at the 60 % floor, which the word too wide for
    // even the smallest step is meant to reach.
    EXPECT_GE(fit.fontShare, 0.6f - 1e-4f);
    EXPECT_EQ(fit.fits, c.fits);
    if (c.lines) {
      EXPECT_EQ(fit.lines, c.lines);
    }
    if (c.fits) {
      EXPECT_LE(fit.w, c.box.w + 1 / kScale);
      // Height is checked only for several lines, because a single line may be taller than its box
      // and still count as fitting, like size 40 in a box of 30.
      if (fit.lines > 1) {
        EXPECT_LE(fit.h, c.box.h);
      }
    }
  }
}

// What the renderer draws is the text brought down: nothing of a paragraph
// too long for its box lands below it.
TEST_F(RenderTest, ATextTooLongForItsBoxIsDrawnInsideIt) {
  Load([](Scene& s) {
    AddImage(s, "back", {0, 0, 1080, 2400}, kBlue);
    Text* t = AddText(s, "long",
                      "Increases the attack speed of all party members by 150 % for every level of the leader, "
                      "and the gold of every boss by 10 % for each member summoned",
                      {40, 400, 600, 160});
    t->fontSize = 44;
    t->color = {1, 1, 1, 1};
  });
  SoftCanvas canvas;
  canvas.Draw();
  // The text has to show up first, or the two checks after it would pass with nothing drawn. The
  // box covers 400 to 560, and the strips tested above and below start right at its edges.
  EXPECT_TRUE(canvas.AnyBright({40, 400, 600, 160}));
  EXPECT_FALSE(canvas.AnyBright({0, 560, 1080, 300})) << "text drawn below its box";
  EXPECT_FALSE(canvas.AnyBright({0, 100, 1080, 300})) << "text drawn above its box";
}

TEST_F(RenderTest, MissingFontLogsAndDrawsNoText) {
  // The setting outlives the test's scene, so it is put back at the end. The checks in between do
  // not return early, so that last line is always reached.
  Config::Set("render.font", "/nonexistent/font.ttc");
  LogCapture log;
  Load([](Scene& s) {
    AddImage(s, "box", {0, 0, 1080, 400}, kBlue);
    AddText(s, "t", "no font", {0, 0, 1080, 400});
  });
  SoftCanvas canvas;
  canvas.Draw();
  // The second draw meets the same missing font again, yet the message may appear only once and
  // not once per frame.
  canvas.Draw();
  EXPECT_EQ(log.Count("render: font file /nonexistent/font.ttc is missing or unreadable; texts will not be drawn"), 1);
  // The image under the text is still painted, so a missing font costs the texts and not the rest
  // of the scene.
  EXPECT_TRUE(IsBlue(canvas.At(540, 200)));
  EXPECT_FALSE(canvas.AnyBright({0, 0, 1080, 400}));
  Config::Set("render.font", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

TEST_F(RenderTest, FilledImagesShowOnlyTheirFilledPart) {
  const Rect box{40, 40, 1000, 1000};
  // Each call of this function resets the engine and builds a new image, so fill settings from an
  // earlier call cannot carry over. The pointer stays valid until the next call resets the scene.
  softcanvas::ExpectEveryFillCase(box, [&] {
    Engine::Get().Reset();
    Image* img = nullptr;
    Load([&](Scene& s) { img = AddImage(s, "bar", box, kRed); });
    return img;
  });
}

TEST_F(RenderTest, ScrollViewClipsItsChildrenAndInactiveObjectsAreSkipped) {
  Load([](Scene& s) {
    GameObject* view = s.CreateUI("view");
    view->SetBox(0, 0, 1080, 600);
    view->AddComponent<ScrollView>();
    // The child is 1200 high in a view of 600. Red at 300 shows that it is drawn, and no red at
    // 900, still inside the child's own box, shows that the view cuts it off.
    AddImage(s, "inside", {0, 0, 1080, 1200}, kRed, view);
    AddImage(s, "hidden", {0, 1400, 1080, 400}, kBlue)->gameObject()->SetActive(false);
  });
  SoftCanvas canvas;
  canvas.Draw();
  EXPECT_TRUE(IsRed(canvas.At(540, 300)));
  EXPECT_FALSE(IsRed(canvas.At(540, 900)));
  EXPECT_FALSE(IsBlue(canvas.At(540, 1600)));
}

TEST_F(RenderTest, SpritesSortByOrderAndAnimatorStatesSwapTheSprite) {
  SpriteRenderer* front = nullptr;
  Animator* anim = nullptr;
  Load([&](Scene& s) {
    // Created first but drawn last: the higher sorting order wins.
    front = s.Create("front")->AddComponent<SpriteRenderer>();
    front->color = kRed;
    front->size = {2, 2};
    front->sortingOrder = 5;
    // Both sprites are centred on the world origin, which is canvas point (540, 1200), so the
    // pixel there tells which one was painted last.
    auto* back = s.Create("back")->AddComponent<SpriteRenderer>();
    back->color = kBlue;
    back->size = {4, 4};
    GameObject* boss = s.Create("boss");
    boss->localPosition = {0, -6, 0};
    // Keys without a picture, so their placeholder colours tell them apart.
    boss->AddComponent<SpriteRenderer>()->sprite = "probe_a";
    anim = boss->AddComponent<Animator>();
    anim->AddState({"idle", 1, true, {}, ""});
    anim->AddState({"die", 1, false, {}, "probe_b"});
    anim->SetDefault("idle");
  });
  SoftCanvas canvas;
  canvas.Draw();
  EXPECT_TRUE(IsRed(canvas.At(540, 1200)));
  // The boss stands away from the origin, so the camera converts its world position into the
  // canvas point to sample.
  Vec2 bossPoint = Camera::main->WorldToScreenPoint({0, -6, 0});
  auto near = [](SDL_Color c, Color want) {
    return std::abs(c.r - want.r * 255) < 8 && std::abs(c.g - want.g * 255) < 8 && std::abs(c.b - want.b * 255) < 8;
  };
  // Off the initials, the body shows the sprite's colour.
  Vec2 body{bossPoint.x - 30, bossPoint.y + 45};
  EXPECT_TRUE(near(canvas.At(body.x, body.y), LookupSprite("probe_a").color));
  // No engine frame runs between Play and Draw, so the sprite of the new state has to be in place
  // without waiting for an update.
  anim->Play("die");
  canvas.Draw();
  EXPECT_TRUE(near(canvas.At(body.x, body.y), LookupSprite("probe_b").color));
}

TEST(SpriteTable, BossesAreDistinctAndUnknownKeysAreStable) {
  // Colours are compared as whole steps of 0 to 255. Two bosses sharing all three values would
  // fall together in the set and leave fewer than six.
  std::set<std::tuple<int, int, int>> colors;
  for (int i = 0; i < 6; ++i) {
    Color c = LookupSprite("boss" + std::to_string(i)).color;
    colors.insert({static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)});
  }
  EXPECT_EQ(colors.size(), 6u);
  EXPECT_NE(LookupSprite("member_ranged").shape, LookupSprite("member_melee").shape);

  // Looking up the same key twice must give the same colour. The initials follow the key: "helm7"
  // gives H7, while in "icon_gold_pack" the icon prefix does not count and GP remains.
  SpriteLook a = LookupSprite("helm7"), again = LookupSprite("helm7"), b = LookupSprite("chest2");
  EXPECT_EQ(a.color, again.color);
  EXPECT_NE(a.color, b.color);
  EXPECT_STREQ(a.initials, "H7");
  EXPECT_STREQ(LookupSprite("icon_gold_pack").initials, "GP");
  EXPECT_EQ(LookupSprite("icon_x").shape, SpriteShape::RoundRect);
  EXPECT_STREQ(LookupSprite("").initials, "");
}

// Counts the updates and quit calls it receives. The test reads the counters after RunWindow has
// returned, so the scene must still exist then.
class QuitProbe : public Component {
  BOSS_COMPONENT(QuitProbe)
 public:
  void Update() override { ++frames; }
  void OnApplicationQuit() override { ++quits; }
  int frames = 0, quits = 0;
};

TEST_F(RenderTest, WindowRunsFramesUntilItsTimeLimitThenQuits) {
  QuitProbe* probe = nullptr;
  Load([&](Scene& s) {
    probe = s.Create("probe")->AddComponent<QuitProbe>();
    AddText(s, "t", "window", {0, 0, 1080, 300});
  });
  std::string path = ::testing::TempDir() + "window_" + std::to_string(getpid()) + ".png";
  WindowOptions o;
  // The time limit is what ends the loop here, as nobody closes the window.
  o.seconds = 0.3f;
  o.screenshot = path;
  EXPECT_EQ(RunWindow(o), 0);
  // Real time: a loaded machine (or a sanitizer build) may fit only one frame.
  EXPECT_GE(probe->frames, 1);
  EXPECT_EQ(probe->quits, 1);
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  // The window opened fitted to the (dummy) display.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Rect usable;
  // The bounds can only be read while the video subsystem is running, so it is started for this
  // call and stopped again. Passing them to FitWindow gives the size the screenshot should have.
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  WindowRect fit = FitWindow({usable.x, usable.y, usable.w, usable.h});
  EXPECT_EQ(png->w, fit.w);
  EXPECT_EQ(png->h, fit.h);
  SDL_FreeSurface(png);
  std::remove(path.c_str());
}

TEST(Window, OpensAtTheLargestPortraitSizeThatFitsTheUsableArea) {
  struct Case {
    const char* what;
    WindowRect usable, want;
  };
  // The expected sizes take 90 % of the side that decides and centre the result. For 1600 x 860
  // the height is 774, the width 774 * 1080 / 2400 = 348, and the corner (1600 - 348) / 2 = 626
  // and (860 - 774) / 2 = 43. The area's own offset is added on top, as for the second display.
  const Case cases[] = {
      // A laptop screen less its panel: the height decides.
      {"1600x900 less a 40 px panel", {0, 0, 1600, 860}, {626, 43, 348, 774}},
      {"full HD less a panel at the top", {0, 32, 1920, 1048}, {748, 84, 424, 943}},
      {"4K", {0, 0, 3840, 2160}, {1482, 108, 875, 1944}},
      // A narrow portrait screen: the width decides.
      {"narrow portrait", {0, 0, 400, 1600}, {20, 400, 360, 800}},
      {"second display to the right", {1920, 0, 1280, 1024}, {2353, 51, 414, 921}},
      {"tiny", {0, 0, 20, 20}, {6, 1, 8, 18}},
      {"unknown area", {0, 0, 0, 0}, {0, 0, kFallbackWindowWidth, kFallbackWindowHeight}},
  };
  for (const Case& c : cases) {
    WindowRect got = FitWindow(c.usable);
    EXPECT_EQ(got, c.want) << c.what << ": got " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    // For an unknown area the fallback size comes back, which cannot lie inside an area of zero.
    if (c.usable.w <= 0) continue;
    // Inside the area with room on every side, in the canvas's shape.
    EXPECT_GT(got.x, c.usable.x) << c.what;
    EXPECT_GT(got.y, c.usable.y) << c.what;
    EXPECT_LT(got.x + got.w, c.usable.x + c.usable.w) << c.what;
    EXPECT_LT(got.y + got.h, c.usable.y + c.usable.h) << c.what;
    // Whole pixels allow the width to be off by up to one, which changes the ratio by at most 1 /
    // height. The tiny case of 8 x 18 gives 0.444 against 0.45.
    EXPECT_NEAR(static_cast<double>(got.w) / got.h, kCanvasWidth / kCanvasHeight, 1.0 / got.h) << c.what;
  }
}

TEST(Window, WithoutADisplayItPointsToTheHeadlessRun) {
  // Each process runs one test, so the environment can be changed freely.
  // A driver that does not exist, and no display at all (where SDL would
  // fall back to its invisible offscreen driver), both end the same way.
  for (bool noSuchDriver : {true, false}) {
    // With both variables gone neither X11 nor Wayland can be picked up from the machine that runs
    // the test.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (noSuchDriver)
      setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    else
      unsetenv("SDL_VIDEODRIVER");
    ::testing::internal::CaptureStderr();
    int rc = RunWindow(WindowOptions{});
    std::string err = ::testing::internal::GetCapturedStderr();
    // A missing display has its own exit code of 2, apart from the 0 of a finished run, and the
    // message names the flag that works without a display.
    EXPECT_EQ(rc, 2) << noSuchDriver;
    EXPECT_NE(err.find("no display available"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  }
  // The dummy driver is set again whichever branch ran last.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
}

TEST(SdlAudio, PlaysKnownAndUnknownClipsWithoutADevice) {
  auto audio = MakeSdlAudio();
  audio->PlayOneShot("hit", 1);
  // An unknown clip name must be accepted like a known one. The test makes no other check than
  // that the calls return, including the destruction by reset.
  audio->PlayOneShot("no_such_clip", 0.5f);
  audio->PlayMusic("music", 0.8f, true);
  audio->SetMusicMuted(true);
  audio->SetMusicMuted(false);
  audio->StopMusic();
  audio.reset();
  SUCCEED();
}

// Music streams one track at a time: each track, a name that is none (the
// first track then) and a switch between tracks start it; stopping stops it.
TEST(SdlAudio, MusicPlaysEachTrackAndStops) {
  auto audio = MakeSdlAudio();
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Mix_QuerySpec returns 0 while no audio device is open, so this has to come after MakeSdlAudio.
  // Without a device the playing state below would say nothing.
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) GTEST_SKIP() << "the mixer has no device here";
  // Nothing stops the music between turns, so each call has to replace a running track. "music1"
  // comes twice to cover going back to an earlier one.
  for (const char* track : {"music0", "music1", "music2", "music1", "no_such_track"}) {
    audio->PlayMusic(track, 0.5f, true);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << track;
  }
  audio->SetMusicMuted(true);
  // Passing -1 reads the volume without changing it. Muting works by setting it to 0.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio->SetMusicMuted(false);
  // Unmuting brings back the volume given to PlayMusic: 0.5 of 128 is 64.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio->StopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  audio.reset();
}

}  // namespace
