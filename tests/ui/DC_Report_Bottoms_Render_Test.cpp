// A unit group's, a star system's and a space combat piece's report, each
// in its report frame, drawn offscreen over the shipped pictures and fonts:
// the top panel with the bottom panel 139 pixels below it, each matching
// its reference picture; a planet piece's cargo cells with the items'
// pictures; and a system of a type outside 1-3 without a background.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

// Each test gets a shipped game, an offscreen display and the global display object built on it.
// Draw_Report is the common path: it shows a request in a fresh frame, draws one page and hands
// back the pixels, which a test holds against a stored reference or against a second drawing.
// Request and Unit_Group only prepare what is to be shown. The globals set here outlive a test
// unless TearDown clears them.
class Report_Bottoms_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 2, 1));
    Current_Empire_Number = 1;
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    // A skip leaves SetUp at this point, with the game made but no display object, and TearDown
    // still runs. That is why TearDown tests dx before it frees the display object.
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    // The pointer is parked off the 1024 by 768 screen, so no control is drawn as hovered and the
    // pictures do not depend on where a mouse happens to be.
    Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
    Text_Drawing_Enabled = true;
  }
  void TearDown() override {
    // The order matters at the end: the display object was created on the framework's dx, so it is
    // freed while dx still exists, and the framework goes last.
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Free_Inventory_Layouts();
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
  }
  // The frame for the request, drawn alone on a black screen and cut to
  // its own size.
  // The preparation runs on the frame after the report is shown.
  TPng_Picture Draw_Report(const TReport_Request& request,
                           const std::function<void(TDC_Dlg_Report_Frame&)>& prepare = {}) const {
    TDisplay_Class root(framework->dx.get(), nullptr, TDisplay_Class::Kind_Window);
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
    TDC_Dlg_Report_Frame frame(framework->dx.get(), &root, nullptr);
    // With the frame at 0, 0, a position inside the frame is also a position on the screen and in
    // the cut picture. The cut below and the cell test both rely on this.
    frame.Set_Name_At_Position("Dlg Report Frame", 0, 0, true);
    frame.Show_Report(request);
    // The callback needs the panel that the shown report has put into the frame's container, so it
    // cannot run before Show_Report. It must also run before Drawpage for its changes to be seen.
    if (prepare) prepare(frame);
    frame.Set_Visible(true);
    root.Add_Child_Control(&frame);
    framework->dx->ClearViewport(0xFF000000u);
    root.Drawpage();
    framework->dx->Flip3D();
    // The frame is declared after the root and so is destroyed before it. Taking it out here keeps
    // the root from holding a child that is already gone.
    root.Remove_Child_Control(&frame);
    const TPng_Picture whole = framework->Frame();
    TPng_Picture part;
    part.Width = TDC_Dlg_Report_Frame::Width;
    part.Height = TDC_Dlg_Report_Frame::Height;
    // Pixels are stored row by row, so the pixel at x 3, y 2 of a screen 1024 wide is number 2 *
    // 1024 + 3 = 2051. Rows are pushed in the same order, which keeps the cut picture in that
    // layout.
    for (int y = 0; y < part.Height; ++y)
      for (int x = 0; x < part.Width; ++x)
        part.Pixels.push_back(whole.Pixels[std::size_t(y) * whole.Width + std::size_t(x)]);
    return part;
  }
  // Empire 1 is both viewer and owner. The tests pass kind 14 with a system's id, 19 with a unit
  // group's and 33 with a combat piece's own id, not that of the object attached to it.
  static TReport_Request Request(std::uint8_t kind, std::int32_t id) {
    TReport_Request request;
    request.Viewing_Empire = request.Owning_Empire = 1;
    request.Report_Kind = kind;
    request.Object_Id = id;
    return request;
  }
  // Empire 1's unit group at its home planet with two units aboard.
  static std::int32_t Unit_Group() {
    std::int32_t unit_size = 0;
    // Sizes are numbered from 1 and entries can be null. The loop ends at the first one whose
    // Vehicle_Type is above 7, and that same type is used again when the units are put aboard.
    for (std::int32_t n = 1; n <= Vehicle_Size_Count && unit_size == 0; ++n)
      if (Vehicle_Sizes[std::size_t(n)] && Vehicle_Sizes[std::size_t(n)]->Vehicle_Type > 7)
        unit_size = n;
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    TUnit_Group group;
    group.Owner = 1;
    group.Name = "Render Wing";
    group.System = home.System;
    group.Sector = home.Sector;
    const std::int32_t id = Space_Object_List->Add_Object(group);
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = "Render Drone";
    design->General_Type = "Fighter";
    design->Vehicle_Size_Id = std::uint16_t(unit_size);
    design->Vehicle_Size_Level = 1;
    // The design is moved into the list, so the local pointer is empty afterwards and only the
    // returned id may be used.
    const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
    // The units go into the cargo of the group found by id in the list, not into the local group
    // it was added from.
    for (int n = 1; n <= 2; ++n)
      Space_Object_List->Get_Object_By_ID(id)->Get_Cargo()->Add_Unit(
          1, Vehicle_Sizes[std::size_t(unit_size)]->Vehicle_Type, design_id, true, true);
    return id;
  }
  std::unique_ptr<Render_Test_Framework> framework;
};

