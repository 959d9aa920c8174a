// TDisplay_Class: help information with its regions and the zoom click, the
// keyboard focus among siblings, and the dragging of a window by its drag
// area.
#include <algorithm>

#include "core/MachineOptions.h"
#include "ui/toolkit/Display_Class.h"
#include "ui/toolkit/Host_Form.h"

namespace {
std::int32_t Display_Class_Mouse_X() {
  return Display_Object ? Display_Object->f_mouse_x : 0;
}
std::int32_t Display_Class_Mouse_Y() {
  return Display_Object ? Display_Object->f_mouse_y : 0;
}
}  // namespace

// ---- Help ----

void TDisplay_Class::Set_Help_Callback(const THelp_Callback& callback) {
  f_help_callback = callback;
  for (std::int32_t i = 1; i <= f_child_count; ++i)
    f_children[static_cast<std::size_t>(i)]->Set_Help_Callback(callback);
}

// This help belongs to the control's whole rectangle. An index of 0 or less switches it off, and
// kind 2 makes Check_Zoom_Image_Click hand the text to Launch_Zoom_Dlg.
void TDisplay_Class::Set_Help_Info(std::int32_t kind, std::int32_t section, std::int32_t index,
                                   const std::string& text, std::int32_t extra) {
  f_help_kind = kind;
  f_help_section = section;
  f_help_index = index;
  f_help_text = text;
  f_help_extra = extra;
}

// left and top count from the control's corner and are added to f_left and f_top at each test, so
// the regions follow the control when it moves.
void TDisplay_Class::Add_Help_Area_Region(std::int32_t kind, std::int32_t section,
                                          std::int32_t index, const std::string& text,
                                          std::int32_t extra, std::int32_t left, std::int32_t top,
                                          std::int32_t width, std::int32_t height) {
  ++f_help_region_count;
  // Slot 0 is a placeholder, hence the extra element: the first region makes the size 2 and lands
  // in slot 1, where the loops over the regions start.
  f_help_regions.resize(static_cast<std::size_t>(f_help_region_count) + 1);
  f_help_regions.back() =
      THelp_Area_Region_Rec{kind, section, index, text, extra, left, top, width, height};
}

void TDisplay_Class::Clear_Help_Area_Regions() {
  f_help_region_count = 0;
  f_help_regions.assign(1, THelp_Area_Region_Rec{});
}

void TDisplay_Class::m_Offer_Help() {
  const bool own_help = f_help_index > 0 && f_help_kind > 0;
  if (!own_help && f_help_region_count < 1) return;
  if (!f_help_callback || !f_enabled) return;
  const std::int32_t mx = Display_Class_Mouse_X(), my = Display_Class_Mouse_Y();
  const std::string parent_name = f_parent ? f_parent->f_name : std::string();
  // The callback may change this control's regions: it reports from a copy.
  const THelp_Callback callback = f_help_callback;
  // Child id 0 makes all children count as cover, and the search then climbs to the siblings
  // listed after this control and after each ancestor.
  if (f_help_index > 0 && Point_In_Control_Rect(mx, my, f_left, f_top, f_width, f_height) &&
      !Point_Is_Covered(mx, my, 0))
    callback(f_name, parent_name, f_help_kind, f_help_section, f_help_index, f_help_text,
             f_help_extra, f_left, f_top, f_width, f_height, f_direct_x);
  // Taken after the control's own callback, so regions changed by that call are the ones reported
  // below.
  const std::vector<THelp_Area_Region_Rec> regions = f_help_regions;
  for (std::size_t i = 1; i < regions.size(); ++i) {
    const THelp_Area_Region_Rec& r = regions[i];
    const std::int32_t left = f_left + r.Left, top = f_top + r.Top;
    if (Point_In_Control_Rect(mx, my, left, top, r.Width, r.Height) && !Point_Is_Covered(mx, my, 0))
      callback(f_name, parent_name, r.Kind, r.Section, r.Index, r.Text, r.Extra, left, top, r.Width,
               r.Height, f_direct_x);
  }
}

// True means that the click hit a zoom area, even when there is no f_main_form to open the dialog.
// The control's own kind 2 help wins over the regions, which are then not looked at.
bool TDisplay_Class::Check_Zoom_Image_Click(std::int32_t x, std::int32_t y) {
  if (!f_enabled) return false;
  const bool own_zoom = f_help_index >= 1 && f_help_kind == 2;
  if (!own_zoom && f_help_region_count < 1) return false;
  if (own_zoom && Point_In_Control_Rect(x, y, f_left, f_top, f_width, f_height) &&
      !Point_Is_Covered(x, y, 0)) {
    if (f_main_form) f_main_form->Launch_Zoom_Dlg(f_help_text);
    return true;
  }
  bool opened = false;
  const std::vector<THelp_Area_Region_Rec> regions = f_help_regions;
  for (std::size_t i = 1; i < regions.size(); ++i) {
    const THelp_Area_Region_Rec& r = regions[i];
    if (r.Kind != 2) continue;
    if (!Point_In_Control_Rect(x, y, f_left + r.Left, f_top + r.Top, r.Width, r.Height) ||
        Point_Is_Covered(x, y, 0))
      continue;
    if (f_main_form) f_main_form->Launch_Zoom_Dlg(r.Text);
    opened = true;
  }
  return opened;
}

