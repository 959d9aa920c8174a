// A planet's, a ship's and a fleet's report, each in its report frame,
// drawn offscreen over the shipped pictures and fonts: the top panel with
// the bottom panel's tab page 139 pixels below it, each matching its
// reference picture; the bars of a fleet member's cell; and the planet's
// races page, whose empty race slots are blacked out; the planet type's
// surface picture, loaded again after a surface loss.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Race.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "support/Combat_Fixture_Game.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Planet_Bottom.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

class Report_Objects_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 2, 1));
    Current_Empire_Number = 1;
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
    Text_Drawing_Enabled = true;
  }
  void TearDown() override {
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
  }
  // The frame for the request, drawn alone on a black screen and cut to
  // its own size; the preparation runs on the frame after the report is
  // shown.
  TPng_Picture Draw_Object_Report(
      const TReport_Request& request,
      const std::function<void(TDC_Dlg_Report_Frame&)>& prepare = {}) const {
    TDisplay_Class root(framework->dx.get(), nullptr, TDisplay_Class::Kind_Window);
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
    TDC_Dlg_Report_Frame frame(framework->dx.get(), &root, nullptr);
    frame.Set_Name_At_Position("Dlg Report Frame", 0, 0, true);
    frame.Show_Report(request);
    if (prepare) prepare(frame);
    frame.Set_Visible(true);
    root.Add_Child_Control(&frame);
    framework->dx->ClearViewport(0xFF000000u);
    root.Drawpage();
    framework->dx->Flip3D();
    root.Remove_Child_Control(&frame);
    const TPng_Picture whole = framework->Frame();
    TPng_Picture part;
    part.Width = TDC_Dlg_Report_Frame::Width;
    part.Height = TDC_Dlg_Report_Frame::Height;
    for (int y = 0; y < part.Height; ++y)
      for (int x = 0; x < part.Width; ++x)
        part.Pixels.push_back(whole.Pixels[std::size_t(y) * whole.Width + std::size_t(x)]);
    return part;
  }
  static TReport_Request Object_Request(std::uint8_t kind, std::int32_t id) {
    TReport_Request request;
    request.Viewing_Empire = request.Owning_Empire = 1;
    request.Report_Kind = kind;
    request.Object_Id = id;
    return request;
  }
  // A new fleet of the person's with the ship as its only member; its id.
  static std::int32_t Fleet_Of(std::int32_t ship) {
    TEmpire& owner = *Empire_List->Get_Empire(1);
    TSpace_Object& member = *Space_Object_List->Get_Object_By_ID(ship);
    TFleet fleet(owner);
    fleet.Init_New_Fleet("", member.System, member.Sector, 0, owner.Get_Fleets().Fleets_Made);
    const std::int32_t fleet_id = owner.Get_Fleets().Add_Fleet(fleet, true);
    member.Set_Fleet(std::uint16_t(fleet_id), 1, true, false, false);
    return fleet_id;
  }
  std::unique_ptr<Render_Test_Framework> framework;
};

TEST_F(Report_Objects_Render, APlanetAShipAndAFleetInTheirFramesMatchTheirReferences) {
  EXPECT_TRUE(Matches_Reference(Draw_Object_Report(Object_Request(19, Home_Planet_Id(1))), "ui",
                                "planet_report", 8, 80));
  const std::int32_t ship = Add_Design_And_Ship(1, "Render Cruiser").second;
  EXPECT_TRUE(
      Matches_Reference(Draw_Object_Report(Object_Request(18, ship)), "ui", "ship_report", 8, 80));
  EXPECT_TRUE(Matches_Reference(Draw_Object_Report(Object_Request(29, Fleet_Of(ship))), "ui",
                                "fleet_report", 8, 80));
}

