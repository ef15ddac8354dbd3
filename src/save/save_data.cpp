#include "save/save_data.h"

namespace {
constexpr uint32_t kEmpty = UINT32_MAX;
uint64_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }
}  // namespace

void DataState::Reindex() const {
  size_t want = 16;
  while (want < items.size() * 2) want *= 2;  // at most half full
  slots_.assign(want, Slot{0, kEmpty});
  indexed_ = 0;
  for (size_t i = 0; i < items.size(); ++i) Insert(i);
}

void DataState::Insert(size_t pos) const {
  if ((indexed_ + 1) * 2 > slots_.size()) {
    Reindex();  // grows the table; covers `pos` too when it is in the list
    return;
  }
  const std::string& key = items[pos].Key;
  const uint64_t h = HashOf(key);
  const size_t mask = slots_.size() - 1;
  for (size_t i = h & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.pos == kEmpty) {
      s = {h, static_cast<uint32_t>(pos)};
      break;
    }
    if (s.hash == h && items[s.pos].Key == key) break;  // the first entry wins
  }
  ++indexed_;
}

size_t DataState::Probe(const std::string& key, bool& stale) const {
  const uint64_t h = HashOf(key);
  const size_t mask = slots_.size() - 1;
  for (size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.pos == kEmpty) return npos;
    if (s.hash != h) continue;
    if (s.pos < items.size() && items[s.pos].Key == key) return s.pos;
    stale = true;  // the list was edited behind the index (or, rarely, two hashes meet)
    return npos;
  }
}

size_t DataState::Find(const std::string& key) const {
  if (indexed_ != items.size() || slots_.empty()) Reindex();
  bool stale = false;
  size_t pos = Probe(key, stale);
  if (!stale) return pos;
  Reindex();
  for (size_t i = 0; i < items.size(); ++i)  // a real collision keeps probing past it
    if (items[i].Key == key) return i;
  return npos;
}

void DataState::Append(SaveData entry) {
  if (indexed_ != items.size() || slots_.empty()) Reindex();
  items.push_back(std::move(entry));
  Insert(items.size() - 1);
}

void DataState::Erase(size_t pos) {
  if (pos >= items.size()) return;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(pos));
  Reindex();
}

DataState::Remembered* DataState::Recall(size_t pos) const {
  if (pos >= items.size() || pos >= remembered_.size()) return nullptr;
  Remembered& r = remembered_[pos];
  return r.masked == items[pos].Value ? &r : nullptr;
}

DataState::Remembered& DataState::Remember(size_t pos, std::string_view plain) const {
  if (remembered_.size() < items.size()) remembered_.resize(items.size());
  Remembered& r = remembered_[pos];
  r.masked = items[pos].Value;
  r.text.assign(plain);
  r.wroteAs = r.wroteBits = 0;
  r.readAs = 0;
  return r;
}
