// The option lists: their records beside the list's items, the boxes drawn
// from sheet 5 beside each text, and the clicks that tick, untick and set
// radio groups.
#include "ui/toolkit/DC_Option_List.h"

#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"

namespace {

// Draws nothing while there is no Display_Object.
void Option_Draw_Box(std::int32_t x, std::int32_t y, bool disabled, bool pressed, bool hovered,
                     std::int32_t cell) {
  if (Display_Object)
    Display_Object->Draw_Button_Image(x, y, disabled, pressed, hovered, TDC_List::Button_Sheet,
                                      cell);
}

// Kind 1 is a tick box and kind 2 a radio button. Other kinds get cell 0 whatever their state.
std::int32_t Option_Box_Cell(std::int32_t kind, bool on) {
  if (kind == 1) return on ? Option_Cells::Ticked : Option_Cells::Unticked;
  if (kind == 2) return on ? Option_Cells::Radio_Set : Option_Cells::Radio_Clear;
  return 0;
}

}  // namespace

// ---- TDC_Option_List ----

TDC_Option_List::TDC_Option_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_item_height = Default_Height;
  f_hover_highlight = false;
  f_show_selection = false;
  f_wrap_text = false;
  f_text_offset_y = 0;
  f_on_draw_item = [this](const std::string& name, std::int32_t i, std::int32_t left,
                          std::int32_t top, std::int32_t width, std::int32_t height, bool selected,
                          const std::string& text, const std::string& key, bool) {
    Draw_Option_Item(name, i, left, top, width, height, selected, text, key);
  };
  // Lights the box only while the pointer is over its part of an option row, 5 to 36 pixels from
  // the list's left edge: with f_left 100, x from 105 to 136. Headers, descriptions and blank rows
  // have a zero key and stay unlit.
  f_on_mouse_move = [this](std::uint8_t, std::int32_t x, std::int32_t) {
    f_hover_option = 0;
    const std::int32_t i = f_hover_index;
    if (i >= 1 && i <= f_item_count && Record(i).Group_Key > 0 && Record(i).Option_Key > 0 &&
        x >= f_left + 5 && x <= f_left + 36)
      f_hover_option = i;
  };
  // Takes the whole row, without the x test of the hover. Disabled options are marked as pressed
  // too; Release_On_Option is what refuses them.
  f_on_mouse_down = [this](std::int32_t, std::uint8_t, std::int32_t, std::int32_t) {
    f_pressed_option = 0;
    const std::int32_t i = f_pressed_index;
    if (i >= 1 && i <= f_item_count && Record(i).Group_Key > 0 && Record(i).Option_Key > 0)
      f_pressed_option = i;
  };
  f_on_mouse_up = [this](std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) {
    // Cleared first, so the box no longer counts as pressed when the change callback runs.
    f_pressed_option = 0;
    Release_On_Option();
  };
  // Needed here to put the placeholder record in place before the first item is added.
  Clear_Items();
}

// Out-of-range numbers get a shared default record, so callers can test the keys without checking
// the range first. The reference into f_records does not outlive the next added record or
// Clear_Items.
const TOption_List_Item_Rec& TDC_Option_List::Record(std::int32_t n) const {
  static const TOption_List_Item_Rec none;
  return n >= 1 && static_cast<std::size_t>(n) < f_records.size()
             ? f_records[static_cast<std::size_t>(n)]
             : none;
}

void TDC_Option_List::Clear_Items() {
  TDC_List::Clear_Items();
  // Record 0 is a placeholder that makes record n belong to item n, as items count from 1. This is
  // why the loops over f_records start at 1 and why 0 can mean "not found".
  f_records.assign(1, TOption_List_Item_Rec{});
}

// Must be paired with exactly one Add_Item. A missed or extra record would shift the keys and
// states of the rows after it.
void TDC_Option_List::Add_Record(std::int32_t group, std::int32_t option, std::int32_t kind,
                                 bool state) {
  f_records.push_back(TOption_List_Item_Rec{group, option, kind, state ? 1 : 0, true});
}

