/*
 * Runs the rewarded-video offer from button to payout. Update handles ad events, counts Timer up
 * to the ad button and animates its circle. ShowAdPanel rolls a reward into the static fields,
 * Show copies them into request_, and ShowRewardAd moves that copy into shown_ once an ad is
 * loaded. The reward event writes the copy back to the statics, which Grant pays and AfterAd
 * describes; the closed event releases the used ad and loads another. Start must come before
 * these, as it sets videoID and makes the first ad.
 */
#include "screens/ads_placer.h"

#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "items/inventory.h"
#include "platform/audio.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "progression/time_system.h"
#include "save/gamegps.h"
#include "screens/ads_manager.h"
#include "screens/ads_texts.h"
#include "screens/custom_toggle.h"
#include "text/language.h"
#include "text/strscript.h"

namespace {

constexpr float kOfferEvery = 10;    // seconds between a reset and the ad button
constexpr float kCircleSeconds = 14;  // one sweep of the button's circle

// The offer's and the result's texts follow the language code; a code none
// of the seven matches shows the English ones, so what is shown is paid.
int TextLanguage() {
  int i = lang::Current();
  return i < 0 ? lang::kEn : i;
}

std::string_view In(const lang::Texts& t, int language) { return t[static_cast<size_t>(language)]; }

void SetText(plat::Text* t, std::string_view s) {
  if (t && t->text() != s) t->SetText(std::string(s));
}

// Skips null objects and ones already in the wanted state, so Update can call it every frame.
void SetActive(plat::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

std::string Join(std::string_view a, std::string_view b, std::string_view c) {
  std::string out;
  out.reserve(a.size() + b.size() + c.size());
  out.append(a).append(b).append(c);
  return out;
}

// Big-number text of an amount between two captions (0 gives no number).
std::string WithNumber(std::string_view head, double amount, std::string_view tail) {
  std::string out(head);
  StrScript::AppendNumber(out, amount, false);
  out.append(tail);
  return out;
}

}  // namespace

void AdsPlacer::Awake() {
  m_App_Id = plat::AdNetwork::Settings().appId;
  instance_ = this;
}

void AdsPlacer::OnDestroy() {
  // Clears the pointer only if it is still this object's: another AdsPlacer may have run Awake
  // since and taken it over.
  if (instance_ == this) instance_ = nullptr;
}

AdsPlacer::~AdsPlacer() {
  if (instance_ == this) instance_ = nullptr;
}

void AdsPlacer::Start() {
  audioSource = gameObject()->GetComponent<plat::AudioSource>();
  if (AnimCircle) AnimCircle->SetFill(1);
  SetActive(ButtonOk2, false);
  SetActive(PanelAd, false);
  SetActive(AdButton, false);
  _AdsManager = AdObj ? AdObj->GetComponent<AdsManager>() : nullptr;
  // Must be set before AD_Initialize below, which makes the ad for this id.
  videoID = plat::AdNetwork::Settings().rewardedId;
  _mc = NecrObj ? NecrObj->GetComponent<MobController>() : nullptr;
  _AdsPlacer = gameObject()->GetComponent<AdsPlacer>();
  AD_Initialize();
}

void AdsPlacer::Update() {
  HandleEvents();
  // Timer stops growing once it reaches 10, and the button appears in that same frame. A reset to
  // 0 anywhere hides the button on the next Update.
  if (Timer < kOfferEvery) {
    Timer += plat::Time::deltaTime;
    SetActive(AdButton, false);
  }
  if (Timer >= kOfferEvery) {
    isadready = true;
    SetActive(AdButton, true);
  }
  Circle();
}

// Drains and refills the circle in turn. The direction changes only when the fill reads exactly 1
// or 0, so it relies on the fill stopping at those ends. A frame of 0.14 s moves it by 0.14 / 14 =
// 0.01.
void AdsPlacer::Circle() {
  if (!AnimCircle) return;
  const float f = AnimCircle->fillAmount();
  if (f == 1) circle = true;
  if (f == 0) circle = false;
  AnimCircle->fillClockwise = circle;
  const float step = plat::Time::deltaTime / kCircleSeconds;
  AnimCircle->SetFill(circle ? f - step : f + step);
}

void AdsPlacer::HandleEvents() {
  for (const AdEventRecord& e : slot_.Take(plat::Time::timeAsDouble)) {
    if (!slot_.Owns(e.ad)) continue;  // released by an earlier event of this batch
    switch (e.kind) {
      case plat::AdEvent::Rewarded:
        // The id ties the reward to the request this ad was shown for, and paid blocks a second
        // payout. The statics are restored from the copy because a later offer may have rolled new
        // values while the video ran.
        if (shown_ && shown_->ad == e.ad && !shown_->paid) {
          shown_->paid = true;
          numrew = shown_->reward.numrew;
          videorew = shown_->reward.videorew;
          coinrew = shown_->reward.coinrew;
          HandleUserEarnedReward();
        }
        break;
      case plat::AdEvent::Closed:
        if (e.ad != slot_.onScreenId()) break;
        if (shown_ && shown_->ad == e.ad) shown_.reset();
        // Release comes before the new ad is made; otherwise Make would park the closed ad as if
        // it were still on screen.
        slot_.Release(e.ad);
        HandleRewardedAdClosed();
        break;
      case plat::AdEvent::FailedToShow:
        // Forgets the request without paying. The slot has already cleared its on-screen mark, and
        // the ad stays current for the next request.
        if (shown_ && shown_->ad == e.ad) shown_.reset();
        break;
      default:
        break;
    }
  }
}

void AdsPlacer::ShowAdPanel() {
  // An open panel is left alone, so another press cannot reroll the offer being read.
  if (!PanelAd || PanelAd->activeSelf()) return;
  SetActive(ButtonCanel, true);
  SetActive(ButtonOk, true);
  SetActive(ButtonOk2, false);
  numrew = plat::Random::Int(0, 7);
  const int l = TextLanguage();
  SetText(nobutton, In(adtext::kCancel, l));
  SetText(okbutton, In(adtext::kClaim, l));
  switch (numrew) {
    case 0:
    case 6:
    case 7:
      coinrew = plat::Random::Int(6, 8);
      // With addcoins at 100 and a roll of 7, the offer is 700 gold. The amount is fixed here, so
      // later changes to addcoins don't alter it.
      videorew = spawnboss::addcoins * coinrew;
      SetText(TextAd, WithNumber(Join(In(adtext::kOfferPrompt, l), "\n\n<color=yellow>", ""), videorew,
                                 In(adtext::kOfferGoldSuffix, l)));
      break;
    case 1:
    case 2: {
      const int n = numrew == 1 ? plat::Random::Int(3, 6) : plat::Random::Int(20, 35);
      // Gems and mana keep the same number in both fields: the texts show videorew, while Grant
      // pays coinrew.
      videorew = n;
      coinrew = n;
      SetText(TextAd, Join(In(adtext::kOfferCountHead, l), plat::Culture::FormatDouble(videorew),
                           In(numrew == 1 ? adtext::kOfferGemSuffix : adtext::kOfferManaSuffix, l)));
      break;
    }
    case 3: SetText(TextAd, In(adtext::kOfferLeaderPotion, l)); break;
    case 4: SetText(TextAd, In(adtext::kOfferPartyPotion, l)); break;
    case 5: SetText(TextAd, In(adtext::kOfferDoubleDamage, l)); break;
    default: break;
  }
  SetActive(PanelAd, true);
}

void AdsPlacer::Show() {
  request_ = Reward{numrew, videorew, coinrew};
  // A routine already waiting will pick up the replaced request_, so starting a second one would
  // show an ad twice or find no request.
  if (!waiting_) StartRoutine(ShowRewardAd());
  SetActive(PanelAd, false);
}

plat::Routine AdsPlacer::ShowRewardAd() {
  waiting_ = true;
  // No time-out: the request waits for a loaded ad however long loading
  // takes; failed loads are tried again meanwhile.
  while (!slot_.CurrentLoaded()) co_await plat::WaitNextFrame();
  waiting_ = false;
  if (!request_) co_return;
  // Recorded before the ad is shown, because HandleEvents pays only an ad whose id is in shown_.
  shown_ = OnScreen{slot_.currentId(), *request_, false};
  request_.reset();
  slot_.ShowCurrent();
}

void AdsPlacer::CancelPanel() {
  isadready = false;
  Timer = 0;
  SetActive(PanelAd, false);
}

// Closes the result panel only; the timer was already reset when the reward was paid.
void AdsPlacer::ShowAd() { SetActive(PanelAd, false); }

void AdsPlacer::X2CoinAd() {
  if (!instance_) return;
  // Kinds 8 and 9 are never rolled as offers. Show also copies whatever amounts the last offer
  // left, but Grant ignores them for these two kinds.
  numrew = 8;
  instance_->Show();
}

void AdsPlacer::FreeGem() {
  if (!instance_) return;
  numrew = 9;
  instance_->Show();
}

void AdsPlacer::AD_Initialize() { slot_.Make(plat::AdFormat::Rewarded, videoID); }

void AdsPlacer::Load() {
  if (plat::AdObject* ad = slot_.current()) ad->Load();
}

void AdsPlacer::HandleUserEarnedReward() {
  plat::Log::Info("광고 유형 : " + std::to_string(numrew));
  plat::Log::Info("골드 : " + plat::Culture::FormatDouble(videorew));
  // Grant runs before the save so that the save includes the reward, and before AfterAd, which
  // shows the doubleIncomePaid_ set there.
  Grant();
  GameGPS::Save();
  if (_AdsPlacer) _AdsPlacer->AfterAd();
  isadready = false;
  Timer = 0;
}

void AdsPlacer::HandleRewardedAdClosed() { AD_Initialize(); }

void AdsPlacer::Grant() {
  switch (numrew) {
    case 0:
    case 6:
    case 7: spawnboss::coins += videorew; break;
    // The saturating add holds the gem count at its limit instead of letting it wrap around.
    case 1: spawnboss::gems = plat::AddSat(spawnboss::gems, coinrew); break;
    case 2: HealthEnergyBar::_currentEnergy += static_cast<float>(coinrew); break;
    case 3: Inventory::AddItem("booknecr", 1); break;
    case 4: Inventory::AddItem("bookmobs", 1); break;
    case 5:
      if (_mc) _mc->PlusDpsNecr();
      break;
    case 8:
      // The offline income is one claim, shared with the collect button.
      doubleIncomePaid_ = 2 * TimeSystem::TakeOfflineIncome();
      spawnboss::coins += doubleIncomePaid_;
      // Paid: the offline-income panel has nothing left to collect.
      if (doubleIncomePaid_ > 0)
        if (auto* ts = plat::Engine::Get().FindObjectOfType<TimeSystem>(); ts && ts->Panel) ts->Panel->SetActive(false);
      break;
    case 9: spawnboss::gems = plat::AddSat(spawnboss::gems, 10); break;
    default: break;
  }
}

// Reuses the offer panel for the result: OK replaces Claim and Cancel until ShowAdPanel swaps them
// back. It reads the same numrew that Grant just paid, so nothing may change it in between.
void AdsPlacer::AfterAd() {
  if (CustomToggle::TogleSound && audioSource) audioSource->PlayOneShot(goldAudio, 1);
  SetActive(ButtonOk2, true);
  SetActive(ButtonOk, false);
  SetActive(ButtonCanel, false);
  const int l = TextLanguage();
  switch (numrew) {
    case 0:
    case 6:
    case 7:
      SetText(TextAd, WithNumber(Join(In(adtext::kResultHead, l), In(adtext::kResultGoldSeparator, l), ""),
                                 videorew, In(adtext::kResultGoldSuffix, l)));
      break;
    case 1:
    case 2:
      SetText(TextAd, Join(In(adtext::kResultCountHead, l), plat::Culture::FormatDouble(videorew),
                           In(numrew == 1 ? adtext::kResultGemSuffix : adtext::kResultManaSuffix, l)));
      break;
    case 3: SetText(TextAd, In(adtext::kResultLeaderPotion, l)); break;
    case 4: SetText(TextAd, In(adtext::kResultPartyPotion, l)); break;
    case 5: SetText(TextAd, In(adtext::kResultDoubleDamage, l)); break;
    case 8:
      SetText(TextAd, WithNumber(In(adtext::kDoubleIncomeHead, l), doubleIncomePaid_,
                                 In(adtext::kDoubleIncomeSuffix, l)));
      break;
    // The "10" is a literal and must match the amount Grant adds for kind 9.
    case 9: SetText(TextAd, Join(In(adtext::kFreeGemsHead, l), "10", In(adtext::kResultGemSuffix, l))); break;
    default: break;
  }
  SetActive(PanelAd, true);
}
