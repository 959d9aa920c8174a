// The sound device: one object that answers the DirectSound 7 calls of the
// game in their shape (the DirectSound object, its buffers, their 3-D
// interface and the primary buffer's 3-D listener) and mixes every playing
// buffer itself into 44,100 Hz stereo 16-bit output. This class keeps the
// whole state and the mixer; the backends decide where the mix goes: none
// (the null device, which has no driver), a memory capture for tests, or an
// SDL audio device whose callback thread runs the mixer.
//
// Buffers, their 3-D interfaces and listeners are named by TSound_Buffer_Id;
// a released or unknown id is refused with DSERR_INVALIDCALL, and every call
// but DirectSoundCreate fails with DSERR_UNINITIALIZED before it.
// The 3-D interface of a buffer and the listener of a primary buffer are the
// buffer's own id (QueryInterface3DBuffer / QueryInterfaceListener add a
// reference, as DirectSound's QueryInterface does); each Release drops one
// reference and the buffer goes with the last one.
//
// Mixing rules (our own, DirectSound-like):
// - volume v (hundredths of a dB, -10000..0) scales by 10^(v / 2000);
//   -10000 is silence;
// - pan p attenuates the other side as DirectSound does: p > 0 lowers the
//   left channel by p hundredths of a dB, p < 0 the right one; +-10000
//   silences that side;
// - frequency 0 plays at the format's rate, anything else at that rate; the
//   source is resampled linearly to the output rate;
// - a 3-D buffer (mode normal or head-relative) is heard at full level up to
//   its minimum distance; beyond it the gain is
//   min / (min + rolloff x (distance - min)) with the listener's rolloff
//   factor, held at its value at the maximum distance beyond that, or silent
//   beyond the maximum distance with DSBCAPS_MUTE3DATMAXDISTANCE. Its side
//   comes from the listener's orientation: the ear turned away from the
//   source falls linearly to 30 % as the source moves fully to the other
//   side. Its pitch shifts by (c + vl) / (c - vs), with c the speed of
//   sound (343 m/s, the distance factor giving the metres of one unit) and
//   vl, vs the listener's and the source's speeds towards each other times
//   the Doppler factor, each held below 0.9 c; a head-relative source moves
//   against a listener at rest;
// - the buffers are summed and clipped to 16 bits.
// The primary buffer's format and playing state are kept and reported; the
// mix is always 44,100 Hz stereo 16-bit.
//
// Play cursors advance by what was mixed. A buffer that does not loop stops
// at its end with its play cursor back at 0; a looping one wraps without a
// gap or a repeated sample.
//
// 3-D settings given with DS3D_DEFERRED wait for the listener's
// CommitDeferredSettings; the getters answer the settings in effect.
//
// Threads: every call takes the device's mutex briefly; the SDL callback
// thread takes it while it mixes. The memory given by Lock is the buffer's
// own and stays in place until the buffer is released.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Sound_Types.h"

class TSound_Device {
 public:
  static constexpr std::uint32_t Output_Rate = 44100;  // frames a second
  static constexpr int Output_Channels = 2;

  TSound_Device();
  virtual ~TSound_Device();
  TSound_Device(const TSound_Device&) = delete;
  TSound_Device& operator=(const TSound_Device&) = delete;

  // ---- What the device offers (tests change these before the start) ----
  // Reported by GetCaps. A software device, as ours is, offers no hardware
  // buffers: 0 and 0, with which the sound list keeps its own slot count.
  std::uint32_t Max_Hw3D_Static_Buffers = 0;
  std::uint32_t Free_Hw3D_Static_Buffers = 0;
  // When set, a 3-D buffer asked with DSBCAPS_MUTE3DATMAXDISTANCE is refused
  // with DSERR_INVALIDPARAM, as some drivers do.
  bool Refuse_Mute_At_Max_Distance = false;

  // ---- The DirectSound object ----
  // Each successful call adds one holder; DSERR_NODRIVER when the backend has
  // no output device.
  HRESULT DirectSoundCreate();
  // Drops one holder; the last one releases every buffer.
  void ReleaseDirectSound();
  bool Has_DirectSound() const;
  HRESULT SetCooperativeLevel(std::uint32_t level);
  std::uint32_t Cooperative_Level() const;
  HRESULT GetCaps(DSCAPS& caps);
  // DSBCAPS_PRIMARYBUFFER gives a primary buffer (dwBufferBytes 0); any other
  // a secondary buffer of dwBufferBytes (DSBSIZE_MIN..DSBSIZE_MAX; only whole
  // blocks are played) in a PCM format of 1 or 2 channels, 8 or 16 bits and
  // DSBFREQUENCY_MIN..DSBFREQUENCY_MAX samples a second with a consistent
  // block alignment and byte rate; a 3-D buffer must be mono and cannot pan.
  // The buffer starts silent (zeros for 16 bits, 128 for 8 bits).
  HRESULT CreateSoundBuffer(const DSBUFFERDESC& desc, TSound_Buffer_Id& buffer);

