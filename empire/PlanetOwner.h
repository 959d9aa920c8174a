#pragma once

// The colony record of a colonised planet: the owning empire, the colony
// type, everything on the planet as cargo, its construction queue and
// orders, shields, plague and cached sensor values; the colony's turn rules
// (growth, loyalty and revolt, conversion, migration, mood, happiness) and
// its production.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceObj_Owner_Number.h"
#include "rules/Abilities_Base.h"

class TEmpire;
class TGalaxy_Abilities;
class TPlanet;
class TPlanet_Owner;
class TRace;
class TReader;
class TWriter;

// A colony's abilities: for the planet's owner at the planet's place, the
// planet's own stored list, then the abilities of the colony's cargo (units
// only when they share their abilities while carried), then the planet's
// second stored list.
class TPlanet_Owner_Abilities : public TAbilities_Base {
 public:
  explicit TPlanet_Owner_Abilities(TPlanet_Owner& colony)
      : TAbilities_Base(Ability_Owner::Colony), m_colony(colony) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  TPlanet_Owner& m_colony;
};

// Population groups per mood level 1..6 (index 0 unused).
using TMood_Counts = std::array<std::int32_t, 7>;

// Makes a new computer-played empire whose homeworld is the planet and
// answers its number (0 when it could not). The script engine installs it;
// without one a colony cannot revolt.
using TEmpire_From_Planet_Maker = std::function<std::uint16_t(std::int32_t planet_id)>;
extern TEmpire_From_Planet_Maker Create_Empire_From_Planet;

class TPlanet_Owner {
 public:
  // Owner 0, an empty type, every flag and value 0, the cached setting
  // values from the game settings; empty cargo, queue and orders.
  explicit TPlanet_Owner(TPlanet& planet);
  TPlanet_Owner(const TPlanet_Owner&) = delete;
  TPlanet_Owner& operator=(const TPlanet_Owner&) = delete;

  TPlanet& Get_Planet() const { return m_planet; }
  std::int32_t Get_Planet_Id() const;
  TPlanet_Owner_Abilities& Get_Abilities() { return m_abilities; }

  // ---- Creation, copying and storage ----
  // Copies owner, type, plague, dormancy, counter, the cached setting
  // values, cargo, queue, orders, homeworld, flag, shields, maximum shields
  // and regeneration.
  void Assign(const TPlanet_Owner& other);
  // The changes form leaves out the owner, the plague and the shields.
  // Always true.
  bool Save(TWriter& writer, bool partial) const;
  // False when the stream fails or a list fails to read.
  bool Load(TReader& reader, bool partial);
  // Owner, an optional first population group (loyalty 100, the default
  // anger), type and homeworld; then Recalculate.
  void Set_Owner(std::uint16_t empire, std::uint16_t race, std::int32_t starting_population,
                 const std::string& colony_type, bool homeworld);
  void Set_Colony_Type(const std::string& type) { Colony_Type = type; }
  // The colony type's place among the owner's colony types; 0 when the
  // owner does not list it.
  int Get_Colony_Type_Number() const;
  // Takes the owner's colony type of that place when the place lies above
  // the present one.
  void Raise_Colony_Type(int number);
  void Set_Owner_Value(std::uint16_t empire) { Owner = empire; }
  void Set_Flagged(bool flag) { Flagged = flag; }
  // Flagged, or the owner's ministers control every asset.
  bool Is_Flagged() const;
  TEmpire* Get_Owner_Empire_Object() const;

  // ---- Dormancy, sight, shields ----
  std::uint8_t Get_Concealment_Level() const { return Dormant ? Dormant_Concealment_Level : 1; }
  bool Can_Go_Dormant() const { return Dormant_Concealment_Level > 1; }
  void Go_Dormant();
  void Wake_Up();
  std::int32_t Get_Shield_Points() const { return static_cast<std::int32_t>(Shields); }
  void Set_Shield_Points(std::int32_t points) { Shields = static_cast<float>(points); }
  float Get_Shield_Regeneration() const { return Shield_Regeneration; }
  // Kind 1 fills the shields; kind 2 regenerates them over amount.
  void Pass_Time(std::uint8_t time_kind, std::int32_t amount);
  // The cached values, shields and flags from the abilities and settings.
  void Recalculate();

  // ---- Stores, armour and the values empires read (PlanetOwner_Stores.cpp) ----
  double Get_Supplies() const { return Cargo.Get_Supplies(); }
  double Get_Ordnance() const { return Cargo.Get_Ordnance(); }
  // Adds at most what the planet's storage leaves free (or takes, when
  // negative); carried units fill their own stores first when asked.
  void Add_Supplies(bool top_up_units, double amount);
  void Add_Ordnance(bool top_up_units, double amount);
  // The ability's total per turn, raised by the highest bonus when there is
  // one.
  double Get_Supply_Generation();
  double Get_Ordnance_Generation();
  void Refill_Supplies(bool top_up_units) { Add_Supplies(top_up_units, Get_Supply_Generation()); }
  void Refill_Ordnance(bool top_up_units) { Add_Ordnance(top_up_units, Get_Ordnance_Generation()); }
  // The owner's carried units fill their own stores.
  void Refill_Cargo_Supplies() { Cargo.Refill_Unit_Supplies(Owner); }
  void Refill_Cargo_Ordnance() { Cargo.Refill_Unit_Ordnance(Owner); }
  // The lowest armour level of the colony's abilities; 0 outside the loaded
  // levels.
  std::uint16_t Get_Armor_Level();
  // Some vehicle of the empire in the planet's system reaches the planet
  // with its range ability.
  bool Get_Empire_Value_B(std::uint16_t empire) const;
  bool Get_Empire_Value_C();
  // Some people of the colony are not exempt from moods.
  bool Get_Colony_Value_B() const { return Cargo.Has_Race_Without_Ability_116(); }

