// The piece base's forwarding operations: questions about hit points,
// supplies, names, abilities and design asked of the wrapped game object,
// with the empty answer when the object is gone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Global.h"
#include "empire/Empire.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Ability type numbers in the form that Has and Total of the galaxy ability query take them.
constexpr std::uint16_t Forward_Ability_140 = 140;
constexpr std::uint16_t Forward_Ability_156 = 156;
constexpr std::uint16_t Forward_Launch_Ability = 184;
constexpr std::uint16_t Forward_Crew_Strength_Ability = 8;
// Returned by Get_Crew_Strength as the whole result when the race or the ability query is missing;
// the game setting is not added to it.
constexpr float Forward_Missing_Race_Strength = 5;
// Entry numbers inside the Combat_DrawObject section of the main strings, looked up through
// Forward_String.
constexpr int Forward_Speed_Unit_Text = 23;
constexpr int Forward_No_Colony_Text = 24;
// Is_Cargo_Ship compares with a strict greater-than on a truncated percentage, so 50 is the lowest
// share that passes.
constexpr int Forward_Cargo_Ship_Percent = 49;
constexpr std::uint8_t Forward_Base_Vehicle_Type = 2;
constexpr const char* Forward_No_Value_Text = "---";
// One byte, the degree sign in Latin-1 and Windows-1252, so heading text is single-byte text
// rather than UTF-8.
constexpr char Forward_Degree_Sign = '\xB0';

// Points the galaxy ability query at the object's place on behalf of the given empire. Callers go
// through here before each question because Get_Crew_Strength points the query from the same
// accessor at a race instead. The result is null when there is no query, so test it before use.
TGalaxy_Abilities* Forward_Query_At(const TSpace_Object& object, std::uint16_t owner) {
  TGalaxy_Abilities* query = Get_Galaxy_Ability_Query();
  // Set_Source takes a mutable pointer, which is why the const of the object is cast away inside
  // this call.
  if (query)
    query->Set_Source(owner, object.System, object.Sector, Ability_Owner::Space_Object,
                      const_cast<TSpace_Object*>(&object));
  return query;
}

// Joins two whole numbers for display, so 120 and 200 become 120/200.
std::string Forward_Pair_Text(std::int64_t a, std::int64_t b) {
  return std::to_string(a) + "/" + std::to_string(b);
}

// Decides whether heading and speed are shown for a piece type. The two range tests rely on the
// numeric order of Combat_Piece_Kind: a new kind placed between Ship and Directed_Torpedo, or
// between Capture_Pod and Ground_Unit, is counted as moving without a change here.
bool Forward_Shows_Motion(std::uint8_t type) {
  return (type >= Combat_Piece_Kind::Ship && type <= Combat_Piece_Kind::Directed_Torpedo) ||
         type == Combat_Piece_Kind::Bolt ||
         (type >= Combat_Piece_Kind::Capture_Pod && type <= Combat_Piece_Kind::Ground_Unit);
}

// Gives an empty string while the main strings are not loaded, so the text methods can be called
// without checking for them.
std::string Forward_String(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Combat_DrawObject, entry) : std::string();
}

}  // namespace

// The owner is reported only for an object with a design; a missing object and one without a
// design both give 0. It is read from the object, not from the piece's Owner_Empire.
std::uint16_t TCombat_Draw_Object::Get_Design_Empire() const {
  const TSpace_Object* object = Get_Space_Object();
  const TVehicle_Design* design = object ? object->Get_Vehicle_Design() : nullptr;
  return design ? object->Get_Owner_Empire() : 0;
}

bool TCombat_Draw_Object::Is_Base() const {
  const TSpace_Object* object = Get_Space_Object();
  return object && object->Is_Base();
}

// The piece's Owner_Empire is used both to set the query's source and to ask the question. A
// missing object leaves the query null, which ends in false.
bool TCombat_Draw_Object::Has_Ability_156() const {
  const TSpace_Object* object = Get_Space_Object();
  TGalaxy_Abilities* query = object ? Forward_Query_At(*object, Owner_Empire) : nullptr;
  return query && query->Has(Owner_Empire, Forward_Ability_156);
}

// Asks the object's own abilities directly, without going through the galaxy query.
bool TCombat_Draw_Object::Can_Colonize() const {
  TSpace_Object* object = Get_Space_Object();
  return object && object->Get_Abilities().Has_Colonize_Ability(Owner_Empire);
}

