// The space combat simulator drawn on the real backend offscreen over a
// small game from the shipped content, with ships of two simulator empires
// placed: the statistics, the designs under their owners and the placed
// ships under theirs match the reference picture.
#include <gtest/gtest.h>

#include <memory>

#include "combat_model/Combat_Simulator.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"

namespace {

using TSimulator = TDC_Dlg_Combat_Simulator_Space;

// Adds nothing to the shared fixture, so each test makes its own game, display and window.
class Combat_Simulator_Space_Render : public TShipped_Game_Test {};

// Selects the designs list's design and adds it for the side.
void Add_For_Side(TSimulator& window, int side, std::int32_t design) {
  // Sides count from 1 and their buttons are consecutive: side 1 is First_Side_Button itself, side
  // 2 the one after it.
  window.Set_Panel_Button_Checked(TSimulator::First_Side_Button + side - 1, true);
  TDC_List& designs = window.Designs_List();
  // The key alone is not enough to pick a row. Its text must also equal Vehicle_Item, so a row of
  // another sort with the same number is passed over.
  for (std::int32_t n = 1; n <= designs.Get_Item_Count(); ++n)
    if (designs.Get_Item_Key(n) == Int_To_Text(design) &&
        designs.Get_Item_Text(n) == Int_To_Text(TSimulator::Vehicle_Item))
      designs.Set_Selected_Index(n);
  window.Panel_Button_Clicked(TSimulator::Add_Button);
}

// A fighter design of the empire on the light frame, with one gun.
std::int32_t Render_Fighter(std::uint16_t empire) {
  // The design is owned here until the last line moves it into the list. The returned value is
  // what the caller later looks for among the row keys.
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = empire;
  design->Name = "Render Dart";
  design->General_Type = "Fighter";
  // The frame is found by name and stored as its position in the size table, which counts from 1.
  for (int n = 1; n <= Vehicle_Size_Count; ++n)
    if (Get_Vehicle_Size(n)->Name == "Light Fighter Frame") design->Vehicle_Size_Id = n;
  design->Vehicle_Size_Level = 1;
  TVehicle_Comp_Rec record;
  // Setup takes a plain pointer to the design, so this has to happen before ownership is moved
  // away. The list of components gets its own copy of the local record.
  record.Setup(Find_Component("Mass Driver I"), 1, design.get(), 1, 0, 0,
               TComp_Placement{1, 7, 0, 0, 0});
  design->Get_Components().Add_Component_Copy(record);
  return Vehicle_Design_List->Add_Design(std::move(design));
}

TEST_F(Combat_Simulator_Space_Render, ShipsOfTwoSidesAreListedAndCounted) {
  ASSERT_TRUE(New_Shipped_Game(19, 2, 1));
  Current_Empire_Number = 1;
  const std::int32_t design = Add_Design_And_Ship(1, "Render Lancer").first;
  Render_Test_Framework framework(1024, 768);
  // Without an offscreen device the test is skipped, before any display object exists that would
  // need freeing.
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  // Keeps the pointer outside the window, which is placed at 0, 0, so that no hover effect can
  // change the picture.
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    // The inner block makes the window go before Free_Display_Object and before the framework
    // whose device it was given.
    TSimulator window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TSimulator::Window_Name, 0, 0, false);
    ASSERT_TRUE(window.New_Simulation());
    // Loaded once New_Simulation has succeeded, so that the simulation's own empires can be
    // included.
    Display_Object->Load_Empire_Bitmaps();
    TDC_List& designs = window.Designs_List();
    for (int side = 1; side <= 2; ++side) {
      window.Set_Panel_Button_Checked(TSimulator::First_Side_Button + side - 1, true);
      for (std::int32_t n = 1; n <= designs.Get_Item_Count(); ++n)
        if (designs.Get_Item_Key(n) == Int_To_Text(design) &&
            designs.Get_Item_Text(n) == Int_To_Text(TSimulator::Vehicle_Item))
          designs.Set_Selected_Index(n);
      // Adds as many ships as the side's number: one for side 1 and two for side 2, which gives
      // the 3 ships and 2 sides expected below.
      for (int ship = 1; ship <= side; ++ship) window.Panel_Button_Clicked(TSimulator::Add_Button);
    }
    // The counts are asserted before drawing, so a failed placement shows up as a wrong number and
    // not as a differing picture.
    ASSERT_EQ(window.Statistic(1).Count, 3);
    ASSERT_EQ(window.Statistic(8).Count, 2);
    window.Set_Visible(true);
    // Clears to opaque black, so whatever the window leaves undrawn is the same on every run.
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    EXPECT_TRUE(Matches_Reference(Render_Cut(framework.Frame(), 12, 30, 770, 480), "ui",
                                  "combat_simulator_space", 8, 80));
    window.Set_Window_Result(TSimulator::Cancel_Result);
    window.Closing();
  }
  Free_Display_Object();
}

// A ship shows its design's picture from the design owner's ship set, a
// unit group its first unit's with a second line of its units.
TEST_F(Combat_Simulator_Space_Render, PlacedVehiclesShowTheirDesignsPictures) {
  ASSERT_TRUE(New_Shipped_Game(19, 2, 1));
  Current_Empire_Number = 1;
  const std::int32_t fighter = Render_Fighter(1);
  std::int32_t pictured = 0;
  // Stops at the first design that fits. The loop runs over list positions, while the design's Id
  // is kept, because the rows are keyed by id.
  for (int n = 1; n <= Vehicle_Design_List->Count() && pictured == 0; ++n)
    if (const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
        design->Empire_Id == 1 && !design->Is_Unit() && design->Get_Picture_Number() > 0)
      pictured = design->Id;
  ASSERT_GT(pictured, 0);
  // Runs after the fighter has been added, so the new design is among those marked.
  Vehicle_Design_List->Mark_All_Seen_By(1);
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    TSimulator window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TSimulator::Window_Name, 0, 0, false);
    ASSERT_TRUE(window.New_Simulation());
    Display_Object->Load_Empire_Bitmaps();
    Add_For_Side(window, 1, pictured);
    // Three separate adds of one unit design for the same side make up the group whose second line
    // is drawn.
    for (int n = 1; n <= 3; ++n) Add_For_Side(window, 2, fighter);
    // Only the fighters are counted here: the ship of side 1 leaves this statistic at 3.
    ASSERT_EQ(window.Statistic(3).Count, 3);
    window.Set_Visible(true);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    // Compares a smaller cut than the test above, against a reference of its own.
    EXPECT_TRUE(Matches_Reference(Render_Cut(framework.Frame(), 390, 240, 380, 240), "ui",
                                  "combat_simulator_space_vehicles", 8, 80));
    // The simulation is cancelled and closed while the window and the display still exist.
    window.Set_Window_Result(TSimulator::Cancel_Result);
    window.Closing();
  }
  Free_Display_Object();
}

}  // namespace
