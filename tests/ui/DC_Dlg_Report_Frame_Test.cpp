// The report frame: its title from the template and the kind reported on,
// the help area on its title strip, at most three child frames with a
// fourth request ignored, and a closed frame taking its children with it.
#include <gtest/gtest.h>

#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

struct Frame_Owner : TDisplay_Class {
  Frame_Owner() : TDisplay_Class(nullptr, nullptr, Kind_Window) {
    Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
    Set_Visible(true);
  }
  std::unique_ptr<TDC_Dlg_Report_Frame> frame;
  int closed = 0;
  void Open(std::uint8_t kind, std::int32_t id) {
    frame = std::make_unique<TDC_Dlg_Report_Frame>(nullptr, this, nullptr);
    frame->Set_Name_Centered("Dlg Report Frame", true);
    TReport_Request request;
    request.Report_Kind = kind;
    request.Object_Id = id;
    frame->Show_Report(request);
    frame->Set_Visible(true);
    Add_Child_Control(frame.get());
  }
  void Kill_Child_Control(const std::string& name) override {
    if (name != "Dlg Report Frame") return;
    ++closed;
    frame.reset();
  }
};

struct Report_Frame_Strings : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  }
  void TearDown() override { Main_Strings.reset(); }
};

TEST_F(Report_Frame_Strings, AMissingSpaceObjectIsTitledWithItsKindsGenericName) {
  for (std::uint8_t kind : {19, 33, 1}) {
    SCOPED_TRACE(int(kind));
    Frame_Owner owner;
    owner.Open(kind, 12345);
    const std::string expected =
        Replace_Placeholder(Main_Strings_Text(Sec::DC_Dlg_Report_Frame, 5),
                            Main_Strings_Text(Sec::DC_Dlg_Report_Frame, 6), Item_Type_Name(kind));
    EXPECT_EQ(owner.frame->f_title, expected);
    EXPECT_NE(owner.frame->f_title.find(Item_Type_Name(kind)), std::string::npos);
    ASSERT_EQ(owner.frame->f_help_region_count, 1);
    const THelp_Area_Region_Rec& help = owner.frame->f_help_regions[1];
    EXPECT_EQ(help.Kind, 1);
    EXPECT_EQ(help.Left, 23);
    EXPECT_EQ(help.Width, 189);
    EXPECT_EQ(owner.frame->f_container->f_request.Object_Id, 12345);
  }
}

TEST(DC_Dlg_Report_Frame, AFourthChildIsIgnoredAndClosingAFrameClosesItsChildren) {
  Frame_Owner owner;
  owner.Open(1, 1);
  TDC_Dlg_Report_Frame& frame = *owner.frame;
  TReport_Request request;
  request.Report_Kind = 2;
  for (int i = 0; i < 4; ++i) frame.f_container->Request_Further_Report(request);
  for (int slot = 1; slot <= 3; ++slot) {
    ASSERT_NE(frame.f_child_frames[std::size_t(slot)], nullptr);
    EXPECT_EQ(frame.f_child_frames[std::size_t(slot)]->f_name,
              "Dlg Report Frame Report Frame " + std::to_string(slot));
  }
  EXPECT_EQ(frame.f_child_count, 2 + 3) << "the button, the container and three frames";
  // A grandchild closes by Escape, then the middle child by its button:
  // each parent frees it and its slot.
  TDC_Dlg_Report_Frame& middle = *frame.f_child_frames[2];
  middle.Open_Child_Report_Frame(request);
  ASSERT_NE(middle.f_child_frames[1], nullptr);
  std::uint16_t escape = 27;
  EXPECT_TRUE(middle.f_child_frames[1]->Handle_Key_Down(escape, 0));
  middle.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(middle.f_child_frames[1], nullptr);
  frame.f_child_frames[2]->Button_Clicked("tdc_dlg_report_frame.button 1");
  frame.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(frame.f_child_frames[2], nullptr);
  frame.f_container->Request_Further_Report(request);
  ASSERT_NE(frame.f_child_frames[2], nullptr) << "the freed slot is taken again";
  // Closing the frame frees its children with it (the sanitizers see any
  // child left behind).
  frame.Button_Clicked(TDC_Dlg_Report_Frame::Button_Name);
  owner.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(owner.closed, 1);
  EXPECT_EQ(owner.frame, nullptr);
  EXPECT_EQ(owner.f_child_count, 0);
}

}  // namespace
