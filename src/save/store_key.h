#pragma once
// The handle of one store key for the code that writes it (GameGPS's
// setters and getters take it in place of the key's name).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

// A store key kept by the code that writes it and given at every write (a
// table of keys built once, a static), so that it can remember where its
// entry is and which number it last found or put there: a write of that
// number again costs a few compares, without a lookup, formatting or
// masking. It trusts nothing the store does not confirm: the stamp of the
// entry's masked text proves the entry unchanged since. A write through it
// leaves the store exactly as a write by name does.
class StoreKey {
 public:
  StoreKey() = default;
  explicit StoreKey(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  friend class GameGPS;
  std::string name_;
  mutable size_t pos_ = 0;
  // The entry as it was found: its address in the store's list, and where
  // its text's stamp is kept, so an unchanged write reads neither the entry
  // nor its text.
  mutable const void* entry_ = nullptr;
  mutable uint32_t stampSlot_ = 0;
  mutable uint64_t stamp_ = 0;  // of the entry's text then; 0: nothing known (no text has it)
  mutable uint64_t as_ = 0;     // the type and number culture it was written in
  mutable uint64_t bits_ = 0;   // the number
};
