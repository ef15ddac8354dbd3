/*
 * Builds a hidden rating dialog and, on request, fills its four captions from the table row whose
 * code equals the current language. BuildAskReview creates the widgets and hands them to the
 * component. Start hides the panel, OpenAskReview writes the captions before showing it, and both
 * buttons end by hiding it again.
 */
#include "screens/ask_review.h"

#include <array>
#include <string>
#include <string_view>

#include "screens/captions.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

// canceltext, title, text, textbutton: the order they are written in.
using ReviewTexts = std::array<std::string_view, 4>;
struct ReviewRow {
  std::string_view code;
  ReviewTexts texts;
};

const ReviewRow kRows[] = {
    {"ru",
     {"Нет, спасибо", "Оцените нас!",
      "Вам нравится игра? \n Оставьте отзыв в магазине, это очень поможет нам сделать игру лучше!",
      "Оставить отзыв"}},
    {"en",
     {"No, thanks", "Rate us!", "Do you enjoy the game? \n Your rating in the store helps us make every update better!",
      "Rate the game"}},
};

}  // namespace

void AskReview::Start() { screens::SetShown(Panel, false); }

void AskReview::OpenAskReview() {
  // Two independent tests: only "ru" and "en" have a dialog.
  for (const ReviewRow& row : kRows) {
    // The match is exact: with "de" both rows are skipped, no caption is written and the panel
    // keeps its state.
    if (SettingOpen::language != row.code) continue;
    screens::WriteCaption(canceltext, row.texts[0]);
    screens::WriteCaption(title, row.texts[1]);
    screens::WriteCaption(text, row.texts[2]);
    screens::WriteCaption(textbutton, row.texts[3]);
    screens::SetShown(Panel, true);
  }
}

void AskReview::ButtonReview() {
  uikit::OpenConfiguredPage("urls.gamePage");
  screens::SetShown(Panel, false);
}

void AskReview::Cancel() { screens::SetShown(Panel, false); }

// ---------------------------------------------------------------- layout

namespace {
constexpr plat::Color kWindowColor{0.12f, 0.13f, 0.19f, 1};
}  // namespace

plat::GameObject* BuildAskReview(plat::Scene& s) {
  auto* holder = s.CreateUI("ReviewObj");
  holder->Stretch();
  auto* ask = holder->AddComponent<AskReview>();
  // The button listeners hold this reference and test it at each press, so a press that finds no
  // component does nothing.
  plat::Ref<AskReview> ref(ask);

  auto* panel = uikit::Dimmer(s, "ReviewPanel", holder);
  auto* window = uikit::Panel(s, "ReviewWindow", panel, {90, 760, 900, 760}, kWindowColor);
  ask->title = uikit::Label(s, "ReviewTitle", window, {40, 30, 820, 110}, "Rate us!", 64);
  ask->title->bold = true;
  // A scene text only: opening in "ru" or "en" replaces it before the panel shows, so wording
  // changes belong in kRows.
  ask->text = uikit::Label(s, "ReviewText", window, {50, 160, 800, 300},
                           "Do you enjoy the game? \n A review in the store helps us make it better!", 44);
  // Both TextButton calls report their caption through this one variable, so the first must be
  // stored in textbutton before the second call overwrites it.
  plat::Text* caption = nullptr;
  uikit::TextButton(s, "ReviewButton", window, {90, 500, 720, 110}, "Rate the game", 50, &caption)
      ->AddListener([ref] {
        if (auto* a = ref.get()) a->ButtonReview();
      });
  ask->textbutton = caption;
  uikit::TextButton(s, "ReviewCancel", window, {240, 630, 420, 90}, "No, thanks", 40, &caption)
      ->AddListener([ref] {
        if (auto* a = ref.get()) a->Cancel();
      });
  ask->canceltext = caption;
  // The dimmer is the window's parent, so hiding it takes the whole dialog away while the holder
  // stays active.
  ask->Panel = panel;
  return holder;
}
