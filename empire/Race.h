#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Base.h"

class TRace;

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

// One race. This holds what the rules framework asks of a race so far; the
// empire model extends it.
class TRace {
 public:
  // The trait choices are sized to the racial traits of the game data.
  TRace();
  TRace(const TRace&) = delete;
  TRace& operator=(const TRace&) = delete;

  std::uint16_t Id = 0;
  std::string Name;
  std::uint16_t Society_Type = 0;  // society type number; 0 none

  // Copies the other race's fields and its first Trait_Count() choices.
  void Assign(const TRace& other, std::uint16_t id);
  void Set_Society_Type(std::uint16_t society) { Society_Type = society; }

  std::int32_t Trait_Count() const { return static_cast<std::int32_t>(m_traits.size()); }
  void Clear_Traits();
  // Ignored outside 1..Trait_Count().
  void Set_Trait(std::int32_t index, std::uint8_t value);
  // 0 outside 1..Trait_Count().
  std::uint8_t Get_Trait(std::int32_t index) const;
  // The chosen trait whose name equals the name, letter case ignored.
  bool Has_Trait_Named(const std::string& name) const;
  // How many abilities the chosen traits carry together.
  std::int32_t Get_Traits_Ability_Count() const;

  TRace_Abilities& Get_Abilities() { return m_abilities; }

 private:
  std::vector<std::uint8_t> m_traits;  // trait n at n - 1; 1 chosen
  TRace_Abilities m_abilities{*this};
};

// The game-wide list of races, 1-based; entries may be empty.
class TRace_List {
 public:
  int Count() const { return static_cast<int>(m_items.size()); }
  // The last entry whose Id equals id; nullptr when none.
  TRace* Get_Race(int id) const;
  // Entry index; nullptr for 0 or beyond the count.
  TRace* Get_Race_By_Index(int index) const;
  // Adds a copy of the race with Id = the new count and answers that id.
  int Add_Race_Copy(const TRace& race);
  void Clear() { m_items.clear(); }

 private:
  std::vector<std::unique_ptr<TRace>> m_items;
};

extern std::unique_ptr<TRace_List> Race_List;