// Starts a group that later Add_Option calls join. The header's record has Option_Key 0, which
// tells it from its options, so option keys must be above 0. With two options and no descriptions
// in the first group, its rows are 1 to 3, the blank row is 4 and the next header is 5.
void TDC_Option_List::Add_Group_Header(const std::string& text, std::int32_t group_key,
                                       std::int32_t kind) {
  // The blank row between groups needs its own record with zero keys to keep records and items in
  // step.
  if (f_item_count > 0) {
    Add_Record(0, 0, 0, false);
    Add_Item("", "", Default_Height);
  }
  f_group_key = group_key;
  f_group_kind = kind;
  Add_Record(group_key, 0, kind, false);
  Add_Item(text, "", Default_Height);
}

// Joins the group of the latest Add_Group_Header. Clear_Items does not reset that group, so a
// refill has to begin with a header to get the right one.
void TDC_Option_List::Add_Option(const std::string& text, const std::string& description,
                                 std::int32_t option_key, bool state) {
  Add_Option_Entry(text, description, option_key, state, f_group_key, f_group_kind, "", 0);
}

// Puts the option in group 1 whatever header came before, so later queries must pass group key 1.
// Radio options added this way exclude one another. The key text can be read back with
// Get_Option_Key_Text.
void TDC_Option_List::Add_Option_With_Key(const std::string& text, const std::string& description,
                                          std::int32_t option_key, bool state, std::int32_t kind,
                                          const std::string& key_text) {
  Add_Option_Entry(text, description, option_key, state, 1, kind, key_text, 0);
}

void TDC_Option_List::Add_Option_With_Key_And_Height(const std::string& text,
                                                     const std::string& description,
                                                     std::int32_t option_key, bool state,
                                                     std::int32_t kind, const std::string& key_text,
                                                     std::int32_t height) {
  Add_Option_Entry(text, description, option_key, state, 1, kind, key_text, height);
}

// Takes 36 off for the indent at which Draw_Option_Item draws the text, so heights are measured at
// the drawn width. With f_width 400 and no item width set this is 362 - 36 = 326.
std::int32_t TDC_Option_List::Measure_Width() {
  return (f_item_width > 0 ? f_item_width : f_width - 38) - 36;
}

// Adds one row for the option and, if there is a description, a second one below it. Without
// measuring, a positive height is used as it is; with measuring it is a minimum and 8 is added: a
// text 30 high with height 40 gives a row of 48.
void TDC_Option_List::Add_Option_Entry(const std::string& text, const std::string& description,
                                       std::int32_t option_key, bool state, std::int32_t group_key,
                                       std::int32_t kind, const std::string& key_text,
                                       std::int32_t height) {
  Add_Record(group_key, option_key, kind, state);
  if (!f_measure_options) {
    Add_Item(text, key_text, height > 0 ? height : Default_Height);
  } else {
    TCanvas* canvas = Measure_Canvas(f_option_font);
    const std::int32_t line = canvas ? Fonts_Text_Height(canvas, text) : 0;
    Release_Canvas();
    const std::int32_t measured = Measure_Wrapped(f_option_font, text, Measure_Width(), 1000, line);
    Add_Item(text, key_text, std::max(measured, height) + 8);
  }
  if (description.empty()) return;
  // Zero keys make the description row dead to hover and clicks and have it drawn as plain text.
  Add_Record(0, 0, 0, false);
  TCanvas* canvas = Measure_Canvas(f_description_font);
  const std::int32_t line = canvas ? Fonts_Text_Height(canvas, description) : 0;
  Release_Canvas();
  const std::int32_t measured =
      Measure_Wrapped(f_description_font, description, Measure_Width(), 1000, line);
  // Descriptions are measured even when f_measure_options is off, and the caller's height is a
  // minimum for this row as well.
  Add_Item(description, "", std::max(measured, height) + 8);
}

// An option_key of 0 asks for the state of the group's header record.
bool TDC_Option_List::Option_Is_Checked(std::int32_t group_key, std::int32_t option_key) const {
  for (std::size_t i = 1; i < f_records.size(); ++i)
    if (f_records[i].Group_Key == group_key && f_records[i].Option_Key == option_key &&
        f_records[i].State == 1)
      return true;
  return false;
}

