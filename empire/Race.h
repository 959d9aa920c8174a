#pragma once

// Races: names, descriptions, pictures, the atmosphere and planet type they
// live on, their growth and migration values and the racial traits chosen
// for them, with the holder that turns the traits into abilities; and the
// game-wide list of races.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Base.h"

class TRace;
class TReader;
class TWriter;

// A race's abilities: those of its society type, then those of every racial
// trait chosen for it.
class TRace_Abilities : public TAbilities_Base {
 public:
  explicit TRace_Abilities(const TRace& race)
      : TAbilities_Base(Ability_Owner::Race), m_race(race) {}
  void Collect_Abilities(const TAbility_Query& query) override;
  // The society type's abilities plus those of the chosen traits.
  std::int32_t Get_Ability_Count() const override;

 private:
  const TRace& m_race;
};

// Three amounts of population costs (minerals, organics, radioactives).
using TRace_Cost_Amounts = std::array<std::int32_t, 3>;

class TRace {
 public:
  // Growth and migration from the game settings; the trait choices sized
  // to the racial traits of the game data and cleared.
  TRace();
  TRace(const TRace&) = delete;
  TRace& operator=(const TRace&) = delete;

  std::uint16_t Id = 0;
  std::string Name;
  std::string Plural_Name;
  std::string Physical_Type_Text;    // shown under the name in the race report
  std::string Picture_Name;          // folder, "\" and the portrait's file name
  std::string Large_Portrait_Name;   // derived from Picture_Name
  std::string Small_Portraits_Name;  // derived from Picture_Name
  std::string Biology_Description;
  std::string Society_Description;
  std::uint16_t Society_Type = 0;  // society type number; 0 none
  std::uint8_t Atmosphere = 0;     // the atmosphere type it breathes
  std::uint8_t Physical_Type = 0;  // the planet physical type it lives on
  std::int32_t Growth_Value = 0;
  std::int32_t Migration_Value = 0;

  // Copies the other race's texts and values and its first Trait_Count()
  // choices (this race's count).
  void Assign(const TRace& other, std::uint16_t id);
  // Nothing in the changes form; always true.
  bool Save(TWriter& writer, bool partial) const;
  // False when the stream fails or holds more traits than it can.
  bool Load(TReader& reader, bool partial);

  void Set_Names(const std::string& name, const std::string& plural);
  void Set_Physical_Type_Text(const std::string& text) { Physical_Type_Text = text; }
  void Set_Atmosphere(std::uint8_t atmosphere) { Atmosphere = atmosphere; }
  void Set_Planet_Type(std::uint8_t physical_type) { Physical_Type = physical_type; }
  void Set_Society_Type(std::uint16_t society) { Society_Type = society; }
  void Set_Biology_Description(const std::string& text) { Biology_Description = text; }
  void Set_Society_Description(const std::string& text) { Society_Description = text; }
  // The portrait's name, and the two other portraits' names made from it.
  void Set_Picture_Name(const std::string& folder, const std::string& file);
  // Form 1 the bare file name, 2 the full path in the empires folder, 3 the
  // name as stored, 4 the full path relative to the program folder; other
  // forms an empty text.
  std::string Get_Picture_File(int form) const;
  std::string Get_Large_Portrait_File(int form) const;
  std::string Get_Small_Portraits_File(int form) const;

  // Names from the game data; empty for 0 or beyond the data.
  std::string Get_Society_Name() const;
  std::string Get_Physical_Type_Name() const;
  std::string Get_Atmosphere_Name() const;
  bool Has_Atmosphere(std::uint8_t atmosphere) const { return Atmosphere == atmosphere; }

  std::int32_t Trait_Count() const { return static_cast<std::int32_t>(m_traits.size()); }
  void Clear_Traits();
  // Ignored outside 1..Trait_Count().
  void Set_Trait(std::int32_t index, std::uint8_t value);
  // 0 outside 1..Trait_Count().
  std::uint8_t Get_Trait(std::int32_t index) const;
  // The trait's requirements hold for this race; false outside.
  bool Trait_Allowed(std::int32_t index) const;
  // The chosen trait whose name equals the name, letter case ignored.
  bool Has_Trait_Named(const std::string& name) const;
  std::int32_t Get_Traits_Cost() const;
  // The points left of a budget after the chosen traits' costs.
  std::int32_t Get_Traits_Points_Left(std::int32_t budget) const {
    return budget - Get_Traits_Cost();
  }
  // Chooses the trait when the points left of the budget cover its cost;
  // false for a trait outside 1..Trait_Count() or one it cannot afford.
  bool Buy_Trait(std::int32_t index, std::int32_t budget);
  // How many abilities the chosen traits carry together.
  std::int32_t Get_Traits_Ability_Count() const;

  // The race's combat ability total plus the game settings' combat value.
  float Get_Combat_Value();
  // The amount times the settings' three cost factors of the set (A, B or
  // C), each truncated and then raised by percent.
  static void Get_Population_Costs_A(std::int32_t amount, TRace_Cost_Amounts& costs,
                                     std::int32_t percent);
  static void Get_Population_Costs_B(std::int32_t amount, TRace_Cost_Amounts& costs,
                                     std::int32_t percent);
  static void Get_Population_Costs_C(std::int32_t amount, TRace_Cost_Amounts& costs,
                                     std::int32_t percent);

  TRace_Abilities& Get_Abilities() { return m_abilities; }

 private:
  std::string m_picture_in_form(const std::string& stored, int form) const;

  std::vector<std::uint8_t> m_traits;  // trait n at n - 1; 1 chosen
  TRace_Abilities m_abilities{*this};
};

// The game-wide list of races, 1-based; entries may be empty.
class TRace_List {
 public:
  int Count() const { return static_cast<int>(m_items.size()); }
  // Resizes to n entries; new entries are empty.
  void Set_Count(int n);
  // The last entry whose Id equals id; nullptr when none.
  TRace* Get_Race(int id) const;
  // Entry index; nullptr for 0 or beyond the count.
  TRace* Get_Race_By_Index(int index) const;
  // The last index holding that id; 0 when none.
  int Get_Index_Of_Race(int id) const;
  // Adds a copy of the race with Id = the new count and answers that id.
  int Add_Race_Copy(const TRace& race);
  // Frees the entry; removing the last entry shortens the list.
  void Remove_Race(int index);
  void Clear() { m_items.clear(); }

  // False when a race failed to save.
  bool Save(TWriter& writer, bool partial) const;
  // The list is replaced only by a whole, sound record; false otherwise,
  // keeping the races it held.
  bool Load(TReader& reader, bool partial);

 private:
  std::vector<std::unique_ptr<TRace>> m_items;
};

extern std::unique_ptr<TRace_List> Race_List;
