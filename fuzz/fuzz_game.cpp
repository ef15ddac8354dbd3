// The whole game on a late-game store whose values the input rewrites: the
// game scene boots on it, plays a few hundred frames with every tab and
// panel opened and every button pressed once (purchases, upgrades, sells,
// equips, claims, the rebirth), saves, and boots and saves again from what
// it wrote. Every save must read back.
//
// The input is lines, each one edit of the store:
//   KEY=TEXT          the value becomes TEXT ("\xHH" in it is the byte HH)
//   KEY!              the value is removed
//   KEY*COUNT:TEXT    the value becomes TEXT repeated COUNT times (up to 1 MiB)
//   KEY#N             the value becomes the Nth of kOddValues (modulo their number)
// KEY is a store key by name, or a number: the store's keys counted in
// order (modulo their number), so that every key is a short mutation away.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "../bench/game_statics.h"
#include "../bench/late_game.h"
#include "fuzz_common.h"
#include "items/item_types.h"
#include "platform/audio.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "save/gamegps.h"
#include "screens/game_scenes.h"

namespace {

constexpr float kDt = lategame::kDt;
constexpr size_t kLongestValue = size_t{1} << 20;

// Texts no game writes but an edited, damaged or old save may hold: the
// edges of each number type, what parses as no number or half of one.
constexpr std::string_view kOddValues[] = {
    "-2147483648", "2147483647", "2147483648", "-2147483649", "4294967296", "9223372036854775807",
    "-9223372036854775808", "18446744073709551616", "1e19", "-1e19", "nan", "-nan", "inf", "-inf",
    "Infinity", "1e308", "-1e308", "1.7976931348623157E+308", "1e309", "1e300", "-1e300", "1e-320",
    "4.9E-324", "0", "-0", "-1", "0.5", "-0.5", "3.4028235E+38", "3.5e38", "-3.5e38", "16777217",
    "2147483520", "1000000000", "1700000000", "True", "False", "", " ", "1 ", "1,5", "1e", "+", "-",
    "0x10", "{}", "[]", "\xff\xfe", "\n"};

struct LateStore {
  DataState state;
  std::vector<std::string> keys;  // in store order
};

// Memory-backed where the system has it: every input writes two saves, each
// synced to disk. libFuzzer's jobs end without running destructors, so each
// process removes the folders of processes that are gone when it starts.
const std::string& Scratch() {
  static const std::string dir = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::string prefix = "boss-fuzz-game-";
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      const std::string pid = name.substr(prefix.size());
      if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9) continue;
      if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH)
        std::filesystem::remove_all(entry.path(), ec);
    }
    const std::filesystem::path mine = base / (prefix + std::to_string(::getpid()));
    std::filesystem::remove_all(mine, ec);
    if (!std::filesystem::create_directories(mine, ec)) fuzz::Fail("no scratch folder");
    return mine.string();
  }();
  return dir;
}

std::string GameDir() { return Scratch() + "/game"; }

// The late game, played once per process in a folder of its own and read
// back from the save it left, as a launch would read it.
const LateStore& Late() {
  static const LateStore late = [] {
    gamestatics::AtStart();  // before any game code has changed a static
    LateStore out;
    std::string why;
    if (!lategame::LateStore(Scratch(), out.state, &why)) {
      std::fprintf(stderr, "fuzz: %s\n", why.c_str());
      fuzz::Fail("the late game could not be made");
    }
    for (const SaveData& d : out.state.items) out.keys.push_back(d.Key);
    if (out.keys.empty()) fuzz::Fail("the late game's save is empty");
    return out;
  }();
  return late;
}

std::string Unescape(std::string_view s) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x' && hex(s[i + 2]) >= 0 && hex(s[i + 3]) >= 0) {
      out.push_back(static_cast<char>(hex(s[i + 2]) * 16 + hex(s[i + 3])));
      i += 3;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Applies the input's edits to the store in memory.
void ApplyEdits(std::string_view input, const LateStore& late) {
  while (!input.empty()) {
    const size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    const size_t at = line.find_first_of("=!*#");
    if (at == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, at);
    std::string key(name);
    if (!name.empty() && name.size() <= 9 && name.find_first_not_of("0123456789") == std::string_view::npos)
      key = late.keys[std::stoul(key) % late.keys.size()];
    const std::string_view rest = line.substr(at + 1);
    switch (line[at]) {
      case '=':
        GameGPS::SetString(key, Unescape(rest));
        break;
      case '!':
        GameGPS::DeleteKey(key);
        break;
      case '#': {
        size_t n = 0;
        for (char c : rest.substr(0, 6)) {
          if (c < '0' || c > '9') break;
          n = n * 10 + static_cast<size_t>(c - '0');
        }
        GameGPS::SetString(key, std::string(kOddValues[n % std::size(kOddValues)]));
        break;
      }
      default: {
        const size_t colon = rest.find(':');
        const std::string text = Unescape(rest.substr(colon == std::string_view::npos ? rest.size() : colon + 1));
        size_t count = 0;
        for (char c : rest.substr(0, colon)) {
          if (c < '0' || c > '9') break;
          count = std::min<size_t>(count * 10 + static_cast<size_t>(c - '0'), kLongestValue);
        }
        std::string value;
        if (!text.empty()) {
          count = std::min(count, kLongestValue / text.size());
          value.reserve(count * text.size());
          for (size_t i = 0; i < count; ++i) value += text;
        }
        GameGPS::SetString(key, value);
      }
    }
  }
}

