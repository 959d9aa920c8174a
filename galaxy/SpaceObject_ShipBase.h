#pragma once

// The common parent of the two moving kinds, ships and unit groups: how far
// the vehicle may still move this turn, and the movement credit the thirty
// movement phases of a turn hand out to it.

#include <cstdint>
#include <functional>
#include <string>

#include "galaxy/SpaceObj.h"

class TGalaxy_Abilities;

class TShipBase : public TSpace_Object {
 public:
  std::uint16_t Get_Movement_Left() const override { return Movement_Left; }
  // 0 while the vehicle is inactive; the stored maximum stays.
  std::uint16_t Get_Movement_Maximum() const override {
    return Is_Inactive() ? 0 : Movement_Maximum;
  }
  // The number of the vehicle size; 0 without one.
  std::uint16_t Get_Vehicle_Size_Number() const override;
  bool Has_Movement_Left() const override { return Movement_Left != 0; }
  void Use_Movement_Point() override {
    if (Movement_Left > 0) --Movement_Left;
  }
  void Restore_Movement() override { Movement_Left = Movement_Maximum; }
  // Clamped to 0..65535.
  void Add_Movement(std::int32_t points) override;
  // A whole point of credit (within a hundredth); in the first phase also a
  // vehicle that cannot move but has orders, so that those needing no
  // movement run.
  bool Has_Movement_Credit(std::uint8_t phase) override;
  // Credit grows by the speed over the phases: the vehicle's maximum, or
  // for a fleet member its fleet's speed from the registry's table.
  void Add_Phase_Credit(std::uint8_t phases, std::int32_t& bound,
                        TFleet_Speed_Table& speeds) override;
  void Add_Movement_Credit(double points) override { Movement_Credit += points; }
  // One point of credit (within a hundredth) buys one step: the arrival
  // work at the new place.
  void Spend_Movement_Credit() override;
  void Clear_Movement_Credit() override { Movement_Credit = 0; }
  void Clear_Movement() override { Movement_Left = 0; }
  void Reset_Movement() override { Movement_Left = Movement_Maximum; }
  void Limit_Movement(std::uint16_t points) override {
    if (Movement_Left >= points) Movement_Left = points;
  }
  void Set_Movement_Left(std::uint16_t points, bool force) override {
    if (Movement_Maximum >= points || force) Movement_Left = points;
  }
  // "left/maximum".
  std::string Get_Movement_Text() const override;
  // The cargo's scrap value with the modifiers of the vehicle's place and,
  // with a design and an existing owner, the owner's return on the design's
  // cost under the first modifier.
  void Get_Scrap_Value(TResource_Amounts& amounts) override;
  // What leaving the inactive state costs, in the same form.
  void Get_Reactivation_Cost(TResource_Amounts& amounts) override;
  // The turn's upkeep in the same form; zero while inactive.
  void Get_Maintenance_Cost(TResource_Amounts& amounts) override;
  // What the extraction abilities at the vehicle's place take per resource
  // each turn; zero while inactive.
  void Get_Extraction_Rates(TResource_Reals& rates) override;
  // The construction rates per resource from the yard abilities at the
  // vehicle's place, raised for a computer player by its production factor;
  // never negative.
  void Get_Resource_Production(TResource_Amounts& amounts) override;
  // The shield points ability 148 gives back per second of combat while the
  // vehicle has supplies and is not mothballed.
  float Get_Shield_Regeneration() const override;
  // The lowest shield level of ability 145 at the vehicle's place, when the
  // game's shield levels know it; else 0.
  std::uint16_t Get_Armor_Level() const override;
  // The turn's resupply: the vehicle's own supply and ordnance generation
  // added to its stores (with flag, recalculated when a store crosses
  // zero).
  void Refill_Supplies(std::uint8_t flag, std::uint8_t kind) override;
  void Refill_Ordnance(std::uint8_t flag, std::uint8_t kind) override;
  // The five production ability totals at the vehicle's place (zero while
  // inactive); with extraction the three resources also get what the
  // vehicle would extract here, leaving the sources as they are.
  void Get_Five_Totals(bool with_extraction, TFive_Reals& totals) override;
  // The base, then the three movement fields.
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;

