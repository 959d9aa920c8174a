// The records of the movement log: their fields and the object values.
#include "turn/MovementLog_Objects.h"

#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace {

// The first file version whose object records hold the fleet id.
constexpr const char* Fleet_Id_Version = "0.80";

// Sizes a table for reading and passes over its elements; when reading, the
// count must fit the bytes left at min_bytes an element.
template <typename T, typename F>
void Exchange_List(TMovement_Record_Fields& fields, std::vector<T>& list, std::int64_t min_bytes,
                   F element) {
  // One call serves both directions: a writer passes on the list's own size, a reader answers with
  // the count held in the file.
  const std::int32_t count = fields.Count(std::int32_t(list.size()), min_bytes);
  // Only a reader replaces the list, so loading into a used record leaves no old elements behind;
  // while writing, the elements must stay as they are.
  if (fields.Is_Reading()) list.assign(std::size_t(count), T{});
  for (T& item : list) element(item);
}

}  // namespace

// Read_Entries has already read this code once to choose the class, so a stored record carries its
// code twice. The second reading overwrites Type_Code, which Read_Entries then compares with the
// first. The answer is always true: damage inside the fields has to arrive as an exception, which
// Read_Entries catches.
bool TMovement_Log_Object_Base::Load(TReader& reader) {
  TMovement_Record_Reader fields(reader);
  fields.Byte(Type_Code);
  m_Exchange(fields);
  return true;
}

// Runs the same m_Exchange as Load, so the order of calls there is the file layout for both
// directions. Moving, adding or dropping a field makes logs already saved read wrongly from that
// field on. Write_Entries has put the entry's code in front of the one written here.
bool TMovement_Log_Object_Base::Save(TWriter& writer) {
  TMovement_Record_Writer fields(writer);
  fields.Byte(Type_Code);
  m_Exchange(fields);
  return true;
}

// A new record class needs its case here: for a code without one, Read_Entries gets nullptr, stops
// and answers false, keeping only the entries before it. The empty code never comes this far,
// since Read_Entries handles it first.
std::unique_ptr<TMovement_Log_Object_Base> Create_Movement_Log_Object(std::uint8_t type_code) {
  namespace C = Movement_Log_Code;
  switch (type_code) {
    case C::New_Turn:
      return std::make_unique<TMovement_Log_Object_New_Turn>();
    // Two codes share one class and one layout. The code goes to the constructor because the class
    // alone can't tell a starting object from one added later.
    case C::Starting_Object:
    case C::Added_Object:
      return std::make_unique<TMovement_Log_Object_Starting_Object>(type_code);
    case C::Starting_System_Visibility:
      return std::make_unique<TMovement_Log_Object_Starting_System_Visibility>();
    case C::New_Turn_Complete:
      return std::make_unique<TMovement_Log_Object_New_Turn_Complete>();
    case C::Sector_Move:
      return std::make_unique<TMovement_Log_Object_Sector_Move>();
    case C::Warp:
      return std::make_unique<TMovement_Log_Object_Warp>();
    case C::Colonize:
      return std::make_unique<TMovement_Log_Object_Colonize>();
    case C::System_Vis_Change:
      return std::make_unique<TMovement_Log_Object_System_Vis_Change>();
    case C::Sector_Vis_Change:
      return std::make_unique<TMovement_Log_Object_Sector_Vis_Change>();
    case C::Sector_Obs_Change:
      return std::make_unique<TMovement_Log_Object_Sector_Obs_Change>();
    case C::Delete_Sobj:
      return std::make_unique<TMovement_Log_Object_Delete_Sobj>();
    case C::Delete_Planet_Owner:
      return std::make_unique<TMovement_Log_Object_Delete_Planet_Owner>();
    case C::Space_Combat:
      return std::make_unique<TMovement_Log_Object_Space_Combat>();
    case C::Time_Marker:
      return std::make_unique<TMovement_Log_Object_Time_Marker>();
    case C::Update_Object:
      return std::make_unique<TMovement_Log_Object_Update_Object>();
    case C::Stellar_Manipulation:
      return std::make_unique<TMovement_Log_Object_Stellar_Manipulation>();
    case C::Disable_System_Reload:
      return std::make_unique<TMovement_Log_Object_Disable_System_Reload>();
    case C::Enable_System_Reload:
      return std::make_unique<TMovement_Log_Object_Enable_System_Reload>();
    case C::Starting_Memory_Sight:
      return std::make_unique<TMovement_Log_Object_Starting_Memory_Sight>();
    case C::Memory_Sight:
      return std::make_unique<TMovement_Log_Object_Memory_Sight>();
    default:
      return nullptr;
  }
}

