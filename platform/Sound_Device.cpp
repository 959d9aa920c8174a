// The sound device's state and its answers to the DirectSound calls: the
// object, buffer creation and release, locks, cursors, controls, the 3-D
// settings of buffers and listener, and the result names.
#include "platform/Sound_Device.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "platform/Sound_Buffer.h"

namespace {

// The slot fills the low 16 bits of an id and is stored plus one, so slots 0 to 0xFFFE become 1 to
// 0xFFFF.
constexpr std::uint32_t Sound_Slot_Limit = 0xFFFF;

// Slot number 3 in generation 2 gives 0x00020003. Callers pass the table index plus one, which
// leaves the id 0 free to mean no buffer. The generation is widened before the shift so that its
// high bits are not shifted out of a smaller type.
TSound_Buffer_Id Sound_Make_Id(std::size_t slot, std::uint16_t generation) {
  return static_cast<TSound_Buffer_Id>(generation) << 16 | static_cast<TSound_Buffer_Id>(slot);
}

bool Sound_Format_Readable(const WAVEFORMATEX& f) {
  return f.wFormatTag == WAVE_FORMAT_PCM && (f.nChannels == 1 || f.nChannels == 2) &&
         (f.wBitsPerSample == 8 || f.wBitsPerSample == 16) &&
         f.nSamplesPerSec >= DSBFREQUENCY_MIN && f.nSamplesPerSec <= DSBFREQUENCY_MAX;
}

// The two derived fields must agree with the others: 16-bit stereo at 22050 needs a block of 2 *
// 16 / 8 = 4 bytes and 22050 * 4 = 88200 bytes a second.
bool Sound_Format_Consistent(const WAVEFORMATEX& f) {
  return f.nBlockAlign == f.nChannels * f.wBitsPerSample / 8 &&
         f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

// A format that cannot be played and one that contradicts itself get different codes, and the
// first is tested before the second.
HRESULT Sound_Check_Format(const WAVEFORMATEX& f) {
  if (!Sound_Format_Readable(f)) return DSERR_BADFORMAT;
  return Sound_Format_Consistent(f) ? DS_OK : DSERR_INVALIDPARAM;
}

bool Sound_Apply_Valid(std::uint32_t apply) {
  return apply == DS3D_IMMEDIATE || apply == DS3D_DEFERRED;
}

// Needed besides the range checks: each comparison with a NaN is false, so a test such as
// "distance < 0" would let one through.
bool Sound_Finite(std::initializer_list<float> values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

// The primary format starts as 8-bit stereo at 22050: a block of 2 * 8 / 8 = 2 bytes and 22050 * 2
// = 44100 bytes a second. SetFormat replaces it, and ReleaseDirectSound leaves it as last set.
TSound_Device::TSound_Device() {
  m_primary_format.wFormatTag = WAVE_FORMAT_PCM;
  m_primary_format.nChannels = 2;
  m_primary_format.nSamplesPerSec = 22050;
  m_primary_format.wBitsPerSample = 8;
  m_primary_format.nBlockAlign = 2;
  m_primary_format.nAvgBytesPerSec = 44100;
}

// Defined here and not in the class because destroying the buffers needs the full TBuffer, which
// Sound_Buffer.h brings in.
TSound_Device::~TSound_Device() = default;

std::unique_ptr<TSound_Device> Make_Null_Sound_Device() {
  return std::make_unique<TSound_Device>();
}

// ---- The DirectSound object ----

HRESULT TSound_Device::DirectSoundCreate() {
  // The backend is started outside the mutex: its mixing thread may be
  // waiting for it.
  if (m_holders == 0) {
    // When the start fails no holder is counted, so the next call tries to start the backend
    // again.
    if (HRESULT r = Backend_Start(); !Succeeded(r)) return r;
  }
  std::lock_guard lock(m_mutex);
  ++m_holders;
  return DS_OK;
}

void TSound_Device::ReleaseDirectSound() {
  {
    std::lock_guard lock(m_mutex);
    // A release too many is ignored, so the count cannot fall below zero.
    if (m_holders == 0) return;
    if (--m_holders > 0) return;
    // Only the last holder gets here. The buffers go whatever their own reference counts, and
    // their ids turn stale.
    Release_All_Buffers();
    m_coop_level = 0;
    m_listener = m_listener_pending = DS3DLISTENER{};
  }
  // The block above has ended and let go of the mutex; stopping while holding it could wait
  // forever for a mixing thread that is itself waiting for the mutex.
  Backend_Stop();
}

bool TSound_Device::Has_DirectSound() const {
  std::lock_guard lock(m_mutex);
  return m_holders > 0;
}

std::uint32_t TSound_Device::Cooperative_Level() const {
  std::lock_guard lock(m_mutex);
  return m_coop_level;
}

HRESULT TSound_Device::SetCooperativeLevel(std::uint32_t level) {
  std::lock_guard lock(m_mutex);
  if (m_holders == 0) return DSERR_UNINITIALIZED;
  if (level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY) return DSERR_INVALIDPARAM;
  m_coop_level = level;
  return DS_OK;
}

HRESULT TSound_Device::GetCaps(DSCAPS& caps) {
  std::lock_guard lock(m_mutex);
  if (m_holders == 0) return DSERR_UNINITIALIZED;
  // The caller must fill in the size before the call; it is checked before the structure is
  // overwritten.
  if (caps.dwSize != DSCAPS_SIZE) return DSERR_INVALIDPARAM;
  caps = DSCAPS{};
  caps.dwFlags = DSCAPS_PRIMARYMONO | DSCAPS_PRIMARYSTEREO | DSCAPS_PRIMARY8BIT |
                 DSCAPS_PRIMARY16BIT | DSCAPS_CONTINUOUSRATE | DSCAPS_SECONDARYMONO |
                 DSCAPS_SECONDARYSTEREO | DSCAPS_SECONDARY8BIT | DSCAPS_SECONDARY16BIT;
  caps.dwMinSecondarySampleRate = DSBFREQUENCY_MIN;
  caps.dwMaxSecondarySampleRate = DSBFREQUENCY_MAX;
  caps.dwPrimaryBuffers = 1;
  caps.dwMaxHw3DAllBuffers = caps.dwMaxHw3DStaticBuffers = Max_Hw3D_Static_Buffers;
  caps.dwFreeHw3DAllBuffers = caps.dwFreeHw3DStaticBuffers = Free_Hw3D_Static_Buffers;
  return DS_OK;
}

HRESULT TSound_Device::CreateSoundBuffer(const DSBUFFERDESC& desc, TSound_Buffer_Id& buffer) {
  // Cleared first, so that each failure below leaves the caller with the id of no buffer.
  buffer = 0;
  std::lock_guard lock(m_mutex);
  if (m_holders == 0) return DSERR_UNINITIALIZED;
  if (desc.dwSize != 36 && desc.dwSize != 20) return DSERR_INVALIDPARAM;
  const bool primary = desc.dwFlags & DSBCAPS_PRIMARYBUFFER;
  const bool three_d = desc.dwFlags & DSBCAPS_CTRL3D;
  if (primary) {
    // The primary buffer has no memory of its own and no frequency control. The format in the
    // description is not looked at; the device's primary format is used.
    if (desc.dwBufferBytes != 0 || (desc.dwFlags & DSBCAPS_CTRLFREQUENCY))
      return DSERR_INVALIDPARAM;
  } else {
    if (HRESULT r = Sound_Check_Format(desc.format); !Succeeded(r)) return r;
    if (desc.dwBufferBytes < DSBSIZE_MIN || desc.dwBufferBytes > DSBSIZE_MAX)
      return DSERR_INVALIDPARAM;
    // A 3-D secondary buffer must be mono and cannot have pan control as well.
    if (three_d && (desc.format.nChannels != 1 || (desc.dwFlags & DSBCAPS_CTRLPAN)))
      return DSERR_INVALIDPARAM;
  }
  if (three_d && (desc.dwFlags & DSBCAPS_MUTE3DATMAXDISTANCE) && Refuse_Mute_At_Max_Distance)
    return DSERR_INVALIDPARAM;
  // Takes the first free slot, so places of released buffers are used again; the generation tells
  // the new buffer's id from the old one's.
  std::size_t slot = 0;
  while (slot < m_buffers.size() && m_buffers[slot]) ++slot;
  if (slot >= Sound_Slot_Limit) return DSERR_OUTOFMEMORY;
  try {
    // The buffer is made in full before it enters the table, so running out of memory for its
    // samples leaves the table as it was.
    auto made = std::make_unique<TBuffer>();
    made->Flags = desc.dwFlags;
    made->Primary = primary;
    // Must come before Fill_Silence, which looks at the sample size: silence is 128 in 8-bit
    // samples and 0 in 16-bit ones.
    made->Format = primary ? m_primary_format : desc.format;
    made->Format.cbSize = 0;
    if (!primary) {
      made->Memory.resize(desc.dwBufferBytes);
      made->Fill_Silence();
    }
    if (slot == m_buffers.size()) {
      m_buffers.emplace_back();
      // The two lists grow together, one generation for each slot. The first buffer of a new
      // device thus gets the id 0x00010001.
      m_generations.push_back(1);
    }
    m_buffers[slot] = std::move(made);
  } catch (const std::bad_alloc&) {
    return DSERR_OUTOFMEMORY;
  }
  buffer = Sound_Make_Id(slot + 1, m_generations[slot]);
  return DS_OK;
}

// Turns an id into its buffer and checks that the buffer is of the kind the call needs; on failure
// it returns null and puts the reason in code. The caller must hold the mutex and may use the
// pointer only while holding it.
TSound_Device::TBuffer* TSound_Device::Find(TSound_Buffer_Id id, TNeed need, HRESULT& code) const {
  code = DS_OK;
  if (m_holders == 0) {
    code = DSERR_UNINITIALIZED;
    return nullptr;
  }
  const std::size_t slot = id & 0xFFFF;
  const auto generation = static_cast<std::uint16_t>(id >> 16);
  // Slot 0 is ruled out first because the table is indexed with slot - 1. The generation catches
  // old ids: once 0x00010003 is released, its slot moves on to generation 2 and the id no longer
  // fits.
  if (slot == 0 || slot > m_buffers.size() || !m_buffers[slot - 1] ||
      m_generations[slot - 1] != generation) {
    code = DSERR_INVALIDCALL;
    return nullptr;
  }
  TBuffer* b = m_buffers[slot - 1].get();
  // The same 3-D flag means two things: on a secondary buffer it gives 3-D settings, on the
  // primary one it gives the listener.
  const bool fits = need == TNeed::Any || (need == TNeed::Secondary && !b->Primary) ||
                    (need == TNeed::Buffer_3D && !b->Primary && (b->Flags & DSBCAPS_CTRL3D)) ||
                    (need == TNeed::Listener && b->Primary && (b->Flags & DSBCAPS_CTRL3D));
  if (!fits) {
    code = need == TNeed::Secondary ? DSERR_INVALIDCALL : DSERR_NOINTERFACE;
    return nullptr;
  }
  return b;
}

// Takes no lock of its own: ReleaseDirectSound calls it with the mutex held. The emptied slots
// stay in the table, so their generations go on counting and old ids stay invalid even after a new
// DirectSoundCreate.
void TSound_Device::Release_All_Buffers() {
  for (std::size_t slot = 0; slot < m_buffers.size(); ++slot) {
    if (!m_buffers[slot]) continue;
    m_buffers[slot].reset();
    // The generation wraps from 65535 to 0 and is moved on to 1, so 0 is never in use.
    if (++m_generations[slot] == 0) m_generations[slot] = 1;
  }
}

int TSound_Device::Live_Buffer_Count() const {
  std::lock_guard lock(m_mutex);
  int count = 0;
  for (const auto& b : m_buffers) count += b ? 1 : 0;
  return count;
}

// Marks the secondary buffers as lost, after which Lock and Play refuse them until Restore. The
// primary buffer has no memory to lose and is passed over.
void TSound_Device::Lose_Buffers() {
  std::lock_guard lock(m_mutex);
  for (const auto& b : m_buffers) {
    if (!b || b->Primary) continue;
    b->Lost = true;
    b->Playing = false;
  }
}

// ---- A buffer ----

HRESULT TSound_Device::Release(TSound_Buffer_Id buffer) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  // Creation counts as one reference and each successful interface query adds one under the same
  // id, so the id must be released as many times before the buffer goes.
  if (--b->References > 0) return DS_OK;
  const std::size_t slot = (buffer & 0xFFFF) - 1;
  m_buffers[slot].reset();
  // Moved on at once, so the released id is refused even while the slot stands empty.
  if (++m_generations[slot] == 0) m_generations[slot] = 1;
  return DS_OK;
}

HRESULT TSound_Device::GetBufferCaps(TSound_Buffer_Id buffer, DSBCAPS& caps) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  if (caps.dwSize != 20) return DSERR_INVALIDPARAM;
  caps = DSBCAPS{};
  // Reported for each buffer, whatever flags it was created with. A primary buffer reports 0
  // bytes.
  caps.dwFlags = b->Flags | DSBCAPS_LOCSOFTWARE;
  caps.dwBufferBytes = static_cast<std::uint32_t>(b->Memory.size());
  return DS_OK;
}

HRESULT TSound_Device::GetFormat(TSound_Buffer_Id buffer, WAVEFORMATEX& format) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  // The buffer's own copy of the primary format dates from its creation, and SetFormat changes
  // only the device's, so that one is the answer.
  format = b->Primary ? m_primary_format : b->Format;
  return DS_OK;
}