// Meant for radio groups, where one option at most is set by clicks. In a tick group the last one
// wins: with 2 and 5 ticked, in that order, it returns 5. 0 means that no option was found set.
std::int32_t TDC_Option_List::Get_Checked_Option(std::int32_t group_key) const {
  std::int32_t found = 0;
  for (std::size_t i = 1; i < f_records.size(); ++i)
    if (f_records[i].Group_Key == group_key && f_records[i].State == 1)
      found = f_records[i].Option_Key;
  return found;
}

// Counts over all groups together; each comparison adds 0 or 1.
std::int32_t TDC_Option_List::Get_Checked_Count() const {
  std::int32_t count = 0;
  for (std::size_t i = 1; i < f_records.size(); ++i) count += f_records[i].State == 1;
  return count;
}

// Sets states from code, without calling f_on_option_changed and without looking at Enabled.
void TDC_Option_List::Set_Option_Checked(std::int32_t group_key, std::int32_t option_key,
                                         bool state) {
  // Key 0 addresses the whole group, header included. Kind is not looked at here, so passing true
  // to a radio group sets all of its buttons.
  if (option_key == 0) {
    for (std::size_t i = 1; i < f_records.size(); ++i)
      if (f_records[i].Group_Key == group_key) f_records[i].State = state ? 1 : 0;
    return;
  }
  std::size_t found = 0;
  // If a key pair occurs twice, the last record is the one that changes.
  for (std::size_t i = 1; i < f_records.size(); ++i)
    if (f_records[i].Group_Key == group_key && f_records[i].Option_Key == option_key) found = i;
  if (found == 0) return;
  TOption_List_Item_Rec& record = f_records[found];
  if (record.Kind == 1) {
    record.State = state ? 1 : 0;
  } else if (record.Kind == 2) {
    // The group is cleared before the new state is applied, even when state is false. With option
    // 2 set, turning off option 3 leaves nothing set.
    for (std::size_t i = 1; i < f_records.size(); ++i)
      if (f_records[i].Group_Key == group_key && f_records[i].Option_Key > 0)
        f_records[i].State = 0;
    if (state) record.State = 1;
  }
}

// Here key 0 reaches only the header record, unlike in Set_Option_Checked, so greying a whole
// group takes a call for each option. Disabling stops clicks but leaves the state as it is.
void TDC_Option_List::Set_Option_Enabled(std::int32_t group_key, std::int32_t option_key,
                                         bool enabled) {
  for (std::size_t i = 1; i < f_records.size(); ++i)
    if (f_records[i].Group_Key == group_key && f_records[i].Option_Key == option_key)
      f_records[i].Enabled = enabled;
}

// Counts through the items rather than the records because the key text is stored with the item.
// An unknown option gives an empty string, and of duplicates the last one counts.
std::string TDC_Option_List::Get_Option_Key_Text(std::int32_t group_key,
                                                 std::int32_t option_key) const {
  std::string found;
  for (std::int32_t i = 1; i <= f_item_count; ++i)
    if (Record(i).Group_Key == group_key && Record(i).Option_Key == option_key)
      found = Get_Item_Key(i);
  return found;
}

// Acts on f_hover_index as it stands at the release; the pressed row plays no part. Rows with a
// zero key and disabled options are ignored.
void TDC_Option_List::Release_On_Option() {
  const std::int32_t i = f_hover_index;
  if (i < 1 || static_cast<std::size_t>(i) >= f_records.size()) return;
  TOption_List_Item_Rec& record = f_records[static_cast<std::size_t>(i)];
  if (record.Group_Key <= 0 || record.Option_Key <= 0 || !record.Enabled) return;
  if (record.Kind == 1) {
    record.State = record.State == 1 ? 0 : 1;
  } else if (record.Kind == 2) {
    // Clearing the group first keeps one button set. A click on a button already set leaves it set
    // and is still reported.
    for (std::size_t n = 1; n < f_records.size(); ++n)
      if (f_records[n].Group_Key == record.Group_Key && f_records[n].Option_Key > 0)
        f_records[n].State = 0;
    record.State = 1;
  }
  // Comes last, when the whole group has its new states, so a handler that asks Option_Is_Checked
  // gets the new answer.
  if (f_on_option_changed)
    f_on_option_changed(f_name, record.Group_Key, record.Option_Key, record.State);
}