// A new process on the store in memory: empty engine, statics as at start,
// the game scene built and started on the store.
void Boot() {
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  gamestatics::AtStart().Restore();
  plat::Audio::SetBackend(std::make_unique<plat::RecordingAudio>());
  plat::Random::ClearForced();
  plat::Random::Seed(1);
  GameGPS::isInit = false;
  GameGPS::localLoaded = true;  // the store above is what a launch read
  RegisterGameScenes();
  e.LoadScene("SampleScene");
}

// Opens everything there is to open: every button and toggle a player can
// reach is pressed once and each inventory icon pointed at once, with a frame
// after each. What a press has just brought into view goes first, so a
// panel's contents are pressed before anything leads away from it; among
// the rest icons go first and the buttons that close a panel last. Objects
// made during play (loot icons, pop-ups) join at the next round.
int Priority(const plat::GameObject* o, bool icon) {
  if (icon) return 0;
  for (const char* closing : {"Close", "Exit", "Cancel", "NoButton"})
    if (o->name.find(closing) != std::string::npos) return 2;
  return 1;
}

bool Pressable(plat::GameObject* o) {
  if (o->pendingDestroy() || !o->activeInHierarchy()) return false;
  if (auto* b = o->GetComponent<plat::Button>()) return b->interactable;
  if (auto* t = o->GetComponent<plat::Toggle>()) return t->interactable;
  return o->GetComponent<InventoryIcon>() != nullptr;
}

void Press(plat::GameObject* o) {
  plat::Engine& e = plat::Engine::Get();
  if (auto* b = o->GetComponent<plat::Button>()) {
    b->Press();
  } else if (auto* t = o->GetComponent<plat::Toggle>()) {
    t->OnPointerClick(plat::PointerEvent{o->CanvasRect().Center(), 0});
  } else if (auto* icon = o->GetComponent<InventoryIcon>()) {
    Inventory::Focus(icon);  // what the pointer entering an icon does: its item's panel
  }
  e.Frame(kDt);
}

void PressEverything() {
  plat::Engine& e = plat::Engine::Get();
  std::set<const plat::GameObject*> done;
  struct Candidate {
    plat::Ref<plat::GameObject> object;
    int priority;
    bool shown;  // pressable before the last press
  };
  for (int round = 0; round < 6; ++round) {
    std::vector<Candidate> candidates;
    for (plat::Component* c : e.components()) {
      if (!c) continue;  // destroyed, not yet compacted away
      plat::GameObject* o = c->gameObject();
      const bool icon = dynamic_cast<InventoryIcon*>(c) != nullptr;
      if (!icon && !dynamic_cast<plat::Button*>(c) && !dynamic_cast<plat::Toggle*>(c)) continue;
      if (done.count(o) || o->pendingDestroy()) continue;
      candidates.push_back({o, Priority(o, icon), Pressable(o)});
    }
    bool any = false;
    for (;;) {
      Candidate* next = nullptr;
      auto better = [](const Candidate& a, const Candidate& b) {
        return a.shown != b.shown ? !a.shown : a.priority < b.priority;
      };
      std::vector<bool> shownNow(candidates.size());
      for (size_t i = 0; i < candidates.size(); ++i) {
        Candidate& c = candidates[i];
        plat::GameObject* o = c.object.get();  // an earlier press may have removed it
        shownNow[i] = o && !done.count(o) && Pressable(o);
        if (shownNow[i] && (!next || better(c, *next))) next = &c;
      }
      for (size_t i = 0; i < candidates.size(); ++i) candidates[i].shown = shownNow[i];
      if (!next) break;
      plat::GameObject* o = next->object.get();
      done.insert(o);
      any = true;
      Press(o);
    }
    if (!any) break;
    e.RunFrames(20, kDt);  // rewarded videos and the rebirth's animation run their course
  }
}

// The save the game left in the preferences, read back as the next launch
// would read it.
DataState WrittenSave(const char* which) {
  if (!GameGPS::Save()) fuzz::Fail(which);
  plat::Prefs::Open(GameDir());
  DataState state;
  std::string error;
  if (!GameGPS::DecodeBlob(plat::Prefs::GetString("profile"), state, error)) {
    std::fprintf(stderr, "fuzz: %s\n", error.c_str());
    fuzz::Fail(which);
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plat::Log::SetEcho(false);
  if (!plat::Config::LoadDefaults(plat::Config::DefaultPath())) fuzz::Fail("no shipped configuration");
  plat::Os::SetUrlRecorder(true);  // the help and review buttons open pages
  Late();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const LateStore& late = Late();
  plat::Engine& e = plat::Engine::Get();
  std::error_code ec;
  std::filesystem::remove_all(GameDir(), ec);
  std::filesystem::create_directories(GameDir());
  plat::Os::SetDataDir(GameDir());
  plat::Prefs::Open(GameDir());

  GameGPS::ReplaceData(late.state);
  ApplyEdits(std::string_view(reinterpret_cast<const char*>(data), size), late);
  Boot();
  e.RunFrames(30, kDt);
  PressEverything();
  e.RunFrames(60, kDt);
  DataState written = WrittenSave("the game's save after play does not read back");

  GameGPS::ReplaceData(std::move(written));
  Boot();  // every start step loads its values from the written save
  e.RunFrames(2, kDt);
  WrittenSave("the save of a game loaded from its own save does not read back");
  return 0;  // the next input's boot throws this game away
}
