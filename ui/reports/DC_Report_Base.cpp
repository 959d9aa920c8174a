// The report panel base: its fixed place, the background and its reload,
// and the nested report frames that further reports open in.
#include "ui/reports/DC_Report_Base.h"

#include "core/GameStringUtilities.h"
#include "media/XDX_DrawSurface.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

// Does not load the background: Get_Background_File is pure virtual and has no override to reach
// while this constructor runs.
TDC_Report_Base::TDC_Report_Base(TXDirectX* direct_x, std::string name_prefix,
                                 TDisplay_Class* owner_window, THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Window),
      f_owner_window(owner_window),
      f_name_prefix(std::move(name_prefix)) {}

// The nested frames were created with this panel as their owner, so they are released while it
// still exists.
TDC_Report_Base::~TDC_Report_Base() {
  Free_Background();
  for (auto& frame : f_frames) frame.reset();
}

void TDC_Report_Base::Load_Background_File() {
  const std::string file = Get_Background_File();
  if (file.empty() || !File_Exists(file)) return;
  Create_Background(file, f_name_prefix + Background_Suffix);
}

void TDC_Report_Base::Free_Background() {
  if (f_background) f_background->Stop();
  f_background.reset();
}

bool TDC_Report_Base::Create_Background(const std::string& file, const std::string& surface_name) {
  if (!Display_Object) return false;
  return Display_Object->Create_Surface(file, f_background, surface_name, 1);
}

void TDC_Report_Base::Set_Name_And_Position(const std::string& name, std::int32_t left,
                                            std::int32_t top) {
  Set_Name_And_Bounds(name, left, top, Width, Height, false);
}

// The old picture goes first, so an empty name or missing file leaves the panel bare.
void TDC_Report_Base::Set_Background_File(const std::string& file) {
  Free_Background();
  if (file.empty() || !File_Exists(file)) return;
  Create_Background(file, Replaced_Background_Name);
}

bool TDC_Report_Base::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  // The path is copied before the surface that holds it is freed. Reading it from the surface
  // brings back a picture set by Set_Background_File, rather than the class's own. Having no
  // background counts as success.
  const std::string file = f_background ? f_background->Image : std::string();
  Free_Background();
  if (file.empty()) return true;
  return Create_Background(file, f_name_prefix + Background_Suffix);
}

TDC_Dlg_Report_Frame* TDC_Report_Base::Nested_Frame(int slot) const {
  // Slots count from 1, so element 0 of the array stays empty.
  if (slot < 1 || slot > Frame_Slots) return nullptr;
  return f_frames[std::size_t(slot)].get();
}

void TDC_Report_Base::Open_Report_Frame(const TReport_Request& request) {
  if (f_outer_frame) {
    f_outer_frame->Open_Child_Report_Frame(request);
    return;
  }
  // Takes the lowest free slot: with 1 and 3 open, the new frame becomes 2. The slot number is
  // part of the frame's name, by which Kill_Child_Control finds it again.
  for (int slot = 1; slot <= Frame_Slots; ++slot) {
    auto& frame = f_frames[std::size_t(slot)];
    if (frame) continue;
    frame = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, f_main_form);
    frame->Set_Name_Centered(Frame_Name_Stem + std::to_string(slot), true);
    frame->Show_Report(request);
    frame->Set_Visible(true);
    Add_Child_Control(frame.get());
    return;
  }
}

void TDC_Report_Base::Kill_Child_Control(const std::string& name) {
  for (int slot = 1; slot <= Frame_Slots; ++slot) {
    auto& frame = f_frames[std::size_t(slot)];
    if (!frame || name != Frame_Name_Stem + std::to_string(slot)) continue;
    frame->Set_Visible(false);
    // Emptying the slot lets Open_Report_Frame use it again.
    frame.reset();
    return;
  }
}

void TDC_Report_Base::Draw_Control() {
  if (!f_background || !Display_Object) return;
  Display_Object->Draw_Surface(f_left, f_top, f_background->DDBS());
}
