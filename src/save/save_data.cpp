#include "save/save_data.h"

#include <cstring>

#include "platform/same_text.h"
#include "save/b64x.h"

namespace {
constexpr uint32_t kEmpty = UINT32_MAX;

uint64_t Load8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

uint64_t Mix(uint64_t a, uint64_t b) {
  const unsigned __int128 m = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(m) ^ static_cast<uint64_t>(m >> 64);
}

// Keys are short texts looked up a few hundred times a frame: eight bytes
// at a time (the last word overlapping), folded by multiplication. Only the
// index uses it, so it may change between versions.
uint64_t HashOf(std::string_view key) {
  constexpr uint64_t k0 = 0xa0761d6478bd642full, k1 = 0xe7037ed1a0b428dbull, k2 = 0x8ebc6af09c88c6e3ull;
  const char* p = key.data();
  const size_t n = key.size();
  uint64_t h = k0 ^ n;
  if (n >= 8) {
    size_t i = 0;
    for (; i + 8 < n; i += 8) h = Mix(h ^ Load8(p + i), k1);
    h = Mix(h ^ Load8(p + n - 8), k2);
  } else if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    h = Mix(h ^ (static_cast<uint64_t>(a) << 32 | b), k2);
  } else if (n > 0) {
    const auto c = [&](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
    h = Mix(h ^ (c(0) << 16 | c(n / 2) << 8 | c(n - 1)), k2);
  }
  return Mix(h, k1 ^ n);
}

using plat::SameText;
}  // namespace

void DataState::Reindex() const {
  ++epoch_;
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
    if (s.hash == h && SameText(items[s.pos].Key, key)) break;  // the first entry wins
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
    if (s.pos < items.size() && SameText(items[s.pos].Key, key)) return s.pos;
    stale = true;  // the list was edited behind the index (or, rarely, two hashes meet)
    return npos;
  }
}

size_t DataState::FindSlow(const std::string& key) const {
  if (indexed_ != items.size() || slots_.empty()) Reindex();
  Seen& seen = SeenFor(key);
  bool stale = false;
  size_t pos = Probe(key, stale);
  if (!stale) {
    if (pos != npos) seen = {key.data(), key.size(), pos, epoch_};
    return pos;
  }
  Reindex();
  for (size_t i = 0; i < items.size(); ++i)  // a real collision keeps probing past it
    if (items[i].Key == key) return i;
  return npos;
}

void DataState::Append(SaveData entry) {
  if (indexed_ != items.size() || slots_.empty()) Reindex();
  items.push_back(std::move(entry));
  Insert(items.size() - 1);
  ++epoch_;
}

void DataState::Erase(size_t pos) {
  if (pos >= items.size()) return;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(pos));
  Reindex();
}


DataState::Remembered& DataState::Remember(size_t pos, std::string_view plain) const {
  if (remembered_.size() < items.size()) remembered_.resize(items.size());
  Remembered& r = remembered_[pos];
  r.stamp = items[pos].Value.stamp();
  r.text.assign(plain);
  r.wroteAs = r.wroteBits = 0;
  r.readAs = 0;
  return r;
}

namespace {
// The texts with a number still to be made; a few at a time (the numbers
// written every frame), so a plain list. Never destroyed: texts freed at exit
// still leave it.
std::vector<const MaskedText*>& PendingTexts() {
  static auto* list = new std::vector<const MaskedText*>;
  return *list;
}
}  // namespace

void MaskedText::List(const MaskedText* t) { PendingTexts().push_back(t); }

void MaskedText::Unlist(const MaskedText* t) {
  auto& list = PendingTexts();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == t) {
      list[i] = list.back();
      list.pop_back();
      return;
    }
}

void MaskedText::Settle() const {
  const uint64_t bits = pendingBits_;
  Unlist(this);
  pendingAs_ = 0;
  B64X::EncodeInto(text_, make_(bits));
  Renew();
}

void MaskedText::SettleAll() {
  auto& list = PendingTexts();
  while (!list.empty()) list.back()->Settle();
}