HRESULT TSound_Device::SetFormat(TSound_Buffer_Id buffer, const WAVEFORMATEX& format) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  if (!b->Primary) return DSERR_INVALIDCALL;
  // The level is 0 again after the last ReleaseDirectSound, so it must be set anew before the
  // primary format can be changed.
  if (m_coop_level < DSSCL_PRIORITY) return DSERR_PRIOLEVELNEEDED;
  if (HRESULT r = Sound_Check_Format(format); !Succeeded(r)) return r;
  m_primary_format = format;
  m_primary_format.cbSize = 0;
  return DS_OK;
}

HRESULT TSound_Device::Lock(TSound_Buffer_Id buffer, std::uint32_t offset, std::uint32_t bytes,
                            void*& audio_1, std::uint32_t& bytes_1, void*& audio_2,
                            std::uint32_t& bytes_2, std::uint32_t flags) {
  // Cleared before any check, so a failed call leaves no pointers from an earlier lock.
  audio_1 = audio_2 = nullptr;
  bytes_1 = bytes_2 = 0;
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Secondary, code);
  if (!b) return code;
  if (b->Lost) return DSERR_BUFFERLOST;
  const auto size = static_cast<std::uint32_t>(b->Memory.size());
  if (flags & DSBLOCK_FROMWRITECURSOR) {
    // The offset passed in is ignored and the write cursor used, worked out as in
    // GetCurrentPosition.
    offset = b->Frame * b->Format.nBlockAlign;
    // A playing buffer is written a hundredth of a second ahead of the play cursor, rounded up to
    // whole frames: at 22050 that is (22050 + 99) / 100 = 221 frames, or 442 bytes with 2-byte
    // frames.
    if (b->Playing) offset += b->Format.nBlockAlign * ((b->Rate() + 99) / 100);
    // The size cannot be 0 here, since CreateSoundBuffer holds secondary buffers to a minimum
    // size.
    offset %= size;
  }
  if (flags & DSBLOCK_ENTIREBUFFER) bytes = size;
  if (offset >= size || bytes == 0 || bytes > size) return DSERR_INVALIDPARAM;
  // A range past the end goes on at the start: in a buffer of 1000 bytes, 300 bytes from offset
  // 900 give 100 bytes at 900 and 200 at 0. Without a wrap the second part stays null with 0
  // bytes.
  bytes_1 = std::min(bytes, size - offset);
  // The pointers lead into the buffer's own memory and not to a copy, so Unlock has nothing to
  // copy back. The memory keeps its size after creation, and the pointers end with the buffer.
  audio_1 = b->Memory.data() + offset;
  if (bytes_1 < bytes) {
    bytes_2 = bytes - bytes_1;
    audio_2 = b->Memory.data();
  }
  return DS_OK;
}