  // ---- Population and mood ----
  std::int32_t Get_Population() const { return Cargo.Get_Total_Population(); }
  // Mood level 1 (rioting) .. 6 of an anger value by the settings' bands.
  static int Get_Mood_Level_Of_Anger(std::int32_t anger);
  // The race's last group's anger; the colony's population-weighted anger.
  int Get_Mood_Level(std::uint16_t race) const;
  int Get_Colony_Mood_Level() const;
  void Count_Groups_By_Mood(TMood_Counts& counts) const;
  std::int32_t Get_Weighted_Anger() const;
  float Get_Weighted_Loyalty() const;

  // ---- Turn rules ----
  std::int32_t Get_Growth_Rate(std::uint16_t race);
  void Grow_Population();
  void Update_Loyalty();
  void Convert_Population();
  std::int32_t Get_Migration_Rate(std::uint16_t race);
  // Candidates: the planet ids, their populations and atmospheres.
  void Migrate_Population(const TLongintList& candidates, TLongintList& populations,
                          const TLongintList& atmospheres);
  // Every group's anger + change within 0..80 (homeworld) or 100; true
  // when some anger changed.
  bool Apply_Happiness(std::int32_t change);
  void Calm_Population();
  void Set_Maximum_Anger();
  void Reset_Anger();
  // Whether a people of the colony does not breathe the planet's air.
  bool Has_Non_Breathing_Population() const;

  // ---- Production ----
  // Resources 1..3 and two kinds of points; all zeros while rioting, without population or with an
  // enemy present.
  void Compute_Production(bool without_stars, TFive_Reals& values);
  // Compute_Production with the enemy test's answer already known; the
  // extra requests are answered for the owner from the same gathering of the
  // colony's abilities, whether the colony produces or not.
  void Compute_Production_With(bool without_stars, bool enemy_present,
                               std::span<TAbility_Amount_Request> extra, TFive_Reals& values);
  void Get_Resource_Production(TResource_Amounts& amounts);
  void Fill_Modifier_Texts(std::vector<std::string>& list);
  // The settings' production percent of the colony's mood level.
  std::int32_t Get_Mood_Production_Percent() const;
  bool Is_Enemy_Present() const;

  // ---- Plague and atmosphere ----
  void Infect(std::uint8_t level);
  void Cure_Plague(std::uint16_t curer, bool log);
  // Counts towards turning the planet to the owner's atmosphere.
  void Convert_Atmosphere(std::int32_t turns, std::uint16_t planet_type);
  std::string Get_Plague_Name() const;

  // ---- Texts ----
  std::string Get_Mood_Text(std::uint16_t race, bool bracketed) const;
  std::string Get_Growth_Text(std::uint16_t race);
  std::string Get_Migration_Text(std::uint16_t race);
  std::string Get_Loyalty_Text(std::uint16_t race) const;
  std::string Get_Population_Summary_Text() const;
  void Fill_Mood_Texts(std::vector<std::string>& list) const;
  void Fill_Growth_Texts(std::vector<std::string>& list);
  // The damage the colony has taken: a line for its facilities and one for
  // its owner's units, each only when damaged, with the share of their
  // structure lost (at least 1 % for any damage).
  void Fill_Damage_Lines(std::vector<std::string>& list) const;

  TColony_Owner_Number Owner;
  std::string Colony_Type;
  std::uint8_t Plague_Level = 0;  // 0 none, 1..5
  bool Dormant = false;
  std::uint8_t Conversion_Counter = 0;  // at most 200
  // Population groups, facilities and units; carried by the planet.
  TCargo_Item_List Cargo;
  TConstruction_Queue Construction_Queue;
  TOrders_List Orders;
  bool Homeworld = false;  // anger stays at or below 80
  bool Flagged = false;
  float Shields = 0;
  std::int32_t Maximum_Shields = 0;
  float Shield_Regeneration = 0;
  std::uint8_t Sensor_Level = 0;
  std::uint8_t Dormant_Concealment_Level = 0;
  std::uint16_t Sensor_Range = 0;
  std::uint8_t Combat_Flag = 0;
  std::uint8_t Ability_176_Flag = 0;
  std::uint8_t Ability_156_Flag = 0;

 private:
  // The galaxy's ability questions with the colony as source; nullptr
  // without a system list.
  TGalaxy_Abilities* m_galaxy();
  // The production of a colony that produces, its abilities gathered once
  // for its own requests and the extra ones.
  void m_produce(TGalaxy_Abilities& galaxy, bool without_stars,
                 std::span<TAbility_Amount_Request> extra, TFive_Reals& values);
  std::int32_t m_highest(std::uint16_t type);
  double m_generation(std::uint16_t rate, std::uint16_t bonus);
  std::int32_t m_race_total(std::uint16_t race, std::uint16_t empire, std::uint16_t type) const;
  bool m_mood_exempt(std::uint16_t race) const;
  std::int32_t m_anger_ceiling() const { return Homeworld ? 80 : 100; }
  void m_cache_settings();
  void m_revolt();
  void m_log(std::uint16_t empire, int message, const std::string& text, std::uint8_t kind,
             std::uint8_t category, std::uint8_t picture_mode = 0,
             const std::string& picture_1 = {}, const std::string& picture_2 = {});

  TPlanet& m_planet;
  TPlanet_Owner_Abilities m_abilities;
};