// These values have no phase marker in front, unlike the records of things that happen during the
// turn.
void TMovement_Log_Object_New_Turn::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Turn_Number);
  fields.Longint(Player_Count);
  fields.Longint(System_Count);
}

// ---- Object records ----

namespace {

// Comets, ships and unit groups store no stellar type.
bool Has_Stellar_Type(std::uint8_t kind) {
  namespace K = Space_Object_Kind;
  // For the other kinds Fill neither asks the object for a stellar type nor leaves the field out:
  // it stores 0, so the record layout stays the same for every kind.
  return kind == K::Star || kind == K::Warp_Point || kind == K::Storm || kind == K::Planet ||
         kind == K::Asteroids;
}

}  // namespace

// Design, size and cargo may each be nullptr, and every value drawn from them falls back to 0. The
// vehicle size is asked for only when the object is a ship.
void TMovement_Object_Values::Fill(const TSpace_Object& object) {
  const bool ship = object.Get_Kind() == Space_Object_Kind::Ship;
  const TVehicle_Design* design = object.Get_Vehicle_Design();
  const TVehicle_Size* size = ship ? object.Get_Vehicle_Size() : nullptr;
  const TCargo_Item_List* cargo = object.Get_Cargo();
  Object_Id = object.Id;
  Name = object.Get_Name();
  System_Id = object.System;
  Location = object.Sector;
  Owner = object.Get_Owner_Empire();
  // Taken from whatever design the object answers with, ship or not, while Design_Id is kept for
  // ships alone. A record can therefore name a design empire beside a design id of 0.
  Design_Empire = design ? design->Empire_Id : 0;
  Design_Id = ship ? object.Get_Design_Id() : 0;
  Vehicle_Size_Id = size ? size->Index : 0;
  Stellar_Type = Has_Stellar_Type(object.Get_Kind()) ? object.Get_Stellar_Type() : 0;
  // Tonnage means something different by kind: a ship gives the total space of its design, a unit
  // group the total space of its cargo, anything else 0. A ship's cargo never enters it.
  if (ship)
    Tonnage = design ? design->Total_Tonnage_Space : 0;
  else if (object.Get_Kind() == Space_Object_Kind::Unit_Group && cargo)
    Tonnage = std::int32_t(cargo->Get_Total_Cargo_Space(0));
  else
    Tonnage = 0;
  Is_Base = object.Is_Base();
  // Counted for any kind that has cargo, so a ship carrying 12 units gets 12 here while its
  // tonnage still comes from its design.
  Unit_Count = cargo ? cargo->Count_Units() : 0;
  Stealth_Level = object.Get_Concealment_Level();
  Fleet_Id = object.Get_Fleet();
  Fill_Kind_Values(object, Kind_Values);
}

namespace {

// The fields of an object record; the update form has the phase marker
// first and a reserved integer after the design empire.
void Exchange_Object_Values(TMovement_Record_Fields& fields, TMovement_Object_Values& v,
                            std::int32_t* phase_marker) {
  // The pointer chooses the form: nullptr gives the starting and added form, a marker gives the
  // update form with its two further values.
  if (phase_marker) fields.Longint(*phase_marker);
  fields.Longint(v.Object_Id);
  fields.Text(v.Name);
  fields.Longint(v.System_Id);
  fields.Longint(v.Location);
  fields.Word(v.Owner);
  fields.Word(v.Design_Empire);
  if (phase_marker) {
    // A local that writes 0 and, when reading, takes the stored value and drops it. It has to
    // stay, or Design_Id would be read from the reserved place.
    std::int32_t reserved = 0;
    fields.Longint(reserved);
  }
  fields.Longint(v.Design_Id);
  fields.Longint(v.Vehicle_Size_Id);
  fields.Longint(v.Stellar_Type);
  fields.Longint(v.Tonnage);
  fields.Boolean(v.Is_Base);
  fields.Longint(v.Unit_Count);
  fields.Byte(v.Stealth_Level);
  // Writing always includes the fleet id. In a file older than 0.80 the kind values follow the
  // stealth level directly, so reading a word there would swallow their beginning.
  // Loaded_File_Version must describe the log's own file by now, which is why the version text is
  // read before the entries.
  if (!fields.Is_Reading() || Loaded_File_Version >= Fleet_Id_Version)
    fields.Word(v.Fleet_Id);
  else
    v.Fleet_Id = 0;
  Exchange_Kind_Values(fields, v.Kind_Values);
}

}  // namespace

