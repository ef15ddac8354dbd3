#pragma once
// Game configuration: the shipped defaults (config/boss-ladder.json) merged
// with an optional user file (--config). Keys are dotted paths
// ("cipher.password"). Secrets live here, never in code, and are never logged.
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Config {
 public:
  // Loads the shipped defaults; returns false when unreadable, with the
  // reason in `error` or, without one, in the log. A file that is not JSON,
  // not an object or nested deeper than plat::kMaxJsonDepth is unreadable.
  static bool LoadDefaults(const std::string& path, std::string* error = nullptr);
  // Merges a user file over what is loaded; false on failure, as above.
  static bool Merge(const std::string& path, std::string* error = nullptr);
  static void MergeJson(const nlohmann::json& j);
  static void Clear();

  // A missing key gives `def` silently. A value of another type, or a
  // number outside [lo, hi], gives `def` too and is reported by one warning
  // line the first time the key is read after the configuration changed
  // (the cipher keys' values are never shown).
  static std::string GetString(const std::string& path, const std::string& def = "");
  static int GetInt(const std::string& path, int def = 0, int lo = INT_MIN, int hi = INT_MAX);
  static double GetDouble(const std::string& path, double def = 0, double lo = -1e308, double hi = 1e308);
  static bool GetBool(const std::string& path, bool def = false);
  static const nlohmann::json* Find(const std::string& path);
  static void Set(const std::string& path, nlohmann::json value);

  // Where the shipped defaults are looked for, in order: beside the
  // executable's install location, then (for a program run from the build
  // folder) the source tree.
  static std::vector<std::string> DefaultPaths();
  // The first of those that exists, else the first.
  static std::string DefaultPath();
};

// A configuration value as a log line shows it: its JSON text, escaped and
// cut as plat::PrintableText does.
std::string ShownConfigValue(const nlohmann::json& v);

}  // namespace plat
