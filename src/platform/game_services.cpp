/*
 * Plays the part of an online game service on the local disk: achievements, one leaderboard and
 * saved games are JSON files in a `cloud` folder under the data directory. Configure and Activate
 * come before Authenticate, whose result in `g_state` gates the calls that touch player data.
 * Callbacks are posted to the main queue, failures included. A saved game must be opened first,
 * which merges conflicting copies into one file, and the metadata from that step is what reading
 * and committing accept. The achievement and leaderboard screens are panels on the active scene's
 * canvas, one at a time.
 */
#include "platform/game_services.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/cipher.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace plat {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr size_t kLeaderboardIndex = 9;  // the tenth configured id
constexpr size_t kMaxNameLength = 64;

// The three failure flags are one-shot: FailNextForTest sets one and TakeFailure clears it.
struct ClientState {
  bool configured = false;
  bool savedGames = false;
  bool debugLog = true;
  bool active = false;
  bool signedIn = false;
  bool failOpen = false, failRead = false, failCommit = false;
};
ClientState g_state;
// The panel can vanish through its Close button or along with its scene, so it is held by a Ref
// and looked up again before use.
Ref<GameObject> g_screen;

void Debug(const std::string& line) {
  if (g_state.debugLog) Log::Info("game services: " + line);
}

// Reading the flag also clears it, so one request fails one operation.
bool TakeFailure(bool& flag) {
  bool f = flag;
  flag = false;
  return f;
}

// Every answer goes through the main queue so no caller is re-entered.
template <typename Fn, typename... Args>
void Answer(Fn&& fn, Args&&... args) {
  // The arguments are moved into the closure because it runs after the caller has returned. An
  // empty callback is allowed and does nothing.
  MainQueue::Post([fn = std::forward<Fn>(fn), ... args = std::forward<Args>(args)]() mutable {
    if (fn) fn(std::move(args)...);
  });
}

// An entry that is not a string becomes an empty id instead of being skipped, because the
// leaderboard is picked by position and a gap would shift it.
std::vector<std::string> ConfiguredIds() {
  std::vector<std::string> ids;
  if (const json* j = Config::Find("gameServices.ids"); j && j->is_array())
    for (const auto& v : *j) ids.push_back(v.is_string() ? v.get<std::string>() : std::string());
  return ids;
}

std::string LeaderboardId() {
  auto ids = ConfiguredIds();
  // With nine ids or fewer there is no leaderboard, and the empty result makes ReportScore answer
  // false.
  return ids.size() > kLeaderboardIndex ? ids[kLeaderboardIndex] : std::string();
}

// With twelve ids configured, these are positions 0 to 8, 10 and 11, less any that are empty.
std::vector<std::string> AchievementIds() {
  auto ids = ConfiguredIds();
  std::vector<std::string> out;
  for (size_t i = 0; i < ids.size(); ++i)
    if (i != kLeaderboardIndex && !ids[i].empty()) out.push_back(ids[i]);
  return out;
}