void TMovement_Log_Object_Starting_Object::m_Exchange(TMovement_Record_Fields& fields) {
  Exchange_Object_Values(fields, Values, nullptr);
}

// Passing the marker's address is what selects the update form.
void TMovement_Log_Object_Update_Object::m_Exchange(TMovement_Record_Fields& fields) {
  Exchange_Object_Values(fields, Values, &Phase_Marker);
}

// ---- System visibility at the turn start ----

std::int32_t TMovement_Log_Object_Starting_System_Visibility::Sector_Index(std::int32_t location) {
  // Without settings there is no grid to measure against, so the answer is -1, as for a location
  // off the grid. With 100 sectors, index 99 is returned and index 100 becomes -1. Test for -1
  // before using the result as a table index.
  if (!Game_Settings) return -1;
  const std::int32_t index = Game_Settings->Get_Location_Index(location);
  return index >= 0 && index < Settings_Sector_Count() ? index : -1;
}

// Must run before the Set_ methods: they check players against Player_Count and write into the
// tables sized here. The old tables and warp objects are cleared, so a second Setup starts afresh.
void TMovement_Log_Object_Starting_System_Visibility::Setup(
    const std::string& name, std::uint8_t kind, std::int32_t system_id, std::uint16_t player_count,
    std::int32_t map_x, std::int32_t map_y) {
  System_Name = name;
  System_Kind = kind;
  System_Id = system_id;
  Player_Count = player_count;
  Map_X = map_x;
  Map_Y = map_y;
  Warp_Objects.clear();
  Tables.Clear();
  Tables.Size(Player_Count, Settings_Sector_Count());
}

namespace {

// Players count from 1. With a count of 3, players 1 to 3 pass, while 0 and 4 are refused and the
// calling setter then does nothing, without telling its caller.
bool Is_Table_Player(int player, std::uint16_t count) {
  return player >= 1 && player <= count;
}

}  // namespace

void TMovement_Log_Object_Starting_System_Visibility::Set_Explored(int player, bool flag) {
  if (Is_Table_Player(player, Player_Count)) Tables.Explored[std::size_t(player)] = flag;
}

// Sets one direction only: the entry for i and j says nothing about the entry for j and i.
void TMovement_Log_Object_Starting_System_Visibility::Set_Player_Sight(int i, int j, bool value) {
  if (Is_Table_Player(i, Player_Count) && Is_Table_Player(j, Player_Count))
    Tables.Sight[std::size_t(i)][std::size_t(j)] = value;
}

void TMovement_Log_Object_Starting_System_Visibility::Set_Range_Flag(int player, bool flag) {
  if (Is_Table_Player(player, Player_Count)) Tables.Range_Flags[std::size_t(player)] = flag;
}

void TMovement_Log_Object_Starting_System_Visibility::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Text(System_Name);
  fields.Byte(System_Kind);
  fields.Longint(System_Id);
  fields.Word(Player_Count);
  fields.Longint(Map_X);
  fields.Longint(Map_Y);
  // When writing this is the list's size; when reading, the next call replaces it by the file's
  // count.
  std::uint16_t warp_count = std::uint16_t(Warp_Objects.size());
  fields.Word(warp_count);
  if (fields.Is_Reading()) {
    // Checked before the list is sized, so a damaged count is met before storage is taken for it.
    // A count of 65535 asks for 131070 bytes left.
    fields.Check_Room(warp_count, 2);
    Warp_Objects.assign(warp_count, 0);
  }
  for (std::int32_t& id : Warp_Objects) fields.Longint(id);
  // The sector count comes from the current settings, not from the file, so a record reads
  // correctly only under the grid size it was written with. The sums are 64-bit because 65535
  // players squared already exceeds 32 signed bits. With 2 players and 10 sectors the check below
  // asks for 2 + 20 + 60 + 4 + 2 = 88 bytes.
  const std::int64_t p = Player_Count, s = std::max(Settings_Sector_Count(), 0);
  // Flags take a byte, levels two: the tables must fit what is left.
  if (fields.Is_Reading()) fields.Check_Room(p + s * 2 + p * s * 3 + p * p + p, 1);
  // Sized only after the player count is known and the check has passed, since the calls below
  // work directly on the tables' storage.
  Tables.Size(Player_Count, std::int32_t(s));
  const auto players = std::size_t(p), sectors = std::size_t(s);
  // Starts one past the beginning because the place of player 0 is unused and not stored; the
  // sight rows and range flags do the same.
  fields.Flags(Tables.Explored.data() + 1, players);
  m_Exchange_Sector_Tables(fields, players, sectors);
  for (std::size_t i = 1; i <= players; ++i) fields.Flags(Tables.Sight[i] + 1, players);
  fields.Flags(Tables.Range_Flags.data() + 1, players);
  fields.Boolean(Has_Background);
  // The flag just exchanged decides whether the background follows. Without it the background
  // fields are neither written nor touched by reading.
  if (Has_Background) m_Exchange_Background(fields);
}

