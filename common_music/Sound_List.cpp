// The master sound list: effects, buffer slots, the request queue and the
// loader of "SoundEffects.txt".
#include "common_music/Sound_List.h"

#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_Main.h"
#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Base_Parser.h"
#include "rules/Datafile_Main_Strings.h"

// Turns names of sound effects into requests and plays them in batches. A play call finds the
// effect, takes a slot that is not playing, loads the file into it at once and queues a request;
// Play_All_Queued_Sounds later carries out the queue in order and empties it. An identifier names
// the effect, the slot and one load of that slot, so a request whose slot was loaded again since
// does nothing. The sound device has to start before the list is made, because the constructor
// takes its slot count from the device's counts.
std::unique_ptr<TSound_List> Master_Sound_List;

namespace {

// Slot numbers must stay below this factor, or an identifier would split into the wrong effect and
// slot.
constexpr int Sound_List_Id_Factor = 1000;

void Sound_List_Log(const std::string& text) {
  if (Debug_Flags[2]) Write_Debug_Log_Line(1, text);
}

bool Sound_List_Effects_On() {
  return (!Machine_Options || Machine_Options->Sound_On) && DXSound;
}

}  // namespace

TSound_List::TSound_List() {
  // The free count wins over the maximum: 32 buffers with 28 free give 28 slots, before the cap of
  // Slot_Limit. With both at 0 the initial m_slot_count stays.
  if (DS_Max_Hw3D_Static_Buffers > 0) m_slot_count = static_cast<int>(DS_Max_Hw3D_Static_Buffers);
  if (DS_Free_Hw3D_Static_Buffers > 0) m_slot_count = static_cast<int>(DS_Free_Hw3D_Static_Buffers);
  if (m_slot_count > Slot_Limit) m_slot_count = Slot_Limit;
}

TSound_List::~TSound_List() {
  for (TSlot& slot : m_slots) m_Empty_Slot(slot);
}

void TSound_List::m_Empty_Slot(TSlot& slot) {
  // With the device stopped the identifiers are just forgotten. Generation is left alone, so sound
  // identifiers of this slot stay current until it is loaded again.
  if (DXSound) {
    if (slot.Buffer_3D) DXSound->Release(slot.Buffer_3D);
    if (slot.Buffer) DXSound->Release(slot.Buffer);
  }
  slot.Buffer = slot.Buffer_3D = 0;
}

bool TSound_List::Add_Sound_Effect(const std::string& name, const std::string& file,
                                   std::uint16_t min_distance, std::uint16_t max_distance,
                                   bool is_3d) {
  const std::string lower_file = Lower_Case_Text(file);
  TSound_Effect* effect = nullptr;
  // One file makes one effect. A second record with the same file adds its name and replaces the
  // distances and the 3-D setting for all names of that effect.
  for (TSound_Effect& e : m_effects)
    if (Compare_Text_No_Case(e.File, lower_file) == 0) effect = &e;
  if (!effect) effect = &m_effects.emplace_back();
  effect->Names.push_back(Lower_Case_Text(name));
  effect->File = lower_file;
  effect->Min_Distance = min_distance;
  effect->Max_Distance = max_distance;
  effect->Is_3D = is_3d;
  return true;
}

// Numbers start at 1, so that 0 can mean not found. A name given to two files finds the earlier
// effect.
int TSound_List::Find_Effect(const std::string& name) const {
  const std::string lower = Lower_Case_Text(name);
  for (std::size_t i = 0; i < m_effects.size(); ++i)
    for (const std::string& n : m_effects[i].Names)
      if (n == lower) return static_cast<int>(i + 1);
  return 0;
}

// Effect 12 in slot 7 at generation 3 gives the low half 12 * 1000 + 7 = 12007 and the high half
// 3. Get_Buffer_For_Sound_Effect must have run first, as it sets the generation.
TSound_Id TSound_List::m_Make_Sound_Id(int effect, int slot) const {
  const TSound_Id low = static_cast<TSound_Id>(effect) * Sound_List_Id_Factor + slot;
  return static_cast<TSound_Id>(m_slots[slot].Generation) << 32 | low;
}

void TSound_List::Split_Sound_Id(TSound_Id sound_id, int& effect, int& slot) {
  const TSound_Id low = sound_id & 0xFFFFFFFF;
  effect = static_cast<int>(low / Sound_List_Id_Factor);
  slot = static_cast<int>(low % Sound_List_Id_Factor);
}

