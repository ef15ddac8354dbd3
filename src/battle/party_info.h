#pragma once
// MultiDPS: the info panel of one party slot (picture, name, class, level
// against the next milestone, the milestone multiplier, damage per second,
// the next level's gain and price). It only shows values; the party manager
// keeps `thislvl` up to date.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text/caption_memo.h"
#include "platform/engine.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

class MultiDPS : public plat::Component {
  BOSS_COMPONENT(MultiDPS)

 public:
  // Levels each slot gained since its last milestone.
  inline static std::array<int32_t, 19> thislvl{};

  plat::GameObject* Panel = nullptr;
  plat::Text* title = nullptr;
  std::vector<plat::Text*> strtitle;  // slot names of the current language
  plat::Image* Avatar = nullptr;
  std::vector<std::string> avatarmob;  // picture of each slot
  plat::Text* type = nullptr;
  plat::Text* lvltext = nullptr;
  plat::Text* lvl = nullptr;
  plat::Text* curlvl = nullptr;
  plat::Text* curlvl2 = nullptr;
  plat::Text* curlvl3 = nullptr;
  plat::Text* whennext = nullptr;
  plat::Text* nextupgrade = nullptr;
  plat::Text* dps = nullptr;
  plat::Text* upgradecost = nullptr;
  plat::Text* textbutton = nullptr;
  int curmob = 0;

  void InfoHero(int m);
  void Close();
  void Update() override;

 private:
  // The panel's captions, each with what it was made from.
  struct InfoCaptions {
    uikit::FixedCaption close;
    std::array<uikit::CaptionMemo<1>, 19> names;
    uikit::CaptionMemo<3> levelOf;
    uikit::CaptionMemo<2> levelLine, currentLevel;
    uikit::CaptionMemo<3> milestone;
    uikit::CaptionMemo<2> upgradeCost;
    uikit::CaptionMemo<1> level2, level3;
    uikit::CaptionMemo<3> nextGain, damage;
  };
  InfoCaptions captions_;
};