HRESULT TSound_Device::Unlock(TSound_Buffer_Id buffer, void* audio_1, std::uint32_t bytes_1,
                              void* audio_2, std::uint32_t bytes_2) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Secondary, code);
  if (!b) return code;
  const auto inside = [b](void* p, std::uint32_t n) {
    // A null part is accepted with 0 bytes, as Lock returns it when the range did not wrap.
    if (!p) return n == 0;
    const auto* start = b->Memory.data();
    const auto* at = static_cast<const std::uint8_t*>(p);
    return at >= start && static_cast<std::size_t>(at - start) + n <= b->Memory.size();
  };
  // Only checks that both parts lie in this buffer; nothing in the buffer changes either way.
  return inside(audio_1, bytes_1) && inside(audio_2, bytes_2) ? DS_OK : DSERR_INVALIDPARAM;
}

HRESULT TSound_Device::Play(TSound_Buffer_Id buffer, std::uint32_t flags) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  if (b->Lost) return DSERR_BUFFERLOST;
  // The cursor is not moved, so a stopped buffer goes on from where it was; SetCurrentPosition
  // with 0 starts it over. On a buffer already playing, the call only sets the looping anew.
  b->Playing = true;
  b->Looping = flags & DSBPLAY_LOOPING;
  return DS_OK;
}

