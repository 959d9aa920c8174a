// The streaming music mixer and its channels over the sound device.
#include "common_music/Sound_DSMixer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "common_music/Sound_DSWaveFiles.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "media/XDX_DirectX.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Streams audio files through looping device buffers and logs its steps when debug flag 2 is set.
// Play creates and fills a channel's buffer, starts it and enables the timer. From then on the
// worker thread offers ticks, Run_Timer_Ticks takes them and OnTimer decodes into the part already
// played, until the noted end has passed or Stop is called. Channels reach the device through the
// mixer's GetDirectSound, which takes hold of it on first need.
void Mixer_Log(const std::string& text) {
  if (Debug_Flags[2]) Write_Debug_Log_Line(1, text);
}

// Start and end lines of a routine.
class Mixer_Log_Frame {
 public:
  explicit Mixer_Log_Frame(const char* name) : m_name(name) {
    Mixer_Log(std::string("*** ") + m_name + " - Start ***");
  }
  ~Mixer_Log_Frame() { Mixer_Log(std::string("*** ") + m_name + " - End ***"); }

 private:
  const char* m_name;
};

void Mixer_Check(HRESULT code) {
  if (code == DS_OK) return;
  const std::string text = DirectX_Result_Text(dxerrDirectSound, code);
  Mixer_Log("ERROR - " + text);
  throw EDirectXError(text);
}

// A fault of the mixer itself: logged and raised.
[[noreturn]] void Mixer_Internal_Error(const std::string& text) {
  Mixer_Log("ERROR - " + text);
  throw EGame_Error(text);
}

// A file the channel refuses: the string table's text with the file's name.
[[noreturn]] void Mixer_File_Error(int entry, const std::string& file) {
  std::string text = Main_Strings_Text(Sec::Sound_DSWaveFiles, entry);
  throw EGame_Error(text.empty() ? file : text + " " + file);
}

constexpr std::uint32_t Mixer_Stream_Flags = DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_GLOBALFOCUS |
                                             DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN |
                                             DSBCAPS_CTRLFREQUENCY;

}  // namespace

// Wraps after about 49.7 days; OnTimer compares counts by unsigned subtraction, which stays right
// across a wrap.
std::uint32_t Mixer_Tick_Count() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// ---- The timer ----

TMixer_Timer::~TMixer_Timer() {
  {
    // The flag is set under the lock so the worker cannot miss it between its test and its wait.
    // The join comes after the lock is released, since the worker needs the mutex to leave.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_quit = true;
  }
  m_wake.notify_all();
  if (m_worker.joinable()) m_worker.join();
}

// The worker starts at the first enabling and then lives until the destructor. Disabling drops a
// waiting tick, so one raised before a stop is not run after it.
void TMixer_Timer::Set_Enabled(bool enabled) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_enabled = enabled;
  if (!enabled) m_pending = false;
  if (enabled && !m_worker.joinable()) m_worker = std::thread([this] { m_Work(); });
  m_wake.notify_all();
}

void TMixer_Timer::Set_Interval(std::uint32_t ms) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_interval = ms;
}

void TMixer_Timer::m_Work() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_quit) {
    // Only m_quit ends this wait early, so enabling the timer does not cut the interval short.
    m_wake.wait_for(lock, std::chrono::milliseconds(m_interval), [this] { return m_quit; });
    if (m_quit) break;
    if (!m_enabled) continue;
    m_pending = true;
    // No new interval starts until the tick is taken or dropped, so a slow main thread finds one
    // waiting tick and no backlog.
    m_wake.wait(lock, [this] { return m_quit || !m_pending; });
  }
}

bool TMixer_Timer::Take_Tick() {
  std::lock_guard<std::mutex> lock(m_mutex);
  const bool had = m_pending;
  m_pending = false;
  m_wake.notify_all();
  return had;
}

// ---- The devices ----

TSound_Device_Lists Sound_Devices;

void Enumerate_Sound_Devices() {
  static bool enumerated = false;
  if (enumerated) return;
  enumerated = true;
  for (const TSound_Device_Entry& entry : SDL_Sound_Devices()) {
    Sound_Devices.Descriptions.push_back(entry.Description);
    Sound_Devices.Identifiers.push_back(entry.Identifier);
  }
}

std::unique_ptr<TSound_Device> Open_Sound_Device(std::size_t number) {
  const std::string identifier =
      number < Sound_Devices.Identifiers.size() ? Sound_Devices.Identifiers[number] : "";
  std::string failure;
  if (auto device = Make_SDL_Sound_Device(failure, identifier)) return device;
  Mixer_Log(failure);
  return Make_Null_Sound_Device();
}

