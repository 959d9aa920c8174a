// The records, codes and constants of the DirectSound-7-shaped sound device:
// wave formats, buffer descriptions and capabilities, the 3-D listener record
// and the DSBCAPS_, DSBPLAY_, DSBSTATUS_, DS3D and DSERR_ numbers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Display_Types.h"

// A buffer as the device hands it out: its slot in the low 16 bits and the
// slot's generation above, so an id kept after its buffer was released is
// refused and never reaches a newer buffer in the same slot. 0 is none.
using TSound_Buffer_Id = std::uint32_t;

struct WAVEFORMATEX {
  std::uint16_t wFormatTag = 0;
  std::uint16_t nChannels = 0;
  std::uint32_t nSamplesPerSec = 0;
  std::uint32_t nAvgBytesPerSec = 0;
  std::uint16_t nBlockAlign = 0;
  std::uint16_t wBitsPerSample = 0;
  std::uint16_t cbSize = 0;
};

constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

struct DSBUFFERDESC {
  std::uint32_t dwSize = 36;
  std::uint32_t dwFlags = 0;
  std::uint32_t dwBufferBytes = 0;  // 0 for the primary buffer
  std::uint32_t dwReserved = 0;
  WAVEFORMATEX format;  // not used for the primary buffer
};

struct DSBCAPS {
  std::uint32_t dwSize = 20;
  std::uint32_t dwFlags = 0;
  std::uint32_t dwBufferBytes = 0;
  std::uint32_t dwUnlockTransferRate = 0;
  std::uint32_t dwPlayCpuOverhead = 0;
};

// GetCaps wants dwSize set to DSCAPS_SIZE (the record's size in DirectSound).
constexpr std::uint32_t DSCAPS_SIZE = 96;
struct DSCAPS {
  std::uint32_t dwSize = DSCAPS_SIZE;
  std::uint32_t dwFlags = 0;
  std::uint32_t dwMinSecondarySampleRate = 0;
  std::uint32_t dwMaxSecondarySampleRate = 0;
  std::uint32_t dwPrimaryBuffers = 0;
  std::uint32_t dwMaxHwMixingAllBuffers = 0;
  std::uint32_t dwMaxHwMixingStaticBuffers = 0;
  std::uint32_t dwMaxHwMixingStreamingBuffers = 0;
  std::uint32_t dwFreeHwMixingAllBuffers = 0;
  std::uint32_t dwFreeHwMixingStaticBuffers = 0;
  std::uint32_t dwFreeHwMixingStreamingBuffers = 0;
  std::uint32_t dwMaxHw3DAllBuffers = 0;
  std::uint32_t dwMaxHw3DStaticBuffers = 0;
  std::uint32_t dwMaxHw3DStreamingBuffers = 0;
  std::uint32_t dwFreeHw3DAllBuffers = 0;
  std::uint32_t dwFreeHw3DStaticBuffers = 0;
  std::uint32_t dwFreeHw3DStreamingBuffers = 0;
};

constexpr std::uint32_t DSCAPS_PRIMARYMONO = 0x1;
constexpr std::uint32_t DSCAPS_PRIMARYSTEREO = 0x2;
constexpr std::uint32_t DSCAPS_PRIMARY8BIT = 0x4;
constexpr std::uint32_t DSCAPS_PRIMARY16BIT = 0x8;
constexpr std::uint32_t DSCAPS_CONTINUOUSRATE = 0x10;
constexpr std::uint32_t DSCAPS_EMULDRIVER = 0x20;
constexpr std::uint32_t DSCAPS_SECONDARYMONO = 0x100;
constexpr std::uint32_t DSCAPS_SECONDARYSTEREO = 0x200;
constexpr std::uint32_t DSCAPS_SECONDARY8BIT = 0x400;
constexpr std::uint32_t DSCAPS_SECONDARY16BIT = 0x800;

// The 3-D listener's whole state (SetAllParameters / GetAllParameters).
struct DS3DLISTENER {
  std::uint32_t dwSize = 64;
  D3DVECTOR vPosition{};
  D3DVECTOR vVelocity{};
  D3DVECTOR vOrientFront{0, 0, 1};
  D3DVECTOR vOrientTop{0, 1, 0};
  float flDistanceFactor = 1.0f;
  float flRolloffFactor = 1.0f;
  float flDopplerFactor = 1.0f;
};

// The 3-D settings of one buffer.
struct DS3DBUFFER {
  std::uint32_t dwSize = 64;
  D3DVECTOR vPosition{};
  D3DVECTOR vVelocity{};
  std::uint32_t dwInsideConeAngle = 360;
  std::uint32_t dwOutsideConeAngle = 360;
  D3DVECTOR vConeOrientation{0, 0, 1};
  std::int32_t lConeOutsideVolume = 0;
  float flMinDistance = 1.0f;
  float flMaxDistance = 1000000000.0f;
  std::uint32_t dwMode = 0;
};

