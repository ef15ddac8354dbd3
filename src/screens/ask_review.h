#pragma once
// AskReview: the review prompt opened once at stage 54. The review prompt's
// issue fills it in.
#include "platform/engine.h"

class AskReview : public plat::Component {
  BOSS_COMPONENT(AskReview)

 public:
  void OpenAskReview();
  int opened = 0;  // times the prompt was asked for
};