// ---- The mixer ----

TDSMixer::TDSMixer(TSound_Device* device) : m_device(device ? device : Sound_Backend()) {
  Mixer_Log_Frame frame("TDSMixer.Create");
}

TDSMixer::~TDSMixer() {
  Mixer_Log_Frame frame("TDSMixer.Destroy");
  DestroyDirectSound();
}

void TDSMixer::SetSamplesPerSec(std::uint32_t rate) {
  m_frequency = std::clamp<std::uint32_t>(rate, 100, 100000);
}

void TDSMixer::InsertChannel(TDSMixerChannel* channel) {
  m_channels.push_back(channel);
}

void TDSMixer::RemoveChannel(TDSMixerChannel* channel) {
  m_channels.erase(std::remove(m_channels.begin(), m_channels.end(), channel), m_channels.end());
}

void TDSMixer::m_NeedDirectSound() {
  Mixer_Log_Frame frame("TDSMixer.NeedDirectSound");
  if (!Enabled || m_held) return;
  if (!m_device) Mixer_Check(DSERR_NODRIVER);
  Mixer_Check(m_device->DirectSoundCreate());
  // Set before the steps that can still raise, so that DestroyDirectSound gives the hold back if
  // one of them does.
  m_held = true;
  static constexpr std::uint32_t levels[] = {DSSCL_NORMAL, DSSCL_PRIORITY, DSSCL_EXCLUSIVE};
  Mixer_Check(m_device->SetCooperativeLevel(levels[Level]));
  DSBUFFERDESC desc;
  desc.dwFlags = DSBCAPS_PRIMARYBUFFER;
  Mixer_Check(m_device->CreateSoundBuffer(desc, m_primary));
  if (Level != lNormal) {
    WAVEFORMATEX format;
    Mixer_Check(m_device->GetFormat(m_primary, format));
    format.nChannels = Stereo ? 2 : 1;
    format.wBitsPerSample = static_cast<std::uint16_t>(8 << BitsPerSample);
    format.nSamplesPerSec = m_frequency;
    format.nBlockAlign = static_cast<std::uint16_t>(format.wBitsPerSample * format.nChannels / 8);
    format.nAvgBytesPerSec = format.nBlockAlign * m_frequency;
    Mixer_Check(m_device->SetFormat(m_primary, format));
    // The device may settle on another format, so it is read back and the mixer's fields follow
    // it.
    Mixer_Check(m_device->GetFormat(m_primary, format));
    Stereo = format.nChannels == 2;
    BitsPerSample = format.wBitsPerSample == 8 ? bs8Bit : bs16Bit;
    m_frequency = format.nSamplesPerSec;
  }
  Mixer_Check(m_device->Play(m_primary, DSBPLAY_LOOPING));
}

TSound_Device& TDSMixer::GetDirectSound() {
  m_NeedDirectSound();
  if (!m_held) Mixer_Check(DSERR_UNINITIALIZED);
  return *m_device;
}

void TDSMixer::DestroyDirectSound() {
  Mixer_Log_Frame frame("TDSMixer.DestroyDirectSound");
  // Channel buffers go first: FreeBuffer reaches the device through GetDirectSound, which would
  // take a new hold if this one were already gone.
  for (TDSMixerChannel* channel : m_channels) channel->FreeBuffer();
  if (!m_held) return;
  if (m_primary) m_device->Release(m_primary);
  m_primary = 0;
  m_device->ReleaseDirectSound();
  m_held = false;
}

void TDSMixer::Run_Timer_Ticks() {
  // A handler run from OnTimer may add a channel, which can move the list's storage, so the loop
  // walks a copy.
  const std::vector<TDSMixerChannel*> channels = m_channels;
  for (TDSMixerChannel* channel : channels) {
    if (!channel->Timer().Take_Tick()) continue;
    // A refill that fails is dropped; the next tick tries again.
    try {
      channel->OnTimer(Mixer_Tick_Count());
    } catch (const std::exception& e) {
      Mixer_Log(std::string("ERROR - ") + e.what());
    }
  }
}

// ---- A channel ----

TDSMixerChannel::TDSMixerChannel(TDSMixer& mixer) : m_mixer(mixer) {
  Mixer_Log_Frame frame("TDSMixerChannel.Create");
  m_mixer.InsertChannel(this);
}

