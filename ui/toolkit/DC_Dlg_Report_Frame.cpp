// The report frame: the title from the kind reported on, the help area on
// the title strip, the child frames and the close.
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Path_Settings.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Item types carry no help topic of their own yet.
void Report_Frame_Item_Type_Help_Topic(std::int32_t, std::int32_t& section, std::int32_t& index) {
  // Sets both values so that the caller has defined ones; Report_Kind_Name replaces them when it
  // finds a space object or combat piece.
  section = 0;
  index = 0;
}

}  // namespace

TDC_Dlg_Report_Frame::TDC_Dlg_Report_Frame(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                           THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Report_Frame_f_dds_Background",
                   true),
      f_owner_window(owner_window) {
  f_title_centre_x = 114;
  Set_Drag_Area(23, 0, 189, 26);
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Report_Frame_Bitmap() : "");
  f_button = Make_Caption_Button(Sec::DC_Dlg_Report_Frame, 1, 0);
  f_container = std::make_unique<TDC_Report_Container>(direct_x, owner_window, main_form);
  // Position_Children repeats these offsets and the container name, so change both places
  // together.
  f_container->Set_Name_And_Position(Container_Name, f_left + 10, f_top + 33);
  f_container->Free_Report_Panels();
  f_container->Set_Report_Frame(this);
  f_container->Set_Visible(true);
  Add_Child_Control(f_container.get());
}

// Child frames were built with this frame as their owner window, so they are released before the
// container and before the frame itself goes.
TDC_Dlg_Report_Frame::~TDC_Dlg_Report_Frame() {
  f_button.reset();
  for (auto& child : f_child_frames) child.reset();
  f_container.reset();
}

std::string TDC_Dlg_Report_Frame::Report_Kind_Name(const TReport_Request& request,
                                                   std::int32_t& section, std::int32_t& index) {
  // Starts from the general name of the report kind. It remains the answer if the list is missing
  // or the id is not found; otherwise the object's own kind replaces the name and the topic.
  std::string name = Item_Type_Name(request.Report_Kind);
  Report_Frame_Item_Type_Help_Topic(request.Report_Kind, section, index);
  if (request.Report_Kind == Space_Object_Report && Space_Object_List) {
    if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(request.Object_Id)) {
      name = Get_Space_Object_Kind_Name(object->Get_Kind());
      int s = 0, e = 0;
      Get_Space_Object_Kind_Help_Topic(object->Get_Kind(), s, e);
      section = s;
      index = e;
    }
  } else if (request.Report_Kind == Combat_Piece_Report && Combat_Draw_Object_List) {
    if (const TCombat_Draw_Object* piece =
            Combat_Draw_Object_List->Get_Piece_By_Id(request.Object_Id)) {
      name = Combat_Piece_Kind_Name(piece->Get_Kind());
      Combat_Piece_Kind_Help_Topic(piece->Get_Kind(), section, index);
    }
  }
  return name;
}

void TDC_Dlg_Report_Frame::Show_Report(const TReport_Request& request) {
  f_container->Show_Report(request);
  std::int32_t section = 0, index = 0;
  const std::string name = Report_Kind_Name(request, section, index);
  // The first string is the template and the second the placeholder in it that gives way to the
  // name.
  Set_Dialog_Title(Replace_Placeholder(Main_Strings_Text(Sec::DC_Dlg_Report_Frame, 5),
                                       Main_Strings_Text(Sec::DC_Dlg_Report_Frame, 6), name));
  Add_Help_Area_Region(1, section, index, std::string(), 0, 23, 0, 189, 26);
}

// Slots run from 1 to 3 and index 0 stays empty. The slot number becomes part of the child's name,
// so slot 2 ends in "2" and Kill_Child_Control can find it again. A child is a full report frame
// and can open children of its own.
void TDC_Dlg_Report_Frame::Open_Child_Report_Frame(const TReport_Request& request) {
  for (int slot = 1; slot <= Child_Slots; ++slot) {
    if (f_child_frames[std::size_t(slot)]) continue;
    auto child = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, f_main_form);
    child->Set_Name_Centered(Child_Name_Stem + std::to_string(slot), true);
    child->Show_Report(request);
    child->Set_Visible(true);
    Add_Child_Control(child.get());
    // The move hands over ownership without moving the frame, so the pointer just given to
    // Add_Child_Control remains valid.
    f_child_frames[std::size_t(slot)] = std::move(child);
    return;
  }
}

void TDC_Dlg_Report_Frame::Button_Clicked(const std::string& name) {
  // The frame only marks itself for closing; whoever holds it frees it in its own
  // Kill_Child_Control.
  if (Compare_Text_No_Case(name, Button_Name) == 0) Set_Kill_Object(true);
}

// Rebuilds each slot's name to find the child that closed. Emptying the slot makes it available to
// the next Open_Child_Report_Frame.
void TDC_Dlg_Report_Frame::Kill_Child_Control(const std::string& name) {
  for (int slot = 1; slot <= Child_Slots; ++slot) {
    auto& child = f_child_frames[std::size_t(slot)];
    if (!child || name != Child_Name_Stem + std::to_string(slot)) continue;
    child->Set_Visible(false);
    child.reset();
    return;
  }
}

bool TDC_Dlg_Report_Frame::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  // Escape takes the same path as the close button, so both close the frame alike.
  Button_Clicked(Button_Name);
  return true;
}

// Places are offsets from the frame's corner, so button and container keep their spots within it
// wherever the frame stands.
void TDC_Dlg_Report_Frame::Position_Children() {
  if (f_button) f_button->Set_Name_And_Position(Button_Name, f_left + 386, f_top + 675);
  if (f_container) f_container->Set_Name_And_Position(Container_Name, f_left + 10, f_top + 33);
}
