// The store's JSON itself: the input is the plain text, encrypted here so
// that every mutation reaches the JSON reader. What loads must write the
// same JSON again, and survive the whole save and load.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "save/aes.h"
#include "save/gamegps.h"
#include "save/profile_blob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  const std::string plain(reinterpret_cast<const char*>(data), size);
  auto blob = AES::Encrypt(plain, GameGPS::Password());
  if (!blob) fuzz::Fail("the cipher refused a text");
  DataState state;
  std::string error;
  if (!ProfileBlob::Read(*blob, GameGPS::Password(), state, error)) return 0;
  const std::string json = ProfileBlob::Json(state);
  DataState parsed;
  if (!ProfileBlob::ParseJson(json, parsed, error)) fuzz::Fail("the store's own JSON does not read back");
  if (ProfileBlob::Json(parsed) != json) fuzz::Fail("the store's JSON changed on a round trip");
  std::string saved;
  DataState loaded;
  if (!ProfileBlob::Write(parsed, GameGPS::Password(), saved, error) ||
      !ProfileBlob::Read(saved, GameGPS::Password(), loaded, error) || ProfileBlob::Json(loaded) != json)
    fuzz::Fail("the store changed on a save and load");
  return 0;
}
