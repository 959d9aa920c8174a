// What a design answers on demand from its hull, its owner's abilities and
// the vehicles built to it: the hull's texts and pictures, ability values,
// movement scaled by the hull's space, and its values as grouped numbers.

#include <algorithm>
#include <cmath>

#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Characters at the end of a vehicle's name that number it.
constexpr std::size_t Name_Number_Digits = 4;

// The number the last four characters of the name make; 0 when they are
// no number.
std::int32_t Name_Number(const std::string& name) {
  // A shorter name would make the subtraction in the next line wrap round, since sizes are
  // unsigned.
  if (name.size() < Name_Number_Digits) return 0;
  const std::string tail = name.substr(name.size() - Name_Number_Digits);
  // The four characters must be digits without exception: "Scout 0012" gives 12, but "Scout 12"
  // ends in "t 12" and gives 0. Four digits make at most 9999, so the conversion cannot overflow.
  if (tail.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(tail);
}

}  // namespace

// A design whose hull cannot be found answers with an empty text; the numeric getters below answer
// 0 in the same case.
std::string TVehicle_Design::Get_Size_Text() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Label : std::string();
}

std::string TVehicle_Design::Get_Vehicle_Type_Name() const {
  std::string text;
  if (const TVehicle_Size* size = Get_Vehicle_Size()) size->Get_Vehicle_Type_Name(text);
  return text;
}

// Reads the hull's Real_Value on each call, so nothing has to be refreshed in the design when the
// hull changes.
float TVehicle_Design::Get_Size_Factor() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Real_Value : 0.0f;
}

std::uint16_t TVehicle_Design::Get_Picture_Number() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Get_Picture_Number() : 0;
}

// A design's picture is its hull's portrait and its portrait the hull's
// picture: the design windows show the hull's picture large.
std::string TVehicle_Design::Get_Picture_File(int form) const {
  return m_Hull_File(&TVehicle_Size::Get_Portrait_File, form);
}

std::string TVehicle_Design::Get_Portrait_File(int form) const {
  return m_Hull_File(&TVehicle_Size::Get_Picture_File, form);
}

// The getter is a pointer to a member of the hull, which lets pictures and portraits share one set
// of checks. The file depends on the owner's ship set as well as on the hull, so the text stays
// empty when either is missing.
std::string TVehicle_Design::m_Hull_File(THull_File_Getter getter, int form) const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  const TEmpire* owner = Get_Owner();
  std::string text;
  if (size && owner) (size->*getter)(owner->Get_Empire_Data().Get_Ship_Set_Name(), form, text);
  return text;
}

float TVehicle_Design::Get_Ability_167_Value() {
  TGalaxy_Abilities* galaxy = Point_Ability_Query();
  if (!galaxy) return 0;
  const std::int64_t base = galaxy->Get_Ability_167_Total(Empire_Id, 0);
  Point_Ability_Query();
  const std::int64_t percent = galaxy->Get_Ability_168_Total(Empire_Id, 0);
  if (percent == 0) return 0;
  // The percentage is added to 100 and held at zero or above: base 200 with 25 percent gives 200 *
  // 125 / 100 = 250, and -150 percent gives 0. The product is made in 64 bits and divided as whole
  // numbers before the cast, so 7 with 50 percent gives 10, not 10.5.
  return static_cast<float>(base * std::max<std::int64_t>(0, percent + 100) / 100);
}

// Gives 0 when Point_Ability_Query returns no galaxy to ask.
std::int32_t TVehicle_Design::Get_Ability_15_Value() {
  TGalaxy_Abilities* galaxy = Point_Ability_Query();
  return galaxy ? galaxy->Get_Ability_15_Total_By_Key(Empire_Id, 0) : 0;
}

std::int32_t TVehicle_Design::Get_Ability_14_Value() {
  TGalaxy_Abilities* galaxy = Point_Ability_Query();
  return galaxy ? galaxy->Get_Ability_14_Total_By_Key(Empire_Id, 0) : 0;
}

float TVehicle_Design::Get_Size_Scaled_Value_1() const {
  return m_Size_Scaled_Value(0);
}

float TVehicle_Design::Get_Size_Scaled_Value_2() const {
  return m_Size_Scaled_Value(1);
}

// The index picks one of the hull's movement triples; the two public getters pass 0 and 1. The
// scaling uses the design's total space, not the space its components take up.
float TVehicle_Design::m_Size_Scaled_Value(int triple) const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Movement_Set_1.Triples[static_cast<std::size_t>(triple)].Value_For_Capacity(
                    static_cast<float>(Total_Tonnage_Space))
              : 0.0f;
}

// Component numbers start at 1. Records without weapon properties and damage types that are not
// found are passed over, and the first restricted type ends the search.
bool TVehicle_Design::Has_Flagged_Damage_Type() const {
  for (std::int32_t n = 1; n <= m_components.Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_components.Get_Component(n);
    const TDamage_Type* type = record && record->Weapon_Properties
                                   ? Get_Damage_Type(record->Weapon_Properties->Damage_Type)
                                   : nullptr;
    if (type && type->Restricted_Use) return true;
  }
  return false;
}

// Objects are matched by design Id, and without an object list the count is 0.
std::int32_t TVehicle_Design::Count_Built_Objects() const {
  return Space_Object_List ? Space_Object_List->Count_Objects_Of_Design(Id) : 0;
}

// Walks the whole object list, so the cost grows with the number of objects and not with those
// built to this design. Names ending in 0003 and 0017 give 17. A result of 0 means that no object
// of this design exists or that none has a number above 0.
std::int32_t TVehicle_Design::Get_Highest_Object_Number() const {
  std::int32_t highest = 0;
  for (int n = 1; Space_Object_List && n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (object && object->Get_Design_Id() == Id)
      highest = std::max(highest, Name_Number(object->Get_Name()));
  }
  return highest;
}

// Some values are fields and others, such as the space used and ability 167, are worked out at the
// call. The switch has no default, so a value outside the listed cases falls through to the empty
// text at the end.
std::string TVehicle_Design::Get_Value_Text(TDesign_Value value) {
  switch (value) {
    case TDesign_Value::Tonnage_Space:
      return Real_To_Grouped_Text(Total_Tonnage_Space);
    case TDesign_Value::Space_Used:
      return Real_To_Grouped_Text(Get_Space_Used());
    case TDesign_Value::Tonnage_Structure:
      return Real_To_Grouped_Text(Total_Tonnage_Structure);
    case TDesign_Value::Ability_167:
      return Real_To_Grouped_Text(Get_Ability_167_Value());
    case TDesign_Value::Space_Movement:
      return Real_To_Grouped_Text(Space_Movement);
    case TDesign_Value::Ground_Movement:
      return Real_To_Grouped_Text(Ground_Movement);
    case TDesign_Value::Ability_145:
      return Real_To_Grouped_Text(Ability_145_Total);
    case TDesign_Value::Ability_174:
      return Real_To_Grouped_Text(Ability_174_Total);
    case TDesign_Value::Ability_81:
      return Real_To_Grouped_Text(Ability_81_Total);
    case TDesign_Value::Ability_46:
      return Real_To_Grouped_Text(Ability_46_Total);
  }
  return {};
}

// Renews each placed component's derived data in component order, skipping numbers that have no
// record.
void TVehicle_Design::Recompute_Components() {
  for (std::int32_t n = 1; n <= m_components.Count(); ++n)
    if (TVehicle_Comp_Rec* record = Get_Component(n)) record->Recompute();
}
