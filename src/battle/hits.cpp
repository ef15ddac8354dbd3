#include "battle/hits.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "text/language.h"

namespace {

// Width and height a text of this content needs at this font size; tags of
// rich text take no room.
plat::Vec2 PreferredSize(const std::string& s, int fontSize) {
  int glyphs = 0;
  bool inTag = false;
  for (unsigned char ch : s) {
    if (ch == '<') inTag = true;
    if (!inTag && (ch & 0xC0) != 0x80) ++glyphs;
    if (ch == '>') inTag = false;
  }
  float size = static_cast<float>(fontSize);
  return {static_cast<float>(glyphs) * size * 0.6f, size * 1.25f};
}

// In a busy fight every text is shown and a request comes every frame or
// more: a pool found full stays full until something's activity changes.
HitsComponent* FirstFree() {
  static struct {
    uint64_t changes = 0;
    const HitsComponent* const* data = nullptr;
    size_t size = 0;
    bool valid = false;
  } full;
  const auto& pool = Hits::sample;
  if (full.valid && full.changes == plat::Activity::Changes() && full.data == pool.data() && full.size == pool.size())
    return nullptr;
  for (HitsComponent* h : pool)
    if (h && !h->isActiveAndEnabled()) return h;
  full = {plat::Activity::Changes(), pool.data(), pool.size(), true};
  return nullptr;
}

// The text a request at `position` would take, or nullptr: it is dropped.
// Asked before the request's text is made, which is then often not needed.
HitsComponent* Free(plat::Vec3 position) {
  HitsComponent* h = FirstFree();
  return h && !Hits::IsBehind(position) ? h : nullptr;
}

void Show(HitsComponent* h, plat::Vec3 position, std::string content, plat::Color color, int fontSize,
          float lifeTime) {
  plat::Text* t = h->getText();
  if (t) {
    t->fontSize = fontSize;
    plat::Vec2 size = PreferredSize(content, fontSize);
    t->SetText(std::move(content));
    t->color = color;
    if (plat::GameObject* r = h->getTransform()) r->rect.sizeDelta = size;
  }
  h->clear = {color.r, color.g, color.b, 0};
  h->lifeTime = lifeTime;
  h->hitPosition = position;
  h->gameObject()->SetActive(true);
}

}  // namespace

void HitsComponent::SetOptions(plat::Color clearColor, float time, plat::Vec3 hitPos) {
  clear = clearColor;
  lifeTime = time;
  hitPosition = hitPos;
}

void HitsComponent::Awake() {
  if (!_Text) _Text = gameObject()->GetComponent<plat::Text>();
  if (!_RectTransform) _RectTransform = gameObject();
}

HitsComponent::~HitsComponent() {
  // A pool whose texts are gone must be refilled by the next scene's pool.
  auto& s = Hits::sample;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

void HitsComponent::LateUpdate() {
  plat::Vec2 screen{};
  if (plat::Camera::main) screen = plat::Camera::main->WorldToScreenPoint(hitPosition);
  upPosition = upPosition + plat::Vec2{0, speed * plat::Time::deltaTime};
  // A zero lifetime has no fade to draw: the text stays invisible for its one frame.
  clear.a = lifeTime > 0 ? 1.f - curTime / lifeTime : 0.f;
  if (_Text) _Text->color = clear;
  // The canvas grows downwards, so climbing lowers y.
  if (_RectTransform) _RectTransform->rect.anchoredPosition = {screen.x + upPosition.x, screen.y - upPosition.y};
  curTime += plat::Time::deltaTime;
  if (curTime > lifeTime) {
    if (_RectTransform) _RectTransform->rect.anchoredPosition = {0, 0};
    curTime = 0;
    upPosition = {0, 0};
    gameObject()->SetActive(false);
  }
}

void Hits::AddSmth(plat::Vec3 position, std::string_view text, plat::Color color, int fontSize, float lifeTime) {
  if (HitsComponent* h = Free(position)) Show(h, position, std::string(text), color, fontSize, lifeTime);
}

void Hits::AddHit(plat::Vec3 position, const std::string& damage, plat::Color color, int fontSize, float lifeTime) {
  if (HitsComponent* h = Free(position)) Show(h, position, "-" + damage, color, fontSize, lifeTime);
}

void Hits::AddGold(plat::Vec3 position, const std::string& gold, plat::Color color, int fontSize, float lifeTime) {
  // Captions exist in Russian and English only; the other languages show the
  // English form rather than an empty text.
  const char* suffix = lang::Current() == lang::kRu ? " золота" : " gold";
  if (HitsComponent* h = Free(position)) Show(h, position, "+ " + gold + suffix, color, fontSize, lifeTime);
}

void Hits::AddString(plat::Vec3 position, const std::string& text, plat::Color color, int fontSize,
                     float lifeTime) {
  if (HitsComponent* h = Free(position))
    Show(h, position, "<color=green>Получено:</color> " + text, color, fontSize, lifeTime);
}

bool Hits::IsBehind(plat::Vec3 position) {
  plat::Camera* cam = plat::Camera::main;
  if (!cam || !cam->gameObject()) return false;
  // The camera looks along +z at the world plane.
  plat::Vec3 c = cam->gameObject()->position();
  return (position.z - c.z) < 0;
}

void HitsPool::Awake() {
  if (!Hits::sample.empty() || !sample) return;
  plat::Engine& e = plat::Engine::Get();
  std::vector<HitsComponent*> built;
  built.reserve(static_cast<size_t>(std::max(objectCount, 0)));
  for (int i = 0; i < objectCount; ++i) {
    plat::GameObject* o = e.Instantiate(*sample, {}, gameObject());
    if (!o) break;
    o->SetActive(false);
    if (auto* h = o->GetComponent<HitsComponent>()) built.push_back(h);
  }
  Hits::sample = std::move(built);
}