HRESULT TSound_Device::Stop(TSound_Buffer_Id buffer) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  // The cursor and its fraction stay, ready for the next Play. A lost buffer may be stopped too.
  b->Playing = false;
  return DS_OK;
}

HRESULT TSound_Device::GetStatus(TSound_Buffer_Id buffer, std::uint32_t& status) {
  status = 0;
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  // Looping is reported only together with playing, because the flag keeps its value after a stop.
  if (b->Playing) status |= DSBSTATUS_PLAYING | (b->Looping ? DSBSTATUS_LOOPING : 0);
  if (b->Lost) status |= DSBSTATUS_BUFFERLOST;
  return DS_OK;
}

HRESULT TSound_Device::GetCurrentPosition(TSound_Buffer_Id buffer, std::uint32_t& play,
                                          std::uint32_t& write) {
  play = write = 0;
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  // Must come before the remainder below: a primary buffer has a size of 0, and dividing by it
  // would fail while it plays.
  if (b->Primary) return DS_OK;
  const auto size = static_cast<std::uint32_t>(b->Memory.size());
  play = b->Frame * b->Format.nBlockAlign;
  // A buffer that is not playing has its write cursor at the play cursor. The part of a frame
  // already reached is not reported.
  write = play;
  if (b->Playing) write = (play + b->Format.nBlockAlign * ((b->Rate() + 99) / 100)) % size;
  return DS_OK;
}