bool TSound_List::m_Is_Current(TSound_Id sound_id) const {
  int effect = 0, slot = 0;
  Split_Sound_Id(sound_id, effect, slot);
  // The ranges are tested before m_slots is indexed. Identifier 0 fails here because it splits
  // into effect 0.
  if (effect < 1 || effect > Get_Effect_Count() || slot < 1 || slot > m_slot_count) return false;
  return static_cast<std::uint32_t>(sound_id >> 32) == m_slots[slot].Generation;
}

void TSound_List::m_Queue_Request(bool update, bool stop, TSound_Id sound_id,
                                  std::int32_t distance_mode, const D3DVECTOR& position,
                                  const D3DVECTOR& velocity, std::int32_t volume, bool is_3d) {
  // New sounds come with both flags false, moves with update alone and stops with both true.
  m_queue.push_back({update, stop, sound_id, distance_mode, position, velocity, volume, is_3d});
}

void TSound_List::Clear_Queue() {
  m_queue.clear();
}

bool TSound_List::m_Slot_Is_Playing(const TSlot& slot) const {
  std::uint32_t status = 0;
  return slot.Buffer && DXSound && DXSound->GetStatus(slot.Buffer, status) == DS_OK &&
         (status & DSBSTATUS_PLAYING) != 0;
}

int TSound_List::Get_Buffer_For_Sound_Effect(const std::string& file, bool is_3d) {
  Sound_List_Log("*** TSound_List.Get_Buffer_For_Sound_Effect - Start ***");
  int failed = 0;
  m_last_tries = 0;
  for (;;) {
    ++m_last_tries;
    // Slots are tried downwards from the last one used and round again; with 8 slots, 2 is
    // followed by 1 and then 8. The search gives up at the 17th busy slot in that case.
    m_current_slot = m_current_slot <= 1 ? m_slot_count : m_current_slot - 1;
    if (!m_Slot_Is_Playing(m_slots[m_current_slot])) break;
    if (++failed > 2 * m_slot_count) {
      Sound_List_Log("ERROR: No Sound Buffer slot found!");
      return 0;
    }
  }
  TSlot& slot = m_slots[m_current_slot];
  Sound_List_Log("  Load Sound Effect: " + file);
  Sound_List_Log("  Current_Sound_Buffer_To_Be_Used: " + std::to_string(m_current_slot));
  slot.File = file;
  m_Empty_Slot(slot);
  // A new number for each load makes older identifiers of this slot stale, including those of
  // requests still in the queue. 0 is skipped when the counter wraps.
  if (++m_last_generation == 0) ++m_last_generation;
  slot.Generation = m_last_generation;
  const std::string path =
      Path_Settings ? Game_Files::Real_Path(Path_Settings->Get_Sound_File(file)) : std::string();
  if (!path.empty()) {
    if (is_3d)
      SoundBase_Load3DSound(path, slot.Buffer, slot.Buffer_3D);
    else
      SoundBase_LoadSound(path, slot.Buffer);
  }
  Sound_List_Log("*** TSound_List.Get_Buffer_For_Sound_Effect - End ***");
  // The slot is returned even if no file was found or loaded; m_Play_Request then skips the
  // request for lack of a buffer.
  return m_current_slot;
}

void TSound_List::Play_Sound(const std::string& name, std::int32_t volume, std::int32_t once) {
  Sound_List_Log("*** TSound_List.Play_Sound - Start ***");
  const int effect = Sound_List_Effects_On() ? Find_Effect(name) : 0;
  bool waiting = false;
  // With once at 0 or more, a start of the same effect still waiting in the queue suppresses this
  // one, and a negative value queues it regardless. Sounds already playing are not looked at.
  if (effect > 0 && once >= 0)
    for (const TQueued_Play_Sound& q : m_queue) {
      int e = 0, s = 0;
      Split_Sound_Id(q.Sound_Id, e, s);
      waiting = waiting || (q.Sound_Id > 0 && !q.Stop && !q.Update && e == effect);
    }
  if (effect > 0 && !waiting) {
    const TSound_Effect& fx = Get_Effect(effect);
    const int slot = Get_Buffer_For_Sound_Effect(fx.File, fx.Is_3D);
    const D3DVECTOR here{static_cast<float>(Listener_Position.x),
                         static_cast<float>(Listener_Position.y),
                         static_cast<float>(Listener_Position.z)};
    if (slot > 0)
      m_Queue_Request(false, false, m_Make_Sound_Id(effect, slot), 0, here, D3DVECTOR{}, volume,
                      fx.Is_3D);
  }
  Sound_List_Log("*** TSound_List.Play_Sound - End ***");
}

