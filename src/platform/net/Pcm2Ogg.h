#pragma once

#include <string>

namespace ZV {

/// Encodes a file of raw 16-bit little-endian samples, recorded at 16 kHz, as Ogg Vorbis. `bandwidth` is the
/// highest frequency kept, in hertz. True when the Ogg file was written.
bool pcm2ogg(const std::string& pcmPath, const std::string& oggPath, int bandwidth, int channels);

}  // namespace ZV
