#pragma once
// One number per live owner, all of them side by side in one array, for the
// numbers read many times a frame about objects spread over the heap (is the
// object still there, which content does a text show). A reader that kept an
// owner's place reads the number there without touching the owner, so a
// frame's checks of a few hundred owners read a few cache lines instead of a
// few hundred. A place is handed out again after its owner gave it back.
//
// Main thread only, as the objects that own places.
#include <cstdint>
#include <vector>

namespace plat {

template <typename V, typename Tag>
class DenseSlots {
 public:
  // A place for a new owner, holding `initial`.
  static uint32_t Take(V initial) {
    Store& s = TheStore();
    uint32_t slot;
    if (!s.free.empty()) {
      slot = s.free.back();
      s.free.pop_back();
      s.values[slot] = initial;
    } else {
      slot = static_cast<uint32_t>(s.values.size());
      s.values.push_back(initial);
      values_ = s.values.data();
    }
    return slot;
  }
  // The owner of `slot` is gone; the place holds `last` until it is taken again.
  static void Give(uint32_t slot, V last) {
    values_[slot] = last;
    TheStore().free.push_back(slot);
  }
  static V At(uint32_t slot) { return values_[slot]; }
  static void Set(uint32_t slot, V v) { values_[slot] = v; }

 private:
  struct Store {
    std::vector<V> values;
    std::vector<uint32_t> free;
  };
  // Never destroyed: owners that outlive the statics (objects freed at exit)
  // still give their places back.
  static Store& TheStore() {
    static Store* s = new Store;
    return *s;
  }
  // Constant-initialised, so it is valid for owners made during static
  // initialisation too.
  static inline V* values_ = nullptr;
};

}  // namespace plat
