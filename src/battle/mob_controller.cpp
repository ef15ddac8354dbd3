/*
 * Runs the attack loop of each party unit and, in the unit of kind Necromancer, also the mana
 * refill, the spells and the timed buffs. Update stores the leader slot's values, settles the
 * unit's power from the per-slot arrays, then counts attackTimer down and calls Punch, which takes
 * that power off HealthEnergyBar's health. Slot 0 belongs to the leader and the others to numbered
 * units, while a skeleton takes its power from ppower, which the Skeleton component keeps in step
 * with the leader. Spells shorten the intervals in coolDown and undo that when their timers end,
 * so a start must not be repeated while its spell runs.
 */
#include "battle/mob_controller.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "attributes/runes_script.h"
#include "battle/battle_texts.h"
#include "battle/battle_visuals.h"
#include "battle/health_energy_bar.h"
#include "battle/hits.h"
#include "battle/spawnboss.h"
#include "platform/anim.h"
#include "platform/audio.h"
#include "platform/culture.h"
#include "platform/random.h"
#include "platform/saturate.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "save/gamegps.h"
#include "screens/custom_toggle.h"
#include "text/language.h"
#include "text/strscript.h"

namespace {

constexpr plat::Color kGoldColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// The leader's component, for the interval every unit stores.
MobController* g_leader = nullptr;

// The leader slot's values and interval that every unit writes each frame.
// Within one frame a unit whose values match what another unit already
// wrote leaves the store as it is: the stored text is the same either way,
// and nobody else writes these keys.
struct SharedUnitKeys {
  int64_t frame = -1;
  int32_t lvl = 0;
  double power = 0, plus = 0, cur = 0, interval = 0;
  // The frame is part of the match, so the first unit of a new frame writes again even when no
  // value has changed.
  bool Same(int64_t f, int32_t l, double p, double pl, double c, double i) const {
    return frame == f && lvl == l && power == p && plus == pl && cur == c && interval == i;
  }
};
SharedUnitKeys g_written;

// The store keys written every frame, made once rather than on every write.
const StoreKey kLvlMob0{"lvlmob0"};
const StoreKey kPowerMob0{"powermob0"};
const StoreKey kPlusPower0{"pluspower0"};
const StoreKey kCurPower0{"curpower0"};
const StoreKey kCooldown0{"cooldown0"};
const StoreKey kIsActiveDps{"isactivedps"};
const StoreKey kAttackTimerNecr{"attackTimerNecr"};
const StoreKey kCurPowerNecr{"curpowernecr"};
const StoreKey kDiffDps{"diffdps"};
const StoreKey kVsp2{"vsp2"};
const StoreKey kCdFactor{"cdfactor"};
const StoreKey kManaRateFactor{"manaratefactor"};
const StoreKey kManaRate{"manaRate"};
const StoreKey kAddPowerSkelet{"addpowerskelet"};

// The sum of curpower, slot by slot. Every unit takes it each frame, nearly
// always of the same values: those it was last taken of are kept with it.
double PartyPowerSum() {
  struct Summed {
    SlotArray<double> of{};
    double sum = 0;
    bool ready = false;
  };
  static Summed last;
  const SlotArray<double>& now = MobController::curpower;
  // The same bits as last time: one block compare of the whole array, far
  // cheaper than a loop over it (-0.0 against 0.0 and NaNs compare by bits).
  if (!last.ready || std::memcmp(now.data(), last.of.data(), sizeof now) != 0) {
    double sum = 0;
    for (double p : now) sum += p;
    // The copy and its sum must change together, since the next call returns the sum on the
    // strength of the copy alone.
    last.of = now;
    last.sum = sum;
    last.ready = true;
  }
  return last.sum;
}

// A missing object counts as standing at the default position, so callers need no null check of
// their own.
plat::Vec3 PositionOf(const plat::GameObject* o) { return o ? o->position() : plat::Vec3{}; }

void Effect(const char* templateName, const plat::GameObject* at) {
  plat::Engine& e = plat::Engine::Get();
  if (const plat::Template* t = e.FindTemplate(templateName)) e.Instantiate(*t, PositionOf(at));
}

void Refill(plat::Image* icon, float amount) {
  if (icon) icon->SetFill(icon->fillAmount() + amount);
}

// A missing icon reads as empty, so a cast that asks for a full icon never starts without one.
float FillOf(const plat::Image* icon) { return icon ? icon->fillAmount() : 0.f; }

void Empty(plat::Image* icon) {
  if (icon) icon->SetFill(0);
}

// Narrowing that saturates to infinity instead of leaving the float range.
float ToSingle(double v) {
  // Converting a double beyond float's range is undefined in C++, so both ends are caught before
  // the cast: 1e39 becomes infinity. A NaN fails both compares and goes through the cast as a NaN.
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

}  // namespace

// Icons fill by small steps of frame time, and rounding can leave one just short of 1 when its
// spell ends. AutoCasts asks for exactly 1, so the last bit is closed here.
void SnapFullIcon(plat::Image* icon) {
  if (icon && icon->fillAmount() >= 1.f - kIconFullEnough) icon->SetFill(1);
}

// ------------------------------------------------------------------ kinds

int MobController::SlotOfKind(const std::string& kind) {
  // Turns a kind into its index in the per-slot arrays: 0 for the leader, the number itself for
  // "Mob" and digits, -1 for everything else, skeletons included.
  if (kind == "Necromancer") return 0;
  // At least one character must follow the prefix, so a bare "Mob" has no slot.
  if (kind.size() > 3 && kind.compare(0, 3, "Mob") == 0) {
    int n = 0;
    for (size_t i = 3; i < kind.size(); ++i) {
      if (kind[i] < '0' || kind[i] > '9') return -1;
      n = n * 10 + (kind[i] - '0');
      // Leaving as soon as the number passes the slot count also keeps a long run of digits from
      // overflowing n.
      if (n > kPartySlots) return -1;
    }
    // "Mob0" is refused here, because slot 0 is the leader's.
    if (n >= 1 && n < kPartySlots) return n;
  }
  return -1;
}

// -------------------------------------------------------------- lifecycle

void MobController::Awake() { bossfind = plat::Engine::Get().Find("SpawnBoss"); }

// Only the current leader clears the pointer, which StoredLeaderInterval would otherwise follow
// into a destroyed object.
MobController::~MobController() {
  if (g_leader == this) g_leader = nullptr;
}

void MobController::Start() {
  slot_ = SlotOfKind(typemob);
  audioSource = gameObject()->GetComponent<plat::AudioSource>();
  anim = gameObject()->GetComponent<plat::Animator>();
  isactivedrop = false;
  // A random first wait keeps units that start together from striking in the same frame. The
  // leader's is replaced in LeaderLoad, which therefore has to come after this.
  attackTimer = plat::Random::Float(0.1f, 2.0f);
  coolDownSpell = 11;
  attackTimerSpell = 11;
  if (typemob == "Necromancer") LeaderLoad();
}

// Brings back the leader's saved state, including a double-damage buff that was running: its flag,
// the time left and the power remembered at its start belong together, as the end of the buff
// needs all of them.
void MobController::LeaderLoad() {
  g_leader = this;
  if (auto* party = plat::Engine::Get().FindObjectOfType<spawnenemy>(); party && !party->mob.empty())
    leaderPowerKey_ = StoreKey("powermob" + party->MemberText(0));
  // Levels count from 1, the level at which AddPowerNecr's growth formula gives the plain starting
  // power.
  if (lvlmob[0] <= 0) lvlmob[0] = 1;
  isactivedps = GameGPS::GetBool("isactivedps", false);
  attackTimerNecr = GameGPS::GetFloat("attackTimerNecr", attackTimerNecr);
  curpowernecr = GameGPS::GetDouble("curpowernecr", 0);
  diffdps = GameGPS::GetDouble("diffdps", 0);
  if (x) x->SetText("");
  vsp2 = GameGPS::GetDouble("vsp2", vsp2);
  cdfactor = GameGPS::GetFloat("cdfactor", cdfactor);
  // The stored interval is the one without the attack-speed spell, which matches isactivedrop
  // having been cleared in Start.
  coolDown[0] = GameGPS::GetDouble("cooldown0", coolDown[0]);
  attackTimer = coolDown[0];
  manaRate = GameGPS::GetFloat("manaRate", manaRate);
  manaratefactor = GameGPS::GetFloat("manaratefactor", manaratefactor);
  vsp1 = GameGPS::GetDouble("vsp1", vsp1);
}

// With an interval of 2 and a cddrop of 2, the running spell leaves coolDown[0] at 1, and this
// returns 1 * 2 = 2.
double MobController::StoredLeaderInterval() {
  // Quitting during the leader's attack-speed spell must not keep the
  // shortened interval for good: store what the spell's end restores.
  if (g_leader && g_leader->isactivedrop) return coolDown[0] * static_cast<double>(cddrop);
  return coolDown[0];
}

void MobController::WriteLeaderSlotKeys() {
  GameGPS::SetInt(kLvlMob0, lvlmob[0]);
  GameGPS::SetDouble(kPowerMob0, powermob[0]);
  GameGPS::SetDouble(kPlusPower0, pluspower[0]);
  GameGPS::SetDouble(kCurPower0, curpower[0]);
}

// Besides the leader's write each frame, this is called right where the buff starts, ends or is
// reset, so the flag and the changed power reach the store in the same step.
void MobController::WriteBuffRecord() {
  GameGPS::SetBool(kIsActiveDps, isactivedps);
  GameGPS::SetFloat(kAttackTimerNecr, attackTimerNecr);
  GameGPS::SetDouble(kCurPowerNecr, curpowernecr);
  GameGPS::SetDouble(kDiffDps, diffdps);
  // The leader's power as the party load reads it goes with the buff record,
  // so a save can never hold a doubled power without the buff or the reverse.
  if (!leaderPowerKey_.name().empty()) GameGPS::SetDouble(leaderPowerKey_, powermob[0]);
}

void MobController::WriteSharedUnitKeys() {
  const int64_t frame = plat::Time::frameCount;
  const double interval = StoredLeaderInterval();
  // Later units of the frame usually stop here. If the leader's step has changed a value in
  // between, the next unit finds a mismatch and writes the new one.
  if (g_written.Same(frame, lvlmob[0], powermob[0], pluspower[0], curpower[0], interval)) return;
  WriteLeaderSlotKeys();
  GameGPS::SetDouble(kCooldown0, interval);
  g_written = {frame, lvlmob[0], powermob[0], pluspower[0], curpower[0], interval};
}

void MobController::Update() {
  WriteSharedUnitKeys();
  if (coolDown[0] < 0) coolDown[0] = 0;
  if (coolDown[1] < 0) coolDown[1] = 0;
  // Half the summed power: slots of 100 and 300 give 200.
  dpsnew = 0.5 * PartyPowerSum();

  // SlotOfKind never returns -2, so that value means the kind has not been looked up yet. A kind
  // without a slot gives -1, which is not looked up again.
  if (slot_ == -2) slot_ = SlotOfKind(typemob);
  if (slot_ == 0)
    LeaderStep();
  else if (slot_ > 0)
    power = powermob[static_cast<size_t>(slot_)];
  else if (typemob == "Skeleton")
    power = ppower;

  // The countdown stands still while no boss is active. The frame that takes the timer to zero or
  // below does not strike yet; Punch comes with the unit's next Update.
  if (attackTimer > 0) {
    if (BossController::isactiveboss) attackTimer -= plat::Time::deltaTime;
  } else {
    Punch();
  }
}

// The timed effects are settled before power is taken from slot 0 near the end, so a Punch later
// in the same Update already strikes without a buff that has just run out.
void MobController::LeaderStep() {
  const float dt = plat::Time::deltaTime;
  // An emptied skeleton icon takes 30 seconds to fill, the same time a skeleton lives.
  if (SkeletIm && SkeletIm->fillAmount() != 1.f) Refill(SkeletIm, dt / 30.f);

  WriteBuffRecord();
  GameGPS::SetDouble(kVsp2, vsp2);
  GameGPS::SetFloat(kCdFactor, cdfactor);
  GameGPS::SetFloat(kManaRateFactor, manaratefactor);

  // The party's attack-speed spell.
  if (isactivedpsmobs) {
    if (attackTimerMobs > 0) {
      attackTimerMobs -= dt;
      Refill(plusdpsimg, dt / 10.f);
    } else {
      isactivedpsmobs = false;
      attackTimerMobs = 10;
      if (x) x->SetText("");
      // Puts back the interval PartySpeedEffect remembered, instead of multiplying the shortened
      // one up again.
      coolDown[1] = curcd;
      // This step refills the icon only while the spell runs, so a fill left at 0.9999 would stay
      // there and AutoCasts would not cast again.
      SnapFullIcon(plusdpsimg);
    }
  }

  for (size_t i = 0; i < plusdps.size(); ++i) plusdps[i] = pluspower[i] / coolDown[1];
  if (powermob[0] <= 0) powermob[0] = 0;

  // The leader's attack-speed spell.
  if (isactivedrop) {
    if (attackTimerSpell > 0) {
      Refill(DropCD, dt / coolDownSpell);
      attackTimerSpell -= dt;
    } else {
      isactivedrop = false;
      attackTimerSpell = coolDownSpell;
      // Undoes the division made in DropCoolDown. The two must stay paired, one for one, or the
      // interval drifts.
      coolDown[0] *= cddrop;
      SnapFullIcon(DropCD);
    }
  }

  // Double damage: the end takes off the power remembered at its start, so
  // power added during the buff stays.
  if (isactivedps) {
    if (attackTimerNecr > 0) {
      attackTimerNecr -= dt;
    } else {
      isactivedps = false;
      attackTimerNecr = 10;
      // Started at 100, the power doubled to 200, and 50 more was added during the buff, making
      // 250. Then diffdps is 125 - 100 = 25 and the power becomes 25 + 125 = 150: the old 100 plus
      // the 50 gained.
      diffdps = powermob[0] * 0.5 - curpowernecr;
      powermob[0] = diffdps + powermob[0] * 0.5;
      WriteBuffRecord();
    }
    // Update stored slot 0 before this step, so the end of the buff needs a second write to
    // replace the doubled power. While nothing has changed, the call returns at its compare.
    WriteSharedUnitKeys();
  }

  GameGPS::SetFloat(kManaRate, manaRate);
  // Comes after the buffs above, so that Punch uses this frame's final power.
  power = powermob[0];
  ManaStep();
  AutoCasts();
}

void MobController::ManaStep() {
  const float now = plat::Time::realtimeSinceStartup;
  if (nextMana < static_cast<double>(now)) {
    // Counted from now and not from the missed moment, so a long pause brings one portion of mana
    // rather than several at once.
    nextMana = now + manaRate;
    // The portion may carry the mana past its maximum; HealthEnergyBar::Update cuts it back.
    if (HealthEnergyBar::_currentEnergy != HealthEnergyBar::maxEnergy)
      HealthEnergyBar::_currentEnergy += manaadd;
  }
  manatime = manaRate;
  if (manatimer) {
    const int li = uikit::Language();
    if (li >= 0) {
      const float rate = manaRate;
      manaRateCaption_.Show(manatimer, {uikit::Bits(rate), uikit::Bits(li)},
                            [li, rate](std::string& s) {
                              if (li == lang::kRu) {
                                s += battletext::kManaRateRuBefore;
                                s += plat::Culture::Format(rate, "#.#");
                                s += battletext::kManaRateRuAfter;
                              } else {
                                s += plat::Culture::Format(rate, "#.#");
                                s += battletext::kManaRateSuffix[static_cast<size_t>(li)];
                              }
                            });
    }
  }
  if (Lightning && Lightning->fillAmount() != 1.f) Refill(Lightning, plat::Time::deltaTime / 10.f);
}

// Casts by itself each spell whose marker object is active and whose icon is full, passing false
// so that the cast is paid for. Mana spent by one cast is gone before the next is tested, so the
// order of these lines is the order of priority.
void MobController::AutoCasts() {
  auto shown = [this](size_t i) { return skills[i] && skills[i]->activeSelf(); };
  if (shown(0) && FillOf(Lightning) == 1.f) SpawnLight(false);
  if (shown(1) && FillOf(DropCD) == 1.f) DropCoolDown(false);
  if (shown(4) && FillOf(plusdpsimg) == 1.f) PlusDpsMobs(false);
  if (shown(3) && FillOf(SkeletIm) == 1.f) AnimSpawn(false);
}

// -------------------------------------------------------------------- hit

void MobController::Punch() {
  const bool alive = BossController::isactiveboss;
  // The leader and the skeleton share a sound, a volume and the interval in coolDown[0]; the
  // numbered units use the other set.
  const bool leaderGroup = typemob == "Necromancer" || typemob == "Skeleton";
  if (alive) {
    if (anim) anim->SetTrigger("atack");
    if (CustomToggle::TogleSound && audioSource)
      audioSource->PlayOneShot(leaderGroup ? punchaudio : handGun, leaderGroup ? 0.6f : 0.25f);
    // HitNumber goes first because it rolls the duration that GoldPerHit shows its text for.
    HitNumber();
    GoldPerHit();
    if (typemob == "Necromancer") {
      Effect("CharSkill2", charskillloot);
      Effect("CharSkill", charskillloot2);
      Effect("CharSkill3", charskillloot3);
    }
  }
  HealthEnergyBar::_currentHealth -= power;
  // The interval is read only here, so a speed spell cast during a countdown counts from the
  // attack after it.
  attackTimer = leaderGroup ? coolDown[0] : coolDown[1];
}

// The size and duration rolled here stay in the members, where NoManaNote picks them up as well.
void MobController::HitNumber() {
  fontSize = plat::Random::Int(40, 79);
  duration = plat::Random::Float(0.5f, 2.5f);
  Hits::AddHit(PositionOf(bossfind.get()), StrScript::StringTransformation(power), color, fontSize, duration);
}

void MobController::GoldPerHit() {
  if (!spawnboss::isgoldpunch) return;
  spawnboss::coins += spawnboss::goldpunch;
  Hits::AddGold(PositionOf(bossfind.get()), StrScript::StringTransformation(spawnboss::goldpunch), kGoldColor, 35,
                duration);
}

void MobController::AnimAtack() {
  if (!bullet || !gunPoint) return;
  plat::Engine& e = plat::Engine::Get();
  plat::GameObject* shot = e.Instantiate(*bullet, gunPoint->position());
  if (!shot) return;
  if (auto* b = shot->GetComponent<Bullet2D>()) {
    // Units face the boss: the shot flies from the gun towards it.
    plat::Vec3 from = gunPoint->position(), to = PositionOf(bossfind.get());
    float dx = to.x - from.x, dy = to.y - from.y;
    // Dividing by the length makes the shot's speed independent of the distance: a boss 3 right
    // and 4 up is 5 away, so a speed of 10 gives a velocity of (6, 8). At zero distance there is
    // no direction, and the velocity is left as it was.
    float len = std::sqrt(dx * dx + dy * dy);
    if (len > 0) b->velocity = {dx / len * speed, dy / len * speed};
  }
}

void MobController::PlusDpsNecr() {
  // A second start would remember the doubled power as the original, and the end would then take
  // off too much.
  if (isactivedps) return;
  // Must be read before the doubling, since the end of the buff subtracts exactly this amount.
  curpowernecr = powermob[0];
  isactivedps = true;
  powermob[0] *= 2;
  WriteBuffRecord();
}

// ----------------------------------------------------------------- spells

void MobController::NoManaNote() {
  // A language with no text for the note shows nothing.
  if (const std::string_view* t = lang::Pick(battletext::kNotEnoughMana))
    Hits::AddSmth(PositionOf(WhatAddHit), *t, _color, fontSize, duration);
}

// The common part of a paid strike and a paid leader speed-up. PlusDpsMobs and AnimSpawn carry out
// the same steps themselves, so a change here does not reach them.
void MobController::PaidCast(plat::Image* icon) {
  if (CustomToggle::TogleSound && audioSource) audioSource->PlayOneShot(spellAudio, 1.0f);
  Empty(icon);
  HealthEnergyBar::_currentEnergy -= 2;
  // The counter stops at its maximum instead of wrapping round.
  useskillcount = plat::AddSat(useskillcount, 1);
}

void MobController::SpawnLight(bool isskill) {
  fontSizeSpell = plat::Random::Int(80, 89);
  durationSpell = plat::Random::Float(1.0f, 2.5f);
  // The strike is single precision: past the float range it is infinite.
  const float damage = lightdps * ToSingle(powermob[0]);
  // Both the free and the paid cast end in this strike. A missing effect template costs only the
  // picture; the damage and its number still come.
  auto strike = [&] {
    plat::Engine& e = plat::Engine::Get();
    if (light) e.Instantiate(*light, PositionOf(bossfind.get()));
    HealthEnergyBar::_currentHealth -= static_cast<double>(damage);
    Hits::AddHit(PositionOf(bossfind.get()), plat::Culture::FormatFloat(damage), color2, fontSizeSpell,
                 durationSpell);
  };
  // With isskill the cast is free: it needs a full icon but no mana, and does not raise the use
  // counter.
  if (isskill) {
    if (FillOf(Lightning) >= 1.f) {
      Empty(Lightning);
      strike();
    }
    return;
  }
  if (HealthEnergyBar::_currentEnergy >= 25 && FillOf(Lightning) >= 1.f) {
    PaidCast(Lightning);
    strike();
  }
  // A cast that went through has emptied the icon, so this note appears only when the icon is full
  // and mana was what stopped the cast.
  if (FillOf(Lightning) >= 1.f && HealthEnergyBar::_currentEnergy < 25) NoManaNote();
}

void MobController::DropCoolDown(bool isskill) {
  if (isskill) {
    // The isactivedrop test matters as much as the icon: a second division during the spell would
    // be undone by only one multiplication at its end.
    if (!isactivedrop && FillOf(DropCD) >= 1.f) {
      isactivedrop = true;
      Empty(DropCD);
      coolDown[0] /= cddrop;
    }
    return;
  }
  if (HealthEnergyBar::_currentEnergy >= 25 && !isactivedrop && FillOf(DropCD) >= 1.f) {
    isactivedrop = true;
    PaidCast(DropCD);
    coolDown[0] /= cddrop;
    Effect("CharSkill6", charskillloot5);
  }
  if (FillOf(DropCD) >= 1.f && HealthEnergyBar::_currentEnergy < 25 && !isactivedrop) NoManaNote();
}

void MobController::PartySpeedEffect() {
  // Any other kind leaves without touching the shared interval or the caption.
  if (typemob != "Necromancer") return;
  isactivedpsmobs = true;
  if (x) x->SetText("X" + plat::Culture::FormatFloat(dpsmobsadd) + "!!");
  Empty(plusdpsimg);
  // Remember first, divide after: with an interval of 2 and a dpsmobsadd of 4 the units strike
  // every 0.5, and the end of the spell brings back 2.
  curcd = static_cast<float>(coolDown[1]);
  coolDown[1] = coolDown[1] / dpsmobsadd;
}

void MobController::PlusDpsMobs(bool isskill) {
  if (isskill) {
    // Starting again while the spell runs would remember the shortened interval as the normal one,
    // and it would then stay for good.
    if (!isactivedpsmobs) PartySpeedEffect();
    return;
  }
  if (!isactivedpsmobs && HealthEnergyBar::_currentEnergy >= 2 && FillOf(plusdpsimg) >= 1.f) {
    if (CustomToggle::TogleSound && audioSource) audioSource->PlayOneShot(spellAudio, 1.0f);
    if (typemob == "Necromancer") {
      PartySpeedEffect();
      HealthEnergyBar::_currentEnergy -= 2;
      useskillcount = plat::AddSat(useskillcount, 1);
      Effect("CharSkill6", charskillloot5);
    }
  }
  if (!isactivedpsmobs && HealthEnergyBar::_currentEnergy < 25 && FillOf(plusdpsimg) >= 1.f) NoManaNote();
}

void MobController::AnimSpawn(bool isskill) {
  skeletfind = plat::Engine::Get().FindWithTag("skeleton");
  // One skeleton at a time: while an object with the tag exists, neither the free nor the paid
  // cast does anything.
  const bool none = !skeletfind;
  if (isskill) {
    if (none) {
      Empty(SkeletIm);
      // The cast only starts the animation; the skeleton itself is made in SpawnSKelet.
      if (anim) anim->SetTrigger("spawnskelet");
    }
    return;
  }
  if (none && HealthEnergyBar::_currentEnergy >= 2 && FillOf(SkeletIm) >= 1.f) {
    if (CustomToggle::TogleSound && audioSource) audioSource->PlayOneShot(spellAudio, 1.0f);
    if (anim) anim->SetTrigger("spawnskelet");
    HealthEnergyBar::_currentEnergy -= 2;
    Empty(SkeletIm);
    useskillcount = plat::AddSat(useskillcount, 1);
  }
  if (none && HealthEnergyBar::_currentEnergy < 25 && FillOf(SkeletIm) >= 1.f) NoManaNote();
}

void MobController::SpawnSKelet() {
  if (skeleton && gunPoint) plat::Engine::Get().Instantiate(*skeleton, gunPoint->position());
}

// ------------------------------------------------------------------ hooks

void MobController::AddPowerNecr(double m, bool q) {
  // Growth of 9 percent a level on the starting power: 100 at level 3 with a vsp1 of 1 gives 100 *
  // 1.09 * 1.09 = 118.81. It reads vsp1 when called, so the talent branch below gets the raised
  // value.
  auto levelPower = [] { return startpower[0] * std::pow(1.09, lvlmob[0] - 1) * vsp1; };
  // Zero means a level gained, not a talent: the prepared step is added to the power, and the next
  // step is worked out from the level.
  if (m == 0) {
    powermob[0] += pluspower[0];
    if (lvlmob[0] >= 1) pluspower[0] = levelPower();
  } else {
    talentupgrade = 1 + m;
    vsp1 += m;
    if (q) mobfactor[0] += m;
    powermob[0] *= vsp1;
    pluspower[0] = levelPower();
  }
  // The leader's writes each frame leave vsp1 out, so it has to be stored where it changes.
  GameGPS::SetDouble("vsp1", vsp1);
}

void MobController::AddPowerMob(double m, int type, bool q) {
  if (m == 0) return;
  talentupgrademob = 1 + m;
  for (int i = 1; i < kPartySlots; ++i) {
    // Type 0 takes every slot of the loop, 1 the odd ones and 2 the even ones, so among slots 1 to
    // 4 type 2 raises 2 and 4. The leader's slot 0 is outside the loop.
    bool selected = type == 0 || (type == 1 && i % 2 == 1) || (type == 2 && i % 2 == 0);
    if (!selected) continue;
    powermob[i] *= talentupgrademob;
    pluspower[i] *= talentupgrademob;
    if (q) mobfactor[i] += m;
  }
  // PartyPowerSum adds up curpower, so the raised power counts only once it is copied here, and
  // only for members already active.
  for (int i = 1; i < kPartySlots; ++i)
    if (spawnenemy::activemob[i]) curpower[i] = powermob[i];
}

void MobController::TalentCoolDown(float m, bool q) {
  // At an interval of 1 or less the talent changes nothing, not even cdfactor. Above that, an m of
  // 0.1 takes 2 down to 1.8.
  if (!(coolDown[0] > 1.0)) return;
  if (q) cdfactor -= m;
  cdupgrade = 1 - m;
  coolDown[0] *= cdupgrade;
}

void MobController::TalentManaRate(float m, bool q) {
  const int32_t level = RunesScript::lvl[4];
  if (q) {
    rateupgrade = 1 - m;
    manaratefactor -= m;
  } else {
    // manaRate is the wait between portions of mana, so smaller is faster. Without q, a wait of 5
    // or less ends the call before anything changes.
    if (manaRate <= 5) return;
    rateupgrade = 1 - m;
    if (level == 0) manaRate *= rateupgrade;
  }
  if (level == 1) manaRate *= rateupgrade;
  if (level >= 2) {
    vsp3 += m;
    manaRate = manaRate * rateupgrade - vsp3;
  }
}

void MobController::ResetMobs() {
  // The buff has to end here without its usual subtraction, or LeaderStep would later take the
  // remembered power off the fresh starting value.
  isactivedps = false;
  attackTimerNecr = 10;
  for (int i = 0; i < kPartySlots; ++i) {
    // Bonuses gathered in mobfactor outlive the reset: a starting power of 50 with a factor of 1.2
    // begins again at 60.
    powermob[i] = pluspower[i] = startpower[i] * mobfactor[i];
    lvlmob[i] = 0;
    curpower[i] = 0;
    // Talents taken with q have lowered cdfactor, so their gain is kept too: 0.9 gives an interval
    // of 1.8 instead of 2.
    coolDown[0] = static_cast<double>(cdfactor + cdfactor);
    coolDown[1] = 2.0;
    attackTimer = typemob == "Necromancer" ? coolDown[0] : 2.0;
    isactivedrop = false;
    spawnboss::isgoldpunch = false;
    attackTimerMobs = 0;
    Skeleton::TimerSkeleton = 0;
    spawnenemy::activemob[i] = false;
    if (plusdpsimg) plusdpsimg->SetFill(1);
    vsp1 = mobfactor[0];
    spawnenemy::needcoins[i] = spawnenemy::startneedcoins[i];
    spawnenemy::spawncoins[i] = spawnenemy::startspawncoins[i] * spawnenemy::dropspawnfactor;
  }
  // The loop has just switched off every slot, so the leader must be put back afterwards, active
  // and at level 1.
  spawnenemy::activemob[0] = true;
  lvlmob[0] = 1;
  WriteBuffRecord();
}

// --------------------------------------------------------------- skeleton

void Skeleton::Start() {
  MobController::ppower = MobController::powermob[0] * static_cast<double>(addpowerskelet);
  anim = gameObject()->GetComponent<plat::Animator>();
  TimerSkeleton = 30;
}

void Skeleton::Update() {
  GameGPS::SetFloat(kAddPowerSkelet, addpowerskelet);
  // Taken anew each frame, so the skeleton follows the leader's buffs: with a factor of 0.5, a
  // leader doubled from 200 to 400 lifts it from 100 to 200.
  MobController::ppower = MobController::powermob[0] * static_cast<double>(addpowerskelet);
  if (TimerSkeleton > 0) TimerSkeleton -= plat::Time::deltaTime;
  // Running out of time only triggers the animation; the object remains until DieSkelet destroys
  // it, and AnimSpawn can find it until then.
  if (TimerSkeleton <= 0 && anim) anim->SetTrigger("dieskeleton");
}

void Skeleton::DieSkelet() { plat::Engine::Get().Destroy(gameObject()); }
