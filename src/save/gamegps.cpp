#include "save/gamegps.h"

#include <bit>

#include "platform/config.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "save/b64x.h"
#include "save/profile_blob.h"

DataState GameGPS::data;

// Numbers written under one culture are made into texts under it.
[[maybe_unused]] const bool kSettleBeforeCultureChange =
    (plat::Os::BeforeCultureChange(&MaskedText::SettleAll), true);

namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kUnreadable = "profile.unreadable";

// Engine time of the previous save; the play-time counter grows by the time
// between saves (the first save counts from launch).
float g_lastSaveTime = 0.f;

// What the store remembers of `name`, or nullptr when the key is missing.
// The text is unmasked once and remembered until the entry changes.
DataState::Remembered* Lookup(const std::string& name) {
  if (name.empty()) return nullptr;
  const DataState& d = GameGPS::data;
  size_t pos = d.Find(name);
  if (pos == DataState::npos) return nullptr;
  if (auto* r = d.Recall(pos)) return r;
  return &d.Remember(pos, B64X::Decode(d.items[pos].Value));
}

// Writes `item` under `name` (in place when the key exists, else appended)
// and returns its record; `pos` is where the key is (npos: missing) and `r`
// its record, when there is one. The same text would mask to the same bytes,
// so an unchanged text leaves the entry as it is.
DataState::Remembered& WriteTextAt(size_t pos, DataState::Remembered* r, const std::string& name,
                                   std::string_view item) {
  DataState& d = GameGPS::data;
  if (pos == DataState::npos) {
    d.Append({name, B64X::Encode(item)});
    return d.Remember(d.items.size() - 1, item);
  }
  if (r && r->text == item) return *r;
  B64X::EncodeInto(d.items[pos].Value.Edit(), item);
  return d.Remember(pos, item);
}

DataState::Remembered& WriteText(const std::string& name, std::string_view item) {
  const size_t pos = GameGPS::data.Find(name);
  return WriteTextAt(pos, GameGPS::data.Recall(pos), name, item);
}

// The place of the entry `name` that was just written.
size_t Written(const std::string& name) { return name.empty() ? DataState::npos : GameGPS::data.Find(name); }

template <typename T>
uint64_t BitsOf(T v) {
  if constexpr (sizeof(T) == 8)
    return std::bit_cast<uint64_t>(v);
  else
    return std::bit_cast<uint32_t>(v);
}

template <typename T>
T FromBits(uint64_t b) {
  if constexpr (sizeof(T) == 8)
    return std::bit_cast<T>(b);
  else
    return std::bit_cast<T>(static_cast<uint32_t>(b));
}

template <typename T, const std::string& (*Format)(T)>
const std::string& FormatBits(uint64_t bits) {
  return Format(FromBits<T>(bits));
}

// A number's text depends on its type and the number culture: a set of the
// same number under the same culture is the same text, known without
// formatting it. A new number for an entry whose text is known becomes its
// text when the entry is next read or saved: a number written every frame is
// formatted and masked once per read, not once per frame. Returns where the
// entry is (npos: no name).
template <typename T, const std::string& (*Format)(T)>
size_t SetNumber(const std::string& name, T val, uint64_t as) {
  if (name.empty()) return DataState::npos;
  const uint64_t bits = BitsOf(val);
  DataState& d = GameGPS::data;
  const size_t pos = d.Find(name);
  if (pos != DataState::npos) {
    MaskedText& text = d.items[pos].Value;
    if (text.pending()) {
      if (!text.PendingIs(as, bits)) text.Defer(as, bits, FormatBits<T, Format>);
      return pos;
    }
  }
  DataState::Remembered* was = d.Recall(pos);
  if (was && was->wroteAs == as && was->wroteBits == bits) return pos;
  if (was) {
    d.items[pos].Value.Defer(as, bits, FormatBits<T, Format>);
    was->stamp = 0;  // the record's text is no longer the entry's
    return pos;
  }
  DataState::Remembered& r = WriteTextAt(pos, nullptr, name, Format(val));  // no record: made at once
  r.wroteAs = as;
  r.wroteBits = bits;
  return pos == DataState::npos ? d.items.size() - 1 : pos;
}