bool IsAchievement(const std::string& id) {
  auto ids = AchievementIds();
  return !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string PathIn(const std::string& file) { return (fs::path(GameServices::Folder()) / file).string(); }

// A JSON object file of the account; unreadable files are set aside, not lost.
json ReadObject(const std::string& path) {
  auto text = ReadFile(path);
  // A missing file is the normal state before the first write and counts as an empty object.
  if (!text) return json::object();
  auto j = ParseJsonLimited(*text);
  if (j && j->is_object()) return std::move(*j);
  // Once the broken file has been moved away, the next write starts a fresh one without
  // overwriting what was there.
  MoveAside(path, "game services:");
  return json::object();
}

bool WriteObject(const std::string& path, const json& j) {
  // Invalid UTF-8 in a string is written as a replacement character; the default handler would
  // throw.
  if (WriteFileAtomic(path, j.dump(2, ' ', false, json::error_handler_t::replace))) return true;
  Log::Error("game services: cannot write " + path);
  return false;
}

std::string AchievementsPath() { return PathIn("achievements.json"); }
std::string LeaderboardPath() { return PathIn("leaderboard.json"); }

Achievement AchievementFrom(const std::string& id, const json& all) {
  Achievement a;
  a.id = id;
  if (auto it = all.find(id); it != all.end() && it->is_object()) {
    // The fields are fetched as plain JSON and their types tested afterwards, because asking for a
    // bool or number directly would throw on a field of another type.
    json unlocked = it->value("unlocked", json(false)), steps = it->value("steps", json(0));
    a.unlocked = unlocked.is_boolean() && unlocked.get<bool>();
    // Only 0 to 2147483647 fits the step counter; a stored 3000000000 or -1 is ignored and the
    // default stays.
    if (steps.is_number_integer() && steps.get<int64_t>() >= 0 &&
        steps.get<int64_t>() <= std::numeric_limits<int32_t>::max())
      a.currentSteps = steps.get<int32_t>();
  }
  return a;
}

// The whole file is read, changed in one entry and written back, so the other achievements are
// kept.
bool StoreAchievement(const Achievement& a) {
  json all = ReadObject(AchievementsPath());
  all[a.id] = {{"unlocked", a.unlocked}, {"steps", a.currentSteps}};
  return WriteObject(AchievementsPath(), all);
}

// ---- saved games: one JSON file per version, bytes in Base64 ----

bool ValidName(const std::string& name) {
  // The name becomes a file name, so only letters, digits, "_" and "-" pass. This keeps out path
  // separators and dots, as well as "~", which marks conflicting copies.
  return !name.empty() && name.size() <= kMaxNameLength &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::string SavesFolder() { return PathIn("saves"); }
bool SavesFolderReady() {
  std::error_code ec;
  // The result here is not consulted; whether the folder exists afterwards is what counts.
  fs::create_directories(SavesFolder(), ec);
  return fs::is_directory(SavesFolder(), ec);
}

std::string SavePath(const std::string& name) { return (fs::path(SavesFolder()) / (name + ".json")).string(); }

struct Version {
  std::string path;
  int64_t playedMs = 0;
  std::string description;
  // These are the decoded bytes, not the Base64 text of the file.
  std::string data;
};

bool ReadVersion(const std::string& path, Version& v) {
  auto text = ReadFile(path);
  // An unreadable file and a failed parse both become a null value, which fails the object test
  // below and takes the same way out.
  json j = text ? ParseJsonLimited(*text).value_or(json()) : json();
  // Every field is checked for presence and type before it is read. One bad field rejects the
  // whole version, and its file is moved aside, so a failed read changes the folder.
  if (j.is_object() && j.contains("playedTimeMs") && j["playedTimeMs"].is_number_integer() &&
      j.contains("description") && j["description"].is_string() && j.contains("data") && j["data"].is_string() &&
      cipher::Base64Decode(j["data"].get<std::string>(), v.data)) {
    v.path = path;
    v.playedMs = j["playedTimeMs"].get<int64_t>();
    v.description = j["description"].get<std::string>();
    return true;
  }
  MoveAside(path, "game services: saved game");
  return false;
}

bool WriteVersion(const std::string& path, int64_t playedMs, const std::string& description,
                  std::string_view data) {
  // Save data may hold any bytes, while a JSON string must be valid UTF-8, hence the Base64.
  json j = {{"playedTimeMs", playedMs}, {"description", description}, {"data", cipher::Base64Encode(data)}};
  return WriteObject(path, j);
}

// The versions of `name`: its own file and the conflicting copies another
// device left beside it ("<name>~<anything>.json").
std::vector<Version> ReadVersions(const std::string& name) {
  std::vector<Version> out;
  std::error_code ec;
  std::vector<std::string> paths;
  // The game's own file goes in first; the tie rule in OpenWithAutomaticConflictResolution depends
  // on that.
  if (fs::exists(SavePath(name), ec)) paths.push_back(SavePath(name));
  for (const auto& e : fs::directory_iterator(SavesFolder(), ec)) {
    std::string f = e.path().filename().string();
    // "~" and ".json" take 6 characters, so a longer name has at least one character between them.
    // For "slot", the file "slot~2.json" has 11 characters against 10 and is taken, while
    // "slot~.json" has exactly 10 and is not.
    if (f.size() > name.size() + 6 && f.rfind(name + "~", 0) == 0 && f.ends_with(".json"))
      paths.push_back(e.path().string());
  }
  // Unreadable versions are moved aside while reading, so list first.
  for (const auto& p : paths) {
    Version v;
    if (ReadVersion(p, v)) out.push_back(std::move(v));
  }
  return out;
}

// ---- the built-in screens ----

GameObject* AddText(GameObject* parent, const std::string& name, const std::string& text, int size,
                    TextAlign align) {
  GameObject* o = parent->AddChild(name);
  auto* t = o->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->align = align;
  return o;
}

void ShowScreen(const std::string& name, const std::string& title, const std::string& body) {
  Scene* scene = Engine::Get().activeScene();
  if (!scene) {
    Log::Warning("game services: no scene to show the " + title + " screen on");
    return;
  }
  // Only one of these screens is open at a time, so a new one replaces the old.
  if (GameObject* old = g_screen.get()) Engine::Get().Destroy(old);

  // The panel is built outside the scene and adopted once complete, so its components are awoken
  // with all children in place.
  auto panel = std::make_unique<GameObject>(name);
  panel->isUI = true;
  panel->Stretch();
  auto* back = panel->AddComponent<Image>();
  back->color = {0.05f, 0.05f, 0.1f, 0.92f};  // also swallows clicks meant for the game below
  AddText(panel.get(), "Title", title, 64, TextAlign::Center)->SetBox(40, 120, 1000, 100);
  AddText(panel.get(), "List", body, 40, TextAlign::Left)->SetBox(80, 280, 920, 1800);
  GameObject* close = panel->AddChild("GameServicesClose");
  close->SetBox(390, 2140, 300, 120);
  close->AddComponent<Image>()->color = {0.3f, 0.3f, 0.4f, 1};
  GameObject* raw = panel.get();
  // The raw pointer holds for as long as the button can be clicked, since the button is a
  // descendant of the panel and is deleted with it.
  close->AddComponent<Button>()->AddListener([raw] { Engine::Get().Destroy(raw); });
  AddText(close, "Label", "Close", 44, TextAlign::Center)->Stretch();

  g_screen = Engine::Get().Adopt(std::move(panel), scene->Canvas());
}

}  // namespace

std::string GameServices::Folder() { return (fs::path(Os::DataDir()) / "cloud").string(); }

void GameServices::Configure(bool enableSavedGames) {
  g_state.configured = true;
  g_state.savedGames = enableSavedGames;
  Debug(std::string("configured, saved games ") + (enableSavedGames ? "on" : "off"));
}

void GameServices::SetDebugLog(bool on) { g_state.debugLog = on; }

void GameServices::Activate() {
  // A missing configuration is not fatal, but saved games stay off and opening one then answers
  // InternalError.
  if (!g_state.configured) {
    Log::Warning("game services: activated without a configuration; using one without saved games");
    g_state.configured = true;
  }
  g_state.active = true;
  // A write killed before its rename (an upload, most often) left a temp
  // file behind.
  RemoveDeadWritersTemps(GameServices::Folder());
  RemoveDeadWritersTemps(SavesFolder());
  Debug("activated");
}

bool GameServices::Active() { return g_state.active; }

void GameServices::Authenticate(std::function<void(bool)> callback) {
  // Only the "succeed" branch changes this, so each other way through counts as a failed sign-in.
  bool ok = false;
  if (!g_state.active) {
    Log::Warning("game services: sign-in before activation");
  } else if (!Os::NetworkReachable()) {
    Debug("sign-in skipped: no network");
  } else {
    std::string mode = Config::GetString("gameServices.signIn", "succeed");
    if (mode == "succeed") {
      ok = true;
    } else if (mode != "fail") {
      Log::Warning("game services: gameServices.signIn is neither \"succeed\" nor \"fail\"; sign-in fails");
    }
  }
  // A failed attempt also ends an earlier successful sign-in.
  g_state.signedIn = ok;
  Debug(ok ? "signed in" : "sign-in failed");
  Answer(std::move(callback), ok);
}

bool GameServices::IsAuthenticated() { return g_state.signedIn; }
void GameServices::SignOut() { g_state.signedIn = false; }

void GameServices::LoadAchievements(std::function<void(std::vector<Achievement>)> callback) {
  std::vector<Achievement> list;
  if (g_state.signedIn) {
    json all = ReadObject(AchievementsPath());
    // Every configured achievement is listed, including those without a stored entry, which keep
    // their defaults. Without a sign-in the list is empty.
    for (const auto& id : AchievementIds()) list.push_back(AchievementFrom(id, all));
  }
  Answer(std::move(callback), std::move(list));
}

void GameServices::ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback) {
  bool ok = false;
  if (g_state.signedIn && IsAchievement(id)) {
    Achievement a = AchievementFrom(id, ReadObject(AchievementsPath()));
    // Progress below 100 is not stored, and nothing here locks an achievement again: a report of
    // 50 after one of 100 leaves it unlocked. The answer tells whether the file was written.
    if (progress >= 100.0) a.unlocked = true;
    ok = StoreAchievement(a);
  }
  Answer(std::move(callback), ok);
}

