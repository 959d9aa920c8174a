// Diplomatic messages and packages: their items, texts, tests and stream
// forms.

#include "empire/Politics_MessagePackage.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Lists_LongIntList.h"
#include "core/Value_Streams.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/Politics_Parties.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

constexpr std::int64_t Most_Items = 65535;
// An item takes four tagged values.
constexpr std::int64_t Smallest_Item_Bytes = 4;
constexpr std::int64_t Most_Amount = 2'000'000'000;

std::string Package_Text(int entry) {
  return Main_Strings_Text(Sec::Politics_MessagePackage, entry);
}

bool Is_Amount_Kind(std::uint8_t kind) {
  return kind == Package_Item::Resource ||
         (kind >= Package_Item::Planet_Count && kind <= Package_Item::Contact_Count);
}

TSystem* Find_System(std::int32_t id) {
  return System_List ? System_List->Get_System(id) : nullptr;
}

TSpace_Object* Find_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

std::string Tech_Area_Name(std::int32_t area) {
  const TTech_Area* tech_area = Get_Tech_Area(area);
  return tech_area ? tech_area->Name : std::string{};
}

std::string With_Amount(const std::string& text, std::int32_t amount, bool show_amount) {
  return show_amount ? text + " - " + Real_To_Grouped_Text(amount) : text;
}

bool Giver_Has(const TPackage_Item& item, std::uint16_t giver) {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(giver) : nullptr;
  switch (item.Kind) {
    case Package_Item::System: {
      TSystem* system = Find_System(item.Id);
      TLongintList colonies;
      if (system) system->Get_Player_Colony_IDs(giver, colonies);
      return colonies.Count() > 0;
    }
    case Package_Item::Planet:
    case Package_Item::Ship: {
      const TSpace_Object* object = Find_Object(item.Id);
      return !object || object->Get_Owner_Empire() == giver;
    }
    case Package_Item::Resource:
      return !empire ||
             (item.Id >= 1 && item.Id < static_cast<int>(empire->Stored_Amounts.size()) &&
              empire->Stored_Amounts[item.Id] >= item.Amount);
    case Package_Item::Tech_Area:
      return !empire || (empire->Get_Research().Is_Area_Allowed(item.Id, empire->Get_Race()) &&
                         empire->Get_Research().Get_Tech_Level(item.Id) > 0);
    case Package_Item::System_Map: {
      TSystem* system = Find_System(item.Id);
      return system && system->Is_Explored_By_Player(giver);
    }
    case Package_Item::Contact:
      return !empire || empire->Get_Political_Status().Has_Contact_With(Party_Empire, item.Id);
    default:
      return true;
  }
}

}  // namespace

void TMessage_Package::Set_Count(int n) {
  m_items.resize(static_cast<std::size_t>(std::max(n, 0)));
}

const TPackage_Item* TMessage_Package::m_item(int position) const {
  return position >= 1 && position <= Count() ? &m_items[position - 1] : nullptr;
}

std::uint8_t TMessage_Package::Get_Item_Kind(int position) const {
  const TPackage_Item* item = m_item(position);
  return item ? item->Kind : 0;
}

std::int32_t TMessage_Package::Get_Item_Id(int position) const {
  const TPackage_Item* item = m_item(position);
  return item ? item->Id : 0;
}

std::int32_t TMessage_Package::Get_Item_Amount(int position) const {
  const TPackage_Item* item = m_item(position);
  return item ? item->Amount : 0;
}

const std::string& TMessage_Package::Get_Item_Name(int position) const {
  static const std::string empty;
  const TPackage_Item* item = m_item(position);
  return item ? item->Name : empty;
}

void TMessage_Package::Add_Item(const std::string& name, std::uint8_t kind, std::int32_t id,
                                std::int32_t amount) {
  if (!Is_Amount_Kind(kind)) {
    m_items.push_back({name, kind, id, 0});
    return;
  }
  bool joined = false;
  for (TPackage_Item& item : m_items) {
    if (item.Kind != kind || item.Id != id) continue;
    item.Amount = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{item.Amount} + amount, Most_Amount));
    joined = true;
  }
  if (!joined) m_items.push_back({name, kind, id, amount});
}