TSound_Id TSound_List::Play_3D_Sound(const std::string& name, std::int32_t distance_mode,
                                     const D3DVECTOR& position, const D3DVECTOR& velocity,
                                     double distance) {
  Sound_List_Log("*** TSound_List.Play_3D_Sound - Start ***");
  Sound_List_Log("  Should Play 3D Sound?");
  TSound_Id id = 0;
  const int effect = Sound_List_Effects_On() ? Find_Effect(name) : 0;
  if (effect > 0 && Is_Within_Hearing_Distance(distance)) {
    const TSound_Effect& fx = Get_Effect(effect);
    const int slot = Get_Buffer_For_Sound_Effect(fx.File, fx.Is_3D);
    Sound_List_Log("  buffer index = " + std::to_string(slot));
    if (slot > 0) {
      id = m_Make_Sound_Id(effect, slot);
      Sound_List_Log("  Add Queued Sound Effect");
      m_Queue_Request(false, false, id, distance_mode, position, velocity, Volume, fx.Is_3D);
    }
  }
  Sound_List_Log("*** TSound_List.Play_3D_Sound - End ***");
  return id;
}

TSound_Id TSound_List::Update_3D_Sound_Position(const std::string& name, std::int32_t distance_mode,
                                                double distance, const D3DVECTOR& position,
                                                const D3DVECTOR& velocity, TSound_Id sound_id) {
  Sound_List_Log("*** TSound_List.Update_3D_Sound_Position - Start ***");
  int effect = 0, slot = 0;
  Split_Sound_Id(sound_id, effect, slot);
  // An identifier that is 0 or stale starts the sound afresh, so the caller must go on with the
  // returned identifier.
  if (effect <= 0 || !m_Is_Current(sound_id)) {
    sound_id = Play_3D_Sound(name, distance_mode, position, velocity, distance);
  } else if (Is_Within_Hearing_Distance(distance)) {
    m_Queue_Request(true, false, sound_id, 0, position, velocity, Volume, Get_Effect(effect).Is_3D);
  } else {
    Stop_3D_Sound(sound_id);
  }
  Sound_List_Log("*** TSound_List.Update_3D_Sound_Position - End ***");
  return sound_id;
}

void TSound_List::Stop_3D_Sound(TSound_Id sound_id) {
  Sound_List_Log("*** TSound_List.Stop_3D_Sound - Start ***");
  int effect = 0, slot = 0;
  Split_Sound_Id(sound_id, effect, slot);
  // The stop waits in the queue like the other requests, so it takes effect after a start queued
  // before it.
  if (effect > 0 && m_Is_Current(sound_id))
    m_Queue_Request(true, true, sound_id, 0, D3DVECTOR{}, D3DVECTOR{}, Volume,
                    Get_Effect(effect).Is_3D);
  Sound_List_Log("*** TSound_List.Stop_3D_Sound - End ***");
}

void TSound_List::m_Set_Buffer_Distances(TSound_Buffer_Id buffer_3d, std::int32_t distance_mode,
                                         double max_distance, double min_distance) const {
  if (distance_mode == 1) min_distance /= 2;
  // Volume is in DirectSound's hundredths of a decibel, from -10000 to 0, and shrinks both
  // distances. At -2500 the scale is 0.75, so distances of 40 and 400 become 30 and 300. In mode 1
  // the 40 was first halved to 20 and becomes 15.
  if (Volume != 0) {
    const double scale = (Volume + 10000.0) / 10000.0;
    max_distance *= scale;
    min_distance *= scale;
  }
  DXSound->SetMinDistance(buffer_3d, static_cast<float>(min_distance), DS3D_DEFERRED);
  DXSound->SetMaxDistance(buffer_3d, static_cast<float>(max_distance), DS3D_DEFERRED);
}