// The sector tables hold the entries of sector indexes 1 to S: the grid's
// first sector (index 0) is not stored, and the entry of index S, past the
// grid's last sector, is always 0. Reading leaves index 0 at 0 and passes
// over the entry of index S.
void TMovement_Log_Object_Starting_System_Visibility::m_Exchange_Sector_Tables(
    TMovement_Record_Fields& fields, std::size_t players, std::size_t sectors) {
  // Without this return, the unsigned subtraction below would wrap round to a huge length.
  if (sectors == 0) return;
  // With 100 sectors, each table stores indexes 1 to 99 and then one zero for index 100, again 100
  // entries.
  const std::size_t stored = sectors - 1;
  // Writes a zero level, or reads one level into a local and forgets it, so index S never reaches
  // the tables.
  const auto zero_level = [&fields] {
    std::uint8_t level = 0;
    fields.Byte(level);
  };
  const auto zero_flag = [&fields] {
    bool flag = false;
    fields.Boolean(flag);
  };
  if (fields.Is_Reading()) {
    Tables.Cover[0] = Tables.Sector_Flags[0] = 0;
    for (std::size_t i = 1; i <= players; ++i) Tables.Detection[i][0] = Tables.Observed[i][0] = 0;
  }
  fields.Bytes(Tables.Cover.data() + 1, stored);
  zero_level();
  for (std::size_t i = 1; i <= players; ++i) {
    // Level and flag go as pairs, so the closing entry is a pair too: the level first, then the
    // flag.
    fields.Byte_Flag_Pairs(Tables.Detection[i] + 1, Tables.Observed[i] + 1, stored);
    zero_level();
    zero_flag();
  }
  // This table holds flags, so it closes with a flag. A level would take two bytes and shift
  // everything after it.
  fields.Flags(Tables.Sector_Flags.data() + 1, stored);
  zero_flag();
}

void TMovement_Log_Object_Starting_System_Visibility::m_Exchange_Background(
    TMovement_Record_Fields& fields) {
  fields.Strings(Background_Names);
  fields.Longint(Named_Piece_Count);
  fields.Longint(Plain_Piece_Count);
  fields.Single(Named_Piece_Radius);
  fields.Single(Plain_Piece_Radius);
  fields.Single(Further_Real_1);
  fields.Single(Further_Real_2);
  fields.Text(Background_Model_Class);
}

// ---- Movement ----

void TMovement_Log_Object_Sector_Move::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(Object_Id);
  fields.Longint(System_Id);
  fields.Longint(From_Location);
  fields.Longint(To_Location);
  fields.Word(Movement_Left);
  fields.Single(Supplies);
}

// Both systems come first, then both locations, unlike the parameters of Record_Warp, which pair
// each system with its location.
void TMovement_Log_Object_Warp::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(Object_Id);
  fields.Longint(From_System);
  fields.Longint(To_System);
  fields.Longint(From_Location);
  fields.Longint(To_Location);
  fields.Word(Movement_Left);
  fields.Single(Supplies);
}

// The owner is a longint here but a word in the memory sight records, so the two layouts aren't
// interchangeable.
void TMovement_Log_Object_Colonize::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(Planet_Id);
  fields.Longint(New_Owner);
}

// ---- Changes of what players see ----

void TMovement_Log_Object_System_Vis_Change::Add_Explored_Change(std::uint16_t player,
                                                                 bool explored) {
  // The Add_ methods only append: no range check, no search for an earlier change of the same
  // player. Repeated changes all stay, in the order of the calls.
  Explored_Changes.push_back({player, explored});
}

