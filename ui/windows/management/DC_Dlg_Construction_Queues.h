// TDC_Dlg_Construction_Queues: the window that lists the current player's
// construction queues, one row per object with a queue and a check box by
// which the player picks the queues to edit. Eight filters choose the rows,
// six views or the player's own layouts the columns; a statistics panel
// counts the queues and shows what they cost per turn. Its panel buttons
// open the queue set window on the ticked queues, bring every queue up to
// the newest technology and scrap cargo of the selected row's object.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "ui/toolkit/DC_Dlg_List_Window.h"

class TDC_Dlg_Construction_Queue_Set;
class TSpace_Object;
class TEmpire_Options;

class TDC_Dlg_Construction_Queues : public TDC_Dlg_List_Window {
 public:
  static constexpr const char* Window_Name = "Dlg Construction Queues";
  static constexpr const char* Prefix = "TDC_Dlg_Construction_Queues";
  static constexpr const char* Queue_Set_Name = "Dlg Construction Queue Set";
  static constexpr int Help_Group = 23;
  static constexpr std::int32_t Column_Count = 29;
  static constexpr std::int32_t Check_Column = 4, Picture_Column = 5, Name_Column = 6,
                                System_Column = 3, Status_Column = 17;
  static constexpr std::int32_t Layout_Kind = 5, View_Count = 6, Filter_Count = 8;
  static constexpr std::int32_t Filter_Dialog_Kind = 7, Column_Dialog_Kind = 14;
  static constexpr std::int32_t List_Left = 20, List_Top = 249, List_Width = 753, List_Height = 494;
  static constexpr std::int32_t Update_Question = 1;
  // Panel buttons.
  static constexpr std::int32_t Single_Button = 11, Multiple_Button = 12, Edit_Button = 14,
                                Add_Every_Button = 15, Distribute_Button = 16, Update_Button = 18,
                                Scrap_Button = 19;
  // The option-list answer of order entry that scraps the chosen cargo
  // items of an object at once, for their value to its owner.
  static constexpr std::uint8_t Scrap_Order_Kind = 49;

  // (object id, chosen cargo item ids): hands the chosen items to the main
  // screen's order entry.

  TDC_Dlg_Construction_Queues(TXDirectX* direct_x, THost_Form* main_form);
  // Keeps the top row and the selection mode in the player's options.
  ~TDC_Dlg_Construction_Queues() override;

  // ==== Overridden operations ====
  void Kill_Child_Control(const std::string& name) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Message_Question_Result(std::int32_t question, std::uint8_t answer) override;
  void Add_Rows(std::int32_t row_height) override;
  void Draw_Cell(std::int32_t item, std::int32_t height, std::int32_t width, std::int32_t top,
                 std::int32_t left, const std::string& text, std::int32_t column) override;
  void Row_Double_Clicked(std::int32_t object_id) override;
  void List_Mouse_Down(std::int32_t button, std::int32_t x, std::int32_t y) override {
    Check_Cell_Hover(button, x, y);
  }
  void List_Mouse_Up(std::int32_t button, std::int32_t x, std::int32_t y) override {
    Check_Cell_Clicked(button, x, y);
  }

  // ==== The frame ====
  void Compute_General_Stats();
  void Enable_Buttons();
  // The ticked rows' ids in display order (only the first unless
  // all_ticked) go to a new queue set window; none opens while one is open.
  void Open_Queue_Set(bool all_ticked, bool add_to_every_queue);
  void Ask_Update_All_Queues();

  // ==== The table ====
  void Fill_Row(std::int32_t row, const TSpace_Object& object, bool keep_check);
  void Clear_Checks();
  // Ticks the row (1..row count) or unticks it.
  void Set_Check(std::int32_t row, bool ticked);
  bool Is_Checked(std::int32_t row) const;
  void Check_Cell_Hover(std::int32_t button, std::int32_t x, std::int32_t y);
  void Check_Cell_Clicked(std::int32_t button, std::int32_t x, std::int32_t y);
  // The row (1..row count) whose check box holds the point; 0 none.
  std::int32_t Check_Box_Row_At(std::int32_t x, std::int32_t y);
  // The check box's side for the picture size.
  static std::int32_t Check_Box_Size(std::int32_t picture_size);
  // The table's columns, views, widths and settings.
  static TList_Window_Layout List_Layout();
  // The colour of resource 1..3 (settings colours 27 to 29); white without
  // settings.
  static std::uint32_t Resource_Colour(std::int32_t resource);

  // ==== Readers ====
  // The object ids of the rows in display order.
  std::vector<std::int32_t> Shown_Ids() const;
  const std::vector<std::int32_t>& Edited_Ids() const { return f_edited_ids; }
  TDC_Dlg_Construction_Queue_Set* Queue_Set() const { return f_queue_set.get(); }
  const std::string& Stat_Text(int n) const { return f_stat_texts.at(std::size_t(n)); }

  // The check box under the mouse: state (0 none, 1 under the mouse), row
  // and look (1 highlighted, 2 pressed), and whether a drawing pass saw it.
  std::int32_t f_hover_state = 0, f_hover_row = 0, f_hover_look = 0;
  bool f_hover_seen = false;

 private:
  void m_setup_frame();
  void m_open_queue_set_window(const std::vector<std::int32_t>& ids, bool add_to_every_queue);
  void m_update_all_queues();
  void m_queue_set_closed();
  void m_draw_statistics();
  void m_draw_picture(std::int32_t item, std::int32_t left, std::int32_t top);

  std::unique_ptr<TDC_Dlg_Construction_Queue_Set> f_queue_set;
  std::vector<std::int32_t> f_edited_ids;
  std::array<std::string, 11> f_stat_texts;  // 1..10
  std::array<std::int32_t, 11> f_stat_widths{};
  bool f_planets_held = false;
};
