// The store's start-up, its cloud copy, and the game-services reports.
#include <exception>

#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/nrbf.h"
#include "platform/os.h"
#include "save/cloud_record.h"
#include "save/gamegps.h"

std::vector<plat::Achievement> GameGPS::achievements;

namespace {

constexpr const char* kSavedGame = "profile";

constexpr const char* kOffline = "Запуск без подключения к сети.";
constexpr const char* kSignInFailed = "Ошибка авторизации / запуск без него.";
constexpr const char* kReadFailed = "Ошибка чтения файла сохранения!";
constexpr const char* kConvertFailed = "Ошибка конвертации файла сохренения: ";
constexpr const char* kStarted = "Успешный запуск!";

// The loader hears about the end of the start-up once per launch, whatever
// happens later (uploads, a second sign-in result).
bool g_startupReported = true;

void ReportStartup(const std::string& text) {
  if (g_startupReported) return;
  g_startupReported = true;
  if (GameGPS::complete) GameGPS::complete(text);
}

using plat::SavedGameMetadata;
using plat::SavedGameStatus;

void ReadSavedGame(const std::string& filename,
                   std::function<void(SavedGameStatus, SavedGameMetadata)> callback) {
  plat::GameServices::OpenWithAutomaticConflictResolution(filename, plat::DataSource::ReadCacheOrNetwork,
                                                          plat::ConflictResolutionStrategy::UseLongestPlaytime,
                                                          std::move(callback));
}

void WriteSavedGame(const SavedGameMetadata& game, const std::vector<uint8_t>& savedData, float playedSeconds,
                    plat::MainQueue::ExitHold hold) {
  plat::SavedGameMetadataUpdate update;
  update.playedTimeMs = CloudRecord::PlayedTimeMs(playedSeconds);
  update.description = CloudRecord::SavedAtDescription();
  plat::GameServices::CommitUpdate(game, update, savedData, [hold](SavedGameStatus status, SavedGameMetadata) {
    if (status != SavedGameStatus::Success) plat::Log::Warning("(GPS) --> Cloud save not committed");
  });
}

// Cloud bytes → the store they hold; false with the failing step's reason.
bool Convert(const std::vector<uint8_t>& bytes, DataState& state, std::string& error) {
  std::string text;
  try {
    return GameGPS::ToSource(bytes, text, error) && GameGPS::DecodeBlob(text, state, error);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// The start-up read of the cloud copy: adopt it when it holds more play time.
void AdoptCloudCopy(const std::vector<uint8_t>& bytes) {
  std::string error;
  DataState state;
  if (!Convert(bytes, state, error)) {
    ReportStartup(kConvertFailed + error);
    return;
  }
  if (state.realtimeSinceStartup > GameGPS::data.realtimeSinceStartup) GameGPS::ReplaceData(std::move(state));
  ReportStartup(kStarted);
}

}  // namespace

void GameGPS::Initialize(bool cloudSavedGames, std::function<void(std::string)> callbackComplete,
                         std::function<void(std::vector<plat::Achievement>)> callbackAchievement) {
  if (isInit) return;
  // Set first: the completion callback may run before this returns (offline),
  // and whatever it starts must see the store as started.
  isInit = true;
  enableSavedGames = cloudSavedGames;
  complete = std::move(callbackComplete);
  iAchievement = std::move(callbackAchievement);
  g_startupReported = false;
  Authenticated();
}

void GameGPS::Authenticated() {
  LoadLocal();
  // One look at the network decides between the offline end and sign-in.
  if (!plat::Os::NetworkReachable()) {
    ReportStartup(kOffline);
    return;
  }
  plat::GameServices::Configure(enableSavedGames);
  plat::GameServices::SetDebugLog(false);
  plat::GameServices::Activate();
  plat::GameServices::Authenticate([](bool success) { SignInCallback(success); });
}

void GameGPS::SignInCallback(bool success) {
  if (!success) {
    ReportStartup(kSignInFailed);
    return;
  }
  if (enableSavedGames)
    ReadWriteUpdated(kSavedGame, {}, true);
  else
    ReportStartup(kStarted);  // nothing to read: the start-up ends here
  plat::GameServices::LoadAchievements([](std::vector<plat::Achievement> list) { LoadAchievements(std::move(list)); });
}

void GameGPS::LoadAchievements(std::vector<plat::Achievement> list) {
  achievements = std::move(list);
  if (iAchievement) iAchievement(achievements);
}

bool GameGPS::IsSignedIn() { return plat::GameServices::IsAuthenticated(); }

void GameGPS::SaveToCloud(const std::string& blob) {
  if (!enableSavedGames || !IsSignedIn() || blob.empty()) return;
  ReadWriteUpdated(kSavedGame, ToByteArray(blob), false);
}

void GameGPS::ReadWriteUpdated(const std::string& filename, const std::vector<uint8_t>& binary, bool isLoad) {
  if (!IsSignedIn()) {
    if (isLoad) ReportStartup(kReadFailed);
    return;
  }
  // The played time of the bytes being uploaded, taken now: a later save may
  // raise the counter before this commit runs.
  float played = data.realtimeSinceStartup;
  // An upload runs to its end even when the game quits meanwhile (the quit
  // save is uploaded after the last frame).
  plat::MainQueue::ExitHold hold = binary.empty() ? nullptr : plat::MainQueue::HoldExit();
  ReadSavedGame(filename, [binary, isLoad, played, hold](SavedGameStatus status, SavedGameMetadata game) {
    if (status != SavedGameStatus::Success) {
      if (isLoad) ReportStartup(kReadFailed);
      return;
    }
    plat::GameServices::ReadBinaryData(game, [binary, isLoad, played, game, hold](SavedGameStatus readStatus,
                                                                                std::vector<uint8_t> bytes) {
      if (readStatus != SavedGameStatus::Success) {
        if (isLoad) ReportStartup(kReadFailed);
        return;
      }
      if (isLoad) AdoptCloudCopy(bytes);
      if (binary.empty()) return;
      // A record this game cannot read may be a newer game's or one written
      // under other cipher settings: keep it before the upload replaces it.
      std::string error;
      DataState unused;
      if (!bytes.empty() && !Convert(bytes, unused, error) && !plat::GameServices::KeepCopyAside(game, error)) {
        plat::Log::Error("(GPS) --> Cloud save not replaced: its unreadable record could not be kept");
        return;
      }
      WriteSavedGame(game, binary, played, hold);
    });
  });
}

std::vector<uint8_t> GameGPS::ToByteArray(const std::string& source) { return plat::nrbf::WriteString(source); }

bool GameGPS::ToSource(const std::vector<uint8_t>& array, std::string& out, std::string& error) {
  auto text = plat::nrbf::ReadString(array, &error);
  if (!text) return false;
  out = std::move(*text);
  return true;
}

void GameGPS::UnlockAchievement(const std::string& id) {
  if (!IsSignedIn()) return;
  plat::GameServices::ReportProgress(id, 100.0,
                                     [id](bool) { plat::Log::Info("(GPS) --> Unlock Achievement: " + id); });
}

void GameGPS::IncrementAchievement(const std::string& id, int32_t stepCount) {
  if (!IsSignedIn()) return;
  plat::GameServices::IncrementAchievement(
      id, stepCount, [id](bool) { plat::Log::Info("(GPS) --> Increment Achievement: " + id); });
}

void GameGPS::AddScoreToLeaderboard(const std::string& id, int64_t score) {
  if (!IsSignedIn()) return;
  plat::GameServices::ReportScore(score, id, [id](bool ok) {
    if (ok)
      plat::Log::Info("(GPS) --> Leaderboard update success: " + id);
    else
      plat::Log::Warning("(GPS) --> Leaderboard update failed: " + id);
  });
}

void GameGPS::ShowAchievementsUI() {
  if (IsSignedIn()) plat::GameServices::ShowAchievementsUI();
}

void GameGPS::ShowLeaderboardsUI(const std::string& id) {
  if (IsSignedIn()) plat::GameServices::ShowLeaderboardUI(id);
}
