#pragma once
// The records of the save store: one entry and the whole store.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dense_slots.h"
#include "platform/same_text.h"

// An entry's masked text with its stamp: a number that no other text object
// ever had, never 0, and a fresh one whenever the text may have changed
// (an assignment, an edit, a copy made, a move out of it). A stamp seen
// before therefore proves the text is still the one it was then, which the
// store's remembered values and the call sites' keys check in place of the
// text itself. Reads see a plain string.
//
// The stamps live side by side in a table of their own, apart from the
// texts: a call site's key that kept its entry's place in that table checks
// a write of an unchanged number without touching the entry. A place stays
// with its text object (a move hands it on with the text); it holds 0 once
// its object is gone.
class MaskedText {
 public:
  using Stamps = plat::DenseSlots<uint64_t, struct MaskedStampsTag>;

  MaskedText() : slot_(Stamps::Take(Fresh())) {}
  MaskedText(std::string text) : text_(std::move(text)), slot_(Stamps::Take(Fresh())) {}  // NOLINT: made from its string
  MaskedText(const char* text) : MaskedText(std::string(text)) {}                          // NOLINT
  MaskedText(const MaskedText& o) : text_(o.str()), slot_(Stamps::Take(Fresh())) {}
  MaskedText(MaskedText&& o) noexcept : text_(std::move(o.text_)), slot_(o.slot_) {
    o.slot_ = Stamps::Take(Fresh());
    TakePending(o);
  }
  ~MaskedText() {
    if (pendingAs_) Unlist(this);
    Stamps::Give(slot_, 0);
  }
  MaskedText& operator=(const MaskedText& o) {
    if (this != &o) {
      text_ = o.str();
      Drop();
      Renew();
    }
    return *this;
  }
  MaskedText& operator=(MaskedText&& o) noexcept {
    if (this != &o) {
      text_ = std::move(o.text_);
      std::swap(slot_, o.slot_);  // the stamp goes with the text
      o.Renew();
      Drop();
      TakePending(o);
    }
    return *this;
  }
  MaskedText& operator=(std::string text) {
    text_ = std::move(text);
    Drop();
    Renew();
    return *this;
  }

  const std::string& str() const {
    if (pendingAs_) Settle();
    return text_;
  }
  operator const std::string&() const { return str(); }  // NOLINT: reads as the string
  operator std::string_view() const { return str(); }    // NOLINT
  size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }
  uint64_t stamp() const { return Stamps::At(slot_); }
  // Where the stamp is kept (the text's own place while the text lives).
  uint32_t stampSlot() const { return slot_; }
  // The text to change in place, at once: the stamp is already a fresh one.
  std::string& Edit() {
    if (pendingAs_) Settle();
    Renew();
    return text_;
  }

  // A number to become the text when someone reads it: `as` is what the
  // store formats it as (its type and number culture), `bits` the number.
  // The store's numbers written every frame are then formatted and masked
  // once per read or save rather than once per frame. The stamp stays until
  // the text is made. Every read above makes it first, and so does a change
  // of the number culture (SettleAll), so a text always reads as it would
  // have been written at once.
  // `make` gives the plain text of `bits`. A new number is a new text to
  // come: the stamp changes at once, as for a write made at once.
  using Maker = const std::string& (*)(uint64_t bits);
  void Defer(uint64_t as, uint64_t bits, Maker make) {
    if (!pendingAs_) List(this);
    pendingAs_ = as;
    pendingBits_ = bits;
    make_ = make;
    Renew();
  }
  bool pending() const { return pendingAs_ != 0; }
  bool PendingIs(uint64_t as, uint64_t bits) const { return pendingAs_ == as && pendingBits_ == bits; }
  // Makes the text of every pending number now.
  static void SettleAll();

  friend bool operator==(const MaskedText& a, const MaskedText& b) { return a.str() == b.str(); }
  friend bool operator==(const MaskedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const MaskedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const MaskedText& a, const char* b) { return a.str() == b; }

 private:
  static uint64_t Fresh() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  void Renew() const { Stamps::Set(slot_, Fresh()); }
  void Settle() const;  // formats and masks the pending number
  void Drop() {
    if (pendingAs_) Unlist(this);
    pendingAs_ = 0;
  }
  void TakePending(MaskedText& o) {
    if (!o.pendingAs_) return;
    pendingAs_ = o.pendingAs_;
    pendingBits_ = o.pendingBits_;
    make_ = o.make_;
    o.Drop();
    List(this);
  }
  static void List(const MaskedText* t);
  static void Unlist(const MaskedText* t);
  mutable std::string text_;
  uint32_t slot_;
  mutable uint64_t pendingAs_ = 0;  // 0: the text is made
  mutable uint64_t pendingBits_ = 0;
  Maker make_ = nullptr;
};

