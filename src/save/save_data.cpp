#include "save/save_data.h"

void DataState::Reindex() const {
  index_.clear();
  index_.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) index_.emplace(items[i].Key, i);  // first entry wins
  indexed_ = items.size();
}

size_t DataState::Find(const std::string& key) const {
  if (indexed_ != items.size()) Reindex();
  auto it = index_.find(key);
  if (it != index_.end()) {
    if (it->second < items.size() && items[it->second].Key == key) return it->second;
    Reindex();  // the list was edited behind the index
    it = index_.find(key);
    return it == index_.end() ? npos : it->second;
  }
  return npos;
}

void DataState::Append(SaveData entry) {
  if (indexed_ != items.size()) Reindex();
  index_.emplace(entry.Key, items.size());
  items.push_back(std::move(entry));
  indexed_ = items.size();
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