void GameServices::IncrementAchievement(const std::string& id, int32_t steps, std::function<void(bool)> callback) {
  bool ok = false;
  if (g_state.signedIn && IsAchievement(id) && steps > 0) {
    Achievement a = AchievementFrom(id, ReadObject(AchievementsPath()));
    // The room left is compared before adding, because signed overflow is undefined. With
    // 2147483640 steps and 10 more, the limit 2147483637 is already passed, so the count stops at
    // 2147483647.
    a.currentSteps = a.currentSteps > std::numeric_limits<int32_t>::max() - steps
                         ? std::numeric_limits<int32_t>::max()
                         : a.currentSteps + steps;
    ok = StoreAchievement(a);
  }
  Answer(std::move(callback), ok);
}

void GameServices::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) {
  bool ok = false;
  std::string board = LeaderboardId();
  if (g_state.signedIn && !board.empty() && leaderboardId == board && score >= 0) {
    json all = ReadObject(LeaderboardPath());
    // Indexing creates a null entry for a first score, which the next line turns into an object,
    // as it does with an entry of the wrong type.
    json& entry = all[board];
    if (!entry.is_object()) entry = json::object();
    const json& best = entry.value("best", json());
    // The best score only rises, while the last one is always replaced: after 500, a score of 300
    // leaves best at 500 and sets last to 300.
    if (!best.is_number_integer() || best.get<int64_t>() < score) entry["best"] = score;
    entry["last"] = score;
    ok = WriteObject(LeaderboardPath(), all);
  }
  Answer(std::move(callback), ok);
}

