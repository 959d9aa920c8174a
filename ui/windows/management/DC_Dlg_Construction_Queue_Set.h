// TDC_Dlg_Construction_Queue_Set: the window in which the player decides
// what construction queues build. Single mode edits one object's queue at
// once; multiple mode edits a scratch queue that is copied out to a set of
// objects when the window closes (every item to every queue, or each item
// to the queue that finishes it soonest). The left list offers facilities,
// ship and base designs, unit designs or upgrades; the right list shows the
// queue in order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"

class TDC_List;
class TDC_Dlg_Select_Queue_Type;
class TDC_Dlg_Selection_List;
class TConstruction_Queue;
class TConstruction_Queue_Item;
class TSpace_Object;
struct TReport_Request;

class TDC_Dlg_Construction_Queue_Set : public TDC_Dlg_Base_Main_Map {
 public:
  static constexpr const char* Window_Name = "Dlg Construction Queue Set";
  static constexpr const char* Class_Name = "TDC_Dlg_Construction_Queue_Set";
  static constexpr const char* Items_List_Name = "TDC_Dlg_Construction_Queue_Set.Items List";
  static constexpr const char* Queue_List_Name = "TDC_Dlg_Construction_Queue_Set.Queue List";
  static constexpr const char* Queue_Type_Name = "Dlg Select Queue Type";
  static constexpr int Help_Group = 24;
  // The list places (left, top, width, height).
  static constexpr std::int32_t Items_Left = 24, Queue_Left = 400, Lists_Top = 273;
  static constexpr std::int32_t Lists_Width = 370, Lists_Height = 468;
  static constexpr std::int32_t Heading_Row_Height = 40, Item_Row_Height = 66;
  static constexpr std::int32_t Queue_Row_Height = 42;
  // The panel buttons of the item kinds (kept values 1 to 4).
  static constexpr std::int32_t Facilities_Button = 8, Designs_Button = 9, Units_Button = 10,
                                Upgrades_Button = 11;
  static constexpr std::int32_t Amount_Button = 12;
  static constexpr std::int32_t Add_Button = 13, Remove_Button = 14, Clear_Button = 15,
                                Move_Mode_Button = 16, Normal_Mode_Button = 17;
  static constexpr std::int32_t Load_Type_Button = 18, Save_Type_Button = 19, Options_Button = 20;
  // Move mode uses 13 to 16 for up, down, to the top and to the bottom.
  static constexpr std::int32_t Up_Button = 13, Down_Button = 14, Top_Button = 15,
                                Bottom_Button = 16;

  // The texts of one item row (columns 1..12) and their widths.
  struct TItem_Row {
    std::array<std::string, 13> Texts;
    std::array<std::int32_t, 13> Widths{};
    std::int32_t Name_Height = 0;
  };
  // The texts of one queue row (columns 1..6).
  struct TQueue_Row {
    std::array<std::string, 7> Texts;
    std::int32_t Name_Height = 0;
  };

  TDC_Dlg_Construction_Queue_Set(TXDirectX* direct_x, THost_Form* main_form);
  // Keeps the pressed item kind in the player's options.
  ~TDC_Dlg_Construction_Queue_Set() override;

  // Single mode on the object with that id (an existing object).
  void Set_Single_Construction_Queue(std::int32_t object_id);
  // Multiple mode over the objects with these ids.
  void Set_Multiple_Construction_Queues(const std::vector<std::int32_t>& object_ids,
                                        bool add_to_every_queue);

  // ==== Overridden operations ====
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Panel_Button_Value_Changed(std::int32_t number, std::uint8_t shift, bool up, bool down,
                                  std::int32_t value) override;
  std::int32_t Get_Panel_Button_Value(std::int32_t number) override;
  void Closing() override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void General_Options_Closed() override;
  void Enable_All_Controls(bool enable) override;

  // ==== The window's own operations ====
  void Set_Panel_Button_Text();
  void Update_Label_Data();
  void Load_Items_List();
  void Load_Queue_List();
  void Update_Items_Stats();
  void Enable_Buttons();
  void Update_Amount_Caption();
  void Load_Queue_Type(const std::string& name, bool accepted);
  void Draw_Item_Row(const std::string& key, const std::string& text, bool selected,
                     std::int32_t height, std::int32_t width, std::int32_t x, std::int32_t y);
  void Draw_Queue_Row(const std::string& key, const std::string& text, bool selected,
                      std::int32_t height, std::int32_t width, std::int32_t x, std::int32_t y);
  void Item_Right_Clicked();
  void Queue_Item_Right_Clicked();
  void Item_Double_Clicked();
  void Queue_Item_Double_Clicked();