// ---- Focus ----

void TDisplay_Class::Give_Focus() {
  Got_Focus();
}

// Does not ask which child holds the focus: each child that can take it, apart from child_id,
// hears Lost_Focus.
void TDisplay_Class::Clear_Focus_Except(std::uint32_t child_id) {
  for (const TWalk_Entry& entry : m_Walk_Forward()) {
    if (!m_Still_Listed(entry)) continue;
    TDisplay_Class& child = *entry.Control;
    if (!child.f_kill_object && child.Can_Take_Focus() && child.f_id != child_id)
      child.Lost_Focus();
  }
}

void TDisplay_Class::Clear_Children_Focus() {
  // Get_Next_Control_Id never returns 0, so no child is spared.
  Clear_Focus_Except(0);
}

void TDisplay_Class::Clear_Sibling_Focus() {
  if (f_parent) f_parent->Clear_Focus_Except(f_id);
}

void TDisplay_Class::Focus_Next_Child(std::uint32_t child_id) {
  // Stays 0 when child_id is not listed; the search then begins at position 1.
  std::int32_t start = 0;
  for (std::int32_t i = f_child_count; i >= 1; --i)
    if (f_children[static_cast<std::size_t>(i)]->f_id == child_id) {
      start = i;
      break;
    }
  for (std::int32_t step = 1; step <= f_child_count; ++step) {
    // Wraps round within 1 to f_child_count. With 4 children and start 3 the steps visit 4, 1, 2
    // and 3, the last being the starting child, which the id test below rules out.
    const std::int32_t position = (start + step - 1) % f_child_count + 1;
    TDisplay_Class& child = *f_children[static_cast<std::size_t>(position)];
    if (!child.f_kill_object && child.Can_Take_Focus() && child.f_id != child_id) {
      child.Got_Focus();
      return;
    }
  }
}

void TDisplay_Class::Focus_Next_Sibling() {
  if (f_parent) f_parent->Focus_Next_Child(f_id);
}

// ---- Window drag ----

void TDisplay_Class::Set_Drag_Area(std::int32_t left, std::int32_t top, std::int32_t width,
                                   std::int32_t height) {
  f_drag_area = TControl_Rect{left, top, left + width, top + height};
  f_has_drag_area = true;
  f_dragging = false;
  f_drag_offset_x = 0;
  f_drag_offset_y = 0;
  f_saved_tooltip_level = 0;
  f_move_pointer_shown = false;
}

bool TDisplay_Class::m_Point_In_Drag_Area(std::int32_t x, std::int32_t y) const {
  return f_left + f_drag_area.Left <= x && x <= f_left + f_drag_area.Right &&
         f_top + f_drag_area.Top <= y && y <= f_top + f_drag_area.Bottom;
}

void TDisplay_Class::Start_Drag(std::int32_t x, std::int32_t y) {
  f_dragging = true;
  // The grabbed point within the window. Pressed at x 130 with f_left 100 the offset is 30, so a
  // mouse at 150 later puts the window at 120.
  f_drag_offset_x = x - f_left;
  f_drag_offset_y = y - f_top;
  if (Machine_Options) {
    // Help_Level is 0 for the length of the drag; End_Drag puts the saved value back.
    f_saved_tooltip_level = Machine_Options->Help_Level;
    Machine_Options->Help_Level = 0;
  }
  if (Display_Object) Display_Object->f_show_mouse_pointer = false;
}

void TDisplay_Class::End_Drag() {
  f_dragging = false;
  f_drag_offset_x = 0;
  f_drag_offset_y = 0;
  if (Machine_Options) Machine_Options->Help_Level = f_saved_tooltip_level;
  if (Display_Object) Display_Object->f_show_mouse_pointer = true;
}

// Runs from Drawpage, so a dragged window follows the mouse once per frame and not per MouseMove.
void TDisplay_Class::Update_Drag() {
  const std::int32_t mx = Display_Class_Mouse_X(), my = Display_Class_Mouse_Y();
  if (f_dragging) {
    const std::int32_t screen_width = Display_Object ? Display_Object->Screen_Width() : 0;
    const std::int32_t screen_height = Display_Object ? Display_Object->Screen_Height() : 0;
    std::int32_t left = std::max(mx - f_drag_offset_x, 0);
    std::int32_t top = std::max(my - f_drag_offset_y, 0);
    // The far edge is checked last and wins: on a screen 800 wide a window of 300 at 600 goes back
    // to 500, and one of 1000 ends at -200.
    if (left + f_width > screen_width) left = screen_width - f_width;
    if (top + f_height > screen_height) top = screen_height - f_height;
    Set_Name_And_Bounds(f_name, left, top, f_width, f_height, f_modal);
    if (mx < 0 || mx > screen_width || my < 0 || my > screen_height) End_Drag();
    return;
  }
  if (!Display_Object) return;
  if (m_Point_In_Drag_Area(mx, my)) {
    // f_move_pointer_shown records that this control set the pointer kind, so the branch below
    // does not undo a kind 3 set by another control.
    Display_Object->f_mouse_pointer_kind = 3;
    f_move_pointer_shown = true;
  } else if (Display_Object->f_mouse_pointer_kind == 3 && f_move_pointer_shown) {
    Display_Object->f_mouse_pointer_kind = 1;
    f_move_pointer_shown = false;
  }
}