// Tells the row types apart by the record's keys: group without option is a header, both keys an
// option, neither a description or a blank row. Blank rows have no text and draw nothing.
void TDC_Option_List::Draw_Option_Item(const std::string& name, std::int32_t i, std::int32_t left,
                                       std::int32_t top, std::int32_t width, std::int32_t height,
                                       bool selected, const std::string& text,
                                       const std::string& key) {
  const TOption_List_Item_Rec& record = Record(i);
  const std::int32_t y0 = top - f_text_offset_y;
  if (record.Group_Key > 0 && record.Option_Key == 0) {
    Set_Text_Font(f_header_font);
    if (!record.Enabled) Set_Text_Color(Grey);
    Add_Fitted_Text(f_header_font, left + 2, y0, width - 2, text);
  } else if (record.Group_Key > 0) {
    Option_Draw_Box(left + 5, top, !record.Enabled, i == f_pressed_option, i == f_hover_option,
                    Option_Box_Cell(record.Kind, record.State == 1));
    // A custom drawer replaces the text but not the box, which is already drawn. It gets the row
    // from left + 31 on, while the standard text starts at left + 36.
    if (f_on_draw_option) {
      f_on_draw_option(name, i, left + 31, top, width - 31, height, selected, text, key, false);
      return;
    }
    Set_Text_Font(f_option_font);
    // Grey for a disabled option goes before the selection colour.
    Set_Text_Color(!record.Enabled ? Grey : selected ? f_selected_item_color : White);
    // Wrapped text needs the row height worked out in Add_Option_Entry, so f_measure_options
    // should have the same value when options are added and when they are drawn.
    if (f_measure_options) {
      TCanvas* canvas = Measure_Canvas(f_option_font);
      const std::int32_t line = canvas ? Fonts_Text_Height(canvas, text) : 0;
      Release_Canvas();
      Add_Text_To_Draw_In_Rect(left + 36, y0 + 4, width - 36, height, text, line);
    } else {
      Add_Fitted_Text(f_option_font, left + 36, y0 + 4, width - 36, text);
    }
  } else if (!text.empty()) {
    Set_Text_Font(f_description_font);
    TCanvas* canvas = Measure_Canvas(f_description_font);
    const std::int32_t line = canvas ? Fonts_Text_Height(canvas, text) : 0;
    Release_Canvas();
    Add_Text_To_Draw_In_Rect(left + 36, y0 + 2, width - 36, height, text, line);
  }
}

// ---- TDC_Option_Selection_List ----