HRESULT TSound_Device::SetCurrentPosition(TSound_Buffer_Id buffer, std::uint32_t play) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Secondary, code);
  if (!b) return code;
  // A position equal to the size is let through and becomes the start two lines below.
  if (play > b->Memory.size()) return DSERR_INVALIDPARAM;
  // Rounds down to a whole frame: with 4-byte frames, position 10 gives frame 2.
  b->Frame = play / b->Format.nBlockAlign;
  // Also catches bytes at the end too few for a whole frame: 10 bytes hold two 4-byte frames, so
  // position 8 goes back to frame 0.
  if (b->Frame >= b->Frames()) b->Frame = 0;
  b->Fraction = 0;
  return DS_OK;
}

// The shared path of the volume, pan and frequency calls: find the buffer, check that it was
// created with the control, then run the call with the mutex still held. Ranges are tested inside
// the call, so a bad value for a buffer without the control gives DSERR_CONTROLUNAVAIL and not
// DSERR_INVALIDPARAM.
template <class TCall>
HRESULT TSound_Device::With_Control(TSound_Buffer_Id id, TNeed need, std::uint32_t control,
                                    TCall call) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(id, need, code);
  if (!b) return code;
  if (!(b->Flags & control)) return DSERR_CONTROLUNAVAIL;
  return call(*b);
}

HRESULT TSound_Device::SetVolume(TSound_Buffer_Id buffer, std::int32_t volume) {
  return With_Control(buffer, TNeed::Any, DSBCAPS_CTRLVOLUME, [volume](TBuffer& b) {
    // A value out of range is refused, not clamped, and the old one stays. The lambda names no
    // return type, so each of its returns must have the same one.
    if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
    b.Volume = volume;
    return DS_OK;
  });
}

HRESULT TSound_Device::GetVolume(TSound_Buffer_Id buffer, std::int32_t& volume) {
  // A failed call leaves 0, which is also the volume a buffer starts with, so only the result
  // tells the two apart.
  volume = 0;
  return With_Control(buffer, TNeed::Any, DSBCAPS_CTRLVOLUME, [&volume](TBuffer& b) {
    volume = b.Volume;
    return DS_OK;
  });
}

HRESULT TSound_Device::SetPan(TSound_Buffer_Id buffer, std::int32_t pan) {
  // A secondary 3-D buffer cannot be created with pan control, so for it this ends in
  // DSERR_CONTROLUNAVAIL.
  return With_Control(buffer, TNeed::Any, DSBCAPS_CTRLPAN, [pan](TBuffer& b) {
    if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT) return DSERR_INVALIDPARAM;
    b.Pan = pan;
    return DS_OK;
  });
}

HRESULT TSound_Device::GetPan(TSound_Buffer_Id buffer, std::int32_t& pan) {
  pan = 0;
  return With_Control(buffer, TNeed::Any, DSBCAPS_CTRLPAN, [&pan](TBuffer& b) {
    pan = b.Pan;
    return DS_OK;
  });
}

HRESULT TSound_Device::SetFrequency(TSound_Buffer_Id buffer, std::uint32_t frequency) {
  return With_Control(buffer, TNeed::Secondary, DSBCAPS_CTRLFREQUENCY, [frequency](TBuffer& b) {
    // The value for the original rate lies outside the permitted range and needs its own test. It
    // is stored as it is, and Rate() then falls back to the format's rate.
    if (frequency != DSBFREQUENCY_ORIGINAL &&
        (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX))
      return DSERR_INVALIDPARAM;
    b.Frequency = frequency;
    return DS_OK;
  });
}