// True as soon as one of the listed ability types is found. The query's source is set once and
// serves for the whole list.
bool TCombat_Draw_Object::Has_Special_Ability() const {
  const TSpace_Object* object = Get_Space_Object();
  TGalaxy_Abilities* query = object ? Forward_Query_At(*object, Owner_Empire) : nullptr;
  if (!query) return false;
  // The braces make a list of int that is converted to 16 bits on each pass, so every number added
  // here must stay within 65535.
  for (std::uint16_t type : {5, 6, 43, 77, 78, 92, 93, 188, 189})
    if (query->Has(Owner_Empire, type)) return true;
  return false;
}

// Reads the piece's own weapon list, not the wrapped object, so it still answers when the object
// is gone. An empty list gives false.
bool TCombat_Draw_Object::Has_Weapon_Kind_4() const {
  return std::any_of(Weapons.begin(), Weapons.end(),
                     [](const TCombat_Weapon_Rec& w) { return w.Component_Kind == 4; });
}

// Judges by the share of the vehicle's size that is cargo capacity; an object without a design
// never qualifies.
bool TCombat_Draw_Object::Is_Cargo_Ship() const {
  const TSpace_Object* object = Get_Space_Object();
  if (!object || !object->Get_Vehicle_Design()) return false;
  const double size = object->Get_Vehicle_Size_Value();
  // Written as a negated test so that zero, negative and NaN sizes all leave before the division.
  if (!(size > 0)) return false;
  // Capacity 300 in size 600 gives 50 and passes; 299 in 600 gives 49.83, which truncates to 49
  // and fails.
  return std::int32_t(std::trunc(Get_Cargo_Capacity() / size * 100)) > Forward_Cargo_Ship_Percent;
}

bool TCombat_Draw_Object::Has_Ability_140() const {
  const TSpace_Object* object = Get_Space_Object();
  TGalaxy_Abilities* query = object ? Forward_Query_At(*object, Owner_Empire) : nullptr;
  return query && query->Has(Owner_Empire, Forward_Ability_140);
}

bool TCombat_Draw_Object::Can_Launch_Units() const {
  const TSpace_Object* object = Get_Space_Object();
  TGalaxy_Abilities* query = object ? Forward_Query_At(*object, Owner_Empire) : nullptr;
  return query && query->Has(Owner_Empire, Forward_Launch_Ability);
}

std::int32_t TCombat_Draw_Object::Get_System_Id() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? std::int32_t(object->System) : 0;
}

std::int32_t TCombat_Draw_Object::Get_Sector() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Sector : 0;
}

// Returns the lowest launchable unit type, numbered from 1, with 0 for none. The times and group
// sizes are filled because the call demands them, and are not read here.
std::int32_t TCombat_Draw_Object::Get_Launch_Unit_Type() const {
  TSpace_Object* object = Get_Space_Object();
  if (!object) return 0;
  TCan_Launch_Unit_Type_Array can_launch;
  TTime_Per_Units_Launch_Array times;
  TNum_Units_Per_Launch_Group sizes;
  const std::int32_t types = object->Get_Launch_Capabilities(can_launch, times, sizes);
  // Both limits are needed: the returned count ends the valid entries and the array size guards
  // the index. Type n sits in slot n - 1, so false, false, true with a count of 3 returns 3, and
  // with a count of 2 returns 0.
  for (std::int32_t n = 1; n <= types && std::size_t(n) <= can_launch.size(); ++n)
    if (can_launch[std::size_t(n) - 1]) return n;
  return 0;
}

// Caps the stored points at the reduced maximum without changing them. With 100 points, a maximum
// of 120 and a sector reduction of 50, the answer is 70.
float TCombat_Draw_Object::Get_Shields() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? std::min(float(object->Get_Shield_Points()), Get_Maximum_Shields()) : 0;
}

// The sector's reduction comes off the object's maximum and stops at zero: 30 less 50 gives 0, not
// -20.
float TCombat_Draw_Object::Get_Maximum_Shields() const {
  const TSpace_Object* object = Get_Space_Object();
  if (!object) return 0;
  return float(
      std::max(object->Get_Maximum_Shield_Points() - Get_Combat_Sector_Shield_Reduction(), 0));
}