void TMessage_Package::Reduce_Item(int position, std::int32_t amount) {
  const TPackage_Item* item = m_item(position);
  if (!item) return;
  if (Is_Amount_Kind(item->Kind) && amount < item->Amount)
    m_items[position - 1].Amount -= amount;
  else
    Delete_Item(position);
}

void TMessage_Package::Delete_Item(int position) {
  if (m_item(position)) m_items.erase(m_items.begin() + (position - 1));
}

bool TMessage_Package::Has_Count_Items() const {
  return std::any_of(m_items.begin(), m_items.end(), [](const TPackage_Item& item) {
    return item.Kind >= Package_Item::Planet_Count && item.Kind <= Package_Item::Contact_Count;
  });
}

bool TMessage_Package::Can_Giver_Provide(std::uint16_t empire) const {
  try {
    return std::all_of(m_items.begin(), m_items.end(),
                       [empire](const TPackage_Item& item) { return Giver_Has(item, empire); });
  } catch (const std::exception&) {
    return false;
  }
}

std::string TMessage_Package::Get_Element_Text(int position) const {
  return Package_Item_Kind_Name(Get_Item_Kind(position));
}

bool TMessage_Package::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Longint(writer, Count());
  for (const TPackage_Item& item : m_items) {
    Stream_Write_Text(writer, item.Name);
    Stream_Write_Byte(writer, item.Kind);
    Stream_Write_Longint(writer, item.Id);
    Stream_Write_Longint(writer, item.Amount);
  }
  return true;
}

bool TMessage_Package::Load_From_Stream(TReader& reader) {
  Clear();
  const std::int32_t stored = Stream_Read_Longint(reader);
  Set_Count(stored > 0 ? Check_Stored_Count(reader, stored, Most_Items, Smallest_Item_Bytes) : 0);
  for (TPackage_Item& item : m_items) {
    item.Name = Stream_Read_Text(reader);
    item.Kind = Stream_Read_Byte(reader);
    item.Id = Stream_Read_Longint(reader);
    item.Amount = Stream_Read_Longint(reader);
  }
  return true;
}

void TPolitics_Message_Values::Set_Header(std::uint8_t kind, std::uint8_t sender_kind,
                                          std::int32_t sender_id, std::uint8_t target_kind,
                                          std::int32_t target_id, std::uint8_t tone) {
  Kind = kind;
  Sender_Kind = sender_kind;
  Sender_Id = sender_id;
  Target_Kind = target_kind;
  Target_Id = target_id;
  Tone = tone;
}

void TPolitics_Message_Values::Set_Mentioned_Party(std::uint8_t kind, std::int32_t id) {
  Mentioned_Kind = kind;
  Mentioned_Id = id;
}

void TPolitics_Message_Values::Get_Party_Picture(int side, std::uint8_t& picture_kind,
                                                 std::string& text) const {
  const std::uint8_t kind = side == 0 ? Sender_Kind : Target_Kind;
  const std::int32_t id = side == 0 ? Sender_Id : Target_Id;
  picture_kind = kind >= Party_Empire && kind <= Party_Other ? kind + 2 : 0;
  text = kind == Party_Empire || kind == Party_Alliance ? Int_To_Text(id) : std::string{};
}

bool TPolitics_Message_Values::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Byte(writer, Kind);
  Stream_Write_Byte(writer, Sender_Kind);
  Stream_Write_Longint(writer, Sender_Id);
  Stream_Write_Byte(writer, Target_Kind);
  Stream_Write_Longint(writer, Target_Id);
  Stream_Write_Byte(writer, Tone);
  Stream_Write_Byte(writer, Mentioned_Kind);
  Stream_Write_Longint(writer, Mentioned_Id);
  Stream_Write_Longint(writer, System_Id);
  Stream_Write_Longint(writer, Planet_Id);
  return Offer.Save_To_Stream(writer) && Demand.Save_To_Stream(writer) &&
         Treaty.Save_To_Stream(writer) && Rules.Save_To_Stream(writer);
}