TDSMixerChannel::~TDSMixerChannel() {
  Mixer_Log_Frame frame("TDSMixerChannel.Destroy");
  m_mixer.RemoveChannel(this);
  m_timer.Set_Enabled(false);
  FreeBuffer();
  FreeFile();
}

void TDSMixerChannel::m_InitBufferVars() {
  m_state = 0;
  m_write_position = 0;
  m_end_position = No_End;
  m_filled = false;
  m_ending = false;
}

// Stop needs the buffer, so it runs first. The emptied m_fill is also what lets SetBufferLength
// and SetInterval take effect again.
void TDSMixerChannel::FreeBuffer() {
  Mixer_Log_Frame frame("TDSMixerChannel.FreeBuffer");
  Stop();
  if (m_buffer) m_mixer.GetDirectSound().Release(m_buffer);
  m_buffer = 0;
  m_fill.clear();
  m_fill.shrink_to_fit();
  m_InitBufferVars();
}

// Volume, pan and loop go back to their defaults too, so they must be set again after each
// SetFileName.
void TDSMixerChannel::FreeFile() {
  Mixer_Log_Frame frame("TDSMixerChannel.FreeFile");
  m_reader.reset();
  m_volume = m_pan = 0;
  m_loop = false;
  m_range_start = m_range_end = 0;
  m_file_name.clear();
  m_length = 0;
}

void TDSMixerChannel::SetFileName(const std::string& file_name) {
  Mixer_Log_Frame frame("TDSMixerChannel.SetFileName");
  const std::int64_t range_start = m_range_start, range_end = m_range_end;
  FreeBuffer();
  FreeFile();
  if (file_name.empty()) return;
  auto reader = std::make_unique<TAudioFileReader>(file_name);
  const TAudio_Format& f = reader->Format();
  // Turns 100 ns units into ms; a file shorter than 1 ms comes out as 0 and is refused.
  m_length = reader->Duration() / 10000;
  if (m_length == 0) Mixer_File_Error(8, file_name);
  if (f.nChannels != 1 && f.nChannels != 2) Mixer_File_Error(6, file_name);
  if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) Mixer_File_Error(6, file_name);
  m_format.wFormatTag = WAVE_FORMAT_PCM;
  m_format.nChannels = f.nChannels;
  m_format.nSamplesPerSec = f.nSamplesPerSec;
  m_format.nAvgBytesPerSec = f.nAvgBytesPerSec;
  m_format.nBlockAlign = f.nBlockAlign;
  m_format.wBitsPerSample = f.wBitsPerSample;
  // The reader is installed only once the checks have passed, so a refused file leaves the channel
  // without one.
  m_reader = std::move(reader);
  SetRangeStart(range_start);
  SetRangeEnd(range_end);
  m_file_name = file_name;
}

// Without a file the value waits for SetFileName. With one, the reader's corrected start is read
// back and the length worked out anew, so that the end stays in place.
void TDSMixerChannel::SetRangeStart(std::int64_t ms) {
  if (!m_reader) {
    m_range_start = ms;
    return;
  }
  if (ms * 10000 != m_reader->Range_Start()) {
    m_reader->Set_Range_Start(ms * 10000);
    m_range_start = m_reader->Range_Start() / 10000;
    SetRangeEnd(m_range_end);
  }
}

// Start 2000 ms and end 5000 ms give a length of 30000000. An end of 2005 gives 50000, which the
// reader raises to 100000, so the end becomes 2010. An end at or before the start gives 0, which
// means no limit.
void TDSMixerChannel::SetRangeEnd(std::int64_t ms) {
  if (!m_reader) {
    m_range_end = ms;
    return;
  }
  const std::int64_t length = std::max<std::int64_t>(0, ms * 10000 - m_reader->Range_Start());
  if (length != m_reader->Range_Length()) m_reader->Set_Range_Length(length);
  m_range_end = m_reader->Range_Length() / 10000 + m_range_start;
}

void TDSMixerChannel::SetVolume(std::int32_t volume) {
  m_volume = volume;
  if (m_buffer) Mixer_Check(m_mixer.GetDirectSound().SetVolume(m_buffer, volume));
}

void TDSMixerChannel::SetPan(std::int32_t pan) {
  m_pan = pan;
  if (m_buffer) Mixer_Check(m_mixer.GetDirectSound().SetPan(m_buffer, pan));
}