// A member with structure and supplies: its cell on the ships page bars
// them, its full structure in the structure colour, its supplies in the
// supply colour and what it lacks of them in grey.
TEST_F(Report_Objects_Render, AFleetMembersCellBarsItsStructureAndSupplies) {
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  TSpace_Object& ship = *Add_Combat_Fixture_Ship(1, home.System, home.Sector);
  ASSERT_GT(ship.Get_Maximum_Structure(), 0);
  ASSERT_EQ(ship.Get_Current_Structure(), ship.Get_Maximum_Structure());
  ASSERT_GT(ship.Get_Supply_Capacity(), 0);
  std::int32_t left = 0, top = 0;
  const TPng_Picture page =
      Draw_Object_Report(Object_Request(29, Fleet_Of(ship.Id)), [&](TDC_Dlg_Report_Frame& frame) {
        auto* shell = dynamic_cast<TDC_Report_Shell*>(frame.f_container->Panel());
        ASSERT_NE(shell, nullptr);
        left = shell->Bottom_Panel()->f_left;
        top = shell->Bottom_Panel()->f_top;
      });
  // The first cell's bars: 24 segments of 1 x 5 pixels each, from the
  // cell's 25th row (structure) and 31st (supplies).
  const int cell_x = left + 4, cell_y = top + 55;
  const std::uint32_t structure = TDisplay_Object::Setting_Color(51) & 0xFFFFFF;
  EXPECT_EQ(Render_Count(page, cell_x, cell_y + 20, cell_x + 60, cell_y + 30, structure), 120);
  const std::uint32_t supplies = TDisplay_Object::Setting_Color(47) & 0xFFFFFF;
  EXPECT_EQ(Render_Count(page, cell_x, cell_y + 29, cell_x + 60, cell_y + 37, supplies) +
                Render_Count(page, cell_x, cell_y + 29, cell_x + 60, cell_y + 37, 0x404040),
            120);
}

TEST_F(Report_Objects_Render, ThePlanetTypesSurfacePictureIsShownAndComesBackOnAReload) {
  const TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  const std::string file =
      Path_Settings->Get_Planet_Surface_Picture(planet.Get_Portrait_File(File_Name_Bare));
  ASSERT_TRUE(File_Exists(file)) << file;
  TDC_Report_Planet_Bottom bottom(framework->dx.get(), nullptr);
  bottom.Show_Object(1, false, planet.Id, 0);
  ASSERT_NE(bottom.Surface_Picture(), nullptr);
  EXPECT_EQ(bottom.Surface_Picture()->Image, file);
  EXPECT_EQ(bottom.Surface_Picture()->Width, 484);
  ASSERT_TRUE(bottom.Load_Surfaces());
  ASSERT_NE(bottom.Surface_Picture(), nullptr);
  EXPECT_EQ(bottom.Surface_Picture()->Image, file);
}

TEST_F(Report_Objects_Render, TheRacesPageBlacksOutTheEmptySlotsAndNoneForThreeRaces) {
  TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  TCargo_Item_List& cargo = *planet.Get_Cargo();
  const auto races = [&] {
    int n = 0;
    for (std::int32_t i = 1; i <= cargo.Count(); ++i)
      n += cargo.Get_Item(i)->Get_Kind() == Cargo_Kind::Population ? 1 : 0;
    return n;
  };
  const TRace& first = *Race_List->Get_Race(Empire_List->Get_Empire(1)->Race_Id);
  struct Row {
    int races;
    bool blacked;
  };
  for (const Row row : {Row{2, true}, Row{3, false}}) {
    SCOPED_TRACE(row.races);
    while (races() < row.races)
      cargo.Add_Population(1, std::uint16_t(Race_List->Add_Race_Copy(first)), 5, 0, 0, false);
    ASSERT_EQ(races(), row.races);
    std::int32_t left = 0, top = 0;
    const TPng_Picture page =
        Draw_Object_Report(Object_Request(19, planet.Id), [&](TDC_Dlg_Report_Frame& frame) {
          auto* shell = dynamic_cast<TDC_Report_Shell*>(frame.f_container->Panel());
          ASSERT_NE(shell, nullptr);
          auto& bottom = static_cast<TDC_Report_Planet_Bottom&>(*shell->Bottom_Panel());
          bottom.Select_Tab(2);
          left = bottom.f_left;
          top = bottom.f_top;
        });
    // The third slot's middle, clear of the races list's scroll bar.
    const int black = Render_Count(page, left + 20, top + 300, left + 420, top + 420, 0x000000);
    if (row.blacked)
      EXPECT_EQ(black, 400 * 120);
    else
      EXPECT_LT(black, 400 * 120 / 2);
  }
}

}  // namespace
