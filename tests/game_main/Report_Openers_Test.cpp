// The reports the construction queue set window opens: a right click on a
// design of the items list shows that design's report in the window's
// first report frame, and a component of it opens in a frame nested in
// that one; a right click on a facility shows that facility's report.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Facility.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Component.h"
#include "ui/reports/DC_Report_Facility.h"
#include "ui/reports/DC_Report_Vehicle_Design.h"
#include "ui/toolkit/DC_Component_List.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"

namespace {

using Report_Openers = TShipped_Game_Test;

// Finds the first item with an id in the construction window, right clicks it and follows the
// report from the window's frame through its container to the panel. The empire's queue setting
// decides whether that item is a design or a facility. The design test goes one level deeper,
// sending a component request from the report and looking for the answer in the child frames of
// the design's own frame. Windows are made without a device or form, so nothing is drawn.
TEST_F(Report_Openers, ADesignOfTheConstructionWindowOpensItsReportAndAComponentNestedInIt) {
  ASSERT_TRUE(New_Shipped_Game(11, 3, 1));
  Current_Empire_Number = 1;
  // Set before the window is made and filled: 2 lists designs here, 1 lists facilities in the next
  // test.
  Empire_List->Get_Empire(1)->Get_Options().Queue_Set_Setting = 2;
  TDC_Dlg_Construction_Queue_Set window(nullptr, nullptr);
  window.Set_Single_Construction_Queue(Home_Planet_Id(1));
  TDC_List& items = window.Items_List();
  std::int32_t design_id = 0;
  for (std::int32_t n = 1; n <= items.Get_Item_Count() && design_id == 0; ++n) {
    // Rows without a key carry no item, and std::stoi would throw on the empty string.
    if (items.Get_Item_Key(n).empty()) continue;
    // Item_Right_Clicked takes no row, so the selection has to stay on the item found; the loop
    // ends at the first id other than 0 and leaves it there.
    items.Set_Selected_Index(n);
    design_id = window.Item_Id(std::stoi(items.Get_Item_Key(n)));
  }
  ASSERT_NE(design_id, 0) << "a design to build";
  window.Item_Right_Clicked();
  ASSERT_NE(window.f_report_frames[1], nullptr);
  TDC_Dlg_Report_Frame& frame = *window.f_report_frames[1];
  // The class is asserted before the cast because a dynamic_cast to a reference throws when the
  // type does not match.
  ASSERT_EQ(frame.f_container->Panel_Class(), TReport_Panel_Class::Vehicle_Design);
  auto& report = dynamic_cast<TDC_Report_Vehicle_Design&>(*frame.f_container->Panel());
  ASSERT_NE(report.Design(), nullptr);
  EXPECT_EQ(report.Design()->Id, design_id);
  // The report has to know the frame it stands in, since the component's report must open inside
  // that frame and not beside it.
  EXPECT_EQ(report.f_outer_frame, &frame);

  // A right click on its first component: the component's report in a
  // frame of the design's frame.
  TDC_Component_List& components = report.Components();
  const TVehicle_Comp_Rec* first = components.Get_Cell_Component(1, 1);
  ASSERT_NE(first, nullptr);
  // The request is filled in by hand and given to the list's callback, which spares the test the
  // mouse position of a cell.
  TReport_Request request;
  request.Viewing_Empire = 1;
  request.Report_Kind = TDC_Component_List::Component_Report_Kind;
  request.Object_Id = first->Component_Id;
  request.Word_Value = std::uint16_t(first->Level);
  components.f_on_report_request(request);
  ASSERT_NE(frame.f_child_frames[1], nullptr);
  const TDC_Report_Container& nested = *frame.f_child_frames[1]->f_container;
  ASSERT_EQ(nested.Panel_Class(), TReport_Panel_Class::Component);
  // Pointers are compared: the report must show the very definition that the design's component
  // refers to.
  EXPECT_EQ(dynamic_cast<const TDC_Report_Component&>(*nested.Panel()).Component(),
            first->Get_Definition());
  // The current empire is global and outlives the test, so it is set back to 0.
  Current_Empire_Number = 0;
}

TEST_F(Report_Openers, AFacilityOfTheConstructionWindowOpensItsReport) {
  ASSERT_TRUE(New_Shipped_Game(11, 3, 1));
  Current_Empire_Number = 1;
  Empire_List->Get_Empire(1)->Get_Options().Queue_Set_Setting = 1;
  TDC_Dlg_Construction_Queue_Set window(nullptr, nullptr);
  window.Set_Single_Construction_Queue(Home_Planet_Id(1));
  TDC_List& items = window.Items_List();
  std::int32_t facility_id = 0;
  // The same search as for designs; with the setting at 1, Item_Id gives a facility's id.
  for (std::int32_t n = 1; n <= items.Get_Item_Count() && facility_id == 0; ++n) {
    if (items.Get_Item_Key(n).empty()) continue;
    items.Set_Selected_Index(n);
    facility_id = window.Item_Id(std::stoi(items.Get_Item_Key(n)));
  }
  ASSERT_NE(facility_id, 0) << "a facility to build";
  window.Item_Right_Clicked();
  ASSERT_NE(window.f_report_frames[1], nullptr);
  const TDC_Report_Container& container = *window.f_report_frames[1]->f_container;
  ASSERT_EQ(container.Panel_Class(), TReport_Panel_Class::Facility);
  const auto& report = dynamic_cast<const TDC_Report_Facility&>(*container.Panel());
  ASSERT_NE(report.Facility(), nullptr);
  EXPECT_EQ(report.Facility(), Get_Facility(facility_id));
  Current_Empire_Number = 0;
}

}  // namespace