HRESULT TSound_Device::GetFrequency(TSound_Buffer_Id buffer, std::uint32_t& frequency) {
  frequency = 0;
  return With_Control(buffer, TNeed::Secondary, DSBCAPS_CTRLFREQUENCY, [&frequency](TBuffer& b) {
    // Gives the rate in effect: a buffer at 22050 whose frequency was never set answers 22050, not
    // 0.
    frequency = b.Rate();
    return DS_OK;
  });
}

HRESULT TSound_Device::Restore(TSound_Buffer_Id buffer) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Any, code);
  if (!b) return code;
  if (b->Lost) {
    // The samples are not brought back, so the caller must write them again. The buffer also stays
    // stopped, with its cursor where it was. A buffer that was not lost is left alone.
    b->Fill_Silence();
    b->Lost = false;
  }
  return DS_OK;
}

// ---- 3-D buffers ----

HRESULT TSound_Device::QueryInterface3DBuffer(TSound_Buffer_Id buffer,
                                              TSound_Buffer_Id& buffer_3d) {
  buffer_3d = 0;
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer, TNeed::Buffer_3D, code);
  if (!b) return code;
  // The 3-D interface is the same buffer under the same id, but it counts as a reference and needs
  // a Release of its own.
  ++b->References;
  buffer_3d = buffer;
  return DS_OK;
}

// The shared path of the 3-D setters. The setter may run twice, on the pending and on the current
// settings, so it must do no more than assign. A bad apply value is refused before the buffer is
// looked up.
template <class TSetter>
HRESULT TSound_Device::Set_3D(TSound_Buffer_Id id, std::uint32_t apply, TSetter set) {
  if (!Sound_Apply_Valid(apply)) return DSERR_INVALIDPARAM;
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(id, TNeed::Buffer_3D, code);
  if (!b) return code;
  set(b->Pending);
  // Pending takes immediate changes too, because a commit copies it whole. With a deferred
  // position followed by an immediate velocity, the velocity counts at once and the later commit
  // brings the position without undoing the velocity.
  if (apply == DS3D_IMMEDIATE) set(b->Settings);
  return DS_OK;
}

HRESULT TSound_Device::SetPosition(TSound_Buffer_Id buffer_3d, float x, float y, float z,
                                   std::uint32_t apply) {
  // Checked before the lock is taken, so a bad number is reported even when the id is stale as
  // well.
  if (!Sound_Finite({x, y, z})) return DSERR_INVALIDPARAM;
  return Set_3D(buffer_3d, apply, [&](DS3DBUFFER& s) { s.vPosition = {x, y, z}; });
}

HRESULT TSound_Device::SetVelocity(TSound_Buffer_Id buffer_3d, float x, float y, float z,
                                   std::uint32_t apply) {
  if (!Sound_Finite({x, y, z})) return DSERR_INVALIDPARAM;
  return Set_3D(buffer_3d, apply, [&](DS3DBUFFER& s) { s.vVelocity = {x, y, z}; });
}

HRESULT TSound_Device::SetMinDistance(TSound_Buffer_Id buffer_3d, float distance,
                                      std::uint32_t apply) {
  // A distance of 0 is permitted.
  if (!Sound_Finite({distance}) || distance < 0) return DSERR_INVALIDPARAM;
  return Set_3D(buffer_3d, apply, [&](DS3DBUFFER& s) { s.flMinDistance = distance; });
}

HRESULT TSound_Device::SetMaxDistance(TSound_Buffer_Id buffer_3d, float distance,
                                      std::uint32_t apply) {
  if (!Sound_Finite({distance}) || distance < 0) return DSERR_INVALIDPARAM;
  return Set_3D(buffer_3d, apply, [&](DS3DBUFFER& s) { s.flMaxDistance = distance; });
}

HRESULT TSound_Device::SetMode(TSound_Buffer_Id buffer_3d, std::uint32_t mode,
                               std::uint32_t apply) {
  // The mode is unsigned, so this one test bounds it on both sides.
  if (mode > DS3DMODE_DISABLE) return DSERR_INVALIDPARAM;
  return Set_3D(buffer_3d, apply, [&](DS3DBUFFER& s) { s.dwMode = mode; });
}

