// The item reports over the default game type: every component, facility,
// mount, vehicle size and stock design opened through a report container
// has its background and portrait files, a title, and a help text for
// every help region and list.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Component.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/reports/DC_Report_Simple.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Component_List.h"

namespace {

// Check gathers all problems of one report as texts instead of stopping at the first, so a failure
// names each missing file or help entry of that item.
class Report_Content : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(5, 2, 0));
    Current_Empire_Number = 1;
    ASSERT_NE(Help_Texts, nullptr);
  }
  // Opens the report; the problems found, one a line. The portrait is
  // checked when one is named.
  std::vector<std::string> Check(std::uint8_t kind, std::int32_t id, const std::string& background,
                                 const std::string& portrait = std::string()) {
    TReport_Request request;
    request.Viewing_Empire = request.Owning_Empire = 1;
    request.Report_Kind = kind;
    request.Object_Id = id;
    request.Word_Value = 1;
    recording.lines.clear();
    container.Show_Report(request);
    std::vector<std::string> problems;
    auto* panel = dynamic_cast<TDC_Report_Simple*>(container.Panel());
    // A null result means either no panel or one not derived from TDC_Report_Simple. Nothing below
    // could be checked then, so this problem is returned alone.
    if (!panel) return {"no panel"};
    if (background.empty() || !File_Exists(background))
      problems.push_back("background " + background);
    if (!portrait.empty() && !File_Exists(portrait)) problems.push_back("portrait " + portrait);
    panel->Draw_Control();
    // The title must be drawn first and stand at 197, 7. A line ends with its text, so a trailing
    // space means that the title was empty.
    if (recording.lines.empty() || recording.lines[0].find(" 197 7 ") == std::string::npos ||
        recording.lines[0].back() == ' ')
      problems.push_back("no title");
    // An entry needs both a text and a title; if either is empty, it is reported with its section,
    // index and place.
    auto help = [&](std::int32_t section, std::int32_t index, const std::string& where) {
      if (Help_Texts->Get_Group_Text(section, index).empty() ||
          Help_Texts->Get_Group_Title(section, index).empty())
        problems.push_back("no help " + std::to_string(section) + "/" + std::to_string(index) +
                           " for " + where);
    };
    // Regions and children are both counted from 1 up to and including their count.
    for (std::int32_t r = 1; r <= panel->f_help_region_count; ++r) {
      const THelp_Area_Region_Rec& region = panel->f_help_regions[std::size_t(r)];
      if (region.Kind == 1) help(region.Section, region.Index, "region " + std::to_string(r));
    }
    for (std::int32_t c = 1; c <= panel->f_child_count; ++c) {
      const TDisplay_Class* child = panel->f_children[std::size_t(c)];
      // Child controls, such as the lists, carry their help entry themselves and not in the
      // panel's regions, so they need a loop of their own.
      if (child->f_help_kind == 1) help(child->f_help_section, child->f_help_index, child->f_name);
    }
    return problems;
  }
  // Declared before the container, so the recording is in place before any panel exists and
  // outlasts the container.
  Report_Recording::Scope recording;
  TDC_Report_Container container{nullptr, nullptr, nullptr};
};

TEST_F(Report_Content, EveryItemOfTheGameTypeHasItsPicturesTitleAndHelp) {
  const TPath_Settings& paths = *Path_Settings;
  for (std::int32_t id = 1; id <= Component_Count; ++id) {
    SCOPED_TRACE("component " + std::to_string(id));
    TVehicle_Comp_Rec record;
    record.Setup(id, 1, nullptr, 1, 0, 0);
    // The background depends on the component: one picture for those that are no weapon, one for
    // weapons that target both kinds, and one for all other weapons.
    const std::string background = !record.Is_Weapon() ? paths.Get_Dlg_Report_Component_Bitmap()
                                   : record.Targets_Both_Kinds()
                                       ? paths.Get_Dlg_Report_Component_Weapon_Dual_Bitmap()
                                       : paths.Get_Dlg_Report_Component_Weapon_Bitmap();
    // Check skips an empty portrait name, so a component without a picture would pass unnoticed if
    // it were not caught here.
    ASSERT_FALSE(record.Get_Picture_File(2).empty());
    EXPECT_EQ(Check(1, id, background, record.Get_Picture_File(2)), std::vector<std::string>{});
  }
  for (std::int32_t id = 1; id <= Facility_Count; ++id) {
    SCOPED_TRACE("facility " + std::to_string(id));
    EXPECT_EQ(
        Check(3, id, paths.Get_Dlg_Report_Facility_Bitmap(), Get_Facility(id)->Get_Picture_File(2)),
        std::vector<std::string>{});
  }
  for (std::int32_t id = 1; id <= Component_Enhancement_Count; ++id) {
    SCOPED_TRACE("mount " + std::to_string(id));
    EXPECT_EQ(Check(2, id, paths.Get_Dlg_Report_Mount_Bitmap(),
                    Get_Component_Enhancement(id)->Get_Picture_File(2)),
              std::vector<std::string>{});
  }
  // The hulls' pictures belong to the ship sets and are not checked here.
  for (std::int32_t id = 1; id <= Vehicle_Size_Count; ++id) {
    SCOPED_TRACE("vehicle size " + std::to_string(id));
    EXPECT_EQ(Check(11, id, paths.Get_Dlg_Report_Vehicle_Size_Bitmap()),
              std::vector<std::string>{});
  }
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_GE(Vehicle_Design_List->Count(), 1);
  for (std::int32_t n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design& design = *Vehicle_Design_List->Get_Design(n);
    SCOPED_TRACE("design " + design.Name);
    // The loop runs over list positions, but the report is asked for by the design's id, which
    // need not equal its position.
    EXPECT_EQ(Check(12, design.Id, paths.Get_Dlg_Report_Design_Bitmap()),
              std::vector<std::string>{});
  }
}

}  // namespace