// The fraction is dropped, so 12.9 is handed on as 12. No cap is applied here; Get_Shields applies
// it on reading.
void TCombat_Draw_Object::Set_Shields(float points) {
  if (TSpace_Object* object = Get_Space_Object()) object->Set_Shield_Points(std::int32_t(points));
}

float TCombat_Draw_Object::Get_Maximum_Armor() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Armor_Maximum()) : 0;
}

float TCombat_Draw_Object::Get_Armor() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Armor_Maximum() - object->Get_Armor_Damage()) : 0;
}

// Size here means the cargo space the object takes up, not the vehicle size value that
// Is_Cargo_Ship divides by.
float TCombat_Draw_Object::Get_Size() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Cargo_Space_Taken()) : 0;
}

float TCombat_Draw_Object::Get_Damage() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Damage()) : 0;
}

// Structure includes armor: the hull texts below subtract the armor share from both structure and
// damage to get the bare hull.
float TCombat_Draw_Object::Get_Current_Structure() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Maximum_Structure() - object->Get_Damage()) : 0;
}

float TCombat_Draw_Object::Get_Maximum_Structure() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Maximum_Structure()) : 0;
}

// Armor is not added, because current structure already contains it and it would count twice.
float TCombat_Draw_Object::Get_Total_Hit_Points() const {
  return Get_Shields() + Get_Current_Structure();
}

std::int32_t TCombat_Draw_Object::Get_Damage_Percent() const {
  const float maximum = Get_Maximum_Structure();
  // A missing object has maximum 0 and so reports no damage instead of dividing by zero.
  if (!(maximum > 0)) return 0;
  // Truncating what is left rounds the damage up: 299 of 300 is 99.67, cut to 99, which reports 1
  // percent.
  const std::int32_t left = std::int32_t(std::trunc(Get_Current_Structure() / maximum * 100));
  // Damage beyond the maximum makes the share left negative; 250 on a structure of 200 gives -25,
  // hence 125, clamped to 100.
  return std::clamp(100 - left, 0, 100);
}

std::int32_t TCombat_Draw_Object::Get_Crew() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Crew_Current() : 0;
}

std::int32_t TCombat_Draw_Object::Get_Crew_Maximum() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Crew_Maximum() : 0;
}

// Adds a game setting to the owner race's total for the crew strength ability. A missing object
// gives 0, while an object whose race cannot be found gives the fixed fallback.
float TCombat_Draw_Object::Get_Crew_Strength() const {
  const TSpace_Object* object = Get_Space_Object();
  if (!object) return 0;
  TRace* race = nullptr;
  // The race comes from the object's owner, while the query below is asked for the piece's
  // Owner_Empire.
  if (TEmpire* owner = object->Get_Owner_Empire_Object()) race = owner->Get_Race();
  TGalaxy_Abilities* query = Get_Galaxy_Ability_Query();
  if (!race || !query) return Forward_Missing_Race_Strength;
  // The source is a race, not something on the map, so system and sector are passed as 0.
  query->Set_Source(Owner_Empire, 0, 0, Ability_Owner::Race, race);
  // Without loaded settings 0.1 is added, so a total of 3 gives 3.1.
  const float setting = Game_Settings ? Game_Settings->Combat_Value_393 : 0.1f;
  return query->Total(Owner_Empire, Forward_Crew_Strength_Ability, 1, 0) + setting;
}

std::int32_t TCombat_Draw_Object::Get_Crew_Race_Id() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Crew_Race() : 0;
}

double TCombat_Draw_Object::Get_Experience() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Experience() : 0;
}

// The index is ignored; every index yields the design name.
void TCombat_Draw_Object::Get_Design_Text_A(std::int32_t /*index*/, std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_Design_Name() : std::string();
}

void TCombat_Draw_Object::Get_Design_Text_B(std::int32_t /*index*/, std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_Design_Class_Text() : std::string();
}

TVehicle_Design* TCombat_Draw_Object::Get_Vehicle_Design() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Vehicle_Design() : nullptr;
}

double TCombat_Draw_Object::Get_Supplies() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Supplies() : 0;
}

double TCombat_Draw_Object::Get_Ordnance() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Ordnance() : 0;
}

double TCombat_Draw_Object::Get_Supply_Capacity() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Supply_Capacity() : 0;
}

double TCombat_Draw_Object::Get_Ordnance_Capacity() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Ordnance_Capacity() : 0;
}