void TSound_List::m_Play_Request(const TQueued_Play_Sound& request) {
  int effect = 0, index = 0;
  Split_Sound_Id(request.Sound_Id, effect, index);
  // A request made for an earlier load of its slot touches nothing.
  if (!m_Is_Current(request.Sound_Id)) return;
  TSlot& slot = m_slots[index];
  if (!slot.Buffer) return;
  const TSound_Effect& fx = Get_Effect(effect);
  Sound_List_Log("  Determine Type");
  if (request.Stop) {
    Sound_List_Log("  - Stop");
    Sound_List_Log("  -- this_buffer.stop");
    DXSound->Stop(slot.Buffer);
    // Later requests with the same identifier still count as current, but they find no buffer and
    // end above.
    m_Empty_Slot(slot);
    slot.File.clear();
    return;
  }
  if (!request.Is_3D) {
    Sound_List_Log("  - Play");
    DXSound->SetVolume(slot.Buffer, request.Volume);
  } else {
    if (!slot.Buffer_3D) return;
    std::uint32_t mode = DS3DMODE_NORMAL;
    if (DXSound->GetMode(slot.Buffer_3D, mode) == DS_OK && mode == DS3DMODE_DISABLE)
      DXSound->SetMode(slot.Buffer_3D, DS3DMODE_NORMAL, DS3D_DEFERRED);
    const D3DVECTOR& p = request.Position;
    if (!request.Update) {
      Sound_List_Log("  - Play 3D");
      m_Set_Buffer_Distances(slot.Buffer_3D, request.Distance_Mode, fx.Max_Distance,
                             fx.Min_Distance);
      DXSound->SetPosition(slot.Buffer_3D, p.x, p.y, p.z, DS3D_DEFERRED);
      const D3DVECTOR& v = request.Velocity;
      DXSound->SetVelocity(slot.Buffer_3D, v.x, v.y, v.z, DS3D_DEFERRED);
    } else {
      Sound_List_Log("  - Set 3D");
      DXSound->SetPosition(slot.Buffer_3D, p.x, p.y, p.z, DS3D_DEFERRED);
    }
  }
  Sound_List_Log("  -- this_buffer.play");
  // Flag 0 means no looping. DirectSound lets a buffer that is already playing run on and starts
  // one that has ended again, so an update can replay a finished sound.
  DXSound->Play(slot.Buffer, 0);
}

void TSound_List::Play_All_Queued_Sounds() {
  Sound_List_Log("*** TSound_List.Play_All_Queued_Sounds - Start ***");
  if (DXSound)
    for (const TQueued_Play_Sound& request : m_queue) m_Play_Request(request);
  // The queue is emptied without a device too, so requests do not pile up.
  Clear_Queue();
  Sound_List_Log("*** TSound_List.Play_All_Queued_Sounds - End ***");
}

// ---- The data file ----

TSound_List_Data_File_Loader::TSound_List_Data_File_Loader(std::string file_name, TSound_List& list)
    : TData_File_Loader(std::move(file_name)), f_list(list) {}

void TSound_List_Data_File_Loader::Read_Record(int) {
  std::string name, file, min_distance, max_distance, gate, is_3d;
  Get_Field(Sec::Sound_List, 1, name, false);
  Get_Field(Sec::Sound_List, 2, file, false);
  Get_Field(Sec::Sound_List, 3, min_distance, false);
  Get_Field(Sec::Sound_List, 4, max_distance, false);
  Get_Field(Sec::Sound_List, 5, gate, false);
  Get_Field(Sec::Sound_List, 6, is_3d, false);
  name = Value_To_String(name);
  Set_Record_Name(name);
  file = Value_To_String(file);
  // A record with an empty name or file, or with 0 in the fifth field, adds no effect and raises
  // no error here.
  if (name.empty() || file.empty() || Value_To_Word(gate) == 0) return;
  f_list.Add_Sound_Effect(name, file, Value_To_Word(min_distance), Value_To_Word(max_distance),
                          Value_To_Boolean(is_3d));
}

bool Load_Master_Sound_List(const std::string& path) {
  Sound_List_Log("*** Load_Master_Sound_List - Start ***");
  Free_Master_Sound_List();
  // The old list is gone before the file is read. On errors the result is false, but the effects
  // that were added stay in use.
  Master_Sound_List = std::make_unique<TSound_List>();
  TSound_List_Data_File_Loader loader(path, *Master_Sound_List);
  loader.Load();
  for (const std::string& line : loader.Get_Error_List()) Sound_List_Log(line);
  Sound_List_Log("*** Load_Master_Sound_List - End ***");
  return loader.Get_Error_List().empty();
}

bool Free_Master_Sound_List() {
  // Destroying the list releases its slot buffers only while the device is started, so this
  // belongs before SoundBase_Free_DirectSound.
  Master_Sound_List.reset();
  return true;
}
