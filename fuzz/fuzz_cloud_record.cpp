// The cloud saved game's bytes: the MS-NRBF string record, then the profile
// text it holds. A string read must write and read back as itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "platform/nrbf.h"
#include "save/gamegps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  const std::vector<uint8_t> bytes(data, data + size);
  std::string text, error;
  if (!GameGPS::ToSource(bytes, text, error)) {
    if (error.empty()) fuzz::Fail("a refused record without a reason");
    return 0;
  }
  const std::vector<uint8_t> written = GameGPS::ToByteArray(text);
  std::string back;
  if (!GameGPS::ToSource(written, back, error) || back != text) fuzz::Fail("a record changed on a round trip");
  DataState state;
  (void)GameGPS::DecodeBlob(text, state, error);
  return 0;
}