TDC_Option_Selection_List::TDC_Option_Selection_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_item_height = Default_Height;
  f_hover_highlight = false;
  f_show_selection = false;
  f_wrap_text = false;
  f_on_draw_item = [this](const std::string& name, std::int32_t i, std::int32_t left,
                          std::int32_t top, std::int32_t width, std::int32_t height, bool selected,
                          const std::string& text, const std::string& key, bool) {
    Draw_Selection_Item(name, i, left, top, width, height, selected, text, key);
  };
  // Header boxes stand at 2 and option boxes at 32, as in Draw_Selection_Item, and the zone is 26
  // wide. With f_left 100, a header lights from 102 to 128 and an option from 132 to 158.
  f_on_mouse_move = [this](std::uint8_t, std::int32_t x, std::int32_t) {
    f_hover_option = 0;
    const std::int32_t i = f_hover_index;
    if (i < 1 || std::size_t(i) >= f_records.size() || f_records[std::size_t(i)].Group_Key <= 0)
      return;
    const std::int32_t zone = f_left + (f_records[std::size_t(i)].Option_Key == 0 ? 2 : 32);
    if (x >= zone && x <= zone + 26) f_hover_option = i;
  };
  // Tests only Group_Key, so headers can be pressed too; in this list they have a box of their
  // own.
  f_on_mouse_down = [this](std::int32_t, std::uint8_t, std::int32_t, std::int32_t) {
    const std::int32_t i = f_pressed_index;
    f_pressed_option =
        i >= 1 && std::size_t(i) < f_records.size() && f_records[std::size_t(i)].Group_Key > 0 ? i
                                                                                               : 0;
  };
  f_on_mouse_up = [this](std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) {
    f_pressed_option = 0;
    const std::int32_t i = f_hover_index;
    if (i < 1 || std::size_t(i) >= f_records.size()) return;
    TRec& record = f_records[std::size_t(i)];
    if (record.Group_Key <= 0) return;
    // The header test has to come first: a header carries its group's kind, and in a radio group
    // it would otherwise go through the radio branch. Switching a header leaves the states of its
    // options alone. No callback reports the change, so callers read the states with
    // Group_Is_Checked and Option_Is_Checked.
    if (record.Option_Key == 0 || record.Kind == 1) {
      record.State = record.State ? 0 : 1;
    } else if (record.Kind == 2) {
      for (TRec& other : f_records)
        if (other.Group_Key == record.Group_Key && other.Option_Key > 0) other.State = 0;
      record.State = 1;
    }
  };
  Clear_Items();
}

void TDC_Option_Selection_List::Clear_Items() {
  TDC_List::Clear_Items();
  // Record 0 is a placeholder here as well, keeping record n with item n.
  f_records.assign(1, TRec{});
}

void TDC_Option_Selection_List::Add_Record(std::int32_t group, std::int32_t option,
                                           std::int32_t kind, bool state) {
  f_records.push_back(TRec{group, option, static_cast<std::uint8_t>(kind),
                           static_cast<std::uint8_t>(state ? 1 : 0)});
}

void TDC_Option_Selection_List::Add_Group_Header(const std::string& text, std::int32_t group_key,
                                                 std::int32_t kind, bool state) {
  if (f_item_count > 0) {
    Add_Record(0, 0, 0, false);
    Add_Item("", "", Default_Height);
  }
  f_group_key = group_key;
  f_group_kind = kind;
  Add_Record(group_key, 0, kind, state);
  Add_Item(text, "", Default_Height);
}

// Measures option texts as well as descriptions. The 62 taken off is the indent of the drawn text,
// so an item width of 400 wraps at 338.
std::int32_t TDC_Option_Selection_List::Measure_Description(const std::string& text, int font) {
  TCanvas* canvas = Measure_Canvas(font);
  const std::int32_t line = canvas ? Fonts_Text_Height(canvas, text) : 0;
  Release_Canvas();
  const std::int32_t width = (f_item_width > 0 ? f_item_width : Get_Item_Width()) - 62;
  return Measure_Wrapped(font, text, width, 1000, line);
}

// The option joins the group of the latest header. Its own row is measured only with
// f_measure_options on, while a description row is measured in either case.
void TDC_Option_Selection_List::Add_Option(const std::string& text, const std::string& description,
                                           std::int32_t option_key, bool state) {
  Add_Record(f_group_key, option_key, f_group_kind, state);
  Add_Item(text, "",
           f_measure_options ? Measure_Description(text, f_option_font) + 8 : Default_Height);
  if (description.empty()) return;
  Add_Record(0, 0, 0, false);
  Add_Item(description, "", Measure_Description(description, f_description_font) + 8);
}

// Reads the header's own box, which says nothing about the options below it. A group without a
// header counts as unchecked.
bool TDC_Option_Selection_List::Group_Is_Checked(std::int32_t group_key) const {
  bool found = false;
  for (std::size_t i = 1; i < f_records.size(); ++i)
    if (f_records[i].Group_Key == group_key && f_records[i].Option_Key == 0)
      found = f_records[i].State == 1;
  return found;
}