  // ---- A buffer (IDirectSoundBuffer) ----
  // Drops one reference; the buffer goes with the last one.
  HRESULT Release(TSound_Buffer_Id buffer);
  HRESULT GetBufferCaps(TSound_Buffer_Id buffer, DSBCAPS& caps);
  HRESULT GetFormat(TSound_Buffer_Id buffer, WAVEFORMATEX& format);
  // The primary buffer only; needs DSSCL_PRIORITY or above.
  HRESULT SetFormat(TSound_Buffer_Id buffer, const WAVEFORMATEX& format);
  // Bytes from offset (or from the write cursor), wrapping at the end of the
  // buffer into a second region from its start; with DSBLOCK_ENTIREBUFFER
  // the whole buffer. Secondary buffers only.
  HRESULT Lock(TSound_Buffer_Id buffer, std::uint32_t offset, std::uint32_t bytes, void*& audio_1,
               std::uint32_t& bytes_1, void*& audio_2, std::uint32_t& bytes_2, std::uint32_t flags);
  HRESULT Unlock(TSound_Buffer_Id buffer, void* audio_1, std::uint32_t bytes_1, void* audio_2,
                 std::uint32_t bytes_2);
  HRESULT Play(TSound_Buffer_Id buffer, std::uint32_t flags);
  HRESULT Stop(TSound_Buffer_Id buffer);
  HRESULT GetStatus(TSound_Buffer_Id buffer, std::uint32_t& status);
  // Byte positions; the write cursor runs 10 ms ahead while playing.
  HRESULT GetCurrentPosition(TSound_Buffer_Id buffer, std::uint32_t& play, std::uint32_t& write);
  HRESULT SetCurrentPosition(TSound_Buffer_Id buffer, std::uint32_t play);
  HRESULT SetVolume(TSound_Buffer_Id buffer, std::int32_t volume);
  HRESULT GetVolume(TSound_Buffer_Id buffer, std::int32_t& volume);
  HRESULT SetPan(TSound_Buffer_Id buffer, std::int32_t pan);
  HRESULT GetPan(TSound_Buffer_Id buffer, std::int32_t& pan);
  HRESULT SetFrequency(TSound_Buffer_Id buffer, std::uint32_t frequency);
  HRESULT GetFrequency(TSound_Buffer_Id buffer, std::uint32_t& frequency);
  // After a loss the buffer plays nothing and refuses Lock and Play with
  // DSERR_BUFFERLOST until it is restored (its samples are then silence).
  HRESULT Restore(TSound_Buffer_Id buffer);

  // ---- The 3-D interface of a buffer (IDirectSound3DBuffer) ----
  // The buffer must have DSBCAPS_CTRL3D (else DSERR_NOINTERFACE).
  HRESULT QueryInterface3DBuffer(TSound_Buffer_Id buffer, TSound_Buffer_Id& buffer_3d);
  HRESULT SetPosition(TSound_Buffer_Id buffer_3d, float x, float y, float z, std::uint32_t apply);
  HRESULT SetVelocity(TSound_Buffer_Id buffer_3d, float x, float y, float z, std::uint32_t apply);
  HRESULT SetMinDistance(TSound_Buffer_Id buffer_3d, float distance, std::uint32_t apply);
  HRESULT SetMaxDistance(TSound_Buffer_Id buffer_3d, float distance, std::uint32_t apply);
  HRESULT SetMode(TSound_Buffer_Id buffer_3d, std::uint32_t mode, std::uint32_t apply);
  HRESULT GetMode(TSound_Buffer_Id buffer_3d, std::uint32_t& mode);
  HRESULT GetAllParameters(TSound_Buffer_Id buffer_3d, DS3DBUFFER& parameters);

