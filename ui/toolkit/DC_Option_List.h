// The option lists: scrolling lists whose lines carry a check box or a radio
// button. TDC_Option_List groups options under header lines, with optional
// description lines; TDC_Option_Selection_List gives each group header a
// check box of its own and indents the options; TDC_Option_Outline_List is a
// flat list of check-box options with texts in columns and bulleted
// description paragraphs. Owners read the states back by key.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/DC_List.h"

// Keeps check and radio states beside the items of three list classes, each derived directly from
// TDC_List. The item number ties state and item together: the state vectors start with one filler
// element, so item n sits at index n, and clearing a list has to take items and states back to
// that start. Owners fill a list in display order, a group header before its options. They read
// states back by group and option key, or by option key alone in the outline list.
struct TOption_List_Item_Rec {
  std::int32_t Group_Key = 0;
  std::int32_t Option_Key = 0;
  std::int32_t Kind = 0;   // 1 check box, 2 radio button
  std::int32_t State = 0;  // 1 on
  bool Enabled = true;
};

// The sheet-5 cells of the boxes.
namespace Option_Cells {
constexpr std::int32_t Ticked = 6, Unticked = 7, Radio_Set = 8, Radio_Clear = 9;
}

class TDC_Option_List : public TDC_List {
 public:
  // (sender name, group key, option key, state after the click)
  using TOption_Changed_Method =
      std::function<void(const std::string&, std::int32_t, std::int32_t, std::int32_t)>;
  static constexpr std::int32_t Default_Height = 26;
  // Shifts bind tighter than |, so this is 0x969696. With three equal bytes the grey is the same
  // whether red or blue lies in the low byte.
  static constexpr std::uint32_t Grey = 150 | 150 << 8 | 150 << 16;
  static constexpr std::uint32_t White = 0xFFFFFF;

  TDC_Option_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Add_Group_Header(const std::string& text, std::int32_t group_key, std::int32_t kind);
  // Takes neither group nor kind; f_group_key and f_group_kind hold the current ones, so the
  // header has to come first. Add_Option_Entry takes both as arguments instead.
  void Add_Option(const std::string& text, const std::string& description, std::int32_t option_key,
                  bool state);
  void Add_Option_With_Key(const std::string& text, const std::string& description,
                           std::int32_t option_key, bool state, std::int32_t kind,
                           const std::string& key_text);
  void Add_Option_With_Key_And_Height(const std::string& text, const std::string& description,
                                      std::int32_t option_key, bool state, std::int32_t kind,
                                      const std::string& key_text, std::int32_t height);
  void Add_Option_Entry(const std::string& text, const std::string& description,
                        std::int32_t option_key, bool state, std::int32_t group_key,
                        std::int32_t kind, const std::string& key_text, std::int32_t height);
  // Needs both keys, as an option key counts within its group: option 1 of group 2 is not option 1
  // of group 3.
  bool Option_Is_Checked(std::int32_t group_key, std::int32_t option_key) const;
  std::int32_t Get_Checked_Option(std::int32_t group_key) const;
  std::int32_t Get_Checked_Count() const;
  void Set_Option_Checked(std::int32_t group_key, std::int32_t option_key, bool state);
  void Set_Option_Enabled(std::int32_t group_key, std::int32_t option_key, bool enabled);
  std::string Get_Option_Key_Text(std::int32_t group_key, std::int32_t option_key) const;
  // The record of item n; an empty one for an item added without a record.
  const TOption_List_Item_Rec& Record(std::int32_t n) const;

  // The braces put one blank record at index 0, so three recorded items make four elements. A
  // reference from Record that points in here goes stale when the vector grows.
  std::vector<TOption_List_Item_Rec> f_records{TOption_List_Item_Rec{}};  // 1..count
  std::int32_t f_header_font = 7, f_option_font = 5, f_description_font = 9;
  std::int32_t f_hover_option = 0, f_pressed_option = 0;
  std::int32_t f_group_key = 0, f_group_kind = 0;
  bool f_measure_options = false;
  TDraw_Item_Method f_on_draw_option;
  TOption_Changed_Method f_on_option_changed;

 private:
  void Add_Record(std::int32_t group, std::int32_t option, std::int32_t kind, bool state);
  std::int32_t Measure_Width();
  void Draw_Option_Item(const std::string& name, std::int32_t i, std::int32_t left,
                        std::int32_t top, std::int32_t width, std::int32_t height, bool selected,
                        const std::string& text, const std::string& key);
  void Release_On_Option();
};

// A sibling of TDC_Option_List, not a subclass, so neither can stand in for the other. Its headers
// have a state too, hence the state argument of Add_Group_Header and the separate
// Group_Is_Checked. It declares no changed callback; owners ask for the states when they need
// them.
class TDC_Option_Selection_List : public TDC_List {
 public:
  struct TRec {
    std::int32_t Group_Key = 0, Option_Key = 0;
    // One byte each, so a kind given as int32 keeps its low 8 bits here: 256 would be stored as 0.
    std::uint8_t Kind = 0, State = 0;
  };
  static constexpr std::int32_t Default_Height = 26;

  TDC_Option_Selection_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Add_Group_Header(const std::string& text, std::int32_t group_key, std::int32_t kind,
                        bool state);
  void Add_Option(const std::string& text, const std::string& description, std::int32_t option_key,
                  bool state);
  bool Group_Is_Checked(std::int32_t group_key) const;
  bool Option_Is_Checked(std::int32_t group_key, std::int32_t option_key) const;

  std::vector<TRec> f_records{TRec{}};  // 1..count
  std::int32_t f_header_font = 8, f_option_font = 5, f_description_font = 9;
  std::int32_t f_hover_option = 0, f_pressed_option = 0;
  std::int32_t f_group_key = 0, f_group_kind = 0;
  bool f_measure_options = false;
  TDraw_Item_Method f_on_draw_option;

 private:
  void Add_Record(std::int32_t group, std::int32_t option, std::int32_t kind, bool state);
  std::int32_t Measure_Description(const std::string& text, int font);
  void Draw_Selection_Item(const std::string& name, std::int32_t i, std::int32_t left,
                           std::int32_t top, std::int32_t width, std::int32_t height, bool selected,
                           const std::string& text, const std::string& key);
};

class TDC_Option_Outline_List : public TDC_List {
 public:
  // (sender name, option key)
  using TOption_Toggled_Method = std::function<void(const std::string&, std::int32_t)>;
  struct TColumn_Text {
    std::int32_t Option_Key = 0;
    std::string Text;
    // With Alignment 2 a text 40 wide at X_Offset 300 ends at 300 and so starts at 260.
    std::int32_t Width = 0, X_Offset = 0, Alignment = 0;  // 2: the offset is the right end
  };

  TDC_Option_Outline_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Add_Option(const std::string& text, std::int32_t option_key, bool state);
  void Add_Column_Text(std::int32_t option_key, const std::string& text, std::int32_t x_offset,
                       std::int32_t alignment);
  void Add_Description(const std::string& text);
  bool Option_Is_Checked(std::int32_t option_key) const;

  // Both vectors share one index, so an option has to be added to both and cleared from both. The
  // braces make one element of value 0, not an empty vector.
  std::vector<std::int32_t> f_option_keys{0}, f_states{0};  // 1..count
  std::vector<TColumn_Text> f_columns;
  std::int32_t f_option_font = 5, f_description_font = 9;
  bool f_bullets = true;
  std::int32_t f_hover_option = 0, f_pressed_option = 0;
  TOption_Toggled_Method f_on_option_toggled;

 private:
  void Draw_Outline_Item(std::int32_t i, std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height, const std::string& text);
};
