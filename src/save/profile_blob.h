#pragma once
// The local save text: the compact JSON of the store with its values
// unmasked, encrypted (AES) and written as Base64.
#include <string>

#include "save/save_data.h"

namespace ProfileBlob {

// {"realtimeSinceStartup":<float>,"items":[{"Key":"..","Value":".."},...]}
// with the values unmasked; the float is written in its shortest form that
// reads back as the same float.
std::string Json(const DataState& state);
// Reads a DataState JSON and masks every value. Rejects nesting deeper than
// plat::kMaxJsonDepth; never throws.
bool ParseJson(const std::string& json, DataState& out, std::string& error);

// The reason Read gives when the text decrypts to noise: the cipher settings
// are not the ones it was written with.
inline constexpr const char* kWrongCipher =
    "does not decrypt with the configured cipher settings (usually a wrong configuration, not a damaged save)";

bool Write(const DataState& state, const std::string& password, std::string& blob, std::string& error);
bool Read(const std::string& blob, const std::string& password, DataState& out, std::string& error);

}  // namespace ProfileBlob