HRESULT TSound_Device::GetMode(TSound_Buffer_Id buffer_3d, std::uint32_t& mode) {
  mode = 0;
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer_3d, TNeed::Buffer_3D, code);
  if (!b) return code;
  // Read from the settings in effect, so a deferred mode shows only after the commit.
  mode = b->Settings.dwMode;
  return DS_OK;
}

HRESULT TSound_Device::GetAllParameters(TSound_Buffer_Id buffer_3d, DS3DBUFFER& parameters) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(buffer_3d, TNeed::Buffer_3D, code);
  if (!b) return code;
  // The caller must fill in the size first. The copy returned holds the settings in effect,
  // without the deferred ones.
  if (parameters.dwSize != 64) return DSERR_INVALIDPARAM;
  parameters = b->Settings;
  return DS_OK;
}

// ---- The listener ----

HRESULT TSound_Device::QueryInterfaceListener(TSound_Buffer_Id primary,
                                              TSound_Buffer_Id& listener) {
  listener = 0;
  std::lock_guard lock(m_mutex);
  HRESULT code;
  TBuffer* b = Find(primary, TNeed::Listener, code);
  if (!b) return code;
  // The listener goes by the id of the primary buffer, with a reference of its own to release. Its
  // settings belong to the device, so releasing the buffer does not reset them.
  ++b->References;
  listener = primary;
  return DS_OK;
}

// Works as Set_3D does, but on the device's single listener; the id serves only to check that a
// primary buffer with the 3-D flag exists.
template <class TSetter>
HRESULT TSound_Device::Set_Listener(TSound_Buffer_Id id, std::uint32_t apply, TSetter set) {
  if (!Sound_Apply_Valid(apply)) return DSERR_INVALIDPARAM;
  std::lock_guard lock(m_mutex);
  HRESULT code;
  if (!Find(id, TNeed::Listener, code)) return code;
  set(m_listener_pending);
  if (apply == DS3D_IMMEDIATE) set(m_listener);
  return DS_OK;
}

HRESULT TSound_Device::Listener_SetPosition(TSound_Buffer_Id listener, float x, float y, float z,
                                            std::uint32_t apply) {
  if (!Sound_Finite({x, y, z})) return DSERR_INVALIDPARAM;
  return Set_Listener(listener, apply, [&](DS3DLISTENER& s) { s.vPosition = {x, y, z}; });
}

HRESULT TSound_Device::Listener_SetVelocity(TSound_Buffer_Id listener, float x, float y, float z,
                                            std::uint32_t apply) {
  if (!Sound_Finite({x, y, z})) return DSERR_INVALIDPARAM;
  return Set_Listener(listener, apply, [&](DS3DLISTENER& s) { s.vVelocity = {x, y, z}; });
}

HRESULT TSound_Device::Listener_SetOrientation(TSound_Buffer_Id listener, float front_x,
                                               float front_y, float front_z, float top_x,
                                               float top_y, float top_z, std::uint32_t apply) {
  // Front and top are set in one step, so neither is ever in effect without the other. They are
  // stored as given, without being brought to unit length.
  if (!Sound_Finite({front_x, front_y, front_z, top_x, top_y, top_z})) return DSERR_INVALIDPARAM;
  return Set_Listener(listener, apply, [&](DS3DLISTENER& s) {
    s.vOrientFront = {front_x, front_y, front_z};
    s.vOrientTop = {top_x, top_y, top_z};
  });
}

HRESULT TSound_Device::Listener_SetDistanceFactor(TSound_Buffer_Id listener, float factor,
                                                  std::uint32_t apply) {
  // Zero is refused here, unlike for the rolloff and Doppler factors below, which may be 0 to 10
  // with both ends included.
  if (!Sound_Finite({factor}) || factor <= 0) return DSERR_INVALIDPARAM;
  return Set_Listener(listener, apply, [&](DS3DLISTENER& s) { s.flDistanceFactor = factor; });
}

HRESULT TSound_Device::Listener_SetRolloffFactor(TSound_Buffer_Id listener, float factor,
                                                 std::uint32_t apply) {
  if (!Sound_Finite({factor}) || factor < 0 || factor > 10) return DSERR_INVALIDPARAM;
  return Set_Listener(listener, apply, [&](DS3DLISTENER& s) { s.flRolloffFactor = factor; });
}

HRESULT TSound_Device::Listener_SetDopplerFactor(TSound_Buffer_Id listener, float factor,
                                                 std::uint32_t apply) {
  if (!Sound_Finite({factor}) || factor < 0 || factor > 10) return DSERR_INVALIDPARAM;
  return Set_Listener(listener, apply, [&](DS3DLISTENER& s) { s.flDopplerFactor = factor; });
}