void TCombat_Draw_Object::Get_Name(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_Name() : std::string();
}

void TCombat_Draw_Object::Get_Type_Name(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_Type_Name() : std::string();
}

void TCombat_Draw_Object::Get_Class_Name(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_Vehicle_Size_Name() : std::string();
}

// Kinds that do not show motion get dashes instead of a number.
void TCombat_Draw_Object::Get_Heading_Text(std::string& text) const {
  if (!Forward_Shows_Motion(Get_Type_Code())) {
    text = Forward_No_Value_Text;
    return;
  }
  // The heading is held in radians. The degrees are truncated, not rounded, so 1.57 becomes 89.95
  // and shows as 89.
  const float degrees = Get_Object_Heading() * 180 / std::numbers::pi_v<float>;
  text = std::to_string(std::int32_t(std::trunc(degrees))) + Forward_Degree_Sign;
}

void TCombat_Draw_Object::Get_Speed_Text(std::string& text) const {
  if (!Forward_Shows_Motion(Get_Type_Code())) {
    text = Forward_No_Value_Text;
    return;
  }
  char buffer[32];
  // Speed is scaled by 1000 and shown with one decimal, so 0.0125 reads 12.5. snprintf is bounded
  // by the buffer size, so a very long number is cut short and cannot overrun it.
  std::snprintf(buffer, sizeof buffer, "%.1f", double(Get_Speed()) * 1000);
  text = std::string(buffer) + " " + Forward_String(Forward_Speed_Unit_Text);
}

// With the object gone this reads 0/0, unlike the hull texts, which are then empty.
void TCombat_Draw_Object::Get_Armor_Text(std::string& text) const {
  text = Forward_Pair_Text(std::int64_t(Get_Armor()), std::int64_t(Get_Maximum_Armor()));
}

// Both numbers already include the sector's reduction, so 100 points with a maximum of 120 and a
// reduction of 50 read 70/70.
void TCombat_Draw_Object::Get_Shields_Text(std::string& text) const {
  text = Forward_Pair_Text(std::int64_t(Get_Shields()), std::int64_t(Get_Maximum_Shields()));
}

// Shows damage taken by the hull alone over the hull's maximum. Damage 80 with 30 of it on armor,
// and structure 200 with 50 of it armor, read 50/150.
void TCombat_Draw_Object::Get_Hull_Damage_Text(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  if (!object) {
    text.clear();
    return;
  }
  text = Forward_Pair_Text(object->Get_Damage() - object->Get_Armor_Damage(),
                           object->Get_Maximum_Structure() - object->Get_Armor_Maximum());
}

// Shows the hull that is left, where Get_Hull_Damage_Text shows what is lost; the same example
// reads 100/150 here.
void TCombat_Draw_Object::Get_Hull_Text(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  if (!object) {
    text.clear();
    return;
  }
  const std::int64_t hull = object->Get_Maximum_Structure() - object->Get_Armor_Maximum();
  const std::int64_t damage = object->Get_Damage() - object->Get_Armor_Damage();
  text = Forward_Pair_Text(hull - damage, hull);
}

void TCombat_Draw_Object::Get_Supplies_Text(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_Supplies_Text() : std::string();
}

void TCombat_Draw_Object::Get_Ordnance_Text(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_Ordnance_Text() : std::string();
}

// Clears the text first, so a missing object leaves it empty. Planets do not use the object's crew
// text: colonized ones go to Get_Colony_Text and the others get a fixed string.
void TCombat_Draw_Object::Get_Crew_Text(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text.clear();
  if (!object) return;
  if (!Is_Planet()) {
    text = object->Get_Crew_Text();
  } else if (object->Is_Colonized()) {
    Get_Colony_Text(text);
  } else {
    text = Forward_String(Forward_No_Colony_Text);
  }
}

// This body only clears the text, so when Get_Crew_Text lands here a colonized planet shows
// nothing.
void TCombat_Draw_Object::Get_Colony_Text(std::string& text) const {
  text.clear();
}

void TCombat_Draw_Object::Get_Colony_Text_B(std::string& text) const {
  text.clear();
}

void TCombat_Draw_Object::Get_Colony_Text_C(std::string& text) const {
  text.clear();
}

// The index is passed on unchecked, so its valid range is set by the object's
// Get_Resource_Value_Text.
void TCombat_Draw_Object::Get_Object_Value_Text(std::int32_t index, std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_Resource_Value_Text(index) : std::string();
}

