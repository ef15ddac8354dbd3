// A configuration file given with --config (or a damaged shipped one), as
// the game and the server read it.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz_common.h"
#include "platform/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  const std::string path = fuzz::ScratchDir() + "/config.json";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  plat::Config::Clear();
  std::string error;
  if (!plat::Config::Merge(path, &error) && error.empty()) fuzz::Fail("a refused configuration without a reason");
  (void)plat::Config::GetString("cipher.password");
  (void)plat::Config::GetInt("services.port");
  (void)plat::Config::GetDouble("http.timeout");
  (void)plat::Config::Find("gameServices.ids");
  plat::Config::Clear();
  return 0;
}
