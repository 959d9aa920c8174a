// TCombatObj_CapturePod: the small craft a ship sends to another piece: it
// flies at full speed to its target and on contact starts a boarding
// attempt or lands the troops it carries, then leaves; it also leaves when
// its target is gone and after a minute of flight.
#pragma once

#include <cstdint>
#include <memory>

#include "combat_model/Combat_Draw_Object.h"
#include "empire/CargoItemList.h"

class TCombatObj_CapturePod : public TCombat_Draw_Object {
 public:
  static constexpr std::uint8_t Kind_Capture = 1, Kind_Land = 2;
  static constexpr float Flight_Speed = 0.0125f;
  static constexpr double Lifetime_Ms = 60000;

  TCombatObj_CapturePod();

  // A pod launched at its target: what the firing routine's launch makes.
  static std::unique_ptr<TCombat_Draw_Object> Make(std::int32_t target_id, std::int32_t launcher_id,
                                                   float strength, std::uint8_t kind,
                                                   std::uint16_t owner);
  // Launches a pod from the launcher's position through its launch routine
  // (which adds it to the piece list and the log); answers its piece id, 0
  // when none was launched.
  static std::int32_t Launch_From(TCombat_Draw_Object& launcher, std::int32_t target_id,
                                  float strength, std::uint8_t kind);
  void Launch(std::int32_t target_id, std::int32_t launcher_id, float strength, std::uint8_t kind,
              std::uint16_t owner);

  void Timer_Step(double elapsed_ms) override;
  void Set_Heading(float radians) override;
  float Get_Speed() const override { return Speed; }
  void Set_Speed(float speed) override { Speed = speed; }
  float Get_Maximum_Speed() const override { return Max_Speed; }
  void Get_Velocity(TVector3& vector) const override;
  std::uint8_t Get_Target_Kind() const override { return 0; }

  std::int32_t Target_Id = 0;
  std::int32_t Launcher_Id = 0;
  std::uint8_t Kind = 0;
  float Pod_Strength = 0;
  std::unique_ptr<TCargo_Item_List> Troops;
  float Heading = 0;
  float Turn_Rate = 0.01f;
  float Speed = 0;
  float Max_Speed = Flight_Speed;
  float Target_X = -99999, Target_Y = -99999;
  float Waypoint_X = 0, Waypoint_Y = 0;
  float Course = 0;
  double Path_Timer = 0;
  double Lifetime = 0;

 private:
  // The model of the pod's class (text 1 of its section), its looks drawn
  // from the display's generator; none without that class.
  void Attach_Pod_Model();
  void Steer(double elapsed_ms);
  void Board();
  void Land_Troops();
};
