// The report panels' texts of the replay's object copies, read from the
// replayed values and the game's data files as the live objects' are.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/Planet_Texts.h"
#include "galaxy/SectorTypeConstants.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/MovementLog_ReplayObjects.h"

namespace {

namespace K = Space_Object_Kind;

// Texts of section SpaceObject_Planet.
constexpr int Unowned_Stores_Text = 1, Owned_Stores_Text = 2;
// Resource_Amount_Text is handed both entries, here for a planet's resources; asteroids pass a
// pair from their own section instead.
constexpr int Thousands_Text = 6, Millions_Text = 7;
// Band n reads entry 8 + n - 1, so the entries up to 13 leave room for bands 1 to 6; a band 7
// would land on the plague text at 14.
constexpr int First_Band_Text = 8, Plague_Text = 14;
// The unknown-size text replaces the whole type text, while the planet word is appended to a size
// name that was found.
constexpr int Unknown_Size_Text = 15, Planet_Word_Text = 16;
// The plague names of section PlanetOwner, levels 1..5.
constexpr int First_Plague_Name = 9, Last_Plague_Level = 5;
// Section SpaceObject_Asteroids.
constexpr int Asteroids_Label_Text = 1, Asteroids_Thousands_Text = 2, Asteroids_Millions_Text = 3;
// Appended straight to the unit type's name with no space between, so it serves as a suffix and
// not as a word of its own.
constexpr int Units_Plural_Text = 19;         // SpaceObject_UnitGroup
constexpr int Warp_Limit_Unit_Text = 5;       // SpaceObject_WarpPoint
constexpr int First_Storm_Strength_Text = 3;  // SpaceObject_Storm: 3, 4, 5
// Stands in when the warp point's size class is outside 1..5 or the game settings are not loaded.
constexpr double Default_Warp_Limit = 100000;

// Empty while Main_Strings is not set, so callers need no check of their own; those that join
// several pieces still add their separators.
std::string Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// The kinds that have a design, supplies and ordnance as far as the texts here are concerned.
bool Is_Vehicle(std::uint8_t kind) {
  return kind == K::Ship || kind == K::Unit_Group;
}

// The name of a non-zero value; empty for zero.
std::string Named(std::uint8_t value, std::string (*name)(std::uint8_t)) {
  // Zero means that nothing is set, so the name function is not called for it.
  return value == 0 ? std::string() : name(value);
}

}  // namespace

// The kind is tested before the lookup, so Stellar_Type is read only for the kind the caller
// expects. Callers use the null result as their kind test too, and must check it even when the
// kind is right.
const TStellar_Object_Type* TMovement_Replay_SpaceObject::m_stellar_type(std::uint8_t kind) const {
  return Get_Kind() == kind ? Get_Stellar_Object_Type(m_values.Stellar_Type) : nullptr;
}

// The details stay owned by the stellar type and the pointer is only borrowed. It can be null for
// a planet as well, when its type is not found or carries no planet details.
const TStellar_Object_Type_Planet_Details* TMovement_Replay_SpaceObject::m_planet_details() const {
  const TStellar_Object_Type* type = m_stellar_type(K::Planet);
  return type ? type->Planet_Details.get() : nullptr;
}

std::string TMovement_Replay_SpaceObject::Get_Type_Text() const {
  const TMovement_Kind_Values& values = m_values.Kind_Values;
  switch (Get_Kind()) {
    case K::Planet: {
      const TStellar_Object_Type_Planet_Details* details = m_planet_details();
      const TPlanet_Size* size = details ? Get_Planet_Size(details->Planet_Size) : nullptr;
      // A missing type, missing details and a missing size all end here as a null size and give
      // the same unknown-size text. Get_Planet_Size_Name answers an empty text in those cases.
      return size ? size->Name + " " + Text(Sec::SpaceObject_Planet, Planet_Word_Text)
                  : Text(Sec::SpaceObject_Planet, Unknown_Size_Text);
    }
    case K::Ship: {
      const TVehicle_Size* size = Get_Vehicle_Size(m_values.Vehicle_Size_Id);
      return size ? size->Name : std::string();
    }
    case K::Unit_Group: {
      // The number of units in the group is its cargo count; the plural suffix is added from 2
      // upwards, so counts 0 and 1 show the bare type name.
      const std::uint16_t count = Kind_Values_Get_Cargo_Count(values);
      std::string text = Int_To_Text(count) + " " +
                         (Vehicle_Unit_Types ? Vehicle_Unit_Types->Get_Name(values.Unit_Type) : "");
      if (count > 1) text += Text(Sec::SpaceObject_UnitGroup, Units_Plural_Text);
      return text;
    }
    default:
      return {};
  }
}