void TDSMixerChannel::SetBufferLength(std::uint32_t ms) {
  if (!m_fill.empty()) return;
  m_buffer_length = std::clamp<std::uint32_t>(ms, 1000, 60000);
  SetInterval(m_timer.Interval());
}

void TDSMixerChannel::SetInterval(std::uint32_t ms) {
  if (!m_fill.empty() || ms == 0) return;
  // Keeps the interval between a fiftieth and a half of the buffer length: with 4000 ms, 20
  // becomes 80 and 3000 becomes 2000.
  if (m_buffer_length / ms > 50) ms = m_buffer_length / 50;
  m_timer.Set_Interval(m_buffer_length / ms > 1 ? ms : m_buffer_length / 2);
}

void TDSMixerChannel::m_NeedBuffer() {
  if (m_buffer) return;
  Mixer_Log_Frame frame("TDSMixerChannel.NeedBuffer");
  if (!m_reader) Mixer_Internal_Error("No file opened");
  // Needs 64 bits, since 176400 bytes a second times 60000 ms passes 32. At the default 4000 ms
  // that rate gives 705600 bytes and a stop margin of 282240.
  const std::uint64_t bytes =
      static_cast<std::uint64_t>(m_format.nAvgBytesPerSec) * m_buffer_length / 1000;
  // Whole blocks, so that every refill region is whole samples.
  m_buffer_size = static_cast<std::uint32_t>(bytes - bytes % m_format.nBlockAlign);
  m_stop_margin = m_buffer_size * 40 / 100;
  m_fill.assign(m_buffer_size, 0);
  DSBUFFERDESC desc;
  desc.dwFlags = Mixer_Stream_Flags;
  desc.dwBufferBytes = m_buffer_size;
  desc.format = m_format;
  TSound_Device& device = m_mixer.GetDirectSound();
  Mixer_Check(device.CreateSoundBuffer(desc, m_buffer));
  Mixer_Check(device.SetVolume(m_buffer, m_volume));
  Mixer_Check(device.SetPan(m_buffer, m_pan));
}

// Fills the region in m_fill from the file, rewinding for a loop, and pads the rest with silence.
// Once m_end_position is set, later regions are silence throughout.
void TDSMixerChannel::m_Decode_Region(std::uint32_t offset, std::uint32_t length) {
  std::uint32_t position = offset;
  std::uint32_t missing = length;
  // Starts true so that a looping file that ended exactly at the last region's edge may rewind; a
  // second empty read right after the rewind ends the track.
  bool read_since_seek = true;
  while (missing > 0 && m_end_position == No_End) {
    const std::int32_t got =
        m_reader->Read(m_fill.data() + position, static_cast<std::int32_t>(missing));
    if (got < 0 || static_cast<std::uint32_t>(got) > missing)
      Mixer_Internal_Error("Read from file not higher than 0");
    position += static_cast<std::uint32_t>(got);
    missing -= static_cast<std::uint32_t>(got);
    if (missing == 0) break;
    // The range ended: a track that does not loop (or an empty range, which
    // would loop without end) ends here.
    if (!m_loop || (got == 0 && !read_since_seek)) m_end_position = position;
    m_reader->Seek(0);
    read_since_seek = got > 0;
  }
  const std::uint8_t silence = m_format.wBitsPerSample == 8 ? 128 : 0;
  std::memset(m_fill.data() + position, silence, missing);
}

void TDSMixerChannel::m_ReadFileToBuffer(std::uint32_t offset, std::uint32_t length) {
  if (length == 0) return;
  Mixer_Log_Frame frame("TDSMixerChannel.ReadFileToBuffer");
  m_Decode_Region(offset, length);
  TSound_Device& device = m_mixer.GetDirectSound();
  void *audio_1 = nullptr, *audio_2 = nullptr;
  std::uint32_t bytes_1 = 0, bytes_2 = 0;
  const HRESULT locked =
      device.Lock(m_buffer, offset, length, audio_1, bytes_1, audio_2, bytes_2, 0);
  if (locked == DSERR_BUFFERLOST) {
    m_DoBufferLost();
    return;
  }
  Mixer_Check(locked);
  // The region must not run past the buffer's end, where a lock would come back in two pieces;
  // m_FillBuffer splits it beforehand.
  if (bytes_1 != length || bytes_2 != 0) {
    device.Unlock(m_buffer, audio_1, bytes_1, audio_2, bytes_2);
    Mixer_Internal_Error("Locked different size from requested");
  }
  std::memcpy(audio_1, m_fill.data() + offset, length);
  Mixer_Check(device.Unlock(m_buffer, audio_1, bytes_1, audio_2, bytes_2));
}

