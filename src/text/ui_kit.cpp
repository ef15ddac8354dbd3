/*
 * Builds UI objects in one pattern: create a named object under a parent, size it with SetBox or
 * Stretch, then attach the component that draws it or takes clicks. TextButton is assembled from
 * Panel and Label; PictureFace and EntryPicture later rework such a button by searching it for
 * Image and Text components rather than by object name. Nothing is cached here: the scene's
 * objects hold the state.
 */
#include "text/ui_kit.h"

#include "platform/config.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/pictures.h"

namespace uikit {

namespace {
constexpr plat::Color kButtonColor{0.23f, 0.28f, 0.42f, 1};
constexpr plat::Color kCaptionColor{0.96f, 0.94f, 0.88f, 1};
}  // namespace

plat::GameObject* Panel(plat::Scene& s, const std::string& name, plat::GameObject* parent, Box b,
                        plat::Color color) {
  auto* o = s.CreateUI(name, parent);
  o->SetBox(b.x, b.y, b.w, b.h);
  o->AddComponent<plat::Image>()->color = color;
  return o;
}

plat::GameObject* Dimmer(plat::Scene& s, const std::string& name, plat::GameObject* parent, plat::Color color) {
  auto* o = s.CreateUI(name, parent);
  o->Stretch();
  o->AddComponent<plat::Image>()->color = color;
  return o;
}

plat::Text* Label(plat::Scene& s, const std::string& name, plat::GameObject* parent, Box b,
                  const std::string& text, int fontSize, plat::TextAlign align) {
  auto* o = s.CreateUI(name, parent);
  o->SetBox(b.x, b.y, b.w, b.h);
  auto* t = o->AddComponent<plat::Text>();
  t->SetText(text);
  t->fontSize = fontSize;
  t->align = align;
  t->color = kCaptionColor;
  return t;
}

plat::Image* Picture(plat::Scene& s, const std::string& name, plat::GameObject* parent, Box b,
                     const std::string& sprite, plat::Color color) {
  auto* o = s.CreateUI(name, parent);
  o->SetBox(b.x, b.y, b.w, b.h);
  auto* img = o->AddComponent<plat::Image>();
  img->sprite = sprite;
  img->color = color;
  return img;
}

plat::Button* TextButton(plat::Scene& s, const std::string& name, plat::GameObject* parent, Box b,
                         const std::string& caption, int fontSize, plat::Text** captionOut) {
  auto* o = Panel(s, name, parent, b, kButtonColor);
  auto* button = o->AddComponent<plat::Button>();
  // The caption is a child of the button, so its box starts at 0,0 and covers the whole face.
  // PictureFace and EntryPicture rely on this parenting to find it.
  plat::Text* t = Label(s, name + "Text", o, {0, 0, b.w, b.h}, caption, fontSize);
  t->keepWords = true;
  if (captionOut) *captionOut = t;
  return button;
}

void PictureFace(plat::GameObject* button, const std::string& sprite) {
  auto* img = button ? button->GetComponent<plat::Image>() : nullptr;
  // Tested before the first write, so a missing picture leaves both colour and caption untouched.
  if (!img || !plat::PictureFolder::Has(sprite)) return;
  img->sprite = sprite;
  img->color = {1, 1, 1, 1};
  for (const auto& child : button->children())
    if (child->GetComponent<plat::Text>()) child->SetActive(false);
}

void EntryPicture(plat::Scene& s, plat::GameObject* button, const std::string& sprite) {
  if (!button || !plat::PictureFolder::Has(sprite)) return;
  const plat::Rect r = button->CanvasRect();
  // With a height of 100 the side is 84, leaving 8 above and below. The caption then starts at 108
  // (12 + 84 + 12) and ends 12 short of the right edge.
  const float side = r.h - 16;
  // The caption keeps to the right of the picture, however long it reads.
  for (const auto& child : button->children())
    if (child->GetComponent<plat::Text>()) child->SetBox(side + 24, 0, r.w - side - 36, r.h);
  // The picture lies over the button, so it must not take the pointer events meant for it.
  Picture(s, button->name + "Picture", button, {12, 8, side, side}, sprite)->raycastTarget = false;
}

void OpenConfiguredPage(const std::string& configKey) {
  std::string url = plat::Config::GetString(configKey);
  if (url.empty()) {
    plat::Log::Warning("no page configured under " + configKey);
    return;
  }
  plat::Os::OpenURL(url);
}

}  // namespace uikit