std::string TMovement_Replay_SpaceObject::Get_Design_Name() const {
  if (!Is_Vehicle(Get_Kind()) || !Vehicle_Design_List) return {};
  // Only the design's id is held in the replayed values. The name is looked up in the game's
  // design list at the time of the call, so an id the list does not find gives an empty text.
  const TVehicle_Design* design = Vehicle_Design_List->Get_Design_By_Id(m_values.Design_Id);
  return design ? design->Name : std::string();
}

std::int32_t TMovement_Replay_SpaceObject::Get_Maximum_Structure() const {
  return Kind_Values_Get_Maximum_Structure(m_values.Kind_Values);
}

// There is no kind test here, unlike in the supplies and ordnance texts: the result always holds
// two numbers and the slash, whatever the object is.
std::string TMovement_Replay_SpaceObject::Get_Movement_Text() const {
  return Int_To_Text(Kind_Values_Get_Movement_Left(m_values.Kind_Values)) + "/" +
         Int_To_Text(Kind_Values_Get_Movement_Maximum(m_values.Kind_Values));
}

std::string TMovement_Replay_SpaceObject::Get_Supplies_Text() const {
  const TMovement_Kind_Values& values = m_values.Kind_Values;
  // Planets show a stores text chosen by ownership instead of amounts. This must come before the
  // vehicle test, which would answer them with an empty text.
  if (Get_Kind() == K::Planet)
    return Text(Sec::SpaceObject_Planet,
                Is_Owned_Planet() ? Owned_Stores_Text : Unowned_Stores_Text);
  if (!Is_Vehicle(Get_Kind())) return {};
  return Real_To_Short_Text(Kind_Values_Get_Supplies(values)) + "/" +
         Real_To_Short_Text(Kind_Values_Get_Supply_Capacity(values));
}

std::string TMovement_Replay_SpaceObject::Get_Ordnance_Text() const {
  const TMovement_Kind_Values& values = m_values.Kind_Values;
  // With ships and unit groups excluded, the supplies text can only be the planet's stores text or
  // empty, so a planet shows the same words in both places.
  if (!Is_Vehicle(Get_Kind())) return Get_Supplies_Text();
  return Real_To_Short_Text(Kind_Values_Get_Ordnance(values)) + "/" +
         Real_To_Short_Text(Kind_Values_Get_Ordnance_Capacity(values));
}

// Shared by the four star texts: 1 is the size class, 2 to 4 are properties 1 to 3. Any n other
// than 1 to 3 falls to the last property.
std::string TMovement_Replay_SpaceObject::m_star_text(int n) const {
  const TStellar_Object_Type* type = m_stellar_type(K::Star);
  const TStellar_Object_Type_Star_Details* star = type ? type->Star_Details.get() : nullptr;
  if (!star) return {};
  switch (n) {
    case 1:
      return Named(star->Size_Class, Get_Size_Name);
    case 2:
      return Named(star->Property_1, Get_Star_Property_1_Value_Name);
    case 3:
      return Named(star->Property_2, Get_Star_Property_2_Value_Name);
    default:
      return Named(star->Property_3, Get_Star_Property_3_Value_Name);
  }
}

std::string TMovement_Replay_SpaceObject::Get_Star_Text_1() const {
  return m_star_text(1);
}

std::string TMovement_Replay_SpaceObject::Get_Star_Text_2() const {
  return m_star_text(2);
}

std::string TMovement_Replay_SpaceObject::Get_Star_Text_3() const {
  return m_star_text(3);
}

std::string TMovement_Replay_SpaceObject::Get_Star_Text_4() const {
  return m_star_text(4);
}