void TCombat_Draw_Object::Get_Object_Condition_Text(std::string& text) const {
  const TSpace_Object* object = Get_Space_Object();
  text = object ? object->Get_State_Text() : std::string();
}

// The fallback is white, not zero as in the numeric getters.
std::uint32_t TCombat_Draw_Object::Get_Display_Colour() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Display_Colour() : Display_Colour_White;
}

// Gives 0 both for a missing object and for one without a size record; Get_Target_Kind relies on
// this.
std::uint8_t TCombat_Draw_Object::Get_Vehicle_Size_Type() const {
  const TSpace_Object* object = Get_Space_Object();
  const TVehicle_Size* size = object ? object->Get_Vehicle_Size() : nullptr;
  return size ? size->Vehicle_Type : 0;
}

TCargo_Item_List* TCombat_Draw_Object::Get_Cargo() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Cargo() : nullptr;
}

bool TCombat_Draw_Object::Has_Ground_Combat() const {
  const TSpace_Object* object = Get_Space_Object();
  return object && object->Has_Ground_Combat();
}

// Hands out the address of the object's abilities, not a copy, so changes made through it reach
// the object. Null when the object is gone.
TAbilities_Base* TCombat_Draw_Object::Get_Abilities() const {
  TSpace_Object* object = Get_Space_Object();
  return object ? &object->Get_Abilities() : nullptr;
}

// The answer is for the whole object; the piece's weapon list is not consulted.
bool TCombat_Draw_Object::Are_Weapons_Disabled() const {
  const TSpace_Object* object = Get_Space_Object();
  return object && object->Is_Disabled();
}

std::int32_t TCombat_Draw_Object::Get_Component_Count() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Component_Count() : 0;
}

TVehicle_Comp_Rec* TCombat_Draw_Object::Get_Component(std::int32_t n) const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Component(n) : nullptr;
}

TVehicle_Comp_Rec* TCombat_Draw_Object::Find_Component(std::int32_t key_1,
                                                       std::int32_t key_2) const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Component_Detail(key_1, key_2) : nullptr;
}

// Is_Cargo_Ship uses this capacity, so changing the cargo kind asked for here also changes which
// ships count as cargo ships.
double TCombat_Draw_Object::Get_Cargo_Capacity() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Cargo_Capacity_By_Kind(0) : 0;
}

double TCombat_Draw_Object::Get_Cargo_Used() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Cargo_Used_By_Kind(0) : 0;
}

std::int32_t TCombat_Draw_Object::Get_Fleet_Group() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Fleet_Value() : 0;
}

std::int32_t TCombat_Draw_Object::Get_Fleet_Id() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Fleet() : 0;
}

std::int32_t TCombat_Draw_Object::Get_Transit_Order() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Warp_Transit_Type() : 0;
}

std::int32_t TCombat_Draw_Object::Get_Movement_Left() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Movement_Left() : 0;
}

// Which record is returned depends on whether the piece's owner counts as an arrived empire at the
// time of the call.
TStratagem* TCombat_Draw_Object::Get_Stratagem() const {
  TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Stratagem_Record(Combat_Is_Arrived_Empire(Owner_Empire)) : nullptr;
}

// Gives 3 for a planet, 2 for a vehicle of the base type, 1 for any other object and 0 for none.
// An object without a size record has vehicle type 0 and so falls under 1.
std::uint8_t TCombat_Draw_Object::Get_Target_Kind() const {
  const TSpace_Object* object = Get_Space_Object();
  if (!object) return 0;
  if (object->Get_Kind() == Space_Object_Kind::Planet) return 3;
  return Get_Vehicle_Size_Type() == Forward_Base_Vehicle_Type ? 2 : 1;
}

std::uint16_t TCombat_Draw_Object::Get_Shield_Armor_Type() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Combat_Class() : 0;
}

// Does nothing when the object is gone; the amount is then dropped without notice to the caller.
void TCombat_Draw_Object::Add_Supplies(double amount) {
  if (TSpace_Object* object = Get_Space_Object()) object->Add_Supplies(false, 0, amount);
}

void TCombat_Draw_Object::Add_Ordnance(double amount) {
  if (TSpace_Object* object = Get_Space_Object()) object->Add_Ordnance(false, 0, amount);
}
