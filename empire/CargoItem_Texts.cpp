// The texts and pictures by which windows and reports show a cargo item.

#include <cmath>
#include <numbers>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/Race.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Entries of the section CargoItem.
constexpr int Text_Population = 1, Text_Race_Population = 2, Text_Facility_Amount = 3,
              Text_Supplies = 4, Text_Ordnance = 5;
// Entries of the empire options that name facilities and units in the
// vehicle repair order.
constexpr int Text_Repair_Facility = 126, Text_Repair_Unit = 127;
// The degree sign as the single byte of Latin-1, so the facing text is not valid UTF-8.
constexpr char Degree_Sign = '\xB0';

// Answers an empty text while no strings are loaded, so callers can join the result without a
// test.
std::string Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// Answers nullptr while no race list exists; Population_Name then falls back on the bare word.
const TRace* Race_Of(const TCargo_Item_Population& p) {
  return Race_List ? Race_List->Get_Race(p.Race_Id) : nullptr;
}

// The group's name: the race's name and the population word, or the bare
// population word for an unknown race.
std::string Population_Name(const TCargo_Item_Population& p) {
  const TRace* race = Race_Of(p);
  return race ? race->Name + " " + Text(Sec::CargoItem, Text_Race_Population)
              : Text(Sec::CargoItem, Text_Population);
}

// An id without a facility record gives an empty name.
std::string Facility_Name(const TCargo_Item_Facility& f) {
  const TFacility* record = Get_Facility(f.Facility_Id);
  return record ? record->f_name : std::string();
}

std::string Pair_Text(std::int32_t a, std::int32_t b) {
  return Int_To_Text(a) + "/" + Int_To_Text(b);
}

// The fixed numbers serve only while no game settings are loaded; otherwise the settings choose
// the picture.
std::uint16_t Store_Picture(bool supplies) {
  if (!Game_Settings) return supplies ? 198 : 199;
  return supplies ? Game_Settings->Supplies_Picture : Game_Settings->Ordnance_Picture;
}

// A facility's picture or large portrait; a store's component picture or
// portrait.
std::string Picture_Of(const TCargo_Item& item, int form, bool portrait) {
  if (const TCargo_Item_Facility* f = item.Facility()) {
    const TFacility* record = Get_Facility(f->Facility_Id);
    if (!record) return {};
    return portrait ? record->Get_Large_Portrait_File(form) : record->Get_Picture_File(form);
  }
  // Population and items that cannot be divided get no file here. What passes is shown as supplies
  // or, for any other kind, as ordnance.
  if (item.Population() || !item.Is_Divisible() || !Path_Settings) return {};
  const std::uint16_t number = Store_Picture(item.Get_Kind() == Cargo_Kind::Supplies);
  return portrait ? Path_Settings->Get_Component_Portrait_File(number, form)
                  : Path_Settings->Get_Component_Picture_File(number, form);
}

}  // namespace

// Tests the payload kinds in turn; an item without payload falls through to an empty text.
std::string TCargo_Item::Get_Description() const {
  if (const TCargo_Item_Population* p = Population()) return Population_Name(*p);
  if (const TCargo_Item_Facility* f = Facility()) return Facility_Name(*f);
  if (Get_Unit_Payload()) return Get_Unit_Name();
  if (std::holds_alternative<TCargo_Item_Supplies>(m_payload))
    return Text(Sec::CargoItem, Text_Supplies);
  if (std::holds_alternative<TCargo_Item_Ordnance>(m_payload))
    return Text(Sec::CargoItem, Text_Ordnance);
  return {};
}

std::string TCargo_Item::Get_Long_Description() const {
  return Get_Long_Description_For_Amount(Get_Amount());
}

// The amount comes from the caller, so a window can describe a part of the item. Only population
// and stores show it, population as whole people; facilities and units ignore it and give the
// plain description.
std::string TCargo_Item::Get_Long_Description_For_Amount(double n) const {
  if (const TCargo_Item_Population* p = Population())
    return Population_Name(*p) + " " + Population_To_Text(Cargo_Whole(n));
  if (m_store_amount()) return Get_Description() + " " + Real_To_Grouped_Text(n);
  return Get_Description();
}

