// The records of the movement log: one class per kind of event, each with
// its type code and its fields in file order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "turn/MovementLog_Types.h"

// The type codes; 0 marks an empty entry in the file.
namespace Movement_Log_Code {
// The numbers are part of the file: giving a code another value changes how logs already written
// are read.
inline constexpr std::uint8_t Empty = 0;
inline constexpr std::uint8_t New_Turn = 1;
inline constexpr std::uint8_t Starting_Object = 2;
inline constexpr std::uint8_t Starting_System_Visibility = 3;
inline constexpr std::uint8_t New_Turn_Complete = 4;
inline constexpr std::uint8_t Sector_Move = 5;
inline constexpr std::uint8_t Warp = 6;
inline constexpr std::uint8_t Colonize = 7;
inline constexpr std::uint8_t System_Vis_Change = 8;
inline constexpr std::uint8_t Sector_Vis_Change = 9;
inline constexpr std::uint8_t Sector_Obs_Change = 10;
inline constexpr std::uint8_t Delete_Sobj = 11;
inline constexpr std::uint8_t Delete_Planet_Owner = 12;
inline constexpr std::uint8_t Space_Combat = 13;
inline constexpr std::uint8_t Time_Marker = 14;
inline constexpr std::uint8_t Added_Object = 15;
inline constexpr std::uint8_t Update_Object = 16;
inline constexpr std::uint8_t Stellar_Manipulation = 17;
inline constexpr std::uint8_t Disable_System_Reload = 18;
inline constexpr std::uint8_t Enable_System_Reload = 19;
inline constexpr std::uint8_t Starting_Memory_Sight = 20;
inline constexpr std::uint8_t Memory_Sight = 21;
// Repeats the highest code in use, so a new record type has to raise it as well as add its own
// constant.
inline constexpr std::uint8_t Last = 21;
}  // namespace Movement_Log_Code

// Load and Save share the one field routine, m_Exchange, that a record class supplies. The order
// of fields is therefore written down once for both directions; a field added there is read and
// written at the same place, and moving one changes the file format.
class TMovement_Log_Object_Base {
 public:
  // The derived constructors pass their own code, so a record made by its class carries the
  // matching code from the start. Explicit keeps a bare number from turning into a record.
  explicit TMovement_Log_Object_Base(std::uint8_t type_code) : Type_Code(type_code) {}
  // Records are owned through pointers to this base, as the factory returns them, so destruction
  // has to be virtual for the strings and vectors of the derived classes to be freed.
  virtual ~TMovement_Log_Object_Base() = default;
  // Copying through the base would cut off the derived fields. With the copy operations deleted
  // and no move declared, a record stays where it was made and is passed on by pointer or
  // reference.
  TMovement_Log_Object_Base(const TMovement_Log_Object_Base&) = delete;
  TMovement_Log_Object_Base& operator=(const TMovement_Log_Object_Base&) = delete;

  // The type code, then the record's fields. A damaged stream raises the
  // value stream's errors; otherwise both answer true.
  bool Load(TReader& reader);
  bool Save(TWriter& writer);

  // Tells which derived class stands behind a base pointer.
  std::uint8_t Type_Code;

 protected:
  // Both passes over the fields after the type code.
  virtual void m_Exchange(TMovement_Record_Fields& fields) = 0;
};

// A new empty record of the code (15 is an added object); nullptr for 0 and
// codes above 21.
std::unique_ptr<TMovement_Log_Object_Base> Create_Movement_Log_Object(std::uint8_t type_code);

// Carries no phase marker, unlike the records of events within the turn such as a move or a warp.
// The counts stay 0 until they are set or loaded.
class TMovement_Log_Object_New_Turn : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_New_Turn() : TMovement_Log_Object_Base(Movement_Log_Code::New_Turn) {}
  std::int32_t Turn_Number = 0;
  std::int32_t Player_Count = 0;
  std::int32_t System_Count = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

class TMovement_Log_Object_New_Turn_Complete : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_New_Turn_Complete()
      : TMovement_Log_Object_Base(Movement_Log_Code::New_Turn_Complete) {}

 protected:
  // The record has no fields, so the type code is all there is to store. The empty body is still
  // required because the base declares the routine pure virtual.
  void m_Exchange(TMovement_Record_Fields&) override {}
};

