// One buffer of the sound device as the device and its mixer see it (not for
// the device's callers).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Sound_Device.h"

struct TSound_Device::TBuffer {
  std::uint32_t Flags = 0;
  bool Primary = false;
  WAVEFORMATEX Format;
  std::vector<std::uint8_t> Memory;
  int References = 1;
  bool Playing = false;
  bool Looping = false;
  bool Lost = false;
  // The play cursor: a whole frame and the part of the next one reached.
  std::uint32_t Frame = 0;
  double Fraction = 0;
  std::int32_t Volume = 0;
  std::int32_t Pan = 0;
  std::uint32_t Frequency = 0;  // 0: the format's rate
  DS3DBUFFER Settings;          // in effect
  DS3DBUFFER Pending;           // with the deferred settings

  std::uint32_t Frames() const {
    return Format.nBlockAlign ? static_cast<std::uint32_t>(Memory.size() / Format.nBlockAlign) : 0;
  }
  std::uint32_t Rate() const { return Frequency ? Frequency : Format.nSamplesPerSec; }
  void Fill_Silence() {
    std::fill(Memory.begin(), Memory.end(), Format.wBitsPerSample == 8 ? 128 : 0);
  }
};