  // ==== Readers ====
  bool Is_Single_Mode() const { return f_single_mode; }
  bool Is_Move_Mode() const { return f_move_mode; }
  std::int32_t Get_Amount() const { return f_amount; }
  // The queue the window edits: the object's (single mode) or the scratch
  // queue; nullptr in single mode without an object.
  TConstruction_Queue* Edited_Queue() const;
  TConstruction_Queue& Scratch_Queue() { return *f_scratch_queue; }
  TDC_List& Items_List() { return *f_items_list; }
  TDC_List& Queue_List() { return *f_queue_list; }
  // The pressed item kind button's kept value (1 to 4), 0 when none.
  std::int32_t Pressed_Item_Kind() const;
  // The queue item kind that an item kind (1 to 4) adds; 0 for others.
  static std::uint8_t Queue_Item_Kind(std::int32_t item_kind);
  const TItem_Row* Item_Row(std::int32_t row) const;
  const TQueue_Row* Queue_Row(std::int32_t position) const;
  std::int32_t Item_Id(std::int32_t row) const;
  std::int32_t Item_Level(std::int32_t row) const;
  const std::vector<std::string>& Object_Names() const { return f_object_names; }
  // The open type name dialog; nullptr when none is open.
  TDC_Dlg_Select_Queue_Type* Queue_Type_Dialog() const { return f_queue_type_dlg.get(); }
  // The object panel texts (1..14).
  const std::string& Label_Text(int n) const { return f_label_texts.at(n); }
  // The names of the scratch items that no queue took when the window
  // closed in multiple mode, each once.
  const std::vector<std::string>& Refused_Item_Names() const { return f_refused_names; }

 private:
  void m_set_help_regions();
  void m_add_item();
  void m_remove_item();
  void m_clear_queue();
  void m_move_selected(std::int32_t button);
  void m_open_queue_type_dialog();
  void m_save_queue_type();
  void m_start_load_queue_type();
  void m_object_changed();
  void m_apply_to_objects();
  void m_apply_flags(const std::vector<TSpace_Object*>& holders);
  void m_refuse_item(const TConstruction_Queue_Item& item);
  // The scratch queue starts from the flags every queue shares.
  void m_start_from_shared_flags();
  void m_select_kind(std::int32_t kind);
  TSpace_Object* m_object() const;
  void Set_Facility_Request(TReport_Request& request, std::int32_t facility_id,
                            std::int32_t level) const;
  void m_draw_single_panel();
  void m_draw_multiple_panel();
  void m_draw_picture(std::int32_t kind, std::int32_t picture, std::int32_t empire, std::int32_t x,
                      std::int32_t y);

  bool f_single_mode = true;
  bool f_move_mode = false;
  std::int32_t f_object_id = 0;
  std::int32_t f_system_id = 0;
  std::vector<std::int32_t> f_object_ids;
  std::vector<std::string> f_object_names;
  bool f_add_to_every_queue = false;
  std::unique_ptr<TConstruction_Queue> f_scratch_queue;
  // The scratch queue's flags when multiple mode began: only the ones the
  // player changes are copied out.
  struct TQueue_Flags {
    bool On_Hold = false, Repeat = false, Boost_On = false;
    std::uint8_t Rally_Waypoint = 0;
  } f_start_flags;
  std::vector<std::string> f_refused_names;
  std::int32_t f_amount = 1;
  std::unique_ptr<TDC_List> f_items_list, f_queue_list;
  std::unique_ptr<TDC_Dlg_Select_Queue_Type> f_queue_type_dlg;
  std::unique_ptr<TDC_Dlg_Selection_List> f_queue_type_choice;
  std::vector<std::int32_t> f_item_ids, f_item_levels, f_upgrade_counts;  // row n at n - 1
  std::vector<TItem_Row> f_item_rows;                                     // row n at n - 1
  std::vector<TQueue_Row> f_queue_rows;                                   // position p at p - 1
  std::array<std::string, 15> f_label_texts;                              // 1..14
  std::array<std::int32_t, 15> f_label_widths{};
  bool f_sheets_held = false;
};
