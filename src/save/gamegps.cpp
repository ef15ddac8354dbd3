#include "save/gamegps.h"

#include "platform/config.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "save/b64x.h"
#include "save/profile_blob.h"

DataState GameGPS::data;

namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kUnreadable = "profile.unreadable";

// Engine time of the previous save; the play-time counter grows by the time
// between saves (the first save counts from launch).
float g_lastSaveTime = 0.f;

// The unmasked text of `name`, or nullptr when the key is missing.
const SaveData* Lookup(const std::string& name) {
  if (name.empty()) return nullptr;
  size_t pos = GameGPS::data.Find(name);
  return pos == DataState::npos ? nullptr : &GameGPS::data.items[pos];
}

// The default for a missing key, the parsed value, or 0 when the text does
// not parse.
template <typename T>
T Parsed(const std::string& name, T defaultValue, bool (*parse)(std::string_view, T&)) {
  const SaveData* e = Lookup(name);
  if (!e) return defaultValue;
  T v{};
  return parse(B64X::Decode(e->Value), v) ? v : T{};
}

}  // namespace

void GameGPS::ReplaceItem(const std::string& name, const std::string& item) {
  size_t pos = data.Find(name);
  if (pos != DataState::npos)
    data.items[pos].Value = B64X::Encode(item);
  else
    data.Append({name, B64X::Encode(item)});
}

void GameGPS::SetInt(const std::string& name, int32_t val) {
  if (!name.empty()) ReplaceItem(name, plat::Culture::FormatInt(val));
}
void GameGPS::SetFloat(const std::string& name, float val) {
  if (!name.empty()) ReplaceItem(name, plat::Culture::FormatFloat(val));
}
void GameGPS::SetDouble(const std::string& name, double val) {
  if (!name.empty()) ReplaceItem(name, plat::Culture::FormatDouble(val));
}
void GameGPS::SetBool(const std::string& name, bool val) {
  if (!name.empty()) ReplaceItem(name, val ? "1" : "0");
}
void GameGPS::SetString(const std::string& name, const std::string& val) {
  if (!name.empty()) ReplaceItem(name, val);
}

int32_t GameGPS::GetInt(const std::string& name, int32_t defaultValue) {
  return Parsed(name, defaultValue, plat::Culture::ParseInt);
}
float GameGPS::GetFloat(const std::string& name, float defaultValue) {
  return Parsed(name, defaultValue, plat::Culture::ParseFloat);
}
double GameGPS::GetDouble(const std::string& name, double defaultValue) {
  return Parsed(name, defaultValue, plat::Culture::ParseDouble);
}

bool GameGPS::GetBool(const std::string& name, bool defaultValue) {
  const SaveData* e = Lookup(name);
  return e ? B64X::Decode(e->Value) == "1" : defaultValue;
}

std::string GameGPS::GetString(const std::string& name, const std::string& defaultValue) {
  const SaveData* e = Lookup(name);
  return e ? B64X::Decode(e->Value) : defaultValue;
}

bool GameGPS::HasKey(const std::string& name) { return Lookup(name) != nullptr; }

void GameGPS::DeleteKey(const std::string& name) {
  if (name.empty()) return;
  data.Erase(data.Find(name));
}

std::string GameGPS::Password() { return plat::Config::GetString("cipher.password"); }

void GameGPS::ReplaceData(DataState state) { data = std::move(state); }

bool GameGPS::Save() {
  float now = plat::Time::realtimeSinceStartup;
  float since = now - g_lastSaveTime;
  if (since < 0) since = now > 0 ? now : 0;  // the clock was restarted
  data.realtimeSinceStartup += since;
  g_lastSaveTime = now;

  std::string blob, error;
  if (!ProfileBlob::Write(data, Password(), blob, error)) {
    plat::Log::Error("Сохранение не записано: " + error);
    return false;
  }
  plat::Prefs::SetString(kProfile, blob);
  bool written = plat::Prefs::Save();
  if (!written) plat::Log::Error("Сохранение не записано на диск: прежний файл настроек оставлен как был.");
  if (isInit && enableSavedGames && IsSignedIn()) SaveToCloud(plat::Prefs::GetString(kProfile));
  return written;
}

namespace {

// Keeps an unreadable save text under the first free "profile.unreadable",
// "profile.unreadable.2", ... (never over an earlier one) and names where it
// went; a text kept before stays under its earlier name.
std::string KeepAside(const std::string& blob) {
  std::string key = kUnreadable;
  for (int n = 2; plat::Prefs::Has(key); ++n) {
    if (plat::Prefs::GetString(key) == blob) return key;
    key = std::string(kUnreadable) + "." + std::to_string(n);
  }
  plat::Prefs::SetString(key, blob);
  return key;
}

}  // namespace

void GameGPS::EnsureLocalLoaded() {
  if (!isInit && !localLoaded) LoadLocal();
}

void GameGPS::LoadLocal() {
  localLoaded = true;
  std::string blob = plat::Prefs::GetString(kProfile);
  if (blob.empty()) return;
  DataState state;
  std::string error;
  if (DecodeBlob(blob, state, error)) {
    ReplaceData(std::move(state));
    return;
  }
  // Keep the text where the next save cannot overwrite it: both preferences
  // go to disk in the same atomic write. That save must not move the
  // unreadable file over the .bak either: the .bak may be the last readable
  // copy of the game.
  std::string line = "Локальное сохранение не прочитано (" + error + "), текст отложен в \"" + KeepAside(blob) + "\"";
  plat::Prefs::KeepBackupAtNextSave();

  std::string older = plat::Prefs::BackupString(kProfile);
  if (!older.empty() && older != blob) {
    if (DecodeBlob(older, state, error)) {
      ReplaceData(std::move(state));
      plat::Log::Warning(line + ": игра продолжена с сохранения из preferences.json.bak.");
      return;
    }
    line += "; сохранение в preferences.json.bak тоже не прочитано (" + error + "), текст отложен в \"" +
            KeepAside(older) + "\"";
  }
  ReplaceData(DataState{});
  plat::Log::Error(line + ": запуск с пустым хранилищем.");
}