// What the object records hold of one space object.
struct TMovement_Object_Values {
  // The number by which later records name this object; the replay list looks its copies up by it.
  std::int32_t Object_Id = 0;
  std::string Name;
  std::int32_t System_Id = 0;
  std::int32_t Location = 0;
  // A player number, with 0 for an object nobody owns. It also sets the angle at which the replay
  // places its copy within a sector.
  std::uint16_t Owner = 0;
  std::uint16_t Design_Empire = 0;
  std::int32_t Design_Id = 0;
  std::int32_t Vehicle_Size_Id = 0;
  std::int32_t Stellar_Type = 0;
  std::int32_t Tonnage = 0;
  bool Is_Base = false;
  std::int32_t Unit_Count = 0;
  // The detection level a player needs to see the object. The default of 1 means that a level of 0
  // does not reveal it, while a stored 0 would be met by any level.
  std::uint8_t Stealth_Level = 1;
  std::uint16_t Fleet_Id = 0;
  // What counts here depends on the object's kind: the replay changes movement and supplies just
  // for ships and unit groups, and reads the population just for planets.
  TMovement_Kind_Values Kind_Values;

  // Takes the values from a live object of the galaxy; the replay uses it when it adds a copy
  // without a record.
  void Fill(const TSpace_Object& object);
};

// Code 2: an object at the turn start; code 15: an object added later.
class TMovement_Log_Object_Starting_Object : public TMovement_Log_Object_Base {
 public:
  // One class serves two codes. Without an argument it makes a code 2 record; an added object has
  // to be given 15 here, and the constructor does not check the number.
  explicit TMovement_Log_Object_Starting_Object(
      std::uint8_t type_code = Movement_Log_Code::Starting_Object)
      : TMovement_Log_Object_Base(type_code) {}
  TMovement_Object_Values Values;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// Holds the full set of values, not the differences, so the sender has to fill in the unchanged
// ones too. The replay overwrites its copy with them and keeps just the copy's own object number.
class TMovement_Log_Object_Update_Object : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Update_Object()
      : TMovement_Log_Object_Base(Movement_Log_Code::Update_Object) {}
  // Stands outside the shared values because the starting and added object records use the same
  // value block without a marker.
  std::int32_t Phase_Marker = 0;
  TMovement_Object_Values Values;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// One system and everything players see of it at the turn start; the
// sector count S is taken from the game settings.
class TMovement_Log_Object_Starting_System_Visibility : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Starting_System_Visibility()
      : TMovement_Log_Object_Base(Movement_Log_Code::Starting_System_Visibility) {}

  // The header values come in together here; warp objects, sight entries and background are
  // supplied separately.
  void Setup(const std::string& name, std::uint8_t kind, std::int32_t system_id,
             std::uint16_t player_count, std::int32_t map_x, std::int32_t map_y);
  void Add_Warp_Object(std::int32_t id) { Warp_Objects.push_back(id); }
  // Each ignores a player or location outside the tables.
  void Set_Explored(int player, bool flag);
  void Set_Player_Sight(int i, int j, bool value);
  void Set_Range_Flag(int player, bool flag);
  // The table index of a location; -1 outside the grid.
  static std::int32_t Sector_Index(std::int32_t location);

  std::string System_Name;
  std::uint8_t System_Kind = 0;
  std::int32_t System_Id = 0;
  // Belongs together with the tables below, which have entries or rows by player; changing the
  // count alone would leave the two out of step.
  std::uint16_t Player_Count = 0;
  std::int32_t Map_X = 0, Map_Y = 0;
  std::vector<std::int32_t> Warp_Objects;  // in link order
  TMovement_Sight_Tables Tables;
  bool Has_Background = false;
  TStream_String_List Background_Names;
  std::int32_t Named_Piece_Count = 0, Plain_Piece_Count = 0;
  float Named_Piece_Radius = 0, Plain_Piece_Radius = 0;
  float Further_Real_1 = 0, Further_Real_2 = 0;
  std::string Background_Model_Class;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;

 private:
  // The counts are handed in because the sector count has no field in the record. Reading and
  // writing have to work with the same grid size, or the fields after the tables are read from the
  // wrong place.
  void m_Exchange_Sector_Tables(TMovement_Record_Fields& fields, std::size_t players,
                                std::size_t sectors);
  void m_Exchange_Background(TMovement_Record_Fields& fields);
};

