#pragma once
// Acvivments: the ten repeatable missions. Each compares one lifetime
// counter of the game with a requirement; a claim pays gems, raises the next
// reward by one and moves the requirement up by the mission's rule, up to
// 500 claims per mission.
#include <array>
#include <cstdint>

#include "platform/engine.h"

namespace plat {
class Button;
class Text;
}  // namespace plat

class Acvivments : public plat::Component {
  BOSS_COMPONENT(Acvivments)

 public:
  static constexpr int kMissions = 10;
  static constexpr int kMaxClaims = 500;
  static constexpr std::array<double, kMissions> kFirstRequirement = {50, 1, 10, 30, 2, 1, 1, 1, 75, 2};

  inline static std::array<double, kMissions> requir = kFirstRequirement;
  inline static std::array<int32_t, kMissions> reward = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  inline static std::array<int32_t, kMissions> lvl{};
  inline static std::array<int32_t, kMissions> maxlvl{};
  inline static std::array<double, kMissions> curstateachiv{};

  // ---- scene references ----
  plat::Ref<plat::GameObject> Panel;
  plat::Ref<plat::GameObject> ExPoint;  // attention mark on the open button
  std::array<plat::Ref<plat::Button>, kMissions> buttons;
  std::array<plat::Ref<plat::Text>, kMissions> buttontext;    // reward
  std::array<plat::Ref<plat::Text>, kMissions> achivtext;     // mission caption
  std::array<plat::Ref<plat::Text>, kMissions> progresstext;  // counter / requirement
  std::array<plat::Ref<plat::Text>, kMissions> collecttext;   // claim caption
  plat::Ref<plat::Text> title, title2;
  plat::Ref<plat::Button> ExitButton, OpenButton;
  int buttonCount = kMissions;  // claim buttons the scene has

  void Start() override;
  void Update() override;

  void Openbutton();
  void CloseButton();
  void GetReward(int m);

  // What the captions show now, to skip rebuilding unchanged texts.
  struct Shown {
    bool valid = false;
    double counter = 0, requir = 0;
    int32_t reward = 0;
  };
  std::array<Shown, kMissions> shown_{};
  int shownCode_ = -2;

  // The counter mission `m` reads, widened to double.
  static double Counter(int m);
  // Whether mission `m` may be claimed now.
  static bool Claimable(int m);
};

// Builds the missions panel and its open button into the game scene, and
// gives the bars component the ten mission bars.
void BuildMissions(plat::Scene& scene);