struct SaveData {
  std::string Key;
  MaskedText Value;  // ValueText; masked while in memory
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
  size_t Find(const std::string& key) const {
    // Inline: the components find a few hundred keys a frame, nearly all
    // from a string whose place is remembered.
    if (indexed_ == items.size() && !slots_.empty()) {
      const Seen& seen = SeenFor(key);
      if (seen.data == key.data() && seen.epoch == epoch_ && seen.size == key.size() && seen.pos < items.size() &&
          plat::SameText(items[seen.pos].Key, key))
        return seen.pos;
    }
    return FindSlow(key);
  }
  void Append(SaveData entry);
  void Erase(size_t pos);

  // What the store remembers of an entry so that a write of the same value
  // and a repeated read cost no masking, formatting or parsing. A record
  // holds only while the entry's masked text is the one it was made for.
  struct Remembered {
    // What a write of an unchanged number reads comes first, in one cache line.
    uint64_t stamp = 0;    // the stamp of the entry's Value when this was remembered
    uint64_t wroteAs = 0;  // what formatted the number set as `text` (0: none)
    uint64_t wroteBits = 0;
    uint8_t readAs = 0;  // what `text` was last parsed as (0: not parsed)
    bool readOk = false;
    uint64_t readBits = 0;
    std::string text;  // its unmasked text
  };
  // The record of entry `pos`, or nullptr when there is none for its current
  // masked text.
  Remembered* Recall(size_t pos) const {
    if (pos >= items.size() || pos >= remembered_.size()) return nullptr;
    Remembered& r = remembered_[pos];
    return r.stamp == items[pos].Value.stamp() ? &r : nullptr;
  }
  // A new record of entry `pos` (as it is now) holding `plain`.
  Remembered& Remember(size_t pos, std::string_view plain) const;
  // The unmasked text of entry `pos` when remembered, else nullptr.
  const std::string* Plain(size_t pos) const {
    const Remembered* r = Recall(pos);
    return r ? &r->text : nullptr;
  }

 private:
  // The index: open addressing over positions in `items`, at most half full.
  struct Slot {
    uint64_t hash;
    uint32_t pos;  // UINT32_MAX: empty
  };
  void Reindex() const;
  void Insert(size_t pos) const;
  // Position of `key`, or npos; `stale` when the index no longer matches.
  size_t Probe(const std::string& key, bool& stale) const;
  mutable std::vector<Slot> slots_;
  mutable size_t indexed_ = 0;  // entries the index holds
  // The components write the same keys from the same strings every frame:
  // where a key's text lives (its data pointer) remembers where it was
  // found, checked against the entry's key. Any change of the list's layout
  // through this class starts a new epoch, forgetting them all.
  struct Seen {
    const char* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    uint64_t epoch = 0;
  };
  static constexpr size_t kSeen = 512;  // indexed by the top nine bits of a pointer hash
  mutable std::array<Seen, kSeen> seen_{};
  mutable uint64_t epoch_ = 1;
  Seen& SeenFor(const std::string& key) const {
    return seen_[(reinterpret_cast<uintptr_t>(key.data()) * 0x9E3779B97F4A7C15ull) >> 55];
  }
  size_t FindSlow(const std::string& key) const;
  mutable std::vector<Remembered> remembered_;
};