  // ---- Values read by empires, and shared texts ----
  // The highest of ability 76, truncated; 1 when that is 0.
  std::uint16_t Get_Ability_76_Amount() const override;
  // The player's range cover in the vehicle's system reaches its sector.
  bool Get_Empire_Value_B(std::uint16_t player) const override;
  // The vehicle has ability 138.
  bool Get_Empire_Value_C() const override;
  // "damage/maximum structure".
  std::string Get_Structure_Text() const override;
  // The description of every item of the cargo.
  void Fill_Cargo_Texts(TText_List& list) override;
  // A vehicle holds no facilities: "0 / 0".
  std::string Get_Facility_Space_Text() const override;

  // ---- Orders allowed where the vehicle stands, with the reason when not;
  // texts from the kind's own string-table section ----
  bool Check_Scrap_Allowed(std::string& reason) const override;
  bool Check_Inactivate_Allowed(std::string& reason) const override;
  bool Check_Reactivate_Allowed(std::string& reason) const override;
  bool Check_Order_Allowed_4(std::string& reason) const override;
  bool Check_Order_Allowed_5(std::string& reason) const override;
  bool Check_Order_Allowed_7(std::string& reason) const override;
  // Active, under construction or mothballed.
  std::string Get_State_Text() const override;
  // The name of the crew level the experience reaches in the owner's ship
  // experience table; with a form other than 0 followed by the experience
  // in brackets.
  std::string Get_Experience_Text(int form) const override;
  // How many technologies taking the vehicle apart would teach, in words.
  std::string Get_Analysis_Text(int form) const override;
  // The fleet's name while the vehicle is in one of its owner's fleets in
  // use; else the kind's word for none (empty without an owner), and a
  // vehicle whose fleet has gone leaves it.
  std::string Get_Fleet_Name() const override;
  // The name of the formation the vehicle's fleet (when in use) takes in
  // its first combat mode.
  std::string Get_Fleet_Role_Text() const override;
  // The name of the vehicle's group in its fleet; empty for group 0.
  std::string Get_Fleet_Status_Text() const override;
  // The name of fleet flag 1, 2 or 3; empty for another.
  std::string Get_Fleet_Flag_Text() const override;

  std::uint16_t Movement_Left = 0;
  std::uint16_t Movement_Maximum = 0;  // set by the kind's recalculation
  double Movement_Credit = 0;          // lives during one turn's movement phases

 protected:
  // The galaxy ability query pointed at the vehicle; nullptr without one.
  TGalaxy_Abilities* m_ability_query() const;
  // The kind's string-table section, and its word for none: the fleet name
  // of a vehicle without fleet, and the text for nothing to learn from
  // taking the vehicle apart (the texts for one, two, three and more follow
  // it).
  virtual int m_text_section() const = 0;
  virtual int m_analysis_entry() const = 0;
  std::string m_text(int entry) const;
  // The percent the kind adds to its construction rates (100 for none), and
  // whether it keeps its rates unscaled while inactive (else it has none).
  virtual float m_production_percent(TGalaxy_Abilities& /*query*/) const { return 100; }
  virtual bool m_inactive_keeps_rates() const { return false; }
  // The vehicle's name, a blank and the text of the reason.
  bool m_refuse(std::string& reason, int entry) const;
  // An object of the owner at the vehicle's place can construct.
  bool m_yard_here() const;
  // The stratagem of the vehicle's group in its fleet (the fleet's default
  // for group 0) for the combat mode, the first for true; nullptr when the
  // vehicle is in none of its owner's fleets in use or the id names none.
  TStratagem* m_fleet_stratagem(bool flag) const;
  // A tenth of an experience gain goes to the vehicle's fleet, when the
  // owner has a fleet of that id.
  void m_add_fleet_experience(double gain);
  // A generation rate raised by the highest bonus percent when there is one.
  static double m_boosted_rate(double rate, std::int32_t bonus);
  // Sensor level, concealment level and sensor range: the game's minimums
  // for bases or other vehicles, raised by the highest abilities 142, 9 and
  // 143 of the query (none without one).
  void m_set_levels(TGalaxy_Abilities* query, bool base, std::uint8_t& sensor_level,
                    std::uint8_t& concealment, std::uint16_t& sensor_range) const;
  // The arrival work in the vehicle's sector (in a system, with an owner,
  // not inactive): each colony there is handed to the kind's own step, and
  // a plague the vehicle can cure is cured. Answers the first colony of the
  // owner, or of an empire whose treaty grants resupply, that hands out both
  // supplies and ordnance; 0 for none.
  std::int32_t m_visit_colonies(const std::function<void(TSpace_Object&)>& each);
};
