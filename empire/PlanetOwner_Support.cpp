// Population groups, colony settings, the colony cargo's record and the
// event-log entries about a planet.

#include "empire/PlanetOwner_Support.h"

#include <cmath>
#include <limits>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The default anger of a population group without game settings.
constexpr std::int32_t Standard_Anger = 25;
// The most items a stored colony cargo may hold, and the most component
// damages of one unit: far beyond any planet's capacity.
constexpr std::int32_t Cargo_Count_Maximum = 100000;
constexpr std::int32_t Unit_Component_Maximum = 10000;
// The shortest stored item and value: a tagged small integer each.
constexpr std::uint64_t Smallest_Value_Bytes = 2;

std::string Replaced(std::string text, const TPlanet_Log_Text& r) {
  return Replace_Text(text, Colony_Rules::Text(r.Section, r.Entry), r.Value,
                      Replace_All | Replace_Ignore_Case);
}

void Check_Count(std::int32_t count, std::int32_t maximum, const TReader& reader) {
  if (count < 0 || count > maximum ||
      std::uint64_t(count) * Smallest_Value_Bytes > reader.Bytes_Left())
    throw EStream_Read_Error("Stored cargo count is beyond what the stream allows");
}

void Save_Item(const TCargo_Item& item, TWriter& writer) {
  Stream_Write_Byte(writer, item.Kind);
  Stream_Write_Word(writer, item.Empire_Id);
  switch (item.Kind) {
    case Cargo_Kind::Population:
      Stream_Write_Word(writer, item.Race_Id);
      Stream_Write_Longint(writer, item.Amount);
      Stream_Write_Longint(writer, item.Anger);
      Stream_Write_Single(writer, item.Loyalty);
      break;
    case Cargo_Kind::Facility:
      for (const std::int32_t value :
           {item.Facility_Id, item.Facility_Level, item.Structure, item.Damage})
        Stream_Write_Longint(writer, value);
      break;
    default:
      Stream_Write_Longint(writer, item.Design_Id);
      Stream_Write_Longint(writer, static_cast<std::int32_t>(item.Component_Damage.size()));
      for (const std::int32_t damage : item.Component_Damage) Stream_Write_Longint(writer, damage);
  }
}

TCargo_Item Load_Item(TReader& reader) {
  TCargo_Item item;
  item.Kind = Stream_Read_Byte(reader);
  item.Empire_Id = Stream_Read_Word(reader);
  switch (item.Kind) {
    case Cargo_Kind::Population:
      item.Race_Id = Stream_Read_Word(reader);
      item.Amount = Stream_Read_Longint(reader);
      item.Anger = Stream_Read_Longint(reader);
      item.Loyalty = Stream_Read_Single(reader);
      break;
    case Cargo_Kind::Facility:
      for (std::int32_t* value :
           {&item.Facility_Id, &item.Facility_Level, &item.Structure, &item.Damage})
        *value = Stream_Read_Longint(reader);
      break;
    case Cargo_Kind::Unit: {
      item.Design_Id = Stream_Read_Longint(reader);
      const std::int32_t count = Stream_Read_Longint(reader);
      Check_Count(count, Unit_Component_Maximum, reader);
      item.Component_Damage.resize(static_cast<std::size_t>(count));
      for (std::int32_t& damage : item.Component_Damage) damage = Stream_Read_Longint(reader);
      break;
    }
    default:
      throw EStream_Read_Error("Unknown cargo kind");
  }
  return item;
}

}  // namespace

