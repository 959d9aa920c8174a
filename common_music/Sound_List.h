// The master sound list: every sound effect by name (from "SoundEffects.txt"),
// a ring of sound buffer slots that each play loads a wave into, and the
// queue of play, move and stop requests carried out once per frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Sound_Types.h"
#include "rules/Datafile_Base_Loader.h"

// A sound the list started: effect number x 1000 + slot in the low 32 bits,
// the slot's load generation above them, so that an id kept after its slot
// was loaded again never stops or moves the newer sound. 0 is none.
using TSound_Id = std::int64_t;

struct TSound_Effect {
  std::vector<std::string> Names;  // lower case
  std::string File;                // lower case, in "sounds\"
  std::uint16_t Min_Distance = 20;
  std::uint16_t Max_Distance = 200;
  bool Is_3D = false;
};

struct TQueued_Play_Sound {
  bool Update = false;
  bool Stop = false;
  TSound_Id Sound_Id = 0;
  std::int32_t Distance_Mode = 0;  // 1 halves the minimum distance
  D3DVECTOR Position, Velocity;
  std::int32_t Volume = 0;  // hundredths of a decibel
  bool Is_3D = false;
};

class TSound_List {
 public:
  static constexpr int Slot_Limit = 128;
  static constexpr int Default_Slot_Count = 30;

  // The slots in use follow the device's static 3-D buffer counts when it
  // reports any.
  TSound_List();
  // Empties every slot, releasing its buffers.
  ~TSound_List();
  TSound_List(const TSound_List&) = delete;
  TSound_List& operator=(const TSound_List&) = delete;

  bool Add_Sound_Effect(const std::string& name, const std::string& file,
                        std::uint16_t min_distance, std::uint16_t max_distance, bool is_3d);
  // The first effect that has the name (any letter case); 0 when none.
  int Find_Effect(const std::string& name) const;
  // Queues a plain play; with once 0 or more, not when the effect already
  // waits in the queue.
  void Play_Sound(const std::string& name, std::int32_t volume, std::int32_t once);
  // Queues a 3-D play; the id, or 0 when nothing was queued.
  TSound_Id Play_3D_Sound(const std::string& name, std::int32_t distance_mode,
                          const D3DVECTOR& position, const D3DVECTOR& velocity, double distance);
  // Starts the sound when the id names none (or one whose slot was loaded
  // again since), else queues a move, or a stop when out of hearing; the id
  // to keep.
  TSound_Id Update_3D_Sound_Position(const std::string& name, std::int32_t distance_mode,
                                     double distance, const D3DVECTOR& position,
                                     const D3DVECTOR& velocity, TSound_Id sound_id);
  void Stop_3D_Sound(TSound_Id sound_id);
  void Play_All_Queued_Sounds();
  // Loads the file into the next slot that is not playing; the slot, or 0
  // when every slot is busy.
  int Get_Buffer_For_Sound_Effect(const std::string& file, bool is_3d);
  void Clear_Queue();

  bool Is_Within_Hearing_Distance(double distance) const { return distance <= Hearing_Distance; }
  static void Split_Sound_Id(TSound_Id sound_id, int& effect, int& slot);

  double Hearing_Distance = 200.0;
  std::int32_t Volume = 0;  // hundredths of a decibel; the sound system sets it every frame

  int Get_Effect_Count() const { return static_cast<int>(m_effects.size()); }
  const TSound_Effect& Get_Effect(int n) const {
    return m_effects[static_cast<std::size_t>(n - 1)];
  }
  int Get_Queue_Count() const { return static_cast<int>(m_queue.size()); }
  const TQueued_Play_Sound& Get_Queued(int n) const {
    return m_queue[static_cast<std::size_t>(n - 1)];
  }
  int Get_Slot_Count() const { return m_slot_count; }
  // The buffer of a slot (1-based; 0 when empty) and the tries the last
  // slot search took.
  TSound_Buffer_Id Get_Slot_Buffer(int slot) const { return m_slots[slot].Buffer; }
  int Get_Last_Slot_Tries() const { return m_last_tries; }

 private:
  struct TSlot {
    std::string File;
    TSound_Buffer_Id Buffer = 0;
    TSound_Buffer_Id Buffer_3D = 0;
    std::uint32_t Generation = 0;
  };

  TSound_Id m_Make_Sound_Id(int effect, int slot) const;
  // Whether the id's slot still holds the sound the id was made for.
  bool m_Is_Current(TSound_Id sound_id) const;
  void m_Queue_Request(bool update, bool stop, TSound_Id sound_id, std::int32_t distance_mode,
                       const D3DVECTOR& position, const D3DVECTOR& velocity, std::int32_t volume,
                       bool is_3d);
  void m_Empty_Slot(TSlot& slot);
  bool m_Slot_Is_Playing(const TSlot& slot) const;
  void m_Set_Buffer_Distances(TSound_Buffer_Id buffer_3d, std::int32_t distance_mode,
                              double max_distance, double min_distance) const;
  void m_Play_Request(const TQueued_Play_Sound& request);

  std::vector<TSound_Effect> m_effects;  // effect n at n - 1
  std::vector<TQueued_Play_Sound> m_queue;
  std::array<TSlot, Slot_Limit + 1> m_slots;  // 1..Slot_Limit
  int m_current_slot = 0;
  int m_slot_count = Default_Slot_Count;
  std::uint32_t m_last_generation = 0;
  int m_last_tries = 0;
};

// Reads "SoundEffects.txt": one record per effect name.
class TSound_List_Data_File_Loader : public TData_File_Loader {
 public:
  TSound_List_Data_File_Loader(std::string file_name, TSound_List& list);

 protected:
  void Read_Record(int record_number) override;

 private:
  TSound_List& f_list;
};

extern std::unique_ptr<TSound_List> Master_Sound_List;

// Makes a new Master_Sound_List from the data file (a game path); true when
// it loaded without errors.
bool Load_Master_Sound_List(const std::string& path);
bool Free_Master_Sound_List();
