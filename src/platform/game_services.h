#pragma once
// The game-services client: sign-in, saved games, achievements, one
// leaderboard and their built-in screens.
//
// This build keeps the player's account on this machine, under
// <data-dir>/cloud/: each saved game is one JSON file (its bytes, played
// time and description), achievements and the leaderboard one file each,
// all written atomically. Sign-in follows the setting "gameServices.signIn"
// ("succeed" or "fail") and fails without network. The account's ids are
// the setting "gameServices.ids"; the tenth is the leaderboard.
//
// Every result reaches its callback through plat::MainQueue: never inside
// the call that asked for it, always exactly once, also for errors.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

struct Achievement {
  std::string id;
  bool unlocked = false;
  int32_t currentSteps = 0;
};

enum class SavedGameStatus { Success, AuthenticationError, BadInputError, InternalError };

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseLongestPlaytime };

struct SavedGameMetadata {
  std::string filename;
  bool isOpen = false;
  int64_t totalTimePlayedMs = 0;
  std::string description;
};

struct SavedGameMetadataUpdate {
  int64_t playedTimeMs = 0;
  std::string description;
};

class GameServices {
 public:
  // Client set-up: configuration (with or without saved games), debug log,
  // activation. Sign-in and every other call need Activate first.
  static void Configure(bool enableSavedGames);
  static void SetDebugLog(bool on);
  static void Activate();
  static bool Active();

  // Interactive sign-in; the callback gets whether the player is signed in.
  static void Authenticate(std::function<void(bool)> callback);
  static bool IsAuthenticated();
  static void SignOut();

  static void LoadAchievements(std::function<void(std::vector<Achievement>)> callback);
  // Progress 100 (or more) unlocks a standard achievement.
  static void ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback);
  static void IncrementAchievement(const std::string& id, int32_t steps, std::function<void(bool)> callback);
  static void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback);

  // The built-in screens, shown over the active scene with a close button.
  static void ShowAchievementsUI();
  static void ShowLeaderboardUI(const std::string& leaderboardId);

  // Saved games. Open picks, among the versions of `name`, the one the
  // strategy prefers and drops the others; a name never committed opens
  // empty. Read needs an open game; Commit writes and closes it.
  static void OpenWithAutomaticConflictResolution(
      const std::string& name, DataSource source, ConflictResolutionStrategy strategy,
      std::function<void(SavedGameStatus, SavedGameMetadata)> callback);
  static void ReadBinaryData(const SavedGameMetadata& game,
                             std::function<void(SavedGameStatus, std::vector<uint8_t>)> callback);
  static void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                           const std::vector<uint8_t>& data,
                           std::function<void(SavedGameStatus, SavedGameMetadata)> callback);

  // Keeps a copy of the stored version of `game` beside it (first free
  // "<file>.unreadable", "<file>.unreadable.2", ...) before the game replaces
  // bytes it cannot read; `reason` goes into the one log line. True when the
  // copy is written or there is nothing stored to keep.
  static bool KeepCopyAside(const SavedGameMetadata& game, const std::string& reason);

  // The account folder (<data-dir>/cloud).
  static std::string Folder();
  // Tests: forget the client state (configuration, activation, sign-in).
  static void ResetForTest();
  // Tests: the next Open, Read or Commit answers InternalError, as when the
  // account cannot be reached.
  enum class Operation { Open, Read, Commit };
  static void FailNextForTest(Operation op);
};

}  // namespace plat