void TMovement_Log_Object_System_Vis_Change::Add_Sight_Change(std::uint16_t i, std::uint16_t j,
                                                              bool sight) {
  Sight_Changes.push_back({i, j, sight});
}

void TMovement_Log_Object_System_Vis_Change::Add_Range_Flag_Change(std::uint16_t player,
                                                                   bool flag) {
  Range_Flag_Changes.push_back({player, flag});
}

void TMovement_Log_Object_System_Vis_Change::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(System_Id);
  // Shared by the explored and range flag lists, whose elements have the same shape: 2 bytes for
  // the player and 1 for the flag make the minimum of 3.
  const auto flag_change = [&](TFlag_Change& c) {
    fields.Word(c.Player);
    fields.Boolean(c.Value);
  };
  Exchange_List(fields, Explored_Changes, 3, flag_change);
  // Two players at 2 bytes and a flag at 1 give the minimum of 5.
  Exchange_List(fields, Sight_Changes, 5, [&](TSight_Change& c) {
    fields.Word(c.Player_I);
    fields.Word(c.Player_J);
    fields.Boolean(c.Value);
  });
  Exchange_List(fields, Range_Flag_Changes, 3, flag_change);
}

void TMovement_Log_Object_Sector_Vis_Change::Add_Detection_Change(std::uint16_t player,
                                                                  std::int32_t location,
                                                                  std::uint8_t level,
                                                                  bool sector_flag) {
  Detection_Changes.push_back({player, location, level, sector_flag});
}

void TMovement_Log_Object_Sector_Vis_Change::Add_Observed_Change(std::uint16_t player,
                                                                 std::int32_t location,
                                                                 bool observed) {
  Observed_Changes.push_back({player, location, observed});
}

void TMovement_Log_Object_Sector_Vis_Change::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(System_Id);
  // The minimum of 7 counts 2 each for player, location and level and 1 for the flag. It is a
  // lower bound for refusing impossible counts, not the element's exact size.
  Exchange_List(fields, Detection_Changes, 7, [&](TDetection_Change& c) {
    fields.Word(c.Player);
    fields.Longint(c.Location);
    fields.Byte(c.Level);
    fields.Boolean(c.Sector_Flag);
  });
  Exchange_List(fields, Observed_Changes, 5, [&](TObserved_Change& c) {
    fields.Word(c.Player);
    fields.Longint(c.Location);
    fields.Boolean(c.Observed);
  });
}

void TMovement_Log_Object_Sector_Obs_Change::Add_Change(std::int32_t location, std::uint8_t cover) {
  Changes.push_back({location, cover});
}

void TMovement_Log_Object_Sector_Obs_Change::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(System_Id);
  // Location and cover count 2 each towards the minimum of 4.
  Exchange_List(fields, Changes, 4, [&](TCover_Change& c) {
    fields.Longint(c.Location);
    fields.Byte(c.Cover);
  });
}

// ---- Deletions, combats and manipulations ----

void TMovement_Log_Object_Delete_Sobj::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(Object_Id);
}

void TMovement_Log_Object_Delete_Planet_Owner::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(Planet_Id);
}

void TMovement_Log_Object_Space_Combat::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(System_Id);
  fields.Longint(Location);
}

void TMovement_Log_Object_Stellar_Manipulation::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Byte(Kind);
  fields.Longint(Vehicle_Id);
  fields.Longint(Target_Id);
  fields.Longint(Origin_System);
  fields.Longint(Origin_Location);
  fields.Longint(Destination_System);
  fields.Longint(Destination_Location);
  fields.Word(Owner);
  // Option goes through Flag and Kind through Byte. The two differ in stored size, so exchanging
  // one for the other would misplace every later value.
  fields.Flag(Option);
  fields.Longint(Value_1);
  fields.Longint(Value_2);
  // The replay values aren't in the file. As this method serves both directions, they are 0 after
  // a save as well as after a load.
  Replay_Value_1 = 0;
  Replay_Value_2 = 0;
}

// Belongs to the turn-start block and so has no phase marker; the record of a sight during the
// turn holds the same three values behind one.
void TMovement_Log_Object_Starting_Memory_Sight::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Planet_Id);
  fields.Word(Player);
  fields.Word(Owner);
}

void TMovement_Log_Object_Memory_Sight::m_Exchange(TMovement_Record_Fields& fields) {
  fields.Longint(Phase_Marker);
  fields.Longint(Planet_Id);
  fields.Word(Player);
  fields.Word(Owner);
}
