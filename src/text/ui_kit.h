#pragma once
// Small builders for the panels this folder and the loading screens lay out
// on the 1080 x 2400 canvas. Boxes are relative to the parent's top-left.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine.h"
#include "platform/same_text.h"
#include "platform/ui.h"

namespace uikit {

struct Box {
  float x, y, w, h;
};

plat::GameObject* Panel(plat::Scene& s, const std::string& name, plat::GameObject* parent, Box b,
                        plat::Color color);
// A full-parent panel that swallows pointer events behind it.
plat::GameObject* Dimmer(plat::Scene& s, const std::string& name, plat::GameObject* parent,
                         plat::Color color = {0, 0, 0, 0.65f});
plat::Text* Label(plat::Scene& s, const std::string& name, plat::GameObject* parent, Box b,
                  const std::string& text, int fontSize,
                  plat::TextAlign align = plat::TextAlign::Center);
plat::Image* Picture(plat::Scene& s, const std::string& name, plat::GameObject* parent, Box b,
                     const std::string& sprite, plat::Color color = {1, 1, 1, 1});
// A button with a background and a centred caption (the caption's object is
// named name + "Text").
plat::Button* TextButton(plat::Scene& s, const std::string& name, plat::GameObject* parent, Box b,
                         const std::string& caption, int fontSize, plat::Text** captionOut = nullptr);
// Shows `sprite` as the face of a button built by TextButton or Panel, in
// place of its plain colour and its one-glyph caption (the caption's object
// is hidden). A picture that is not there leaves the button as it was.
void PictureFace(plat::GameObject* button, const std::string& sprite);
// A small picture at the left end of an entry button, its caption moved to
// the right of it.
void EntryPicture(plat::Scene& s, plat::GameObject* button, const std::string& sprite);

// Null-safe writes panels make every frame; unchanged values touch nothing
// (a text or an activity that is already so stays as it is).
inline void SetText(plat::Text* t, std::string_view s) {
  if (t && !plat::SameText(t->text(), s)) t->SetText(std::string(s));
}
inline void SetText(const plat::Ref<plat::Text>& t, std::string_view s) { SetText(t.get(), s); }

// A number as an input of a remembered caption: its exact bits (0.0 and
// -0.0 differ, as their texts may).
template <typename T>
uint64_t Bits(T v) {
  static_assert(std::is_arithmetic_v<T>);
  if constexpr (std::is_same_v<T, double>)
    return std::bit_cast<uint64_t>(v);
  else if constexpr (std::is_same_v<T, float>)
    return std::bit_cast<uint32_t>(v);
  else if constexpr (std::is_same_v<T, bool>)
    return v ? 1 : 0;
  else
    return static_cast<uint64_t>(static_cast<int64_t>(v));
}
inline void SetShown(plat::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
inline void SetShown(const plat::Ref<plat::GameObject>& o, bool on) { SetShown(o.get(), on); }
inline void Enable(plat::Button* b, bool on) {
  if (b) b->interactable = on;
}
inline void Enable(const plat::Ref<plat::Button>& b, bool on) { Enable(b.get(), on); }
// The component of type T on an object that may be missing.
template <typename T>
T* ComponentOf(const plat::GameObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

// Opens the https page configured under `configKey` in the browser or store
// app; a missing setting is logged and nothing opens.
void OpenConfiguredPage(const std::string& configKey);

}  // namespace uikit
