#pragma once

// The common parent of the two moving kinds, ships and unit groups: how far
// the vehicle may still move this turn, and the movement credit the thirty
// movement phases of a turn hand out to it.

#include <cstdint>
#include <string>

#include "galaxy/SpaceObj.h"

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
  // The cargo's scrap value at the vehicle's place and, with a design and
  // an existing owner, the owner's return on the design's cost.
  void Get_Scrap_Value(TResource_Amounts& amounts) override;
  // The base, then the three movement fields.
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;

  std::uint16_t Movement_Left = 0;
  std::uint16_t Movement_Maximum = 0;  // set by the kind's recalculation
  double Movement_Credit = 0;          // lives during one turn's movement phases
};
