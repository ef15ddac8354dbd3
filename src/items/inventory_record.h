#pragma once
// The inventory record under the store key "Inventory": compact JSON,
// fields in a fixed order, positions as the shortest text that reads back as
// the same float.
#include <optional>
#include <string>
#include <vector>

struct SurrogateVector2 {
  float x = 0;
  float y = 0;
};

struct InventorySaveData {
  std::string Item;
  int Size = 0;
  int Counter = 0;
  SurrogateVector2 Position;
};

struct InventoryDataState {
  std::vector<InventorySaveData> items;
  std::vector<std::string> Field;
  std::string Money;
};

namespace invrecord {

std::string ToJson(const InventoryDataState& state);
// The shortest decimal text of a float that reads back as the same float.
std::string FloatText(float v);

// A record read leniently: what could be read, and what could not.
struct Parsed {
  InventoryDataState state;
  bool fieldValid = false;   // "Field" was an array of the expected length
  std::optional<long long> money;  // "Money" as an integer, when it was one
  std::vector<std::string> faults;  // what was wrong, for the log line
};
// Nothing when the text is no JSON object at all.
std::optional<Parsed> Parse(const std::string& text, size_t cellCount);

}  // namespace invrecord
