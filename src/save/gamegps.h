#pragma once
// GameGPS: the game's one save store and its bridge to the game services.
//
// Which file implements which group:
//   src/save/gamegps.cpp           store (getters, setters, HasKey, DeleteKey,
//                                  ReplaceItem), Save, LoadLocal, ReplaceData,
//                                  Password
//   src/save/profile_blob.cpp      DecodeBlob, ParseStateJson, StateJson
//   src/save/gamegps_services.cpp  Initialize, Authenticated, sign-in, cloud
//                                  load and upload (SaveToCloud, ReadWriteUpdated,
//                                  ToByteArray, ToSource), achievements,
//                                  leaderboard, the platform screens, and the
//                                  definition of `achievements`
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/os.h"
#include "save/save_data.h"
#include "save/store_key.h"

namespace plat {
struct Achievement;  // the player's achievement record, platform/game_services.h
}

class GameGPS {
 public:
  // ---- store (gamegps.cpp) ----
  // The store in memory, every value masked with B64X. Replace it whole only
  // through ReplaceData/LoadLocal so the lookup index stays in step.
  static DataState data;

  static void SetInt(const std::string& name, int32_t val);
  static void SetFloat(const std::string& name, float val);
  static void SetDouble(const std::string& name, double val);
  static void SetBool(const std::string& name, bool val);
  static void SetString(const std::string& name, const std::string& val);

  static int32_t GetInt(const std::string& name, int32_t defaultValue = 0);
  static float GetFloat(const std::string& name, float defaultValue = 0.f);
  static double GetDouble(const std::string& name, double defaultValue = 0.0);
  static bool GetBool(const std::string& name, bool defaultValue = false);
  static std::string GetString(const std::string& name, const std::string& defaultValue = "");

  static bool HasKey(const std::string& name);
  static void DeleteKey(const std::string& name);

  // The same through a kept key; an unchanged number is only compared.
  static void SetInt(const StoreKey& key, int32_t val) {
    if (!Holds(key, kInt, std::bit_cast<uint32_t>(val))) SetNew(key, val);
  }
  static void SetFloat(const StoreKey& key, float val) {
    if (!Holds(key, kFloat, std::bit_cast<uint32_t>(val))) SetNew(key, val);
  }
  static void SetDouble(const StoreKey& key, double val) {
    if (!Holds(key, kDouble, std::bit_cast<uint64_t>(val))) SetNew(key, val);
  }
  static void SetBool(const StoreKey& key, bool val) {
    if (!Holds(key, kBool, val)) SetNew(key, val);
  }
  static void SetString(const StoreKey& key, const std::string& val) { SetString(key.name_, val); }
  static int32_t GetInt(const StoreKey& key, int32_t defaultValue = 0) { return GetInt(key.name_, defaultValue); }
  static float GetFloat(const StoreKey& key, float defaultValue = 0.f) { return GetFloat(key.name_, defaultValue); }
  static double GetDouble(const StoreKey& key, double defaultValue = 0.0) {
    return GetDouble(key.name_, defaultValue);
  }
  static bool GetBool(const StoreKey& key, bool defaultValue = false) { return GetBool(key.name_, defaultValue); }
  static std::string GetString(const StoreKey& key, const std::string& defaultValue = "") {
    return GetString(key.name_, defaultValue);
  }
  static bool HasKey(const StoreKey& key) { return HasKey(key.name_); }

  // Persists the store to the preference "profile" and, when the cloud copy is
  // on and the player signed in, hands the same text to SaveToCloud. Returns
  // false when the preferences could not be written (the previous file stays).
  static bool Save();

  // The start-up local load: reads the preference "profile" into `data`. A
  // save that cannot be read is kept aside under the first free
  // "profile.unreadable", "profile.unreadable.2", ... before anything can
  // overwrite "profile", and logged; then the "profile" of
  // preferences.json.bak is tried, and only when that fails too does the
  // game start from the empty store. The first save after such a load keeps
  // the .bak as it is. Never throws.
  static void LoadLocal();
  // LoadLocal has run in this launch.
  inline static bool localLoaded = false;
  // The game scene's entry: when the start-up never ran (the version-check
  // screen does not start the store), loads the local save so that the game
  // continues the stored game instead of saving code defaults over it.
  static void EnsureLocalLoaded();

