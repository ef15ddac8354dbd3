#pragma once
// AskReview: the small dialog that asks the player to rate the game in the
// store. The boss cycle opens it once, at stage 54; it exists only for the
// "ru" and "en" codes, for any other code opening it does nothing.
#include "platform/engine.h"
#include "platform/ui.h"

class AskReview : public plat::Component {
  BOSS_COMPONENT(AskReview)

 public:
  plat::Ref<plat::Text> title;
  plat::Ref<plat::Text> text;
  plat::Ref<plat::Text> textbutton;
  plat::Ref<plat::Text> canceltext;
  plat::Ref<plat::GameObject> Panel;

  void Start() override;
  void OpenAskReview();
  // Opens the game's store page ("urls.gamePage", https only), then closes.
  void ButtonReview();
  void Cancel();
};

// The dialog, hidden until the boss cycle opens it; the returned object
// carries the component (the boss cycle's `ReviewObj`).
plat::GameObject* BuildAskReview(plat::Scene& scene);
