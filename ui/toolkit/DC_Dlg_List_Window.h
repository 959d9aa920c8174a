// TDC_Dlg_List_Window: the frame the big list windows share over a small
// quadrant map window: one table ("Main List And Header") of data columns
// shown through predefined views or the player's own layouts (fitted into
// the header bar), sort keys pushed by header clicks, the picture column
// whose heading cycles the row height 42, 21, 14, a pop-up menu of views,
// own layouts and filters on the header, keys 150 (next filter) and 151
// (next view), and the custom layout dialog behind the column selection.
// The window names its columns and settings in a TList_Window_Layout and
// fills the rows itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"
#include "rules/GeneralReports.h"
#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"

class TDC_Dlg_Option_List;
class TDC_List_And_Header;
class TDC_Popup_Menu;
class TEmpire_Options;

// A data column's heading: icon, help entry, caption in a predefined view
// and in an own layout (empty for none).
struct TList_Column_Header {
  std::uint16_t Icon = 0;
  std::int32_t Help = 0;
  std::string View_Caption, Layout_Caption;
};

// A data column's heading as numbers: icon, help entry, and the texts of
// its captions in a view and in an own layout (0 for none).
struct TList_Column_Code {
  std::uint16_t Icon;
  std::int32_t Help, View_Caption, Layout_Caption;
};

// A predefined view: the columns after the leading ones, whether it shows
// the continuation rows of line lists, and its name in the pop-up menu.
struct TList_View {
  std::vector<std::int32_t> Columns;
  bool Expands = false;
  std::string Name;
};

// Where a list window keeps its lasting settings in the player's options.
struct TList_Window_Fields {
  std::uint16_t TEmpire_Options::*View = nullptr;
  std::uint8_t TEmpire_Options::*Filter = nullptr;
  std::uint8_t TEmpire_Options::*Picture_Size = nullptr;
  std::int32_t TEmpire_Options::*Top_Row = nullptr;  // kept in memory only; may be absent
  std::int32_t Sort_Array = 0;                       // column settings array 1..5
};

struct TList_Window_Layout {
  std::int32_t Layout_Kind = 0;     // the list type of its own layouts
  std::int32_t Column_Count = 0;    // data columns 1..count
  std::int32_t Hidden_Columns = 0;  // columns 1..n are data only, never a heading
  std::int32_t Picture_Column = 0;  // its heading cycles the picture size
  std::int32_t Hover_Column = 0;    // the row's system id, for the small map
  std::int32_t Name_Column = 0;     // published as the hovered row's name
  std::int32_t Help_Group = 0;      // the window's help group
  std::int32_t Header_Help_Section = 110;
  std::int32_t Column_Dialog_Kind = 0, Filter_Dialog_Kind = 0;
  std::int32_t Key_Filter_Count = 0;  // key 150 steps through filters 1..n
  std::int32_t List_Left = 20, List_Top = 249, List_Width = 753, List_Height = 494;
  std::vector<std::int32_t> View_Widths, Layout_Widths;  // 1..column count
  std::vector<TList_Column_Header> Headers;              // 1..column count
  std::vector<std::int32_t> View_Lead, Layout_Lead;      // columns every view or layout begins with
  std::vector<std::int32_t> Centred_Columns;             // headings with the icon centred
  std::vector<std::int32_t> Expanding_Columns;           // line lists an own layout shows whole
  std::vector<TList_View> Views;                         // view n at n - 1
  std::vector<std::int32_t> Layout_Offered;              // columns the layout dialog lists
  std::vector<std::string> Layout_Names;                 // their names, in that order
  std::string View_Heading, Filter_Heading;              // the pop-up menu's headings
  std::vector<std::string> Filter_Names;                 // filter n at n - 1
  TList_Window_Fields Fields;
};

// Fills the layout's headings 1..column count from codes 1..column count,
// each caption other than 0 read through the given text reader.
void Set_List_Headings(TList_Window_Layout& layout, const TList_Column_Code* codes,
                       const std::function<std::string(std::int32_t)>& caption);

class TDC_Dlg_List_Window : public TDC_Dlg_Base_Main_Map {
 public:
  static constexpr const char* List_Name = "Main List And Header";
  static constexpr const char* Popup_Name = "Main List Popup Menu";
  static constexpr std::int32_t First_View_Id = 2;
  static constexpr std::uint16_t First_Layout_View = 100;
  static constexpr std::uint16_t New_Layout_Request = 1000, Edit_Layout_Request = 1001,
                                 Delete_Layout_Request = 1002;
  static constexpr int Next_Filter_Command = 150, Next_View_Command = 151;
  static constexpr const char* Option_List_Name = "Dlg Option List";
  static constexpr std::int32_t Columns_Button = 8, Filters_Button = 9;
  // Hands on the ticked cargo items of an object to be scrapped.
  using TScrap_Order_Method = std::function<void(std::int32_t, const TLongintList&)>;

  TDC_Dlg_List_Window(TXDirectX* direct_x, THost_Form* main_form, TList_Window_Layout layout);
  // Keeps the top row in the player's options.
  ~TDC_Dlg_List_Window() override;

  // ==== Overridden operations ====
  void Draw_Contents() override;
  bool Execute_Key_Command(int command) override;
  void Position_Contents() override;
  void List_Option_Chosen(std::int32_t list_type) override;
  void Custom_Layout_Created(std::int32_t created, std::int32_t view) override;
  void Enable_All_Controls(bool enable) override;

