// The report panel base: its fixed size, the nested report frames it opens
// (lowest free slot first, a fourth dropped, none of its own inside an outer
// frame), and its background: replaced, removed, and reloaded after a
// surface loss.
#include <gtest/gtest.h>

#include "DC_Controls_Screen.h"
#include "media/XDX_DrawSurface.h"
#include "ui/reports/DC_Report_Base.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

// A report class with a chosen background file.
struct Probe_Report : TDC_Report_Base {
  explicit Probe_Report(std::string file, TXDirectX* direct_x = nullptr)
      : TDC_Report_Base(direct_x, "TDC_Report_Probe", nullptr, nullptr),
        background_file(std::move(file)) {
    Load_Background_File();
    Set_Name_And_Position("Dlg Report Probe", 10, 20);
    Set_Visible(true);
  }
  std::string Get_Background_File() override { return background_file; }
  std::string background_file;
};

TReport_Request Report_Base_Request(std::int32_t id) {
  TReport_Request request;
  request.Report_Kind = 1;
  request.Object_Id = id;
  return request;
}

TEST(DC_Report_Base, KeepsItsSizeAndIsAWindowKindControl) {
  Probe_Report panel("");
  panel.Set_Name_And_Bounds("Elsewhere", 5, 6, 100, 100, true);
  panel.Set_Name_And_Position("Dlg Report Ship", 7, 8);
  EXPECT_EQ(panel.f_width, 492);
  EXPECT_EQ(panel.f_height, 638);
  EXPECT_EQ(panel.f_left, 7);
  EXPECT_FALSE(panel.f_modal);
  EXPECT_EQ(panel.f_control_kind, TDisplay_Class::Kind_Window);
  EXPECT_EQ(panel.f_background, nullptr);
  EXPECT_TRUE(panel.Load_Surfaces()) << "nothing to reload";
  EXPECT_EQ(panel.f_background, nullptr);
}

TEST(DC_Report_Base, NestedFramesTakeTheLowestFreeSlotAndAFourthIsDropped) {
  Probe_Report panel("");
  for (int i = 1; i <= 4; ++i) panel.Open_Report_Frame(Report_Base_Request(i));
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    TDC_Dlg_Report_Frame* frame = panel.Nested_Frame(slot);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->f_name, "Dlg Report Frame Report Base " + std::to_string(slot));
    EXPECT_EQ(frame->f_container->f_request.Object_Id, slot);
    EXPECT_TRUE(frame->f_visible);
    EXPECT_TRUE(frame->f_modal);
    EXPECT_EQ(frame->f_owner_window, &panel);
    EXPECT_EQ(frame->f_parent, &panel);
  }
  EXPECT_EQ(panel.f_child_count, 3) << "the fourth request opened nothing";
  // Frame 1 closes by its button: the next request opens a new frame 1
  // while 2 and 3 stay as they were.
  TDC_Dlg_Report_Frame* second = panel.Nested_Frame(2);
  panel.Nested_Frame(1)->Button_Clicked(TDC_Dlg_Report_Frame::Button_Name);
  panel.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(panel.Nested_Frame(1), nullptr);
  EXPECT_EQ(panel.f_child_count, 2);
  panel.Open_Report_Frame(Report_Base_Request(9));
  ASSERT_NE(panel.Nested_Frame(1), nullptr);
  EXPECT_EQ(panel.Nested_Frame(1)->f_name, "Dlg Report Frame Report Base 1");
  EXPECT_EQ(panel.Nested_Frame(1)->f_container->f_request.Object_Id, 9);
  EXPECT_EQ(panel.Nested_Frame(2), second);
  // Another child's close leaves the slots alone; the panel's end frees
  // the frames still open (the sanitizers see any left behind).
  panel.Kill_Child_Control("Dlg Report Frame Report Frame 2");
  EXPECT_EQ(panel.Nested_Frame(2), second);
}

TEST(DC_Report_Base, InsideAnOuterFrameTheRequestsGoToThatFrame) {
  TDisplay_Class owner(nullptr, nullptr, TDisplay_Class::Kind_Window);
  owner.Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
  TDC_Dlg_Report_Frame outer(nullptr, &owner, nullptr);
  outer.Set_Name_Centered("Dlg Report Frame", true);
  Probe_Report panel("");
  panel.Set_Report_Frame(&outer);
  for (int i = 1; i <= 4; ++i) panel.Open_Report_Frame(Report_Base_Request(i));
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(panel.Nested_Frame(slot), nullptr);
    ASSERT_NE(outer.f_child_frames[std::size_t(slot)], nullptr);
    EXPECT_EQ(outer.f_child_frames[std::size_t(slot)]->f_container->f_request.Object_Id, slot);
  }
  EXPECT_EQ(panel.f_child_count, 0);
  EXPECT_EQ(outer.f_child_count, 2 + 3) << "the button, the container and three frames";
}

using Report_Base_Screen = DC_Controls::Controls_Screen;

TEST_F(Report_Base_Screen, TheBackgroundIsReplacedRemovedAndReloaded) {
  const std::string race = Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_Report_Frame.bmp");
  const std::string design =
      Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_Report_Ship_Top.bmp");
  Probe_Report panel(race, f->dx.get());
  ASSERT_NE(panel.f_background, nullptr);
  EXPECT_EQ(panel.f_background->Name().rfind("TDC_Report_Probe_f_dds_Background_", 0), 0u);
  EXPECT_EQ(panel.f_background->Image, race);
  // A surface loss brings back the same picture under the prefix's name.
  ASSERT_TRUE(panel.Load_Surfaces());
  ASSERT_NE(panel.f_background, nullptr);
  EXPECT_EQ(panel.f_background->Image, race);
  EXPECT_EQ(panel.f_background->Name().rfind("TDC_Report_Probe_f_dds_Background_", 0), 0u);
  // Another picture takes the base's fixed name.
  panel.Set_Background_File(design);
  ASSERT_NE(panel.f_background, nullptr);
  EXPECT_EQ(panel.f_background->Image, design);
  EXPECT_EQ(panel.f_background->Name().rfind("TDC_Report_Base_f_dds_Background_", 0), 0u);
  // A missing file removes it and leaves none, before and after a reload.
  panel.Set_Background_File(design + ".missing");
  EXPECT_EQ(panel.f_background, nullptr);
  EXPECT_TRUE(panel.Load_Surfaces());
  EXPECT_EQ(panel.f_background, nullptr);
  EXPECT_TRUE(reports.empty()) << reports.front();
  Probe_Report missing(design + ".missing", f->dx.get());
  EXPECT_EQ(missing.f_background, nullptr);
}

}  // namespace