void TDSMixerChannel::m_DoBufferLost() {
  Mixer_Log_Frame frame("TDSMixerChannel.DoBufferLost");
  // Freed first, so the handler sees a stopped channel and may call Play again.
  FreeBuffer();
  if (OnBufferLost) OnBufferLost(*this);
}

void TDSMixerChannel::m_FillBuffer() {
  Mixer_Log_Frame frame("TDSMixerChannel.FillBuffer");
  m_NeedBuffer();
  if (!m_filled) {
    m_ReadFileToBuffer(0, m_buffer_size);
    // A lost buffer is freed during the fill, so it does not count as filled.
    m_filled = m_buffer != 0;
    return;
  }
  std::uint32_t play = 0, write = 0;
  Mixer_Check(m_mixer.GetDirectSound().GetCurrentPosition(m_buffer, play, write));
  // The played part lies between the last write position and the play cursor. With 705600 bytes,
  // write at 600000 and play at 100000, it wraps: 105600 bytes at 600000, then 100000 at 0.
  if (play < m_write_position) {
    m_ReadFileToBuffer(m_write_position, m_buffer_size - m_write_position);
    if (m_buffer) m_ReadFileToBuffer(0, play);
  } else {
    m_ReadFileToBuffer(m_write_position, play - m_write_position);
  }
  m_write_position = play;
}

void TDSMixerChannel::Prepare() {
  Mixer_Log_Frame frame("TDSMixerChannel.Prepare");
  if (!m_filled) m_FillBuffer();
}

// Distance ahead round the ring: end 100000 and cursor 650000 of 705600 give 155600. On the end
// itself it is a full ring. The caller checks for No_End first.
std::uint32_t TDSMixerChannel::m_Bytes_To_Stop_Position(std::uint32_t cursor) const {
  std::int64_t d = m_end_position - cursor;
  if (d <= 0) d += m_buffer_size;
  return static_cast<std::uint32_t>(d);
}

void TDSMixerChannel::OnTimer(std::uint32_t now) {
  if (!m_buffer || m_state != 1) return;
  Mixer_Log_Frame frame("TDSMixerChannel.OnTimer");
  std::uint32_t play = 0, write = 0;
  Mixer_Check(m_mixer.GetDirectSound().GetCurrentPosition(m_buffer, play, write));
  const std::uint32_t to_stop = m_end_position == No_End ? 0 : m_Bytes_To_Stop_Position(play);
  if (m_ending) {
    // Once the cursor passes the end, the distance jumps to nearly a full ring: 10000 bytes past
    // gives 695600, above the margin of 282240, so the track is over. Stop comes before OnEnd,
    // whose handler may then start another track.
    if (to_stop > m_stop_margin) {
      Stop();
      if (OnEnd) OnEnd(*this);
    }
    return;
  }
  if (now - m_last_refill < m_timer.Interval()) return;
  m_last_refill = now;
  // This tick still refills, which writes silence behind the end; later ticks only watch the
  // cursor.
  if (m_end_position != No_End && to_stop <= m_stop_margin) m_ending = true;
  m_FillBuffer();
}

void TDSMixerChannel::Play() {
  Mixer_Log_Frame frame("TDSMixerChannel.Play");
  if (m_state == 1) return;
  m_NeedBuffer();
  Prepare();
  if (!m_buffer) return;
  const HRESULT played = m_mixer.GetDirectSound().Play(m_buffer, DSBPLAY_LOOPING);
  if (played == DSERR_BUFFERLOST) {
    m_DoBufferLost();
    return;
  }
  Mixer_Check(played);
  m_state = 1;
  m_last_refill = Mixer_Tick_Count();
  m_timer.Set_Enabled(true);
}

void TDSMixerChannel::Stop() {
  if (!m_buffer) return;
  Mixer_Log_Frame frame("TDSMixerChannel.Stop");
  m_timer.Set_Enabled(false);
  TSound_Device& device = m_mixer.GetDirectSound();
  device.Stop(m_buffer);
  m_state = 0;
  device.SetCurrentPosition(m_buffer, 0);
  m_write_position = 0;
  if (m_reader) m_reader->Seek(0);
  // The reader is back at the start while the ring holds older sound, so the next Play or Prepare
  // must fill it anew.
  m_filled = false;
  m_end_position = No_End;
  m_ending = false;
}
