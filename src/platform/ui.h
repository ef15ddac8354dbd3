#pragma once
// UI widgets. They hold state only; the renderer draws them and the engine's
// input phase sends them pointer events. Draw order is scene order, children
// after their parent; the topmost widget under the pointer gets the events.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace plat {

enum class TextAlign { Left, Center, Right };

// Something drawn on the canvas that can take pointer hits.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
};

class Text : public Graphic {
  BOSS_COMPONENT(Text)
 public:
  Text() : slot_(Versions::Take(0)) { raycastTarget = false; }
  Text(const Text&) = delete;  // two texts would share one place
  Text& operator=(const Text&) = delete;
  ~Text() override { Versions::Give(slot_, ++versions_); }
  // Rich text: <color=#RRGGBB[AA]> or <color=name>, <size=N>, <b>; line breaks with \n.
  const std::string& text() const { return text_; }
  void SetText(std::string t) {
    if (t != text_) {
      text_ = std::move(t);
      Versions::Set(slot_, ++versions_);
    }
  }
  int fontSize = 40;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  bool wrap = true;
  // A caption: its font is brought down rather than a line broken inside a
  // word. (Every canvas text is brought down, by steps to 60 %, when it
  // would otherwise cut a word or need more lines than its box holds.)
  bool keepWords = false;
  // A new number whenever the content changes, never given to another text
  // (0 for a text never written), so a widget and its version name one
  // content for good: captions that remember their last write know by it
  // that the widget still shows that text.
  uint64_t version() const { return Versions::At(slot_); }
  // The versions live side by side in one table, apart from the texts:
  // captions that kept a text's place check its version without touching
  // the text. A place holds a version no text shows once its text is gone.
  using Versions = DenseSlots<uint64_t, struct VersionsTag>;
  uint32_t versionSlot() const { return slot_; }

 private:
  static inline uint64_t versions_ = 0;
  std::string text_;
  uint32_t slot_;
};

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
  BOSS_COMPONENT(Image)
 public:
  std::string sprite;  // key of the sprite table ("" for a plain rectangle)
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Radial fills grow from the top centre, clockwise unless this is false.
  bool fillClockwise = true;
  float fillAmount() const { return fill_; }
  // Clamped to 0..1, as the platform's image does.
  void SetFill(float f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

 private:
  float fill_ = 1.f;
};

class Button : public Component {
  BOSS_COMPONENT(Button)
 public:
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  // Runs the click when interactable; returns whether it ran.
  bool Press();
  bool HandlesPointer() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { Press(); }
};

class Toggle : public Component {
  BOSS_COMPONENT(Toggle)
 public:
  bool interactable = true;
  bool isOn() const { return on_; }
  // Changes the state and, when it changed, raises onValueChanged with the new state.
  void SetIsOn(bool v);
  // Changes the state without raising the event (restoring saved settings).
  void SetIsOnWithoutNotify(bool v) { on_ = v; }
  std::vector<std::function<void(bool)>> onValueChanged;
  void AddListener(std::function<void(bool)> fn) { onValueChanged.push_back(std::move(fn)); }
  // Toggles in one group behave as radio buttons: turning one on turns the others off.
  int group = 0;
  bool HandlesPointer() const override { return true; }
  void OnPointerClick(const PointerEvent&) override;

 private:
  bool on_ = false;
};

// A horizontal slider; by default a display bar. A draggable one takes
// pointer events: a press on it, and a drag after the press, set the value
// from the pointer's x across the slider's rectangle.
class Slider : public Component {
  BOSS_COMPONENT(Slider)
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  void SetMin(float v) {
    min_ = v;
    SetValue(value_);
  }
  void SetMax(float v) {
    max_ = v;
    SetValue(value_);
  }
  // Clamps (and rounds, for whole numbers); raises onValueChanged when the
  // value changed. Inline: the bars set theirs every frame.
  void SetValue(float v) {
    const float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    if (!onValueChanged.empty()) Notify();
  }
  void SetValueWithoutNotify(float v) { value_ = Clamp(v); }
  float normalized() const { return max_ == min_ ? 0.f : (value_ - min_) / (max_ - min_); }
  bool wholeNumbers = false;
  bool draggable = false;
  std::vector<std::function<void(float)>> onValueChanged;
  void AddListener(std::function<void(float)> fn) { onValueChanged.push_back(std::move(fn)); }
  Color fillColor{0.9f, 0.3f, 0.2f, 1};
  Color backColor{0.2f, 0.2f, 0.2f, 1};

  bool HandlesPointer() const override { return draggable; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent&) override { dragging_ = false; }
  void Update() override;

 private:
  float Clamp(float v) const {
    const float lo = min_ < max_ ? min_ : max_, hi = min_ < max_ ? max_ : min_;
    if (wholeNumbers) v = std::round(v);
    return v < lo ? lo : (v > hi ? hi : v);
  }
  void Notify();
  void SetFromCanvasX(float x);
  float min_ = 0, max_ = 1, value_ = 0;
  bool dragging_ = false;
};

// Clips its children to its rectangle and scrolls its `content` child
// vertically with the wheel or a drag.
class ScrollView : public Component {
  BOSS_COMPONENT(ScrollView)
 public:
  GameObject* content = nullptr;
  float scroll = 0;  // pixels scrolled down
  float ContentHeight() const;
  void ScrollBy(float pixels);
  // Vertical position as a fraction of the scrollable range: 1 at the top,
  // 0 at the bottom (1 when nothing scrolls).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent&) override { dragging_ = false; }
  void Update() override;

 private:
  bool dragging_ = false;
  float lastY_ = 0;
};

// Shows a world sprite (bosses, units, effects).
class SpriteRenderer : public Component {
  BOSS_COMPONENT(SpriteRenderer)
 public:
  std::string sprite;
  Color color{1, 1, 1, 1};
  Vec2 size{1, 1};  // world units
  int sortingOrder = 0;
  bool flipX = false;
};

// Walks up the hierarchy for a clip rectangle (a ScrollView ancestor).
bool ClipRectFor(const GameObject* obj, Rect* clip);

}  // namespace plat