// Names one system only, so a replay has to know from its own copy where the object stood before;
// both sector locations are kept.
class TMovement_Log_Object_Sector_Move : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Sector_Move() : TMovement_Log_Object_Base(Movement_Log_Code::Sector_Move) {}
  std::int32_t Phase_Marker = 0;
  std::int32_t Object_Id = 0;
  std::int32_t System_Id = 0;  // the system the object is in after the move
  std::int32_t From_Location = 0, To_Location = 0;
  // What the object has left after the move, not what the move used up. The replay's copies accept
  // such values for ships and unit groups and ignore them for other kinds.
  std::uint16_t Movement_Left = 0;
  float Supplies = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// Unlike a sector move, this keeps the system on both ends, since the two sector locations mean
// nothing without the system each belongs to.
class TMovement_Log_Object_Warp : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Warp() : TMovement_Log_Object_Base(Movement_Log_Code::Warp) {}
  std::int32_t Phase_Marker = 0;
  std::int32_t Object_Id = 0;
  std::int32_t From_System = 0, To_System = 0;
  std::int32_t From_Location = 0, To_Location = 0;
  std::uint16_t Movement_Left = 0;
  float Supplies = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

class TMovement_Log_Object_Colonize : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Colonize() : TMovement_Log_Object_Base(Movement_Log_Code::Colonize) {}
  std::int32_t Phase_Marker = 0;
  std::int32_t Planet_Id = 0;
  // Wider than the 16-bit player number that the recorder hands over, so the value always fits.
  std::int32_t New_Owner = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// Lists what changed in one system as new values, not as toggles: an entry with false switches the
// sight off, and repeating an entry does no harm. A list with no entries means that part stayed as
// it was.
class TMovement_Log_Object_System_Vis_Change : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_System_Vis_Change()
      : TMovement_Log_Object_Base(Movement_Log_Code::System_Vis_Change) {}
  // Shared by the explored and the range flag lists; the list an entry stands in tells which flag
  // it is about.
  struct TFlag_Change {
    std::uint16_t Player = 0;
    bool Value = false;
  };
  // The order of the two matters: Player_I is the one who sees and Player_J the one seen. Sight of
  // 2 by 1 says nothing of sight of 1 by 2, which takes an entry of its own.
  struct TSight_Change {
    std::uint16_t Player_I = 0, Player_J = 0;
    bool Value = false;
  };
  void Add_Explored_Change(std::uint16_t player, bool explored);
  void Add_Sight_Change(std::uint16_t i, std::uint16_t j, bool sight);
  void Add_Range_Flag_Change(std::uint16_t player, bool flag);

  std::int32_t Phase_Marker = 0;
  std::int32_t System_Id = 0;
  std::vector<TFlag_Change> Explored_Changes;
  std::vector<TSight_Change> Sight_Changes;
  std::vector<TFlag_Change> Range_Flag_Changes;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// Keeps detection and observation in separate lists, so a change of one can be logged without
// restating the other for that sector.
class TMovement_Log_Object_Sector_Vis_Change : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Sector_Vis_Change()
      : TMovement_Log_Object_Base(Movement_Log_Code::Sector_Vis_Change) {}
  struct TDetection_Change {
    std::uint16_t Player = 0;
    std::int32_t Location = 0;
    std::uint8_t Level = 0;
    // The replay keeps this flag once for the sector and not per player. If two entries name the
    // same location with different flags, the one applied last holds for everybody.
    bool Sector_Flag = false;
  };
  // Observation is weaker than detection: it can make an object visible at the middle grade, for
  // kinds the settings allow, when the detection level falls short.
  struct TObserved_Change {
    std::uint16_t Player = 0;
    std::int32_t Location = 0;
    bool Observed = false;
  };
  void Add_Detection_Change(std::uint16_t player, std::int32_t location, std::uint8_t level,
                            bool sector_flag);
  void Add_Observed_Change(std::uint16_t player, std::int32_t location, bool observed);

  std::int32_t Phase_Marker = 0;
  std::int32_t System_Id = 0;
  std::vector<TDetection_Change> Detection_Changes;
  std::vector<TObserved_Change> Observed_Changes;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// Cover belongs to the sector and hides what is in it from all players alike, so its entries name
// no player.
class TMovement_Log_Object_Sector_Obs_Change : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Sector_Obs_Change()
      : TMovement_Log_Object_Base(Movement_Log_Code::Sector_Obs_Change) {}
  struct TCover_Change {
    std::int32_t Location = 0;
    // Works as a floor under the stealth of the objects there: with stealth 1 and cover 3, a
    // player needs level 3 to detect a ship.
    std::uint8_t Cover = 0;
  };
  void Add_Change(std::int32_t location, std::uint8_t cover);

  std::int32_t Phase_Marker = 0;
  std::int32_t System_Id = 0;
  std::vector<TCover_Change> Changes;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// The object's number is enough, since the replay's list finds the copy to drop by it.
