// Writers of the generated sounds: RIFF WAVE files (16-bit PCM) for the
// effects and Ogg Vorbis files for the music.
#pragma once

#include <cstdint>
#include <string>

#include "tools/make_sounds/Synth.h"

namespace synth {

// Writes the buffer as 16-bit PCM; false with a reason when it cannot.
bool Write_Wave_File(const std::string& path, const TBuffer& buffer, std::string& error);

// Writes the buffer as Ogg Vorbis at a quality from 0 to 1. Every page gets
// the given stream serial number, so the same samples give the same bytes.
bool Write_Ogg_File(const std::string& path, const TBuffer& buffer, double quality,
                    std::uint32_t serial, std::string& error);

}  // namespace synth