bool TDC_Option_Selection_List::Option_Is_Checked(std::int32_t group_key,
                                                  std::int32_t option_key) const {
  bool found = false;
  for (std::size_t i = 1; i < f_records.size(); ++i)
    if (f_records[i].Group_Key == group_key && f_records[i].Option_Key == option_key)
      found = f_records[i].State == 1;
  // Key 0 would match the header record, so it is refused here; Group_Is_Checked answers for
  // headers.
  return found && option_key > 0;
}

void TDC_Option_Selection_List::Draw_Selection_Item(const std::string& name, std::int32_t i,
                                                    std::int32_t left, std::int32_t top,
                                                    std::int32_t width, std::int32_t height,
                                                    bool selected, const std::string& text,
                                                    const std::string& key) {
  if (static_cast<std::size_t>(i) >= f_records.size()) return;
  const TRec& record = f_records[static_cast<std::size_t>(i)];
  const std::int32_t y0 = top - f_text_offset_y;
  const bool pressed = i == f_pressed_option, hovered = i == f_hover_option;
  if (record.Group_Key > 0 && record.Option_Key == 0) {
    // Headers use the tick box cells even when the group's options are radio buttons.
    Option_Draw_Box(left + 2, top, false, pressed, hovered, Option_Box_Cell(1, record.State == 1));
    Set_Text_Font(f_header_font);
    Add_Fitted_Text(f_header_font, left + 32, y0, width - 32, text);
  } else if (record.Group_Key > 0) {
    Option_Draw_Box(left + 32, top, false, pressed, hovered,
                    Option_Box_Cell(record.Kind, record.State == 1));
    // The custom area begins at left + 32, the same x as the box just drawn, so a custom drawer
    // has to leave room for it.
    if (f_on_draw_option) {
      f_on_draw_option(name, i, left + 32, top, width - 32, height, selected, text, key, false);
      return;
    }
    Set_Text_Font(f_option_font);
    if (f_measure_options)
      Add_Text_To_Draw_In_Rect(left + 62, y0 + 2, width - 62, height, text, 14);
    else
      Add_Fitted_Text(f_option_font, left + 62, y0 + 2, width - 62, text);
  } else if (!text.empty()) {
    Set_Text_Font(f_description_font);
    Add_Text_To_Draw_In_Rect(left + 62, y0 + 2, width - 62, height, text, 14);
  }
}

// ---- TDC_Option_Outline_List ----

TDC_Option_Outline_List::TDC_Option_Outline_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_item_height = 0;
  f_hover_highlight = false;
  f_show_selection = false;
  f_wrap_text = false;
  f_on_draw_item = [this](const std::string&, std::int32_t i, std::int32_t left, std::int32_t top,
                          std::int32_t width, std::int32_t height, bool, const std::string& text,
                          const std::string&,
                          bool) { Draw_Outline_Item(i, left, top, width, height, text); };
  f_on_mouse_move = [this](std::uint8_t, std::int32_t x, std::int32_t) {
    const std::int32_t i = f_hover_index;
    const bool option =
        i >= 1 && std::size_t(i) < f_option_keys.size() && f_option_keys[std::size_t(i)] > 0;
    f_hover_option = option && x >= f_left + 5 && x <= f_left + 36 ? i : 0;
  };
  f_on_mouse_down = [this](std::int32_t, std::uint8_t, std::int32_t, std::int32_t) {
    const std::int32_t i = f_pressed_index;
    f_pressed_option =
        i >= 1 && std::size_t(i) < f_option_keys.size() && f_option_keys[std::size_t(i)] > 0 ? i
                                                                                             : 0;
  };
  // Each option switches on its own, as this list has no groups. The state is changed before the
  // callback, which gets only the key, so a handler can ask Option_Is_Checked for the new state.
  f_on_mouse_up = [this](std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) {
    f_pressed_option = 0;
    const std::int32_t i = f_hover_index;
    if (i < 1 || std::size_t(i) >= f_option_keys.size() || f_option_keys[std::size_t(i)] <= 0)
      return;
    f_states[std::size_t(i)] = f_states[std::size_t(i)] ? 0 : 1;
    if (f_on_option_toggled) f_on_option_toggled(f_name, f_option_keys[std::size_t(i)]);
  };
  Clear_Items();
}

