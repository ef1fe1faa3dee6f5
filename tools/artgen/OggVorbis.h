#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// Encodes mono 16-bit samples as an Ogg Vorbis file (variable bit rate at `quality`, -0.1 to 1).
// The stream's serial number is fixed, so the same samples always give the same bytes. A looping
// sound is tagged with its loop (LOOPSTART/LOOPLENGTH), so the player repeats it sample for sample.
bool writeOggVorbis(const std::string& path, const std::vector<int16_t>& pcm, int rate, float quality,
                    bool looping);

}  // namespace artgen