namespace Colony_Rules {

std::string Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

std::int32_t Default_Anger() {
  return Game_Settings ? Game_Settings->Start_Population : Standard_Anger;
}

std::vector<TCargo_Item*> Groups(const TCargo_Item_List& cargo) {
  std::vector<TCargo_Item*> groups;
  for (std::int32_t n = 1; n <= cargo.Count(); ++n)
    if (TCargo_Item* item = cargo.Get_Item(n); item->Kind == Cargo_Kind::Population)
      groups.push_back(item);
  return groups;
}

const TCargo_Item* Last_Group_Of_Race(const TCargo_Item_List& cargo, std::uint16_t race) {
  const TCargo_Item* last = nullptr;
  for (const TCargo_Item* group : Groups(cargo))
    if (group->Race_Id == race) last = group;
  return last;
}

namespace {

const TCargo_Item* Largest_Group(const TCargo_Item_List& cargo) {
  const TCargo_Item* largest = nullptr;
  for (const TCargo_Item* group : Groups(cargo))
    if (!largest || group->Amount > largest->Amount) largest = group;
  return largest;
}

}  // namespace

std::uint16_t Largest_Group_Race(const TCargo_Item_List& cargo) {
  const TCargo_Item* group = Largest_Group(cargo);
  return group ? group->Race_Id : 0;
}

std::uint16_t Largest_Group_Empire(const TCargo_Item_List& cargo) {
  const TCargo_Item* group = Largest_Group(cargo);
  return group ? group->Empire_Id : 0;
}

std::uint16_t Empire_Race(std::uint16_t empire) {
  const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  return owner ? owner->Race_Id : 0;
}

std::int32_t Round_Half_Even(double value) {
  return static_cast<std::int32_t>(std::nearbyint(value));
}

bool Is_Hostile(std::uint16_t empire, std::uint16_t other) {
  const TEmpire* holder = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (!holder || other == 0) return false;
  const std::uint8_t state =
      holder->Get_Political_Status().Get_State(Political_Target_Empire, other);
  return state >= State_No_Contact && state <= State_Red;
}

}  // namespace Colony_Rules

namespace Colony_Cargo {

void Save(const TCargo_Item_List& cargo, TWriter& writer) {
  Stream_Write_Longint(writer, cargo.Count());
  for (std::int32_t n = 1; n <= cargo.Count(); ++n) Save_Item(*cargo.Get_Item(n), writer);
  Stream_Write_Longint(writer, 0);
}

bool Load(TCargo_Item_List& cargo, TReader& reader) {
  std::vector<TCargo_Item> items;
  try {
    const std::int32_t count = Stream_Read_Longint(reader);
    Check_Count(count, Cargo_Count_Maximum, reader);
    std::int64_t population = 0;
    for (std::int32_t n = 0; n < count; ++n) {
      items.push_back(Load_Item(reader));
      if (items.back().Kind != Cargo_Kind::Population) continue;
      population += items.back().Amount;
      // A colony's population is counted in 32 bits and never below zero.
      if (items.back().Amount < 0 || population > std::numeric_limits<std::int32_t>::max())
        throw EStream_Read_Error("Stored population is beyond what a colony holds");
    }
    Stream_Read_Longint(reader);
  } catch (const EGame_Error&) {
    return false;
  }
  cargo.Clear();
  for (const TCargo_Item& item : items) cargo.Add_Item_Copy(item);
  return true;
}

}  // namespace Colony_Cargo

void Write_Planet_Log(std::uint16_t empire, const TSpace_Object& place, int message,
                      std::initializer_list<TPlanet_Log_Text> replacements, std::uint8_t kind,
                      std::uint8_t category, const TPlanet_Log_Extras& extras) {
  TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (!owner || owner->Eliminated || !Main_Strings) return;
  std::string title = Main_Strings->Get_Log_Message_Title(message);
  std::string text = Main_Strings->Get_Log_Message_Text(message);
  for (const TPlanet_Log_Text& r : replacements) {
    if (r.In_Title) title = Replaced(title, r);
    text = Replaced(text, r);
  }
  owner->Get_Event_Log().Add_Entry(empire, place.System, place.Sector, title, text,
                                   extras.Picture_Mode, extras.Picture_1, extras.Picture_2,
                                   extras.Party_Kind, extras.Party_Id, kind, 2, category);
}
