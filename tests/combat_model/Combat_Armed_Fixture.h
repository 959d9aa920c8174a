/*
 * Builds armed ships from named components, puts one piece for each into a global combat and runs
 * that combat step by step. A test calls Open_Combat, or fills Ship_Ids and calls Start_Combat,
 * then repeats Step and looks at Pieces, Log or the ships themselves. Step drives each piece's
 * timer, which fires its weapons, and hits that land come back through Take_Hit to the game
 * object. The combat lives in globals, so Close_Combat must run before the next test.
 */
#pragma once

// A small live combat over the shipped content: two empires with one armed
// design and ship each in one sector, their pieces facing each other, the
// empires hostile, a log spy and the space-combat bitmap effects loaded.
// The ship pieces hand every hit to their game object's damage routine.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Test_Objects.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "support/Shipped_Game.h"

struct TArmed_Ship_Piece : TCombat_Draw_Object {
  TArmed_Ship_Piece() : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {}
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override {
    TCombat_Draw_Object::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                                  amount);
    ++Hits;
    Damage_Taken += amount;
    TSpace_Object* object = Get_Space_Object();
    // The counters above have already run, so they include hits that stop here. During a replay
    // only forced hits reach the game object, and an amount of 0 or less does no damage.
    if ((Combat_Replay_Id > 0 && !forced) || !object || !(amount > 0)) return;
    TDamage_Arguments hit;
    // Pieces and game objects have separate ids, so the attacking piece's id is translated first.
    hit.Attacker_Id = Get_Source_Object_Id(attacker_id);
    hit.Damage_Type = damage_type;
    hit.Amount = amount;
    hit.Weapon_Family = text;
    hit.Registry = Space_Object_List.get();
    bool touched = false;
    object->Apply_Damage(hit, touched);
    // The damage may have cost the ship a weapon, so the piece's view of its weapons is brought up
    // to date.
    Refresh_Weapon_Status();
  }
  // Reloads are counted down before firing, so a weapon that becomes ready in this step can fire
  // in it.
  void Timer_Step(double elapsed_ms) override {
    TCombat_Draw_Object::Timer_Step(elapsed_ms);
    Count_Down_Reloads(elapsed_ms);
    Fire_Weapons();
  }
  float Get_Threat_Value() const override { return Threat_Value; }

  int Hits = 0;
  float Damage_Taken = 0;
  float Threat_Value = 0;
};

class Combat_Armed : public TShipped_Game_Test {
 protected:
  static constexpr float Ship_Gap = 60;

  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 2));
    // A fixed seed makes the random rolls of a test repeat from run to run.
    Set_Random_Seed(4321);
  }
  void TearDown() override { Close_Combat(); }

  // A warship design of the named components at level 1 and a ship of it
  // at the empire's home planet; answers the ship's id.
  static std::int32_t Add_Armed_Ship(std::uint16_t empire, const std::string& name,
                                     const std::vector<std::string>& components) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = name;
    design->General_Type = "Warship";
    design->AI_Design_Type = "Attack";
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    for (const std::string& component : components) {
      TVehicle_Comp_Rec record;
      record.Setup(Find_Component(component), 1, design.get(), empire, 0, 0,
                   TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(empire));
    TShip ship;
    ship.System = home.System;
    ship.Sector = home.Sector;
    ship.Initialise_New_Ship(empire, design_id, true, 0, true, true);
    ship.Repair_All_Components();
    return Space_Object_List->Add_Object(ship);
  }

  // Opens a live combat in the first ship's sector with both ships there,
  // one piece each at -30 and +30 on the x axis facing each other.
  void Open_Combat(const std::vector<std::string>& weapons_1,
                   const std::vector<std::string>& weapons_2) {
    Ship_Ids = {Add_Armed_Ship(1, "Lance", weapons_1), Add_Armed_Ship(2, "Spear", weapons_2)};
    const TSpace_Object& first = *Space_Object_List->Get_Object_By_ID(Ship_Ids[0]);
    // The second ship was created at its own empire's home, so it has to be moved into the first
    // one's sector.
    Space_Object_List->Get_Object_By_ID(Ship_Ids[1])
        ->Set_Location(first.System, first.Sector, false);
    Start_Combat(first.System, first.Sector);
  }

  void Start_Combat(std::int32_t system, std::int32_t sector) {
    Spy = std::make_unique<TCombat_Log_Spy_Scope>(Log);
    Clear_Global_Combat_Values();
    ASSERT_TRUE(Init_Global_Combat_Values(system, sector, false, false, false, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Space_Collision_Map();
    Load_Bitmap_Effects(2, true, Path_Settings->Get_Space_Combat_Effects_File());
    for (std::size_t n = 0; n < Ship_Ids.size(); ++n) {
      auto piece = std::make_unique<TArmed_Ship_Piece>();
      TArmed_Ship_Piece& made = *piece;
      // The first ship goes left and any other goes right, so a third ship would land on top of
      // the second.
      const float side = n == 0 ? -1.0f : 1.0f;
      made.Attach_Space_Object(Ship_Ids[n]);
      made.Add_Model(Test_Model(3, {{{0, 2, 0}, 0, 0}}), 0);
      made.Set_Position({side * Ship_Gap / 2, 0, 0});
      // Heading 0 looks along plus y and grows counterclockwise: three quarters of a turn faces
      // plus x and one quarter faces minus x, which points the ships at each other.
      made.Set_Heading(side < 0 ? 3 * std::numbers::pi_v<float> / 2
                                : std::numbers::pi_v<float> / 2);
      made.Build_Weapon_List();
      // The list owns the piece; this pointer is good for as long as the list keeps it.
      Pieces.push_back(&made);
      Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    }
    // The relation is 1 within an empire and 0 between the two, which makes them hostile both
    // ways.
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) Combat_Set_Empire_Relation(i, j, i == j);
    Combat_Running = true;
  }

  void Close_Combat() {
    // Lets TearDown call this after a test that opened no combat or has closed it already.
    if (!Combat_Draw_Object_List) return;
    Combat_End_Combat();
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Free_Bitmap_Effects_Of_Group(2);
    Spy.reset();
    Pieces.clear();
  }

  // One combat step of the list, queued pieces removed after it.
  static void Step(double ms) {
    // The clock and the collision map come first, so that the pieces step against current
    // positions. Deletion waits until all have stepped, since a piece may be queued while others
    // still refer to it.
    Advance_Combat_Clock(ms);
    Combat_Draw_Object_List->Compute_Collision_Map();
    Combat_Draw_Object_List->Timer_Step(ms);
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
  }

  // Every piece of the type in the list.
  static std::vector<TCombat_Draw_Object*> Pieces_Of(std::uint8_t type) {
    std::vector<TCombat_Draw_Object*> found;
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
      if (TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
          piece && piece->Get_Type_Code() == type)
        found.push_back(piece);
    return found;
  }

  std::size_t Count_Lines(const std::string& start) const {
    std::size_t count = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this tests
    // for a prefix.
    for (const std::string& line : Log) count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
  }

  std::vector<std::int32_t> Ship_Ids;
  std::vector<TArmed_Ship_Piece*> Pieces;
  std::vector<std::string> Log;
  // Declared after Log, so it is destroyed first and doesn't outlive the lines it writes to.
  std::unique_ptr<TCombat_Log_Spy_Scope> Spy;
};