  // Blob (Base64 of the encrypted JSON) → masked DataState. On failure returns
  // false with a short reason in `error` (no contents, no key material).
  static bool DecodeBlob(const std::string& blob, DataState& out, std::string& error);
  // Plain DataState JSON → masked DataState; same failure contract.
  static bool ParseStateJson(const std::string& json, DataState& out, std::string& error);
  // The compact JSON of `state` with its values unmasked.
  static std::string StateJson(const DataState& state);
  // Makes `state` (values already masked, as DecodeBlob gives it) the store.
  static void ReplaceData(DataState state);
  // The configured cipher password of the store.
  static std::string Password();

  // ---- game services and cloud save (gamegps_services.cpp) ----
  inline static bool enableSavedGames = false;
  inline static std::function<void(std::string)> complete;
  inline static std::function<void(std::vector<plat::Achievement>)> iAchievement;
  static std::vector<plat::Achievement> achievements;
  inline static bool isInit = false;

  static void Initialize(bool cloudSavedGames, std::function<void(std::string)> callbackComplete,
                         std::function<void(std::vector<plat::Achievement>)> callbackAchievement);
  static void UnlockAchievement(const std::string& id);
  static void IncrementAchievement(const std::string& id, int32_t stepCount);
  static void AddScoreToLeaderboard(const std::string& id, int64_t score);
  static void ShowAchievementsUI();
  static void ShowLeaderboardsUI(const std::string& id);

  // Whether the player is signed in to the game services.
  static bool IsSignedIn();
  // The cloud commit of one save: serialises `blob` as the cloud record and
  // uploads it; does nothing unless signed in.
  static void SaveToCloud(const std::string& blob);
  static void ReadWriteUpdated(const std::string& filename, const std::vector<uint8_t>& binary, bool isLoad);
  static std::vector<uint8_t> ToByteArray(const std::string& source);
  // Root string of a cloud record; false (with a reason) when it holds none.
  static bool ToSource(const std::vector<uint8_t>& array, std::string& out, std::string& error);

 private:
  // Writes a value text under `name`: in place when the key exists, else
  // appended, masked either way.
  static void ReplaceItem(const std::string& name, const std::string& item);

  // What a number's text depends on besides the number: its type and the
  // number culture.
  enum : uint8_t { kInt = 1, kFloat = 2, kDouble = 3, kBool = 4 };
  static uint64_t WrittenAs(uint8_t kind) {
    return (static_cast<uint64_t>(plat::Os::CultureGeneration()) << 8) | kind;
  }
  // The entry of `key` holds the text of the number `bits` of type `kind`
  // in the current culture, as the key last saw it.
  static bool Holds(const StoreKey& key, uint8_t kind, uint64_t bits) {
    // The entry still at its address in the list (a list moved or grown
    // elsewhere is another address) and its text's stamp unchanged (an
    // entry erased since is a text gone, whose place no longer holds it).
    return key.bits_ == bits && key.as_ == WrittenAs(kind) && key.entry_ == data.items.data() + key.pos_ &&
           MaskedText::Stamps::At(key.stampSlot_) == key.stamp_;
  }
  // A write by name, then what `key` remembers of it.
  static void Keep(const StoreKey& key, size_t pos, uint64_t as, uint64_t bits);
  static void SetNew(const StoreKey& key, int32_t val);
  static void SetNew(const StoreKey& key, float val);
  static void SetNew(const StoreKey& key, double val);
  static void SetNew(const StoreKey& key, bool val);

  static void Authenticated();
  static void SignInCallback(bool success);
  static void LoadAchievements(std::vector<plat::Achievement> list);
  // gamegps_services.cpp may add further private steps (ReadSavedGame,
  // WriteSavedGame) here with its own platform types.
};