// The text depends on the kind: people for population, a fixed entry for a facility, the name of
// the vehicle size for a unit and the shortened amount for a store.
std::string TCargo_Item::Get_Amount_Text() const {
  if (const TCargo_Item_Population* p = Population()) return Population_To_Text(p->Amount);
  if (Facility()) return Text(Sec::CargoItem, Text_Facility_Amount);
  if (Get_Unit_Payload()) {
    const TVehicle_Size* size = Get_Unit_Vehicle_Size();
    return size ? size->Name : std::string();
  }
  if (const float* amount = m_store_amount()) return Real_To_Short_Text(*amount);
  return {};
}

// A store shows its raw amount, not the space it takes. Other payloads show their space for the
// given empire, in thousands.
std::string TCargo_Item::Get_Cargo_Space_Text(std::uint16_t empire) const {
  if (const float* amount = m_store_amount()) return Real_To_Short_Text(*amount);
  if (!Has_Payload()) return {};
  return Real_Thousands_To_Text(static_cast<float>(Get_Cargo_Space(empire)));
}

// Armour left over full armour. Payloads other than units have none and show 0/0, while an item
// without payload shows nothing.
std::string TCargo_Item::Get_Armor_Text() const {
  if (Get_Unit_Payload()) return Pair_Text(Get_Unit_Armor_Left(), Get_Unit_Armor_Structure());
  return Has_Payload() ? "0/0" : std::string();
}

std::string TCargo_Item::Get_Shields_Text() const {
  if (Get_Unit_Payload()) return Pair_Text(Get_Unit_Shields(), Get_Unit_Max_Shields());
  return Has_Payload() ? "0/0" : std::string();
}

// Shows damage first, then the full value, the reverse of Get_Structure_Text. For a unit the
// armour is taken out of both numbers: with structure 100, armour 40 of which 25 is left, and
// total damage 35, the armour carries 15 of the damage, which gives 20/60.
std::string TCargo_Item::Get_Internal_Text() const {
  if (const TCargo_Item_Facility* f = Facility()) return Pair_Text(f->Damage, f->Structure);
  if (const TCargo_Item_Unit* unit = Get_Unit_Payload()) {
    const std::int32_t armor = unit->Get_Armor_Structure();
    const std::int32_t armor_damage = armor - unit->Get_Armor_Left();
    return Pair_Text(unit->Damage_Total - armor_damage, unit->Max_Structure - armor);
  }
  return {};
}

// Shows what is left over the full value, again without a unit's armour. The unit of 100
// structure, 40 armour, 25 armour left and 35 damage has 60 inside, 20 of it damaged, and so shows
// 40/60.
std::string TCargo_Item::Get_Structure_Text() const {
  if (const TCargo_Item_Facility* f = Facility())
    return Pair_Text(f->Structure - f->Damage, f->Structure);
  if (const TCargo_Item_Unit* unit = Get_Unit_Payload()) {
    const std::int32_t armor = unit->Get_Armor_Structure();
    const std::int32_t armor_damage = armor - unit->Get_Armor_Left();
    const std::int32_t inner = unit->Max_Structure - armor;
    return Pair_Text(inner - (unit->Damage_Total - armor_damage), inner);
  }
  if (!Has_Payload()) return {};
  // Population and stores reach this line; they carry no damage, so both numbers are the maximum.
  return Pair_Text(Get_Max_Structure(), Get_Max_Structure());
}

std::string TCargo_Item::Get_Extra_Text() const {
  return Get_Unit_Payload() ? "0 / 0" : std::string();
}

// Joins the word for facility or unit with the facility's group or the vehicle type's name. An
// unknown facility still gives the word and the space after it.
std::string TCargo_Item::Get_Repair_Order_Text() const {
  if (const TCargo_Item_Facility* f = Facility()) {
    const TFacility* record = Get_Facility(f->Facility_Id);
    return Text(Sec::DC_Dlg_Empire_Options, Text_Repair_Facility) + " " +
           (record ? record->f_group_str : std::string());
  }
  if (Get_Unit_Payload())
    return Text(Sec::DC_Dlg_Empire_Options, Text_Repair_Unit) + " " +
           Vehicle_Type_Name(Get_Unit_Type());
  return {};
}

// The facing is held in radians: a quarter turn, pi / 2, shows as 90 and the degree sign.
std::string TCargo_Item::Get_Facing_Text() const {
  return Int_To_Text(Cargo_Whole(Facing * 180 / std::numbers::pi)) + Degree_Sign;
}

std::string TCargo_Item::Get_Picture_File(int form) const {
  return Picture_Of(*this, form, false);
}

std::string TCargo_Item::Get_Portrait_File(int form) const {
  return Picture_Of(*this, form, true);
}
