#pragma once
// The window's sound: a small bank of clips synthesised at start-up and
// played through the SDL mixer. Without a sound device it stays silent.
#include <memory>

#include "platform/audio.h"

namespace plat {

std::unique_ptr<AudioBackend> MakeSdlAudio();

}  // namespace plat