class TMovement_Log_Object_Delete_Sobj : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Delete_Sobj() : TMovement_Log_Object_Base(Movement_Log_Code::Delete_Sobj) {}
  std::int32_t Phase_Marker = 0;
  std::int32_t Object_Id = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// Has no field for the player who held the planet; whoever needs that must take it from the state
// before this record.
class TMovement_Log_Object_Delete_Planet_Owner : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Delete_Planet_Owner()
      : TMovement_Log_Object_Base(Movement_Log_Code::Delete_Planet_Owner) {}
  std::int32_t Phase_Marker = 0;
  std::int32_t Planet_Id = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// Marks where a battle took place; neither the sides nor the outcome are part of the record.
class TMovement_Log_Object_Space_Combat : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Space_Combat()
      : TMovement_Log_Object_Base(Movement_Log_Code::Space_Combat) {}
  std::int32_t Phase_Marker = 0;
  std::int32_t System_Id = 0;
  std::int32_t Location = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// Codes 14, 18 and 19: records that hold the phase marker alone.
class TMovement_Log_Object_Phase_Only : public TMovement_Log_Object_Base {
 public:
  using TMovement_Log_Object_Base::TMovement_Log_Object_Base;
  std::int32_t Phase_Marker = 0;

 protected:
  // The classes derived from this one inherit this routine and differ in the type code alone. A
  // field added here would change the stored form of all three codes.
  void m_Exchange(TMovement_Record_Fields& fields) override { fields.Longint(Phase_Marker); }
};

class TMovement_Log_Object_Time_Marker : public TMovement_Log_Object_Phase_Only {
 public:
  TMovement_Log_Object_Time_Marker()
      : TMovement_Log_Object_Phase_Only(Movement_Log_Code::Time_Marker) {}
};

class TMovement_Log_Object_Disable_System_Reload : public TMovement_Log_Object_Phase_Only {
 public:
  TMovement_Log_Object_Disable_System_Reload()
      : TMovement_Log_Object_Phase_Only(Movement_Log_Code::Disable_System_Reload) {}
};

class TMovement_Log_Object_Enable_System_Reload : public TMovement_Log_Object_Phase_Only {
 public:
  TMovement_Log_Object_Enable_System_Reload()
      : TMovement_Log_Object_Phase_Only(Movement_Log_Code::Enable_System_Reload) {}
};

// Keeps the acting vehicle, the target and a system and sector pair for both ends in one layout
// for all kinds of manipulation, with Kind telling them apart.
class TMovement_Log_Object_Stellar_Manipulation : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Stellar_Manipulation()
      : TMovement_Log_Object_Base(Movement_Log_Code::Stellar_Manipulation) {}
  std::int32_t Phase_Marker = 0;
  std::uint8_t Kind = 0;
  std::int32_t Vehicle_Id = 0;
  std::int32_t Target_Id = 0;
  std::int32_t Origin_System = 0, Origin_Location = 0;
  std::int32_t Destination_System = 0, Destination_Location = 0;
  std::uint16_t Owner = 0;
  std::uint8_t Option = 0;  // 0 or 1 once stored
  std::int32_t Value_1 = 0, Value_2 = 0;
  // Working values of the replay; never stored, cleared by Load and Save.
  std::int32_t Replay_Value_1 = 0, Replay_Value_2 = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// One planet and one player per record, so a planet that three players remember takes three
// records. It has no phase marker because it describes the state at the start of the turn.
class TMovement_Log_Object_Starting_Memory_Sight : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Starting_Memory_Sight()
      : TMovement_Log_Object_Base(Movement_Log_Code::Starting_Memory_Sight) {}
  std::int32_t Planet_Id = 0;
  std::uint16_t Player = 0;
  std::uint16_t Owner = 0;

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};

// The same three values as the starting record, with a phase marker in front because the change
// falls within the turn.
class TMovement_Log_Object_Memory_Sight : public TMovement_Log_Object_Base {
 public:
  TMovement_Log_Object_Memory_Sight()
      : TMovement_Log_Object_Base(Movement_Log_Code::Memory_Sight) {}
  std::int32_t Phase_Marker = 0;
  std::int32_t Planet_Id = 0;
  std::uint16_t Player = 0;
  std::uint16_t Owner = 0;  // 0: the player forgets the owner

 protected:
  void m_Exchange(TMovement_Record_Fields& fields) override;
};