bool TPolitics_Message_Values::Load_From_Stream(TReader& reader) {
  Kind = Stream_Read_Byte(reader);
  Sender_Kind = Stream_Read_Byte(reader);
  Sender_Id = Stream_Read_Longint(reader);
  Target_Kind = Stream_Read_Byte(reader);
  Target_Id = Stream_Read_Longint(reader);
  Tone = Stream_Read_Byte(reader);
  if (File_Version_At_Most("0.80")) Stream_Read_Byte(reader);
  if (File_Version_At_Least("1.55")) {
    Mentioned_Kind = Stream_Read_Byte(reader);
    Mentioned_Id = Stream_Read_Longint(reader);
  } else {
    Mentioned_Kind = Party_Empire;
    Mentioned_Id = Stream_Read_Word(reader);
  }
  System_Id = Stream_Read_Longint(reader);
  Planet_Id = Stream_Read_Longint(reader);
  return Offer.Load_From_Stream(reader) && Demand.Load_From_Stream(reader) &&
         Treaty.Load_From_Stream(reader) && Rules.Load_From_Stream(reader);
}

std::string Package_Item_Kind_Name(std::uint8_t kind) {
  // A count item is named as the things it counts; kind 7 does not occur.
  constexpr std::array<int, 14> Kind_Text{0, 1, 2, 3, 4, 5, 6, 0, 8, 2, 4, 5, 6, 8};
  const int entry = kind < Kind_Text.size() ? Kind_Text[kind] : 0;
  return entry ? Package_Text(entry) : std::string{};
}

std::string Package_Item_Name(std::uint8_t kind, std::int32_t id) {
  if (id == Package_Item::Any) return {};
  switch (kind) {
    case Package_Item::System:
    case Package_Item::System_Map: {
      const TSystem* system = Find_System(id);
      return system ? system->Name : std::string{};
    }
    case Package_Item::Planet:
    case Package_Item::Ship: {
      const TSpace_Object* object = Find_Object(id);
      return object ? object->Get_Name() : std::string{};
    }
    case Package_Item::Resource:
      return Resource_Type_Name(id);
    case Package_Item::Tech_Area:
      return Tech_Area_Name(id);
    case Package_Item::Contact:
      return Party_Name(Party_Empire, id);
    default:
      return kind >= Package_Item::Planet_Count && kind <= Package_Item::Contact_Count
                 ? Package_Text(kind)
                 : std::string{};
  }
}

std::string Package_Item_Display_Text(std::uint8_t kind, std::int32_t id, std::int32_t amount,
                                      bool show_amount, bool name_still_valid) {
  const bool count_kind = kind >= Package_Item::Planet_Count && kind <= Package_Item::Contact_Count;
  if (count_kind) return With_Amount(Package_Text(kind), amount, show_amount);
  if (id == Package_Item::Any) {
    // Any system, planet, resource, tech area, ship, map or contact.
    constexpr std::array<int, 9> Any_Text{0, 15, 9, 16, 10, 11, 12, 0, 13};
    const int entry = kind < Any_Text.size() ? Any_Text[kind] : 0;
    return entry ? With_Amount(Package_Text(entry), amount, show_amount) : std::string{};
  }
  const std::string name = Package_Item_Name(kind, id);
  switch (kind) {
    case Package_Item::System:
    case Package_Item::System_Map:
      return name_still_valid ? name : Package_Text(18);
    case Package_Item::Planet:
      return name_still_valid ? name : Package_Text(19);
    case Package_Item::Tech_Area:
      return name_still_valid ? name : Package_Text(20);
    case Package_Item::Ship:
      return name_still_valid ? name : Package_Text(21);
    case Package_Item::Resource:
      return With_Amount(name, amount, show_amount);
    default:
      return name;
  }
}

bool Item_Name_Still_Matches(std::uint8_t kind, std::int32_t id, const std::string& stored_name) {
  if (stored_name.empty()) return true;
  switch (kind) {
    case Package_Item::System:
    case Package_Item::System_Map:
      return Package_Item_Name(kind, id) == stored_name;
    case Package_Item::Planet:
    case Package_Item::Ship:
      return !Find_Object(id) || Package_Item_Name(kind, id) == stored_name;
    case Package_Item::Tech_Area:
      return Tech_Area_Name(id) == stored_name;
    default:
      return true;
  }
}
