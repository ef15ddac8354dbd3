#pragma once
// The records of the save store: one entry and the whole store.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

struct SaveData {
  std::string Key;
  std::string Value;  // ValueText; masked while in memory
};

struct DataState {
  float realtimeSinceStartup = 0.f;  // accumulated play time, seconds
  std::vector<SaveData> items;       // first-write order

  // Position of the first entry with `key`, or npos. The index beside the
  // list is rebuilt whenever the list length no longer matches it, so code
  // that appends to or erases from `items` directly stays correct. Replace
  // the list whole by assigning a DataState (it carries its own index), never
  // by assigning `items` or renaming a Key in place.
  static constexpr size_t npos = static_cast<size_t>(-1);
  size_t Find(const std::string& key) const;
  void Append(SaveData entry);
  void Erase(size_t pos);

 private:
  void Reindex() const;
  mutable std::unordered_map<std::string, size_t> index_;
  mutable size_t indexed_ = npos;
};