// f_option_keys and f_states run parallel to the items, with a placeholder at 0. f_columns is tied
// to option keys instead of rows and so has no placeholder.
void TDC_Option_Outline_List::Clear_Items() {
  TDC_List::Clear_Items();
  f_option_keys.assign(1, 0);
  f_states.assign(1, 0);
  f_columns.clear();
}

// The key must be above 0, since a row with key 0 is drawn as a description and ignores clicks.
void TDC_Option_Outline_List::Add_Option(const std::string& text, std::int32_t option_key,
                                         bool state) {
  f_option_keys.push_back(option_key);
  f_states.push_back(state ? 1 : 0);
  Add_Item(text, "", 26);
}

// Can be called before or after the option is added, because texts are matched by key while
// drawing. The width is measured once, in the current f_option_font, so the font has to be set
// beforehand.
void TDC_Option_Outline_List::Add_Column_Text(std::int32_t option_key, const std::string& text,
                                              std::int32_t x_offset, std::int32_t alignment) {
  TCanvas* canvas = Measure_Canvas(f_option_font);
  const std::int32_t width = canvas ? Fonts_Text_Width(canvas, text) : 0;
  Release_Canvas();
  f_columns.push_back(TColumn_Text{option_key, text, width, x_offset, alignment});
}

void TDC_Option_Outline_List::Add_Description(const std::string& text) {
  f_option_keys.push_back(0);
  f_states.push_back(0);
  // Add_Wrapped_Item is given no font, so f_font is switched to the description font for the call
  // and put back afterwards.
  const std::int32_t saved_font = f_font;
  f_font = f_description_font;
  // The same insets are used in Draw_Outline_Item: 48 with a bullet, 31 without. A list 300 wide
  // wraps at 252 or 269, and f_bullets has to be set before descriptions are added.
  Add_Wrapped_Item(text, "", 15, f_width - (f_bullets ? 48 : 31));
  f_font = saved_font;
}

bool TDC_Option_Outline_List::Option_Is_Checked(std::int32_t option_key) const {
  for (std::size_t i = 1; i < f_option_keys.size(); ++i)
    if (f_option_keys[i] == option_key && f_states[i]) return true;
  return false;
}

void TDC_Option_Outline_List::Draw_Outline_Item(std::int32_t i, std::int32_t left, std::int32_t top,
                                                std::int32_t width, std::int32_t height,
                                                const std::string& text) {
  if (static_cast<std::size_t>(i) >= f_option_keys.size()) return;
  const std::int32_t key = f_option_keys[static_cast<std::size_t>(i)];
  const std::int32_t y0 = top - f_text_offset_y;
  if (key > 0) {
    Option_Draw_Box(left, top, !f_enabled, i == f_pressed_option, i == f_hover_option,
                    Option_Box_Cell(1, f_states[static_cast<std::size_t>(i)] != 0));
    Set_Text_Font(f_option_font);
    if (!f_enabled) Set_Text_Color(TDC_Option_List::Grey);
    Add_Text_To_Draw(left + 31, y0 + 4, text);
    // Alignment 2 makes X_Offset the right end of the text: with left 10, offset 300 and width 40
    // it starts at 270. Otherwise the text starts at the offset.
    for (const TColumn_Text& column : f_columns)
      if (column.Option_Key == key)
        Add_Text_To_Draw(left + column.X_Offset - (column.Alignment == 2 ? column.Width : 0),
                         y0 + 4, column.Text);
    return;
  }
  if (text.empty()) return;
  if (f_bullets && Display_Object) Display_Object->Draw_Bullet_Icon(left + 31, top + 1, 1);
  const std::int32_t x = left + (f_bullets ? 48 : 31);
  if (TCanvas* canvas = Measure_Canvas(f_description_font)) {
    try {
      // A failed draw is swallowed, so one description cannot stop the rest of the list, and
      // Release_Canvas below still runs.
      Fonts_Draw_Wrapped_Text(canvas, x, top, left + width - x, height, text, 15, false);
    } catch (...) {
    }
  }
  Release_Canvas();
}