// ---- Buffer description flags ----
constexpr std::uint32_t DSBCAPS_PRIMARYBUFFER = 0x1;
constexpr std::uint32_t DSBCAPS_STATIC = 0x2;
constexpr std::uint32_t DSBCAPS_LOCHARDWARE = 0x4;
constexpr std::uint32_t DSBCAPS_LOCSOFTWARE = 0x8;
constexpr std::uint32_t DSBCAPS_CTRL3D = 0x10;
constexpr std::uint32_t DSBCAPS_CTRLFREQUENCY = 0x20;
constexpr std::uint32_t DSBCAPS_CTRLPAN = 0x40;
constexpr std::uint32_t DSBCAPS_CTRLVOLUME = 0x80;
constexpr std::uint32_t DSBCAPS_CTRLPOSITIONNOTIFY = 0x100;
constexpr std::uint32_t DSBCAPS_STICKYFOCUS = 0x4000;
constexpr std::uint32_t DSBCAPS_GLOBALFOCUS = 0x8000;
constexpr std::uint32_t DSBCAPS_GETCURRENTPOSITION2 = 0x10000;
constexpr std::uint32_t DSBCAPS_MUTE3DATMAXDISTANCE = 0x20000;

constexpr std::uint32_t DSBPLAY_LOOPING = 0x1;

constexpr std::uint32_t DSBSTATUS_PLAYING = 0x1;
constexpr std::uint32_t DSBSTATUS_BUFFERLOST = 0x2;
constexpr std::uint32_t DSBSTATUS_LOOPING = 0x4;

constexpr std::uint32_t DSBLOCK_FROMWRITECURSOR = 0x1;
constexpr std::uint32_t DSBLOCK_ENTIREBUFFER = 0x2;

constexpr std::uint32_t DSSCL_NORMAL = 1;
constexpr std::uint32_t DSSCL_PRIORITY = 2;
constexpr std::uint32_t DSSCL_EXCLUSIVE = 3;
constexpr std::uint32_t DSSCL_WRITEPRIMARY = 4;

constexpr std::int32_t DSBVOLUME_MIN = -10000;
constexpr std::int32_t DSBVOLUME_MAX = 0;
constexpr std::int32_t DSBPAN_LEFT = -10000;
constexpr std::int32_t DSBPAN_CENTER = 0;
constexpr std::int32_t DSBPAN_RIGHT = 10000;
constexpr std::uint32_t DSBFREQUENCY_ORIGINAL = 0;
constexpr std::uint32_t DSBFREQUENCY_MIN = 100;
constexpr std::uint32_t DSBFREQUENCY_MAX = 200000;
constexpr std::uint32_t DSBSIZE_MIN = 4;
// Our cap on one secondary buffer (DirectSound allows more; no sound of the
// game comes near it).
constexpr std::uint32_t DSBSIZE_MAX = 64u * 1024u * 1024u;

constexpr std::uint32_t DS3DMODE_NORMAL = 0;
constexpr std::uint32_t DS3DMODE_HEADRELATIVE = 1;
constexpr std::uint32_t DS3DMODE_DISABLE = 2;
constexpr std::uint32_t DS3D_IMMEDIATE = 0;
constexpr std::uint32_t DS3D_DEFERRED = 1;
constexpr float DS3D_DEFAULTMINDISTANCE = 1.0f;
constexpr float DS3D_DEFAULTMAXDISTANCE = 1000000000.0f;

// ---- Result codes ----
constexpr HRESULT DS_OK = 0;
constexpr HRESULT DSERR_ALLOCATED = static_cast<HRESULT>(0x8878000Au);
constexpr HRESULT DSERR_CONTROLUNAVAIL = static_cast<HRESULT>(0x8878001Eu);
constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DSERR_INVALIDCALL = static_cast<HRESULT>(0x88780032u);
constexpr HRESULT DSERR_GENERIC = E_FAIL_CODE;
constexpr HRESULT DSERR_PRIOLEVELNEEDED = static_cast<HRESULT>(0x88780046u);
constexpr HRESULT DSERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0x88780064u);
constexpr HRESULT DSERR_UNSUPPORTED = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078u);
constexpr HRESULT DSERR_ALREADYINITIALIZED = static_cast<HRESULT>(0x88780082u);
constexpr HRESULT DSERR_BUFFERLOST = static_cast<HRESULT>(0x88780096u);
constexpr HRESULT DSERR_OTHERAPPHASPRIO = static_cast<HRESULT>(0x887800A0u);
constexpr HRESULT DSERR_UNINITIALIZED = static_cast<HRESULT>(0x887800AAu);
constexpr HRESULT DSERR_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

// The DirectSound name of a result code ("DS_OK", "DSERR_BUFFERLOST"), or
// "Unknown DirectSound result 0x........" for any other.
std::string DirectSound_Result_Name(HRESULT code);
