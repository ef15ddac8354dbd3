#pragma once
// PersInfo: the leader's info panel: the six equipment slots with the
// pictures of the equipped items, the leader's level, attack, damage per
// second and attack interval, and the panel's tab labels, every frame.
// It publishes the empty-slot picture the equipment puts into an emptied slot.
#include <array>
#include <string>

#include "platform/engine.h"
#include "text/caption_memo.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

class PersInfo : public plat::Component {
  BOSS_COMPONENT(PersInfo)

 public:
  static constexpr int kSlots = 6;  // helm, chest, weapon, gloves, pants, off-hand

  inline static std::string spriteStart;  // the empty-slot picture
  inline static double necrdps = 0;       // the leader's damage per second

  // ---- scene values ----
  std::string spriteStart1;
  std::array<plat::GameObject*, kSlots> images{};  // holders of the slot pictures
  plat::Image* ImageRendererhelm = nullptr;
  plat::Image* ImageRendererchest = nullptr;
  plat::Image* ImageRendererweapon = nullptr;
  plat::Image* ImageRenderergloves = nullptr;
  plat::Image* ImageRendererpants = nullptr;
  plat::Image* ImageRendereroffhand = nullptr;
  std::string spritehelm, spritechest, spriteweapon, spritegloves, spritepants, spriteoffhand;
  plat::Text* textinfo = nullptr;
  plat::Text* textinfo3 = nullptr;
  plat::Text* charlevelinfo = nullptr;
  plat::Text* charlevelinfo2 = nullptr;
  plat::Text* charlevelinfo3 = nullptr;
  plat::Text* Infobutton_attribute = nullptr;
  plat::Text* Infobutton_stone = nullptr;
  plat::Text* Infobutton_passive = nullptr;
  plat::Text* Infobutton_inventory = nullptr;
  plat::Text* Infobutton_leader = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Slot k's picture field, image and shared source, in slot order.
  struct Slot {
    std::string* sprite;
    plat::Image* image;
    const std::string* source;
  };
  std::array<Slot, kSlots> Slots();

  // The captions: the level, then level, attack, damage per second and
  // interval with their labels, then the five tab labels.
  uikit::CaptionMemo<3> levelText_;
  std::array<uikit::CaptionMemo<3>, 4> statText_{};
  std::array<uikit::CaptionMemo<3>, 5> tabText_{};
};
