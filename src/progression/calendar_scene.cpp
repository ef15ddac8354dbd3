// The login calendar, the offline-income panel and the calendar's open
// button, built into the game scene.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"
#include "progression/time_system.h"
#include "text/ui_kit.h"

namespace {

// The window and cell shades repeat those of the missions window, which keeps its own copies, so a
// restyle has to change both places.
constexpr plat::Color kWindowColor{0.12f, 0.13f, 0.19f, 1};
constexpr plat::Color kCellColor{0.19f, 0.21f, 0.30f, 1};
constexpr plat::Color kMarkColor{0.30f, 0.85f, 0.40f, 1};

// Picture of each day's reward.
constexpr const char* kDaySprites[TimeSystem::kDays] = {
    "gem", "gold", "item_greatbooknecr", "attribute_point", "rebirth_stone", "gold", "item_greatbookmobs",
    "rebirth_stone", "gem", "attribute_point", "gold", "gem", "item_greatbooknecr", "rebirth_stone"};

// k counts from zero and indexes the TimeSystem arrays, while object names and visible numbers
// count from one. Cells fill row by row: k = 7 is day 8, in column 2 and row 1, at x 360 and y
// 260.
void BuildDayCell(plat::Scene& s, plat::GameObject* grid, TimeSystem* ts, int k) {
  constexpr int kColumns = 5;
  constexpr float kW = 170, kH = 250, kGap = 10;
  const std::string n = std::to_string(k + 1);
  auto* cell = uikit::Panel(s, "CalendarDay" + n, grid,
                            {(k % kColumns) * (kW + kGap), (k / kColumns) * (kH + kGap), kW, kH}, kCellColor);
  ts->daystext[k] = uikit::Label(s, "CalendarDayLabel" + n, cell, {0, 4, kW, 44}, "Day " + n, 28);
  ts->ImgReward[k] = uikit::Picture(s, "CalendarDayPicture" + n, cell, {40, 48, 90, 90}, kDaySprites[k]);
  // Room for two lines ("100 magic stones") above the day's number.
  ts->texthow[k] = uikit::Label(s, "CalendarDayReward" + n, cell, {0, 140, kW, 68}, "", 26);
  ts->textday[k] = uikit::Label(s, "CalendarDayNumber" + n, cell, {0, 210, kW, 36}, n, 24);
  // Lies over the picture, spanning 40 to 160 against the picture's 48 to 138.
  auto* mark = uikit::Label(s, "CalendarDayMark" + n, cell, {0, 40, kW, 120}, "\u2713", 110);
  mark->color = kMarkColor;
  // Stored as a game object rather than a text, so the mark can be switched on and off as a whole.
  ts->CheckMark[k] = mark->gameObject();
}

}  // namespace

// Creates the component first, then hands it each widget it works with. The listeners hold a plain
// pointer to it, so it must live as long as the buttons, which sit under the same root.
void BuildCalendar(plat::Scene& s) {
  auto* root = s.CreateUI("TimeSystem");
  root->Stretch();
  auto* ts = root->AddComponent<TimeSystem>();
  root->AddComponent<Notifications>();
  // Found by name at build time, so BossNotes has to be created before this function runs.
  ts->WhatAddHit = s.Find("BossNotes");

  // The calendar's open button sits on the battle ground's left edge.
  plat::Text* openCaption = nullptr;
  // Ends at y 520, which leaves 20 free above the missions' open button of the same size at 540.
  auto* open = uikit::TextButton(s, "CalendarOpenButton", root, {16, 420, 150, 100}, "Daily", 34, &openCaption);
  open->AddListener([ts] { ts->OpenPanel(); });
  ts->ButtonOpen = open;

  // Offline income.
  auto* offline = uikit::Dimmer(s, "OfflinePanel", root);
  auto* offlineWindow = uikit::Panel(s, "OfflineWindow", offline, {90, 800, 900, 640}, kWindowColor);
  ts->Text = uikit::Label(s, "OfflineText", offlineWindow, {40, 40, 820, 360}, "Extra Work income while you were away", 40);
  auto* collect = uikit::TextButton(s, "OfflineCollectButton", offlineWindow, {250, 440, 400, 130}, "Collect", 46);
  collect->AddListener([ts] { ts->CollectGold(); });
  ts->Panel = offline;

  // The calendar.
  auto* calendar = uikit::Dimmer(s, "CalendarPanel", root);
  auto* window = uikit::Panel(s, "CalendarWindow", calendar, {60, 330, 960, 1500}, kWindowColor);
  uikit::Label(s, "CalendarTitle", window, {0, 20, 960, 90}, "Daily Reward", 56);
  ts->RewardText = uikit::Label(s, "CalendarStreak", window, {0, 110, 960, 70}, "Log in every day for a reward", 36);
  auto* grid = s.CreateUI("CalendarGrid", window);
  // Five cells of 170 with four gaps of 10 make the 890 width. Three rows take 770 of the 780
  // height, so a sixteenth day would not fit.
  grid->SetBox(35, 200, 890, 780);
  for (int k = 0; k < TimeSystem::kDays; ++k) BuildDayCell(s, grid, ts, k);
  plat::Text* claimCaption = nullptr;
  // The caption is handed back so that the component can reword the button later.
  auto* claim = uikit::TextButton(s, "CalendarClaimButton", window, {280, 1020, 400, 170}, "Claim", 46, &claimCaption);
  claim->AddListener([ts] { ts->GetReward(); });
  ts->Button = claim;
  ts->ButtonRewardText = claimCaption;
  auto* exit = uikit::TextButton(s, "CalendarExitButton", window, {280, 1260, 400, 130}, "OK", 46);
  exit->AddListener([ts] { ts->ExitButton(); });
  ts->RewardPanel = calendar;
}