void GameServices::ShowAchievementsUI() {
  if (!g_state.signedIn) return;
  // The file is read when the queue runs, so the screen shows what is stored at that moment and is
  // not built inside the caller.
  MainQueue::Post([] {
    json all = ReadObject(AchievementsPath());
    std::string body;
    for (const auto& id : AchievementIds()) {
      Achievement a = AchievementFrom(id, all);
      body += id + "   " + (a.unlocked ? std::string("unlocked") : "locked");
      if (a.currentSteps > 0) body += "   " + std::to_string(a.currentSteps) + " steps";
      body += "\n";
    }
    ShowScreen("GameServicesAchievements", "Achievements", body.empty() ? "No achievements" : body);
  });
}

void GameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
  if (!g_state.signedIn) return;
  // The id is captured by copy because the caller's string may be gone when this runs.
  MainQueue::Post([leaderboardId] {
    if (leaderboardId.empty() || leaderboardId != LeaderboardId()) {
      Log::Warning("game services: no leaderboard " + leaderboardId);
      return;
    }
    json all = ReadObject(LeaderboardPath());
    std::string body = "No score yet";
    if (auto it = all.find(leaderboardId); it != all.end() && it->is_object() && it->contains("best") &&
                                           (*it)["best"].is_number_integer())
      body = "1.   You   " + std::to_string((*it)["best"].get<int64_t>());
    ShowScreen("GameServicesLeaderboard", "Leaderboard " + leaderboardId, body);
  });
}

void GameServices::OpenWithAutomaticConflictResolution(
    const std::string& name, DataSource, ConflictResolutionStrategy,
    std::function<void(SavedGameStatus, SavedGameMetadata)> callback) {
  // The checks run in order, and the first that fails sets the status. A failure requested for a
  // test is used up only if sign-in, configuration and name have passed.
  SavedGameMetadata meta;
  meta.filename = name;
  SavedGameStatus status = SavedGameStatus::Success;
  if (!g_state.signedIn) {
    status = SavedGameStatus::AuthenticationError;
  } else if (!g_state.savedGames) {
    Log::Warning("game services: saved games are off in the client configuration");
    status = SavedGameStatus::InternalError;
  } else if (!ValidName(name)) {
    status = SavedGameStatus::BadInputError;
  } else if (TakeFailure(g_state.failOpen) || !SavesFolderReady()) {
    Log::Error("game services: cannot open saved game " + name);
    status = SavedGameStatus::InternalError;
  } else {
    std::vector<Version> versions = ReadVersions(name);
    // Longest played time wins; on a tie the game's own file stays.
    auto best = std::max_element(versions.begin(), versions.end(),
                                 [](const Version& a, const Version& b) { return a.playedMs < b.playedMs; });
    // No version at all is a success with blank metadata, which is how a new saved game begins.
    if (best != versions.end()) {
      meta.totalTimePlayedMs = best->playedMs;
      meta.description = best->description;
      // The winner is written to the game's own file before any copy is deleted, so a failed write
      // loses nothing. With the own file at 5000 ms and a copy at 9000 ms, the copy's contents
      // replace the own file and then the copy is removed.
      bool resolved = best->path == SavePath(name) ||
                      WriteVersion(SavePath(name), best->playedMs, best->description, best->data);
      if (!resolved) {
        status = SavedGameStatus::InternalError;
      } else {
        std::error_code ec;
        for (const auto& v : versions)
          if (v.path != SavePath(name)) fs::remove(v.path, ec);
        if (versions.size() > 1) Debug("resolved a conflict of saved game " + name);
      }
    }
  }
  // ReadBinaryData and CommitUpdate refuse metadata without this flag.
  meta.isOpen = status == SavedGameStatus::Success;
  Answer(std::move(callback), status, std::move(meta));
}

