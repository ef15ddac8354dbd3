// The "profile" text of the preferences (Base64 of the encrypted store),
// through the cipher into the store. What loads must save and load back to
// the same store.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "save/gamegps.h"
#include "save/profile_blob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  const std::string blob(reinterpret_cast<const char*>(data), size);
  DataState state;
  std::string error;
  if (!GameGPS::DecodeBlob(blob, state, error)) {
    if (error.empty()) fuzz::Fail("a refused profile without a reason");
    return 0;
  }
  std::string again;
  if (!ProfileBlob::Write(state, GameGPS::Password(), again, error)) fuzz::Fail("a loaded store does not save");
  DataState back;
  if (!GameGPS::DecodeBlob(again, back, error)) fuzz::Fail("a saved store does not load");
  if (GameGPS::StateJson(back) != GameGPS::StateJson(state)) fuzz::Fail("the store changed on a save and load");
  return 0;
}
