// The sound device's own mixer: every playing buffer resampled to 44,100 Hz
// stereo with its volume, pan and 3-D placement, summed and clipped to 16
// bits; and the capture backend that mixes on request.
#include <algorithm>
#include <cmath>

#include "platform/Sound_Buffer.h"
#include "platform/Sound_Device.h"

namespace {

// Hundredths of a decibel as an amplitude factor; the minimum is silence.
float Mixer_Attenuation(std::int32_t hundredths) {
  if (hundredths <= DSBVOLUME_MIN) return 0.0f;
  return static_cast<float>(std::pow(10.0, hundredths / 2000.0));
}

D3DVECTOR Mixer_Minus(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float Mixer_Dot(const D3DVECTOR& a, const D3DVECTOR& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

D3DVECTOR Mixer_Cross(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The gain of a 3-D source at its distance from the listener.
float Mixer_Distance_Gain(const DS3DBUFFER& s, float distance, float rolloff, bool mute_beyond) {
  if (distance > s.flMaxDistance) {
    if (mute_beyond) return 0.0f;
    distance = s.flMaxDistance;
  }
  if (distance <= s.flMinDistance || rolloff <= 0) return 1.0f;
  return s.flMinDistance / (s.flMinDistance + rolloff * (distance - s.flMinDistance));
}

// The speed of sound in metres a second; the listener's distance factor
// gives the metres of one unit.
constexpr double Mixer_Sound_Speed = 343.0;
// A source or listener never outruns its own sound: the pitch stays finite.
constexpr double Mixer_Fastest_Share = 0.9;

// The pitch factor of a moving source or listener: (c + v_listener) /
// (c - v_source), each speed taken along the line between them towards the
// other and scaled by the Doppler factor.
double Mixer_Doppler_Shift(const DS3DBUFFER& s, const DS3DLISTENER& l) {
  if (l.flDopplerFactor <= 0 || l.flDistanceFactor <= 0) return 1.0;
  const bool head_relative = s.dwMode == DS3DMODE_HEADRELATIVE;
  const D3DVECTOR to_listener = head_relative
                                    ? D3DVECTOR{-s.vPosition.x, -s.vPosition.y, -s.vPosition.z}
                                    : Mixer_Minus(l.vPosition, s.vPosition);
  const double distance = std::sqrt(Mixer_Dot(to_listener, to_listener));
  if (distance <= 0) return 1.0;
  const double metres = l.flDistanceFactor * l.flDopplerFactor / distance;
  const double limit = Mixer_Sound_Speed * Mixer_Fastest_Share;
  const double source = std::clamp(Mixer_Dot(s.vVelocity, to_listener) * metres, -limit, limit);
  const double listener =
      head_relative ? 0.0
                    : std::clamp(-Mixer_Dot(l.vVelocity, to_listener) * metres, -limit, limit);
  return (Mixer_Sound_Speed + listener) / (Mixer_Sound_Speed - source);
}

// One frame of the buffer as left and right in -1..1.
void Mixer_Read_Frame(const std::uint8_t* frame, const WAVEFORMATEX& f, float& left, float& right) {
  if (f.wBitsPerSample == 8) {
    left = (frame[0] - 128) / 128.0f;
    right = f.nChannels == 2 ? (frame[1] - 128) / 128.0f : left;
    return;
  }
  const auto sample = [frame](int n) {
    return static_cast<std::int16_t>(frame[2 * n] | frame[2 * n + 1] << 8) / 32768.0f;
  };
  left = sample(0);
  right = f.nChannels == 2 ? sample(1) : left;
}

}  // namespace

void TSound_Device::Buffer_Gains(const TBuffer& b, float& left, float& right) const {
  const float volume = Mixer_Attenuation(b.Volume);
  left = volume * (b.Pan > 0 ? Mixer_Attenuation(-b.Pan) : 1.0f);
  right = volume * (b.Pan < 0 ? Mixer_Attenuation(b.Pan) : 1.0f);
  if (!(b.Flags & DSBCAPS_CTRL3D) || b.Settings.dwMode == DS3DMODE_DISABLE) return;
  D3DVECTOR offset = b.Settings.vPosition;
  float side = 0;
  if (b.Settings.dwMode == DS3DMODE_NORMAL) {
    offset = Mixer_Minus(offset, m_listener.vPosition);
    const D3DVECTOR ear = Mixer_Cross(m_listener.vOrientTop, m_listener.vOrientFront);
    const float ear_length = std::sqrt(Mixer_Dot(ear, ear));
    if (ear_length > 0) side = Mixer_Dot(offset, ear) / ear_length;
  } else {
    side = offset.x;
  }
  const float distance = std::sqrt(Mixer_Dot(offset, offset));
  const float gain = Mixer_Distance_Gain(b.Settings, distance, m_listener.flRolloffFactor,
                                         b.Flags & DSBCAPS_MUTE3DATMAXDISTANCE);
  side = distance > 0 ? std::clamp(side / distance, -1.0f, 1.0f) : 0.0f;
  left *= gain * (side > 0 ? 1.0f - 0.7f * side : 1.0f);
  right *= gain * (side < 0 ? 1.0f + 0.7f * side : 1.0f);
}

void TSound_Device::Mix_Buffer(TBuffer& b, float* sum, std::uint32_t frames) const {
  const std::uint32_t count = b.Frames();
  if (count == 0) {
    b.Playing = false;
    return;
  }
  float gain_left, gain_right;
  Buffer_Gains(b, gain_left, gain_right);
  double step = static_cast<double>(b.Rate()) / Output_Rate;
  if ((b.Flags & DSBCAPS_CTRL3D) && b.Settings.dwMode != DS3DMODE_DISABLE)
    step *= Mixer_Doppler_Shift(b.Settings, m_listener);
  const std::uint32_t align = b.Format.nBlockAlign;
  const std::uint8_t* memory = b.Memory.data();
  for (std::uint32_t i = 0; i < frames; ++i) {
    std::uint32_t next = b.Frame + 1;
    if (next >= count) next = b.Looping ? 0 : b.Frame;
    float l0, r0, l1, r1;
    Mixer_Read_Frame(memory + b.Frame * align, b.Format, l0, r0);
    Mixer_Read_Frame(memory + next * align, b.Format, l1, r1);
    const auto t = static_cast<float>(b.Fraction);
    sum[2 * i] += (l0 + (l1 - l0) * t) * gain_left;
    sum[2 * i + 1] += (r0 + (r1 - r0) * t) * gain_right;
    b.Fraction += step;
    const double whole = std::floor(b.Fraction);
    b.Fraction -= whole;
    const std::uint64_t reached = b.Frame + static_cast<std::uint64_t>(whole);
    if (reached < count) {
      b.Frame = static_cast<std::uint32_t>(reached);
    } else if (b.Looping) {
      b.Frame = static_cast<std::uint32_t>(reached % count);
    } else {
      b.Playing = false;
      b.Frame = 0;
      b.Fraction = 0;
      return;
    }
  }
}

void TSound_Device::Mix(std::int16_t* out, std::uint32_t frames) {
  std::lock_guard lock(m_mutex);
  m_mix.assign(static_cast<std::size_t>(frames) * Output_Channels, 0.0f);
  for (const auto& b : m_buffers)
    if (b && !b->Primary && b->Playing && !b->Lost) Mix_Buffer(*b, m_mix.data(), frames);
  for (std::size_t i = 0; i < m_mix.size(); ++i)
    out[i] =
        static_cast<std::int16_t>(std::lrint(std::clamp(m_mix[i] * 32768.0f, -32768.0f, 32767.0f)));
}

void TSound_Capture_Device::Render(std::uint32_t frames) {
  const std::size_t start = Captured.size();
  Captured.resize(start + static_cast<std::size_t>(frames) * Output_Channels);
  Mix(Captured.data() + start, frames);
}