void GameServices::ReadBinaryData(const SavedGameMetadata& game,
                                  std::function<void(SavedGameStatus, std::vector<uint8_t>)> callback) {
  std::vector<uint8_t> data;
  SavedGameStatus status = SavedGameStatus::Success;
  std::error_code ec;
  if (!g_state.signedIn) {
    status = SavedGameStatus::AuthenticationError;
  } else if (!game.isOpen || !ValidName(game.filename)) {
    status = SavedGameStatus::BadInputError;
  } else if (TakeFailure(g_state.failRead)) {
    status = SavedGameStatus::InternalError;
  } else if (fs::exists(SavePath(game.filename), ec)) {
    // A game that has no file yet skips this branch and answers Success with no bytes; only a file
    // that exists but cannot be read is an error.
    Version v;
    if (ReadVersion(SavePath(game.filename), v))
      data.assign(v.data.begin(), v.data.end());
    else
      status = SavedGameStatus::InternalError;
  }
  Answer(std::move(callback), status, std::move(data));
}

void GameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                const std::vector<uint8_t>& data,
                                std::function<void(SavedGameStatus, SavedGameMetadata)> callback) {
  // On failure the caller gets its old description and played time back.
  SavedGameMetadata meta = game;
  SavedGameStatus status = SavedGameStatus::Success;
  if (!g_state.signedIn) {
    status = SavedGameStatus::AuthenticationError;
  } else if (!game.isOpen || !ValidName(game.filename) || update.playedTimeMs < 0) {
    status = SavedGameStatus::BadInputError;
  } else if (TakeFailure(g_state.failCommit) ||
             !WriteVersion(SavePath(game.filename), update.playedTimeMs, update.description,
                           std::string_view(reinterpret_cast<const char*>(data.data()), data.size()))) {
    status = SavedGameStatus::InternalError;
  } else {
    meta.totalTimePlayedMs = update.playedTimeMs;
    meta.description = update.description;
  }
  // A commit closes the game even when it fails, so another one needs a new open.
  meta.isOpen = false;
  Answer(std::move(callback), status, std::move(meta));
}

// True means nothing would be lost by overwriting the save: either there is no file, or its exact
// text now also exists under a free name. The original stays in place, and the answer is returned
// directly, not through the queue.
bool GameServices::KeepCopyAside(const SavedGameMetadata& game, const std::string& reason) {
  if (!g_state.signedIn || !ValidName(game.filename)) return false;
  std::string path = SavePath(game.filename);
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  auto text = ReadFile(path);
  std::string aside = FreeAsideName(path);
  if (!text || !WriteFileAtomic(aside, *text)) {
    Log::Error("game services: saved game " + path + " holds no readable save (" + reason +
               ") and could not be copied to " + aside);
    return false;
  }
  Log::Error("game services: saved game " + path + " holds no readable save (" + reason + "); copied to " + aside);
  return true;
}

// An operation other than Open or Read sets the commit flag. The flag waits until such a call gets
// past its earlier checks.
void GameServices::FailNextForTest(Operation op) {
  (op == Operation::Open ? g_state.failOpen : op == Operation::Read ? g_state.failRead : g_state.failCommit) = true;
}

void GameServices::ResetForTest() {
  g_state = ClientState{};
  // Only the reference is dropped; a panel still on the canvas is not destroyed.
  g_screen = Ref<GameObject>();
}

}  // namespace plat