const std::string& FormatInt(int32_t v) {
  thread_local std::string text;  // reused: writes happen every frame
  text.clear();
  plat::Culture::AppendInt(text, v);
  return text;
}

// The default for a missing key, the parsed value, or 0 when the text does
// not parse. A text is parsed once per type while it stays the same.
template <typename T>
T Parsed(const std::string& name, T defaultValue, uint8_t kind, bool (*parse)(std::string_view, T&)) {
  DataState::Remembered* r = Lookup(name);
  if (!r) return defaultValue;
  if (r->readAs != kind) {
    T v{};
    r->readOk = parse(r->text, v);
    r->readBits = BitsOf(v);
    r->readAs = kind;
  }
  return r->readOk ? FromBits<T>(r->readBits) : T{};
}

}  // namespace

void GameGPS::ReplaceItem(const std::string& name, const std::string& item) { WriteText(name, item); }

void GameGPS::SetInt(const std::string& name, int32_t val) { SetNumber<int32_t, FormatInt>(name, val, WrittenAs(kInt)); }
void GameGPS::SetFloat(const std::string& name, float val) {
  SetNumber<float, plat::Culture::FloatText>(name, val, WrittenAs(kFloat));
}
void GameGPS::SetDouble(const std::string& name, double val) {
  SetNumber<double, plat::Culture::DoubleText>(name, val, WrittenAs(kDouble));
}

void GameGPS::Keep(const StoreKey& key, size_t pos, uint64_t as, uint64_t bits) {
  if (pos == DataState::npos) return;
  key.pos_ = pos;
  key.entry_ = data.items.data() + pos;
  key.stampSlot_ = data.items[pos].Value.stampSlot();
  key.stamp_ = data.items[pos].Value.stamp();
  key.as_ = as;
  key.bits_ = bits;
}

void GameGPS::SetNew(const StoreKey& key, int32_t val) {
  const uint64_t as = WrittenAs(kInt);
  Keep(key, SetNumber<int32_t, FormatInt>(key.name_, val, as), as, BitsOf(val));
}
void GameGPS::SetNew(const StoreKey& key, float val) {
  const uint64_t as = WrittenAs(kFloat);
  Keep(key, SetNumber<float, plat::Culture::FloatText>(key.name_, val, as), as, BitsOf(val));
}
void GameGPS::SetNew(const StoreKey& key, double val) {
  const uint64_t as = WrittenAs(kDouble);
  Keep(key, SetNumber<double, plat::Culture::DoubleText>(key.name_, val, as), as, BitsOf(val));
}

void GameGPS::SetNew(const StoreKey& key, bool val) {
  SetBool(key.name_, val);
  Keep(key, Written(key.name_), WrittenAs(kBool), val);
}

void GameGPS::SetBool(const std::string& name, bool val) {
  if (!name.empty()) WriteText(name, val ? "1" : "0");
}
void GameGPS::SetString(const std::string& name, const std::string& val) {
  if (!name.empty()) ReplaceItem(name, val);
}

int32_t GameGPS::GetInt(const std::string& name, int32_t defaultValue) {
  return Parsed(name, defaultValue, kInt, plat::Culture::ParseInt);
}
float GameGPS::GetFloat(const std::string& name, float defaultValue) {
  return Parsed(name, defaultValue, kFloat, plat::Culture::ParseFloat);
}
double GameGPS::GetDouble(const std::string& name, double defaultValue) {
  return Parsed(name, defaultValue, kDouble, plat::Culture::ParseDouble);
}

bool GameGPS::GetBool(const std::string& name, bool defaultValue) {
  const DataState::Remembered* r = Lookup(name);
  return r ? r->text == "1" : defaultValue;
}

std::string GameGPS::GetString(const std::string& name, const std::string& defaultValue) {
  const DataState::Remembered* r = Lookup(name);
  return r ? r->text : defaultValue;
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
  g_lastSaveTime = 0.f;  // a launch's load: its first save counts from launch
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