HRESULT TSound_Device::Listener_SetAllParameters(TSound_Buffer_Id listener,
                                                 const DS3DLISTENER& parameters,
                                                 std::uint32_t apply) {
  const DS3DLISTENER& p = parameters;
  if (p.dwSize != 64) return DSERR_INVALIDPARAM;
  // The same limits as in the single setters, all tested before anything is stored, so one bad
  // field leaves the listener wholly unchanged.
  if (!Sound_Finite({p.vPosition.x, p.vPosition.y, p.vPosition.z, p.vVelocity.x, p.vVelocity.y,
                     p.vVelocity.z, p.vOrientFront.x, p.vOrientFront.y, p.vOrientFront.z,
                     p.vOrientTop.x, p.vOrientTop.y, p.vOrientTop.z, p.flDistanceFactor,
                     p.flRolloffFactor, p.flDopplerFactor}) ||
      p.flDistanceFactor <= 0 || p.flRolloffFactor < 0 || p.flRolloffFactor > 10 ||
      p.flDopplerFactor < 0 || p.flDopplerFactor > 10)
    return DSERR_INVALIDPARAM;
  // Replaces the whole structure, the size included, which is why the size is checked above.
  return Set_Listener(listener, apply, [&](DS3DLISTENER& s) { s = p; });
}

HRESULT TSound_Device::Listener_GetAllParameters(TSound_Buffer_Id listener,
                                                 DS3DLISTENER& parameters) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  if (!Find(listener, TNeed::Listener, code)) return code;
  if (parameters.dwSize != 64) return DSERR_INVALIDPARAM;
  parameters = m_listener;
  return DS_OK;
}

// Puts the deferred settings of the listener and of the 3-D buffers into effect together, under
// one hold of the mutex, so code that takes the mutex sees none or all of them.
HRESULT TSound_Device::Listener_CommitDeferredSettings(TSound_Buffer_Id listener) {
  std::lock_guard lock(m_mutex);
  HRESULT code;
  if (!Find(listener, TNeed::Listener, code)) return code;
  m_listener = m_listener_pending;
  // Buffers with nothing deferred are copied too, which changes nothing, because the immediate
  // setters keep both copies alike.
  for (const auto& b : m_buffers)
    if (b && (b->Flags & DSBCAPS_CTRL3D)) b->Settings = b->Pending;
  return DS_OK;
}

// ---- Result names ----

std::string DirectSound_Result_Name(HRESULT code) {
  // Pairs a code with its name; the table is searched from the top and the first match is
  // returned.
  struct TName {
    HRESULT Code;
    const char* Name;
  };
  static constexpr TName names[] = {
      {DS_OK, "DS_OK"},
      {DSERR_ALLOCATED, "DSERR_ALLOCATED"},
      {DSERR_CONTROLUNAVAIL, "DSERR_CONTROLUNAVAIL"},
      {DSERR_INVALIDPARAM, "DSERR_INVALIDPARAM"},
      {DSERR_INVALIDCALL, "DSERR_INVALIDCALL"},
      {DSERR_GENERIC, "DSERR_GENERIC"},
      {DSERR_PRIOLEVELNEEDED, "DSERR_PRIOLEVELNEEDED"},
      {DSERR_OUTOFMEMORY, "DSERR_OUTOFMEMORY"},
      {DSERR_BADFORMAT, "DSERR_BADFORMAT"},
      {DSERR_UNSUPPORTED, "DSERR_UNSUPPORTED"},
      {DSERR_NODRIVER, "DSERR_NODRIVER"},
      {DSERR_ALREADYINITIALIZED, "DSERR_ALREADYINITIALIZED"},
      {DSERR_BUFFERLOST, "DSERR_BUFFERLOST"},
      {DSERR_OTHERAPPHASPRIO, "DSERR_OTHERAPPHASPRIO"},
      {DSERR_UNINITIALIZED, "DSERR_UNINITIALIZED"},
      {DSERR_NOINTERFACE, "DSERR_NOINTERFACE"},
  };
  for (const TName& n : names)
    if (n.Code == code) return n.Name;
  // The message takes 37 characters with its eight hex digits. The cast to unsigned is what %X
  // expects and shows a negative code by its bits.
  char unknown[64];
  std::snprintf(unknown, sizeof unknown, "Unknown DirectSound result 0x%08X",
                static_cast<unsigned>(code));
  return unknown;
}