// The three drawings share one game, and what is added for one stays for the next: the unit group
// is already there when the system is drawn, while the ship joins only afterwards. Changing the
// order changes what the references were drawn from.
TEST_F(Report_Bottoms_Render, AUnitGroupASystemAndASpaceCombatPieceMatchTheirReferences) {
  EXPECT_TRUE(
      Matches_Reference(Draw_Report(Request(19, Unit_Group())), "ui", "unit_group_report", 8, 80));
  const std::int32_t system = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->System;
  EXPECT_TRUE(Matches_Reference(Draw_Report(Request(14, system)), "ui", "system_report", 8, 80));
  const std::int32_t ship = Add_Design_And_Ship(1, "Render Cruiser").second;
  // The damage is done before the piece is attached to the ship, so the piece starts from a ship
  // that is already damaged.
  Space_Object_List->Get_Object_By_ID(ship)->Add_Component_Damage(1, 5, true);
  Clear_Global_Combat_Values();
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  auto piece = std::make_unique<TCombatObj_Ship>();
  piece->Attach_Space_Object(ship);
  const std::int32_t piece_id = Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  EXPECT_TRUE(
      Matches_Reference(Draw_Report(Request(33, piece_id)), "ui", "combatant_report", 8, 80));
}

TEST_F(Report_Bottoms_Render, APlanetPiecesCargoCellsShowTheItemsPictures) {
  const TCargo_Item_List* cargo =
      Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->Get_Cargo();
  ASSERT_NE(cargo, nullptr);
  std::int32_t pictured = 0;
  // Items are numbered from 1, so 0 can stand for none found. The search stops at 72 because an
  // item beyond the cells in view would never be drawn.
  for (std::int32_t n = 1; n <= std::min(cargo->Count(), 72) && pictured == 0; ++n)
    if (!cargo->Get_Item(n)->Get_Picture_File(2).empty()) pictured = n;
  ASSERT_NE(pictured, 0) << "an item with a picture among the cells in view";
  Clear_Global_Combat_Values();
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  auto planet = std::make_unique<TCombatObj_Planet>();
  planet->Attach_Space_Object(Home_Planet_Id(1));
  const std::int32_t piece_id = Combat_Draw_Object_List->Add_Piece(std::move(planet), 0);
  // The page with the cargo tab chosen, its cells drawn or left empty; the
  // item's cell is found where the list draws it.
  std::int32_t cell_x = 0, cell_y = 0;
  // Both drawings go through the same steps and differ only in whether the cells' own drawing
  // runs. A pixel that differs between them therefore comes from a cell. A failed assertion inside
  // the callback leaves only the callback; cell_x then stays 0 and the test stops further down.
  const auto cargo_page = [&](bool cells) {
    return Draw_Report(Request(33, piece_id), [&](TDC_Dlg_Report_Frame& frame) {
      auto* shell = dynamic_cast<TDC_Report_Shell*>(frame.f_container->Panel());
      ASSERT_NE(shell, nullptr);
      auto& bottom = static_cast<TDC_Report_CombatPiece_Bottom&>(*shell->Bottom_Panel());
      bottom.Select_Tab(3);
      TDC_Image_List& list = bottom.Cargo_List();
      // The list's own handler is copied into draw before the new one replaces it. Captured by
      // reference instead, draw would be the new handler and call itself without end.
      list.f_on_draw_cell = [&, cells, draw = list.f_on_draw_cell](
                                const std::string& name, std::int32_t column, std::int32_t row,
                                std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, std::int32_t value, bool selected,
                                bool hovered) {
        if (value == pictured) cell_x = x, cell_y = y;
        if (cells && draw) draw(name, column, row, x, y, width, height, value, selected, hovered);
      };
    });
  };
  const TPng_Picture shown = cargo_page(true), empty = cargo_page(false);
  ASSERT_GT(cell_x, 0) << "the item's cell is drawn";
  int changed = 0;
  // The square holds 42 * 42 = 1764 pixels, and the limit is a tenth of that in whole numbers, so
  // at least 177 of them must differ.
  for (int y = cell_y; y < cell_y + 42; ++y)
    for (int x = cell_x; x < cell_x + 42; ++x)
      changed += Render_Pixel(shown, x, y) != Render_Pixel(empty, x, y) ? 1 : 0;
  EXPECT_GT(changed, 42 * 42 / 10) << "the item's picture fills its cell";
  EXPECT_EQ(Render_Pixel(shown, cell_x + 43, cell_y + 43),
            Render_Pixel(empty, cell_x + 43, cell_y + 43))
      << "and stays inside it";
}

TEST_F(Report_Bottoms_Render, ASystemOfAnotherTypeHasNoBackgroundButItsNotesAndAbilities) {
  TSystem& system =
      *System_List->Get_System(Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->System);
  // The kind is changed on the live system, and a new shell is built each round, so a background
  // loaded for kind 3 cannot linger into the round for kind 4. Kinds 4 and 0 test both sides of
  // the range.
  for (std::uint8_t kind : {1, 2, 3, 4, 0}) {
    SCOPED_TRACE(int(kind));
    system.System_Kind = kind;
    TDC_Report_Generic shell(framework->dx.get(), nullptr, nullptr);
    shell.Show_System(1, 1, false, system.ID);
    auto& bottom = static_cast<TDC_Report_Generic_Bottom&>(*shell.Bottom_Panel());
    EXPECT_EQ(bottom.Background() != nullptr, kind >= 1 && kind <= 3);
    EXPECT_NE(bottom.Notes_Box(), nullptr);
    EXPECT_GE(bottom.Abilities_List().Get_Item_Count(), 1);
  }
}

}  // namespace