  // ==== What the window adds ====
  // Adds the rows of the current filter, each of the given height.
  virtual void Add_Rows(std::int32_t row_height) = 0;
  virtual void Draw_Cell(std::int32_t item, std::int32_t height, std::int32_t width,
                         std::int32_t top, std::int32_t left, const std::string& text,
                         std::int32_t column);
  virtual void Row_Double_Clicked(std::int32_t) {}
  virtual void List_Mouse_Down(std::int32_t, std::int32_t, std::int32_t) {}
  virtual void List_Mouse_Up(std::int32_t, std::int32_t, std::int32_t) {}
  // A second choice of the pop-up menu after the filters: its items from
  // the id given, their ticks when the menu opens, and the choice of one
  // (true when the id was one of them).
  virtual void Add_Menu_Items(TDC_Popup_Menu&, std::int32_t) {}
  virtual void Check_Menu_Items(TDC_Popup_Menu&) {}
  virtual bool Menu_Item_Chosen(std::int32_t) { return false; }

  // ==== The table ====
  // Rebuilds every row, sorts them and scrolls back to the kept top row.
  void Load_List();
  // Rebuilds the headings for the view (reloading the rows first when the
  // kind of view changed) and sorts again.
  void Setup_Columns();
  void Header_Clicked(const std::string& name, std::int32_t column, std::uint8_t ascending);
  static std::int32_t Row_Height(std::int32_t picture_size);

  // ==== Status icons of the rows ====
  // Keeps the icons in a row record of the window; answers its number.
  std::int32_t Store_Status_Icons(const TStatus_Icons& icons);
  bool Get_Status_Icons(std::int32_t record, TStatus_Icons& icons) const;
  // Draws the kept icons of the record into the cell, from its top left,
  // 20 pixels each, 14 in small rows.
  void Draw_Status_Icons_Cell(std::int32_t record, std::int32_t left, std::int32_t top,
                              std::int32_t width, std::int32_t height);

  // ==== The pop-up menu ====
  void Setup_Popup_Menu();
  void Show_Popup_Menu(std::int32_t x, std::int32_t y);
  void Popup_Menu_Chosen(std::int32_t id, std::int32_t layout_number);

  // ==== Readers ====
  TDC_List_And_Header& List() { return *f_list; }
  const TDC_List_And_Header& List() const { return *f_list; }
  TDC_Popup_Menu& Popup() { return *f_popup; }
  std::int32_t Custom_Item_Count() const { return f_custom_count; }
  std::int32_t First_Filter_Id() const { return f_first_filter_id; }
  bool Expands() const { return f_expand; }
  // The current player's options; nullptr without a current player.
  static TEmpire_Options* Options();
  std::uint16_t View() const;
  std::uint8_t Filter() const;
  std::int32_t Picture_Size() const;
  Sort_Key_List Sort_Keys() const;
  void Store_Sort_Keys(const Sort_Key_List& keys);

  // Puts up what every list window's frame shows: its title and background,
  // the close button with its caption, and the help of the title bar, the
  // close button (entry given) and the small map with its button.
  void Setup_List_Chrome(const std::string& title, const std::string& bitmap, const char* prefix,
                         const std::string& close_caption, std::int32_t close_help);
  // Makes the object's sector the main screen's and selects the object in
  // its ship list; false when there is no such object.
  static bool Show_Object_On_Main_Screen(std::int32_t id);
  // Buttons 8 and 9 open the column and the filter selection; false for any
  // other button.
  bool Column_Or_Filter_Button(std::int32_t number);

  // The option list of the selected row's object's cargo, to tick what is
  // scrapped; one at a time, none without a row or an object.
  void Open_Scrap_Cargo();
  TDC_Dlg_Option_List* Option_List() const { return f_option_list.get(); }

  std::int32_t f_row_count = 0;
  std::uint16_t f_previous_view = 1;
  TScrap_Order_Method f_on_scrap_order;

 protected:
  // The closed child was the scrap option list: what was ticked goes to the
  // scrap order and the list is loaded again; false for any other child.
  bool Scrap_Cargo_Closed(const std::string& name);
  // Makes the table and the pop-up menu; the window calls it once its own
  // controls exist. Pushes the default sort keys when none are kept.
  void Create_List_Frame(const std::vector<std::int32_t>& default_sort);
  void Set_View(std::uint16_t view);
  void Set_Filter(std::uint8_t filter);

 private:
  void m_create_list();
  void m_create_popup();
  void m_add_view_columns(std::uint16_t view);
  void m_add_layout_columns(std::int32_t layout_number);
  std::int32_t m_add_heading(std::int32_t column, std::int32_t width, bool view);
  void m_open_custom_layout_dialog(bool editing);

  TList_Window_Layout f_layout;
  std::unique_ptr<TDC_List_And_Header> f_list;
  std::unique_ptr<TDC_Popup_Menu> f_popup;
  std::unique_ptr<TDC_Dlg_Option_List> f_option_list;
  std::int32_t f_custom_count = 0, f_first_filter_id = 0;
  bool f_expand = false;
  // What the custom layout dialog is handed (the offered columns' names,
  // and their numbers as ids and as the codes a layout keeps); it keeps
  // pointers to them.
  std::vector<std::string> f_request_names;
  TLongintList f_request_columns;
  TbyteList f_request_codes;
};