  // ---- The listener of a primary buffer (IDirectSound3DListener) ----
  // The primary buffer must have DSBCAPS_CTRL3D (else DSERR_NOINTERFACE).
  // The device has one listener; every primary buffer's interface reaches it.
  HRESULT QueryInterfaceListener(TSound_Buffer_Id primary, TSound_Buffer_Id& listener);
  HRESULT Listener_SetPosition(TSound_Buffer_Id listener, float x, float y, float z,
                               std::uint32_t apply);
  HRESULT Listener_SetVelocity(TSound_Buffer_Id listener, float x, float y, float z,
                               std::uint32_t apply);
  HRESULT Listener_SetOrientation(TSound_Buffer_Id listener, float front_x, float front_y,
                                  float front_z, float top_x, float top_y, float top_z,
                                  std::uint32_t apply);
  HRESULT Listener_SetDistanceFactor(TSound_Buffer_Id listener, float factor, std::uint32_t apply);
  HRESULT Listener_SetRolloffFactor(TSound_Buffer_Id listener, float factor, std::uint32_t apply);
  HRESULT Listener_SetDopplerFactor(TSound_Buffer_Id listener, float factor, std::uint32_t apply);
  HRESULT Listener_SetAllParameters(TSound_Buffer_Id listener, const DS3DLISTENER& parameters,
                                    std::uint32_t apply);
  HRESULT Listener_GetAllParameters(TSound_Buffer_Id listener, DS3DLISTENER& parameters);
  // Applies every deferred setting of the listener and of all 3-D buffers.
  HRESULT Listener_CommitDeferredSettings(TSound_Buffer_Id listener);

  // ---- For tests and the backends ----
  // Every secondary buffer loses its memory (as when another program takes
  // the device) and stops.
  void Lose_Buffers();
  int Live_Buffer_Count() const;
  // Mixes the next frames of all playing buffers into interleaved stereo
  // samples (left, right), advancing their play cursors.
  void Mix(std::int16_t* out, std::uint32_t frames);

 protected:
  // Opens or pauses the backend's output as the DirectSound object comes and
  // goes; the null device has none.
  virtual HRESULT Backend_Start() { return DSERR_NODRIVER; }
  virtual void Backend_Stop() {}

 private:
  struct TBuffer;
  enum class TNeed { Any, Secondary, Buffer_3D, Listener };
  // The live buffer of the id that is what the call needs; else null with
  // the code to answer.
  TBuffer* Find(TSound_Buffer_Id id, TNeed need, HRESULT& code) const;
  void Release_All_Buffers();
  // Under the lock: the call on the buffer the id names when it fits the
  // need and was made with the control flag; else the code to answer.
  template <class TCall>
  HRESULT With_Control(TSound_Buffer_Id id, TNeed need, std::uint32_t control, TCall call);
  // One 3-D setting of a buffer or of the listener, now or deferred (the
  // setter is called on the settings it changes).
  template <class TSetter>
  HRESULT Set_3D(TSound_Buffer_Id id, std::uint32_t apply, TSetter set);
  template <class TSetter>
  HRESULT Set_Listener(TSound_Buffer_Id id, std::uint32_t apply, TSetter set);
  void Mix_Buffer(TBuffer& buffer, float* sum, std::uint32_t frames) const;
  void Buffer_Gains(const TBuffer& buffer, float& left, float& right) const;

  mutable std::mutex m_mutex;
  std::vector<std::unique_ptr<TBuffer>> m_buffers;  // slot n - 1 holds slot n
  std::vector<std::uint16_t> m_generations;         // by slot, as above
  int m_holders = 0;
  std::uint32_t m_coop_level = 0;
  WAVEFORMATEX m_primary_format;
  DS3DLISTENER m_listener;          // in effect
  DS3DLISTENER m_listener_pending;  // with the deferred settings
  std::vector<float> m_mix;         // the mixer's sums, reused
};

// A device with no output: DirectSoundCreate fails with DSERR_NODRIVER, so the
// game runs silent.
std::unique_ptr<TSound_Device> Make_Null_Sound_Device();

// A device that mixes only when asked: Render appends the next frames to
// Captured (interleaved left, right), so tests hear exactly what was played.
class TSound_Capture_Device : public TSound_Device {
 public:
  void Render(std::uint32_t frames);
  std::vector<std::int16_t> Captured;

 protected:
  HRESULT Backend_Start() override { return DS_OK; }
};

// The SDL audio device (44,100 Hz, stereo, 16-bit) of the given name, the
// system's default when it is empty; its callback thread runs the mixer.
// Null with the reason in failure when SDL audio cannot open.
std::unique_ptr<TSound_Device> Make_SDL_Sound_Device(std::string& failure,
                                                     const std::string& name = {});

// One output device SDL offers: its description and the name that opens it
// (empty for the system's default).
struct TSound_Device_Entry {
  std::string Description;
  std::string Identifier;
};
// The default device first (its description SDL's name for it, when SDL
// knows one), then every output device SDL lists; empty when SDL audio
// cannot start.
std::vector<TSound_Device_Entry> SDL_Sound_Devices();
