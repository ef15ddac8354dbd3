// Loading the inventory record. A sound record comes back exactly; of an
// unreadable or inconsistent one the sound part is loaded, one line is
// logged and the original text is kept beside it.
#include <algorithm>
#include <map>

#include "items/inventory.h"
#include "items/inventory_drop.h"
#include "items/inventory_record.h"
#include "platform/log.h"
#include "platform/printable.h"
#include "save/gamegps.h"

namespace {

constexpr const char* kRecordKey = "Inventory";
constexpr const char* kKeptKey = "Inventory.unreadable";
constexpr int kKeptSlots = 9;  // "Inventory.unreadable", then ".2" to ".9"
// The log line names the first faults and counts the rest: a record of
// thousands of bad entries still makes one short line.
constexpr size_t kFaultsShown = 5;
constexpr size_t kIdShown = 40;

// An id from the record as the log line shows it: line breaks and control
// characters escaped, a long id cut.
std::string Shown(const std::string& id) { return "\"" + plat::PrintableText(id, kIdShown) + "\""; }

struct Kept {
  const InventoryComponent* kind;
  int counter;
};

// The cells of `field` holding `id`, when they are exactly one footprint of
// `size`, listed as first fit lists them; otherwise empty.
std::vector<int> FootprintCells(const std::vector<std::string>& field, int width, int height, const std::string& id,
                                InventoryEnum size) {
  std::vector<int> at;
  for (int k = 0; k < static_cast<int>(field.size()); ++k)
    if (field[static_cast<size_t>(k)] == id) at.push_back(k);
  if (at.empty()) return {};
  const Extent e = ExtentOf(size);
  const int x0 = at.front() % width, y0 = at.front() / width;
  if (x0 + e.columns >= width || y0 + e.rows >= height) return {};
  if (static_cast<int>(at.size()) != (e.rows + 1) * (e.columns + 1)) return {};
  std::vector<int> want;
  for (int dy = 0; dy <= e.rows; ++dy)
    for (int dx = 0; dx <= e.columns; ++dx) want.push_back((y0 + dy) * width + x0 + dx);
  return want == at ? want : std::vector<int>{};
}

}  // namespace

void Inventory::LoadSettings() {
  if (!GameGPS::HasKey(kRecordKey)) {
    Money = money;
    MoneyText(Money);
    return;
  }
  const std::string text = GameGPS::GetString(kRecordKey, "");
  const size_t cellCount = static_cast<size_t>(grid.width * grid.height);
  std::vector<std::string> faults;
  std::vector<std::string> field(cellCount);
  std::vector<Kept> kept;
  std::map<std::string, size_t> index;

  std::optional<invrecord::Parsed> parsed = invrecord::Parse(text, cellCount);
  if (!parsed) {
    faults.push_back("no readable record");
    Money = money;
  } else {
    faults = parsed->faults;
    if (!parsed->money) {
      faults.push_back("cash unreadable");
      Money = money;
    } else {
      const long long m = std::clamp<long long>(*parsed->money, 0, moneyLimit);
      if (m != *parsed->money) faults.push_back("cash out of range");
      Money = static_cast<int32_t>(m);
    }
    if (parsed->fieldValid) field = parsed->state.Field;
    for (const InventorySaveData& d : parsed->state.items) {
      const InventoryComponent* kind = grid.KindOf(d.Item);
      if (!kind) {
        faults.push_back("unknown item " + Shown(d.Item));
        continue;
      }
      if (d.Size != static_cast<int>(kind->size)) faults.push_back("wrong size of " + Shown(d.Item));
      if (d.Counter < 1) {
        faults.push_back("bad count of " + Shown(d.Item));
        continue;
      }
      int counter = d.Counter;
      if (counter > kind->limit) {
        faults.push_back("count of " + Shown(d.Item) + " over its limit");
        counter = kind->limit;
      }
      if (auto it = index.find(d.Item); it != index.end()) {
        faults.push_back(Shown(d.Item) + " twice");
        Kept& k = kept[it->second];
        const long long sum = static_cast<long long>(k.counter) + counter;
        k.counter = static_cast<int>(std::max<long long>(k.counter, std::min<long long>(sum, kind->limit)));
        continue;
      }
      index[d.Item] = kept.size();
      kept.push_back({kind, counter});
    }
  }

  // Icons whose cells are exactly their footprint stay there; the others go
  // by first fit after them, in record order.
  grid.ClearField();
  std::vector<Kept> later;
  for (const Kept& k : kept) {
    const std::vector<int> at = FootprintCells(field, grid.width, grid.height, k.kind->item, k.kind->size);
    if (at.empty()) {
      if (parsed && parsed->fieldValid) faults.push_back("cells of " + Shown(k.kind->item) + " do not fit it");
      later.push_back(k);
      continue;
    }
    std::vector<InventoryCells*> onCells;
    for (int c : at) onCells.push_back(grid.cells[static_cast<size_t>(c)]);
    if (InventoryIcon* made = grid.SetIcon(k.kind->size, k.kind->item, grid.content, k.counter, true)) {
      grid.pIcon.emplace_back(made);
      grid.PlaceOn(*made, onCells);
    }
  }
  for (size_t c = 0; c < field.size(); ++c)
    if (!field[c].empty() && !index.count(field[c])) {
      faults.push_back("cells of no icon");
      break;
    }
  for (const Kept& k : later) {
    std::vector<InventoryCells*> onCells = grid.GetCells(k.kind->size);
    if (onCells.empty()) {
      InventoryDrop::DropItem(grid.TemplateOf(k.kind->item), k.counter);
      continue;
    }
    if (InventoryIcon* made = grid.SetIcon(k.kind->size, k.kind->item, grid.content, k.counter, true)) {
      grid.pIcon.emplace_back(made);
      grid.PlaceOn(*made, onCells);
    }
  }
  MoneyText(Money);

  if (faults.empty()) return;
  std::string line = str() + " --> the saved inventory could not be read whole (";
  for (size_t f = 0; f < faults.size() && f < kFaultsShown; ++f) line += (f ? "; " : "") + faults[f];
  if (faults.size() > kFaultsShown) line += "; " + std::to_string(faults.size() - kFaultsShown) + " more";
  line += "): its sound part is loaded";
  // The original text is kept beside the record, never over a text kept
  // earlier: a second unreadable record goes under the next free number.
  std::string keptAt;
  for (int n = 1; n <= kKeptSlots && keptAt.empty(); ++n) {
    const std::string key = n == 1 ? std::string(kKeptKey) : kKeptKey + std::string(".") + std::to_string(n);
    if (!GameGPS::HasKey(key)) {
      GameGPS::SetString(key, text);
      keptAt = key;
    } else if (GameGPS::GetString(key) == text) {
      keptAt = key;
    }
  }
  line += keptAt.empty() ? std::string(", every place for kept texts is taken: this one is not kept")
                         : ", the text is kept under \"" + keptAt + "\"";
  plat::Log::Warning(line);
}