std::string TMovement_Replay_SpaceObject::Get_Star_Label() const {
  // Depends on the kind alone, so a star whose stellar type is not found still has its label while
  // its four texts are empty.
  return Get_Kind() == K::Star ? Text(Sec::SpaceObject_Star, 1) : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Warp_Point_Size_Text() const {
  const TStellar_Object_Type* type = m_stellar_type(K::Warp_Point);
  return type && type->Warp_Point_Details ? Get_Size_Name(type->Warp_Point_Details->Size_Class)
                                          : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Warp_Destination_Name() const {
  if (Get_Kind() != K::Warp_Point || !Movement_Replay_Systems) return {};
  // The explored flag and the name come from the replayed system, so the name appears only from
  // the moment of the replay at which the empire had explored it. A destination id outside
  // 1..count finds no system and gives an empty text.
  const TMovement_Replay_System* destination =
      Movement_Replay_Systems->Get_System(Kind_Values_Get_Warp_Destination(m_values.Kind_Values));
  return destination && destination->Is_Explored_By_Player(Current_Empire_Number)
             ? destination->Get_Name()
             : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Warp_Point_Limit_Text() const {
  const TStellar_Object_Type* type = m_stellar_type(K::Warp_Point);
  if (!type) return {};
  // Zero marks missing details; it fails the range test below and so leads to the default limit.
  const std::uint8_t size = type->Warp_Point_Details ? type->Warp_Point_Details->Size_Class : 0;
  // Size classes count from 1 and the table from 0: class 3 reads Warp_Value[2]. The range test
  // must come before the index is formed.
  const double limit = size >= 1 && size <= 5 && Game_Settings
                           ? double(Game_Settings->Warp_Value[size - 1])
                           : Default_Warp_Limit;
  return Real_To_Grouped_Text(limit) + " " + Text(Sec::SpaceObject_WarpPoint, Warp_Limit_Unit_Text);
}

std::string TMovement_Replay_SpaceObject::Get_Storm_Type_Text() const {
  const TStellar_Object_Type* type = m_stellar_type(K::Storm);
  return type && type->Storm_Details ? Get_Size_Name(type->Storm_Details->Size_Class)
                                     : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Storm_Strength_Text() const {
  if (Get_Kind() != K::Storm) return {};
  const std::uint8_t level = m_values.Stealth_Level;
  // A storm's strength is read from its stealth level: level 1 gives entry 3, level 2 entry 4, and
  // every other level, 0 included, entry 5.
  const int step = level == 1 ? 0 : level == 2 ? 1 : 2;
  return Text(Sec::SpaceObject_Storm, First_Storm_Strength_Text + step);
}

std::string TMovement_Replay_SpaceObject::Get_Asteroids_Name_Text() const {
  const TStellar_Object_Type* type = m_stellar_type(K::Asteroids);
  return type && type->Asteroids_Details ? type->Asteroids_Details->Text : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Asteroids_Type_Text() const {
  const TStellar_Object_Type* type = m_stellar_type(K::Asteroids);
  return type && type->Asteroids_Details ? Get_Size_Name(type->Asteroids_Details->Size_Class)
                                         : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Asteroids_Label() const {
  return Get_Kind() == K::Asteroids ? Text(Sec::SpaceObject_Asteroids, Asteroids_Label_Text)
                                    : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Asteroids_Resource_Text(int n) const {
  // The test on n also guards the index below: n = 1 reads element 0, and n = 0 would turn into a
  // huge unsigned index.
  if (Get_Kind() != K::Asteroids || n < 1 || n > 3) return {};
  return Resource_Amount_Text(m_values.Kind_Values.Resource_Values[std::size_t(n - 1)],
                              Sec::SpaceObject_Asteroids, Asteroids_Thousands_Text,
                              Asteroids_Millions_Text);
}

std::string TMovement_Replay_SpaceObject::Get_Planet_Resource_Text(int n) const {
  // Planets and asteroids share the Resource_Values field; only the text section and its entries
  // differ, so the kind test decides which wording applies.
  if (Get_Kind() != K::Planet || n < 1 || n > 3) return {};
  return Resource_Amount_Text(m_values.Kind_Values.Resource_Values[std::size_t(n - 1)],
                              Sec::SpaceObject_Planet, Thousands_Text, Millions_Text);
}

std::string TMovement_Replay_SpaceObject::Get_Planet_Physical_Type_Name() const {
  const TStellar_Object_Type_Planet_Details* details = m_planet_details();
  // A physical type of 0 counts as none and is not looked up; the atmosphere is treated the same
  // way.
  return details && Planet_Physical_Types && details->Physical_Type != 0
             ? Planet_Physical_Types->Get_Name(details->Physical_Type)
             : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Planet_Size_Name() const {
  const TStellar_Object_Type_Planet_Details* details = m_planet_details();
  const TPlanet_Size* size = details ? Get_Planet_Size(details->Planet_Size) : nullptr;
  return size ? size->Name : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Atmosphere_Name() const {
  const TStellar_Object_Type_Planet_Details* details = m_planet_details();
  return details && Atmosphere_Types && details->Atmosphere != 0
             ? Atmosphere_Types->Get_Name(details->Atmosphere)
             : std::string();
}

std::string TMovement_Replay_SpaceObject::Get_Planet_Condition_Text() const {
  if (Get_Kind() != K::Planet) return {};
  const TMovement_Kind_Values& values = m_values.Kind_Values;
  // Colony_Level 0 means no plague here, and the conditions value then picks the word: band 3
  // reads entry 8 + 3 - 1 = 10.
  if (values.Colony_Level == 0)
    return Text(Sec::SpaceObject_Planet,
                First_Band_Text + Planet_Conditions_Band(values.Condition_Value) - 1);
  // Level 2 reads entry 9 + 2 - 1 = 10 of the PlanetOwner section, so levels 1 to 5 cover entries
  // 9 to 13. Above 5 the name stays empty and only the plague text is shown.
  const std::string plague =
      values.Colony_Level <= Last_Plague_Level
          ? Text(Sec::PlanetOwner, First_Plague_Name + values.Colony_Level - 1)
          : std::string();
  return Text(Sec::SpaceObject_Planet, Plague_Text) + " " + plague;
}
